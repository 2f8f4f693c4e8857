#include "hints.h"

#include "repair.h"
#include "wording.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>

namespace explain {

namespace {

// What the hints say is in the catalogue (messages.h), each a whole text in
// the language the explanation is made in.

// "a tab", "3 tabs".
std::string counted(std::size_t n, Msg one, Msg many) {
    return n == 1 ? message(one) : filled(many, {std::to_string(n)});
}

std::size_t occurrences(const std::string &text, const std::string &part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++n;
    return n;
}

bool printableAscii(char ch) { return ch >= ' ' && ch < 0x7F; }

bool holds(const std::vector<int> &columns, int c) {
    return std::find(columns.begin(), columns.end(), c) != columns.end();
}

// A hint while the hints are gathered: the repair its slip calls for, and
// the attribute bytes it accounts for, which no second hint names.
struct Finding {
    Hint hint;
    Fix fix;
    std::string explains;
};

class Findings {
  public:
    // A fix that leaves the text it was found in as it is has nothing clear
    // to repair.
    void add(const char *kind, int line, std::string text, Fix fix = Fix::none,
             const std::string &in = std::string(), std::string explains = std::string()) {
        if (fix != Fix::none && applied(fix, in) == in)
            fix = Fix::none;
        all.push_back({{kind, line, std::move(text), std::nullopt}, fix, std::move(explains)});
    }
    std::vector<Finding> all;
};

bool withCrLineEnds(const std::string &line) {
    const std::size_t cr = line.find('\r');
    const std::size_t last = line.find_last_not_of('\r');
    return cr != std::string::npos && last != std::string::npos && last > cr;
}

std::string withoutTrailingCr(std::string line) {
    while (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The arrow a line holds, as the hint names it, or empty.
std::string arrowIn(const std::string &line) {
    if (line.find("->") != std::string::npos)
        return "'->'";
    if (line.find("=>") != std::string::npos)
        return "'=>'";
    for (const std::string &arrow : typedArrows())
        if (line.find(arrow) != std::string::npos)
            return printableLine(arrow);
    return std::string();
}

// What a line that looks empty holds instead, or empty when it holds
// anything else (or nothing).
std::string blanksIn(const std::string &line) {
    const std::size_t spaces = occurrences(line, " "), tabs = occurrences(line, "\t");
    const std::size_t crs = occurrences(line, "\r"), noBreak = occurrences(line, noBreakSpace);
    if (line.empty() || spaces + tabs + crs + 2 * noBreak != line.size())
        return std::string();
    std::vector<std::string> held;
    if (spaces)
        held.push_back(counted(spaces, Msg::oneSpace, Msg::manySpaces));
    if (tabs)
        held.push_back(counted(tabs, Msg::oneTab, Msg::manyTabs));
    if (noBreak)
        held.push_back(counted(noBreak, Msg::oneNoBreakSpace, Msg::manyNoBreakSpaces));
    if (crs)
        held.push_back(counted(crs, Msg::oneCarriageReturn, Msg::manyCarriageReturns));
    return listed(held);
}

void componentLine(const std::string &line, int n, Findings &found) {
    std::vector<std::string> names;
    std::string explains;
    if (line.find('\t') != std::string::npos) {
        names.push_back(message(Msg::namedTab));
        explains += '\t';
    }
    if (line.find(noBreakSpace) != std::string::npos) {
        names.push_back(message(Msg::namedNoBreakSpace));
        explains += noBreakSpace;
    }
    if (line.find(';') != std::string::npos) {
        names.push_back("';'");
        explains += ';';
    }
    if (!names.empty())
        found.add("separator-in-component", n,
                  filled(names.size() == 1 ? Msg::hintSeparatorInComponent
                                           : Msg::hintSeparatorsInComponent,
                         {listed(names)}),
                  Fix::componentSeparators, line, explains);
}

void dependencyLine(const std::string &line, int n, Findings &found) {
    std::string rest = line; // without the typed arrows
    for (const std::string &arrow : typedArrows())
        if (line.find(arrow) != std::string::npos) {
            found.add("typed-arrow", n, filled(Msg::hintTypedArrow, {printableLine(arrow)}),
                      Fix::arrows, line, arrow);
            for (std::size_t at; (at = rest.find(arrow)) != std::string::npos;)
                rest.erase(at, arrow.size());
        }
    const bool typedArrow = rest.size() != line.size();
    std::string odd, oddNames;
    for (char ch : rest)
        if (!printableAscii(ch) && odd.find(ch) == std::string::npos) {
            oddNames += (odd.empty() ? "" : " ") + attributeName(std::string(1, ch));
            odd += ch;
        }
    if (!odd.empty())
        found.add("not-ascii-in-dependency", n, filled(Msg::hintNotAsciiInDependency, {oddNames}),
                  Fix::none, line, odd);
    if (line.find(' ') != std::string::npos)
        found.add("space-in-dependency", n, message(Msg::hintSpaceInDependency),
                  Fix::dependencySpaces, line, " ");
    const std::size_t dash = line.find('-');
    if (line.find("=>") != std::string::npos)
        found.add("wrong-arrow", n, message(Msg::hintWrongArrow), Fix::arrows, line, "=>");
    else if (!line.empty() && dash == std::string::npos && !typedArrow)
        found.add("no-arrow", n, message(Msg::hintNoArrow));
    // A skipped ">" is the arrow's; a skipped "," separates nothing.
    if (dash != std::string::npos && dash + 1 < line.size() && line[dash + 1] != '>' &&
        line[dash + 1] != ',')
        found.add("single-dash", n,
                  filled(Msg::hintSingleDash, {attributeName(std::string(1, line[dash + 1]))}),
                  Fix::dash, line);
}

// A CR that is not part of a line end, then what the line holds as a
// component line or as a dependency line.
void slipsIn(const std::string &line, int n, bool asDependency, Findings &found) {
    const std::string rest = withoutTrailingCr(line);
    if (rest.size() != line.size())
        found.add("stray-carriage-return", n, message(Msg::hintStrayCarriageReturn),
                  Fix::dropTrailingCr, line, "\r");
    if (asDependency)
        dependencyLine(rest, n, found);
    else
        componentLine(rest, n, found);
}

// A letter written in both cases is two attributes; in a file whose
// letters are otherwise of one case, the rarer case is probably a slip. A
// file that uses both cases for many letters means them apart.
void letterCase(const Explanation &e, Findings &found) {
    const int columns = static_cast<int>(e.columns.size());
    std::vector<int> firstLine(columns, 0);
    const auto note = [&firstLine](const std::vector<int> &held, int line) {
        for (int c : held)
            if (firstLine[c] == 0)
                firstLine[c] = line;
    };
    for (const Component &component : e.components)
        note(component.columns, component.line);
    for (const Dependency &dep : e.dependencies) {
        note(dep.left, dep.line);
        note(dep.right, dep.line);
    }
    std::map<char, int> columnOf;
    for (int c = 0; c < columns; ++c)
        columnOf[e.columns[c][0]] = c;
    const auto upper = [](char ch) { return ch >= 'A' && ch <= 'Z'; };
    const auto lower = [](char ch) { return ch >= 'a' && ch <= 'z'; };
    const auto twin = [&](char ch) -> char {
        return static_cast<char>(upper(ch) ? ch - 'A' + 'a' : ch - 'a' + 'A');
    };
    int uppers = 0, lowers = 0;
    std::string mixed; // upper-case forms
    for (const auto &held : columnOf) {
        uppers += upper(held.first);
        lowers += lower(held.first);
        if (upper(held.first) && columnOf.count(twin(held.first)))
            mixed += held.first;
    }
    if (mixed.empty() || mixed.size() > 2 || uppers == lowers)
        return;
    const bool lowerIsRarer = lowers < uppers;
    for (const auto &held : columnOf)
        if ((lowerIsRarer ? lower(held.first) : upper(held.first)) &&
            !columnOf.count(twin(held.first)))
            return;
    for (char ch : mixed) {
        const char rare = lowerIsRarer ? twin(ch) : ch, common = twin(rare);
        const int r = columnOf[rare], c = columnOf[common];
        found.add(
            "letter-case", firstLine[r],
            filled(Msg::hintLetterCase, {attributeName(e.columns[r]), attributeName(e.columns[c]),
                                         std::to_string(firstLine[c])}),
            Fix::none, std::string(), std::string(1, rare));
    }
}

void attributesInNoComponent(const Explanation &e, Findings &found) {
    std::set<int> held;
    for (const Component &component : e.components)
        held.insert(component.columns.begin(), component.columns.end());
    std::string explained;
    for (const Finding &finding : found.all)
        explained += finding.explains;
    for (int c = 0; c < static_cast<int>(e.columns.size()); ++c) {
        if (held.count(c) || explained.find(e.columns[c]) != std::string::npos)
            continue;
        int line = 0;
        for (const Dependency &dep : e.dependencies)
            if (holds(dep.left, c) || holds(dep.right, c)) {
                line = dep.line;
                break;
            }
        found.add("attribute-in-no-component", line,
                  filled(Msg::hintAttributeInNoComponent, {attributeName(e.columns[c])}));
    }
}

// Each line with a repair gets every repair its hints call for, in the
// order of Fix; each hint with a repair shows the line so repaired.
void repair(const ProblemLines &lines, std::vector<Finding> &all) {
    std::map<int, std::set<Fix>> fixes;
    for (const Finding &finding : all)
        if (finding.fix != Fix::none)
            fixes[finding.hint.line].insert(finding.fix);
    std::map<int, std::string> repaired;
    for (const auto &line : fixes) {
        std::string text = lines.at(line.first);
        for (Fix fix : line.second)
            text = applied(fix, text);
        if (text != lines.at(line.first))
            repaired[line.first] = text;
    }
    for (Finding &finding : all)
        if (finding.fix != Fix::none && repaired.count(finding.hint.line))
            finding.hint.repaired = repaired[finding.hint.line];
}

} // namespace

std::vector<Hint> findHints(const Explanation &e, const ProblemLines &lines) {
    Findings found;
    if (lines.byteOrderMark)
        found.add("byte-order-mark", 1, message(Msg::hintByteOrderMark));
    const auto crLineEnds = [&found](const std::string &line, int n) {
        std::string asLines = applied(Fix::crAsLineEnds, line);
        found.add("carriage-return-line-ends", n,
                  filled(Msg::hintCarriageReturnLineEnds,
                         {std::to_string(occurrences(asLines, "\n") + 1)}),
                  Fix::crAsLineEnds, line, "\r");
    };
    // Once a component line turns out to start the dependencies, it and the
    // lines after it are looked at as the dependency lines they are meant to
    // be.
    int dependenciesFrom = 0;
    for (std::size_t r = 0; r < e.components.size(); ++r) {
        const Component &component = e.components[r];
        const std::string &line = component.text;
        if (withCrLineEnds(line)) {
            crLineEnds(line, component.line);
            continue;
        }
        if (dependenciesFrom == 0) {
            const std::string blanks = blanksIn(line);
            if (!blanks.empty() && r + 1 < e.components.size() &&
                !withCrLineEnds(e.components[r + 1].text) &&
                !arrowIn(e.components[r + 1].text).empty()) {
                found.add("blank-separator", component.line,
                          filled(Msg::hintBlankSeparator, {blanks}), Fix::emptyLine, line);
                dependenciesFrom = component.line + 1;
                continue;
            }
            const std::string arrow = arrowIn(line);
            if (!arrow.empty()) {
                found.add("arrow-in-component", component.line,
                          filled(Msg::hintArrowInComponent, {arrow}), Fix::emptyLineBefore, line);
                dependenciesFrom = component.line;
            }
        }
        slipsIn(line, component.line, dependenciesFrom != 0, found);
    }
    for (const Dependency &dep : e.dependencies) {
        if (dep.line == 0)
            continue;
        if (withCrLineEnds(dep.text))
            crLineEnds(dep.text, dep.line);
        else
            slipsIn(dep.text, dep.line, true, found);
    }
    letterCase(e, found);
    attributesInNoComponent(e, found);
    repair(lines, found.all);

    std::vector<Hint> hints;
    for (Finding &finding : found.all)
        hints.push_back(std::move(finding.hint));
    std::stable_sort(hints.begin(), hints.end(),
                     [](const Hint &x, const Hint &y) { return x.line < y.line; });
    return hints;
}

} // namespace explain
