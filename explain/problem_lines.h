// The problem file's lines as the tool's reader takes them, so that the
// explanation can name and quote the line each component, dependency and
// hint comes from.
#pragma once

#include <string>
#include <vector>

namespace explain {

struct ProblemLines {
    bool byteOrderMark = false;    // skipped before line 1
    std::vector<std::string> text; // line n is text[n - 1], without its line end
    bool lastLineBroken = false;   // the last line ends with a line break

    int count() const { return static_cast<int>(text.size()); }
    // Empty for a line the file does not have.
    std::string at(int line) const {
        return line >= 1 && line <= count() ? text[line - 1] : std::string();
    }
};

// Splits as the reader does: at each LF, a CR right before it belonging to
// the line end; a UTF-8 byte-order mark at the start is not part of line 1.
// Nothing after the last LF is no line.
inline ProblemLines splitLines(const std::string &bytes) {
    ProblemLines lines;
    std::size_t at = 0;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        lines.byteOrderMark = true;
        at = 3;
    }
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        const bool broken = end != std::string::npos;
        if (!broken)
            end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (broken && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.text.push_back(line);
        lines.lastLineBroken = broken;
        at = broken ? end + 1 : end;
    }
    return lines;
}

} // namespace explain
