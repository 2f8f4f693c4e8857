#include "hints.h"

#include <algorithm>
#include <set>
#include <string>

namespace explain {

namespace {

bool printableAscii(char ch) { return ch >= ' ' && ch < 0x7F; }

bool holds(const std::vector<int> &columns, int c) {
    return std::find(columns.begin(), columns.end(), c) != columns.end();
}

void dependencyLineHints(const Dependency &dep, std::vector<Hint> &hints) {
    const std::string &text = dep.text;
    const int line = dep.line;
    const bool typedArrow = text.find("\xE2\x86\x92") != std::string::npos;
    const bool wideArrow = text.find("=>") != std::string::npos;
    if (text.find(' ') != std::string::npos)
        hints.push_back({"space-in-dependency", line,
                         "a space in a dependency line is an attribute of its own, ' '; "
                         "only commas separate here: write A,B->C, not A, B -> C"});
    std::string odd;
    for (char ch : text)
        if (!printableAscii(ch) && odd.find(attributeName(std::string(1, ch))) == std::string::npos)
            odd += (odd.empty() ? "" : " ") + attributeName(std::string(1, ch));
    if (!odd.empty())
        hints.push_back(
            {"not-ascii-in-dependency", line,
             "bytes that are not printable ASCII (" + odd + ") are attributes of their own" +
                 (typedArrow ? "; the arrow typed as \\xE2\\x86\\x92 is not '->'" : "")});
    if (wideArrow)
        hints.push_back({"wrong-arrow", line,
                         "'=>' is not the arrow: '=' and '>' are read as attributes; write '->'"});
    else if (!text.empty() && text.find('-') == std::string::npos && !typedArrow)
        hints.push_back({"no-arrow", line,
                         "no '-' in this dependency line: all of it is the left side and the "
                         "right side is empty, so it changes nothing; write LEFT->RIGHT"});
}

} // namespace

std::vector<Hint> findHints(const Explanation &e, const ProblemLines &lines) {
    std::vector<Hint> hints;
    if (lines.byteOrderMark)
        hints.push_back({"byte-order-mark", 1,
                         "the file starts with a UTF-8 byte-order mark (EF BB BF); it was "
                         "skipped, not read as attributes"});
    for (const Component &component : e.components)
        if (component.text.find("->") != std::string::npos)
            hints.push_back({"arrow-in-component", component.line,
                             "a component line holds '->': the empty line between the components "
                             "and the dependencies is probably missing, so this dependency was "
                             "read as a component"});
    for (const Dependency &dep : e.dependencies)
        if (dep.line != 0)
            dependencyLineHints(dep, hints);
    std::set<int> held;
    for (const Component &component : e.components)
        held.insert(component.columns.begin(), component.columns.end());
    for (int c = 0; c < static_cast<int>(e.columns.size()); ++c) {
        if (held.count(c))
            continue;
        int line = 0;
        for (const Dependency &dep : e.dependencies)
            if (holds(dep.left, c) || holds(dep.right, c)) {
                line = dep.line;
                break;
            }
        hints.push_back({"attribute-in-no-component", line,
                         "attribute " + attributeName(e.columns[c]) +
                             " occurs in no component, so no decomposition of this schema "
                             "can be lossless"});
    }
    std::stable_sort(hints.begin(), hints.end(),
                     [](const Hint &x, const Hint &y) { return x.line < y.line; });
    return hints;
}

} // namespace explain
