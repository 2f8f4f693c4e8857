#include "repair.h"

#include "lossless_core.h"

#include <algorithm>
#include <map>

namespace explain {

const char *const noBreakSpace = "\xC2\xA0";

const std::vector<std::string> &typedArrows() {
    static const std::vector<std::string> arrows = {"\xE2\x86\x92", "\xE2\x87\x92", "\xE2\x9F\xB6"};
    return arrows;
}

namespace {

std::string replacedAll(std::string text, const std::string &from, const std::string &to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string withoutTrailingCr(std::string line) {
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The last CR ended the last of the lines; the others become line breaks.
std::string crAsLineEnds(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::replace(line.begin(), line.end(), '\r', '\n');
    return line;
}

std::string arrowsRepaired(std::string line) {
    for (const std::string &arrow : typedArrows())
        line = replacedAll(line, arrow, "->");
    return replacedAll(line, "=>", "->");
}

// Only a line with one "-" and no ">" says clearly where the ">" goes.
std::string dashRepaired(std::string line) {
    const std::size_t dash = line.find('-');
    if (dash == std::string::npos || dash + 1 >= line.size() ||
        std::count(line.begin(), line.end(), '-') != 1 || line.find('>') != std::string::npos)
        return line;
    return line.insert(dash + 1, ">");
}

// A run of spaces next to a comma, the arrow or the line's ends goes; one
// between two attributes becomes the comma it stood for.
std::string dependencySpacesRepaired(const std::string &line) {
    std::string out;
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] != ' ') {
            out += line[at++];
            continue;
        }
        const std::size_t end = line.find_first_not_of(' ', at);
        const bool dropped = at == 0 || end == std::string::npos ||
                             std::string(",->").find(line[at - 1]) != std::string::npos ||
                             std::string(",->").find(line[end]) != std::string::npos;
        if (!dropped)
            out += ',';
        at = end == std::string::npos ? line.size() : end;
    }
    return out;
}

// Length of the separator the reader does not know that starts at `at`,
// or 0.
std::size_t strangeSeparator(const std::string &line, std::size_t at) {
    if (line[at] == '\t' || line[at] == ';')
        return 1;
    return line.compare(at, 2, noBreakSpace) == 0 ? 2 : 0;
}

// A run of separators that holds a tab, a no-break space or ";" becomes a
// comma between two attributes, unless a comma or a space in it already
// separates them; at either end of the line it goes. A line left with no
// attribute says nothing clear.
std::string componentSeparatorsRepaired(const std::string &line) {
    std::string out;
    bool attribute = false;
    for (std::size_t at = 0; at < line.size();) {
        std::string known;
        bool strange = false;
        std::size_t end = at;
        while (end < line.size()) {
            if (const std::size_t n = strangeSeparator(line, end)) {
                strange = true;
                end += n;
            } else if (line[end] == ',' || line[end] == ' ')
                known += line[end++];
            else
                break;
        }
        if (end == at) {
            out += line[at++];
            attribute = true;
            continue;
        }
        if (!strange)
            out += known;
        else if (!known.empty() && at > 0 && end < line.size())
            out += known;
        else if (at > 0 && end < line.size())
            out += ',';
        at = end;
    }
    return attribute ? out : line;
}

} // namespace

std::string applied(Fix fix, const std::string &line) {
    switch (fix) {
    case Fix::none:
        return line;
    case Fix::dropTrailingCr:
        return withoutTrailingCr(line);
    case Fix::crAsLineEnds:
        return crAsLineEnds(line);
    case Fix::arrows:
        return arrowsRepaired(line);
    case Fix::dash:
        return dashRepaired(line);
    case Fix::dependencySpaces:
        return dependencySpacesRepaired(line);
    case Fix::componentSeparators:
        return componentSeparatorsRepaired(line);
    case Fix::emptyLineBefore:
        return "\n" + line;
    case Fix::emptyLine:
        return std::string();
    }
    return line;
}

RepairedProblem decideRepaired(const ProblemLines &lines, const std::vector<Hint> &hints) {
    std::map<int, std::string> repairs;
    for (const Hint &hint : hints)
        if (hint.repaired)
            repairs[hint.line] = *hint.repaired;
    RepairedProblem result;
    if (repairs.empty())
        return result;
    std::string bytes = lines.byteOrderMark ? "\xEF\xBB\xBF" : "";
    for (int n = 1; n <= lines.count(); ++n) {
        const auto repair = repairs.find(n);
        bytes += repair == repairs.end() ? lines.at(n) : repair->second;
        if (n < lines.count() || lines.lastLineBroken)
            bytes += '\n';
    }
    for (const auto &repair : repairs)
        result.lines.push_back(repair.first);
    if (repairs.size() > repairsDecided)
        return result;
    result.decided = true;

    std::string asWritten = problemText;
    processBytes(std::move(bytes));
    result.lossless = runChase() != -1;
    processBytes(std::move(asWritten));
    return result;
}

} // namespace explain
