#include "wording.h"

#include "repair.h"

#include <algorithm>
#include <cstdio>

namespace explain {

std::string printableLine(const std::string &bytes) {
    std::string out;
    for (char ch : bytes) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte == '\\')
            out += "\\\\";
        else if (byte >= ' ' && byte < 0x7F)
            out += ch;
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

std::string filled(const char *text, std::initializer_list<std::string> words) {
    std::string out = text;
    std::size_t at = 0;
    for (const std::string &word : words) {
        at = out.find("{}", at);
        out.replace(at, 2, word);
        at += word.size();
    }
    return out;
}

std::string listed(const std::vector<std::string> &items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return out;
}

namespace {

// "the attribute D occurs" or "the attributes {D, E} occur": the columns that
// no component holds.
std::string uncoveredAttributes(const Explanation &e) {
    const std::vector<int> &uncovered = e.counterexample.uncovered;
    if (uncovered.size() == 1)
        return "the attribute " + attributeName(e.columns[uncovered.front()]) + " occurs";
    return "the attributes " + columnSet(e, uncovered) + " occur";
}

} // namespace

// A set names each attribute once, however often its line repeats it.
std::string columnSet(const Explanation &e, const std::vector<int> &columns) {
    std::string out = "{";
    std::vector<bool> named(e.columns.size());
    for (int c : columns) {
        if (named[c])
            continue;
        out += (out.size() > 1 ? ", " : "") + attributeName(e.columns[c]);
        named[c] = true;
    }
    return out + "}";
}

std::string dependencyInNames(const Explanation &e, const Dependency &dep) {
    return columnSet(e, dep.left) + " -> " + columnSet(e, dep.right);
}

std::string dependencyLabel(const Explanation &e, int d) {
    const Dependency &dep = e.dependencies[d];
    if (dep.line == 0)
        return "the empty dependency after the last line";
    return printableLine(dep.text) + " (line " + std::to_string(dep.line) + ")";
}

StepWords::StepWords(const Explanation &e) {
    for (std::size_t d = 0; d < e.dependencies.size(); ++d) {
        const Dependency &dep = e.dependencies[d];
        dependencyStart_.push_back(dependencyLabel(e, static_cast<int>(d)) + ": rows ");
        agreement_.push_back((dep.left.empty() ? " (an empty left side holds for any rows)"
                                               : " agree on " + columnSet(e, dep.left)) +
                             "; in column ");
    }
    for (const std::string &attribute : e.columns)
        columnName_.push_back(attributeName(attribute));
}

std::string StepWords::sentence(const Step &step, std::size_t rowsShown) const {
    std::string out = dependencyStart_[step.dependency];
    out += std::to_string(std::min(step.rowJ, step.rowK) + 1);
    out += " and ";
    out += std::to_string(std::max(step.rowJ, step.rowK) + 1);
    out += agreement_[step.dependency];
    out += columnName_[step.column];
    out += ", ";
    out += symbolName(step.dropped);
    out += " becomes ";
    out += symbolName(step.kept);
    const std::size_t n = step.rowsChanged.size();
    out += n == 1 ? " (row " : " (rows ";
    for (std::size_t i = 0; i < n && i < rowsShown; ++i) {
        if (i)
            out += ", ";
        out += std::to_string(step.rowsChanged[i] + 1);
    }
    if (n > rowsShown)
        out += ", ... " + std::to_string(n) + " rows in all";
    return out += ")";
}

std::vector<std::string> repairedLines(const Hint &hint) {
    std::vector<std::string> out;
    if (!hint.repaired)
        return out;
    const std::string &text = *hint.repaired;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        out.push_back(printableLine(text.substr(at, end - at)));
        if (end == std::string::npos)
            return out;
        at = end + 1;
    }
}

bool showsRepair(const Explanation &e, std::size_t i) {
    if (!e.hints[i].repaired)
        return false;
    for (std::size_t j = i + 1; j < e.hints.size() && e.hints[j].line == e.hints[i].line; ++j)
        if (e.hints[j].repaired)
            return false;
    return true;
}

std::string repairWords(const Hint &hint) {
    const std::vector<std::string> lines = repairedLines(hint);
    std::string out = lines.size() == 1
                          ? "probably meant: "
                          : "probably meant, as " + std::to_string(lines.size()) + " lines: ";
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + ("\"" + lines[i] + "\"");
    return out;
}

std::string verdictNote(const Explanation &e) {
    if (e.hints.empty())
        return std::string();
    return e.hints.size() == 1
               ? "for the file as written; see the hint"
               : "for the file as written; see the " + std::to_string(e.hints.size()) + " hints";
}

std::string repairedVerdict(const Explanation &e) {
    const std::vector<int> &lines = e.repairedLines;
    if (lines.empty())
        return std::string();
    // A file with a slip on every line would make a long list.
    constexpr std::size_t named = 8;
    std::string which = lines.size() == 1 ? "line " : "lines ";
    for (std::size_t i = 0; i < lines.size() && i < named; ++i)
        which += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + std::to_string(lines[i]);
    if (lines.size() > named)
        which += " and " + std::to_string(lines.size() - named) + " more";
    if (!e.repairedDecided)
        return "The hints would repair " + which + "; with more than " +
               std::to_string(repairsDecided) +
               " lines to repair, the file is too far from anything meant to be decided as "
               "probably meant.";
    const char *outcome = e.repairedLossless == e.lossless
                              ? (e.lossless ? "lossless all the same" : "not lossless either")
                              : (e.repairedLossless ? "lossless" : "not lossless");
    return "Read as probably meant (" + which + " repaired), the decomposition is " + outcome + ".";
}

namespace text {
const char *const designHeading = "Dependencies, keys and normal forms";
const char *const designTooLarge =
    "Dependency preservation, keys and normal forms are not computed for a problem of more than "
    "{} components or {} dependencies.";
const char *const noDependencies =
    "With no dependencies, there is nothing for the decomposition to preserve.";
const char *const preserved = "The decomposition preserves the dependencies: each of them "
                              "follows from those that hold on the components.";
const char *const onlyOneLost = "The decomposition does not preserve the dependency: it does not "
                                "follow from those that hold on the components.";
const char *const oneLost = "The decomposition does not preserve the dependencies: 1 of the {} "
                            "dependencies does not follow from those that hold on the components.";
const char *const manyLost = "The decomposition does not preserve the dependencies: {} of the {} "
                             "dependencies do not follow from those that hold on the components.";
const char *const noneLostSomeUnchecked =
    "No dependency checked was found lost, but not all of them were checked.";
const char *const lostNothingAdded =
    "{}: starting from {}, no component adds anything, so {} is never reached.";
const char *const lostAdded = "{}: starting from {}, {}; that gives {}, without {}.";
const char *const stepAdds = "row {} adds {}";
const char *const emptyLeftAdds = "dependencies with an empty left side add {}";
const char *const oneUnchecked = "1 dependency was not checked: checking it would take too long "
                                 "on a problem of this size.";
const char *const manyUnchecked = "{} dependencies were not checked: checking them would take too "
                                  "long on a problem of this size.";
const char *const oneKey = "The schema, all {} attributes, has one key: {}.";
const char *const manyKeys = "The schema, all {} attributes, has {} keys: {}.";
const char *const tooManyKeys =
    "The keys of the schema were not computed: it has more than {} of them.";
const char *const keysTooLong = "The keys of the schema were not computed: finding them would "
                                "take too long on a problem of this size.";
const char *const formsHeading =
    "Normal forms of the components, under the dependencies that hold on each:";
const char *const bcnf = "Row {}, {} (line {}): in BCNF.";
const char *const third = "Row {}, {} (line {}): in 3NF, not in BCNF: {} holds on it, and {} is "
                          "not a superkey of it.";
const char *const neither = "Row {}, {} (line {}): in neither 3NF nor BCNF: {} holds on it, {} is "
                            "not a superkey of it, and {} is in no key of it.";
const char *const itsKey = "Its key: {}.";
const char *const itsKeys = "Its keys: {}.";
const char *const tooWide = "Row {}, {} (line {}): its normal form was not computed: it has {} "
                            "attributes, and only components of at most {} are checked.";
const char *const formTooLong = "Row {}, {} (line {}): its normal form was not computed: "
                                "checking it would take too long on a problem of this size.";
} // namespace text

namespace {

std::string keyList(const Explanation &e, const std::vector<std::vector<int>> &keys) {
    std::vector<std::string> names;
    const std::size_t shown = shownOf(e, keys.size());
    for (std::size_t i = 0; i < shown; ++i)
        names.push_back(columnSet(e, keys[i]));
    if (shown < keys.size())
        names.push_back(std::to_string(keys.size() - shown) + " more");
    return listed(names);
}

} // namespace

std::string designHeading() { return text::designHeading; }

std::string designNotComputed() {
    std::string limit = std::to_string(designLinesLimit);
    for (std::size_t at = limit.size(); at > 3; at -= 3)
        limit.insert(at - 3, ",");
    return filled(text::designTooLarge, {limit, limit});
}

std::string preservationSentence(const Explanation &e) {
    const Preservation &p = e.design.preservation;
    const std::size_t written = p.checked + p.undecided.size();
    if (written == 0)
        return text::noDependencies;
    if (written == 1 && p.lost.size() == 1)
        return text::onlyOneLost;
    if (!p.lost.empty())
        return p.lost.size() == 1 ? filled(text::oneLost, {std::to_string(written)})
                                  : filled(text::manyLost, {std::to_string(p.lost.size()),
                                                            std::to_string(written)});
    return p.undecided.empty() ? text::preserved : text::noneLostSomeUnchecked;
}

std::string lostSentence(const Explanation &e, const PreservationCheck &check) {
    const Dependency &dep = e.dependencies[check.dependency];
    const std::string label = dependencyLabel(e, check.dependency);
    const std::string from = columnSet(e, dep.left), missing = columnSet(e, check.missing);
    if (check.steps.empty())
        return filled(text::lostNothingAdded, {label, from, missing});
    std::vector<std::string> steps;
    for (const PreservationStep &step : check.steps)
        steps.push_back(step.component < 0
                            ? filled(text::emptyLeftAdds, {columnSet(e, step.added)})
                            : filled(text::stepAdds, {std::to_string(step.component + 1),
                                                      columnSet(e, step.added)}));
    return filled(text::lostAdded,
                  {label, from, listed(steps), columnSet(e, check.reached), missing});
}

std::string undecidedSentence(const Explanation &e) {
    const std::size_t n = e.design.preservation.undecided.size();
    if (n == 0)
        return std::string();
    return n == 1 ? text::oneUnchecked : filled(text::manyUnchecked, {std::to_string(n)});
}

std::string schemaKeysSentence(const Explanation &e) {
    const Design &d = e.design;
    if (!d.keysComputed)
        return d.tooManyKeys ? filled(text::tooManyKeys, {std::to_string(keysLimit)})
                             : std::string(text::keysTooLong);
    const std::string n = std::to_string(e.columns.size());
    return d.keys.size() == 1
               ? filled(text::oneKey, {n, columnSet(e, d.keys.front())})
               : filled(text::manyKeys, {n, std::to_string(d.keys.size()), keyList(e, d.keys)});
}

std::string formsHeading() { return text::formsHeading; }

std::string formSentence(const Explanation &e, const ComponentDesign &form) {
    const Component &component = e.components[form.component];
    const std::string row = std::to_string(form.component + 1),
                      columns = columnSet(e, component.columns),
                      line = std::to_string(component.line);
    auto holds = [&e](const Violation &v) {
        return columnSet(e, v.left) + " -> " + columnSet(e, {v.right});
    };
    std::string out;
    switch (form.form) {
    case NormalForm::notComputed:
        return form.attributes > componentAttributesLimit
                   ? filled(text::tooWide, {row, columns, line, std::to_string(form.attributes),
                                            std::to_string(componentAttributesLimit)})
                   : filled(text::formTooLong, {row, columns, line});
    case NormalForm::bcnf:
        out = filled(text::bcnf, {row, columns, line});
        break;
    case NormalForm::third:
        out = filled(text::third,
                     {row, columns, line, holds(form.bcnf), columnSet(e, form.bcnf.left)});
        break;
    case NormalForm::neither:
        out = filled(text::neither,
                     {row, columns, line, holds(form.third), columnSet(e, form.third.left),
                      attributeName(e.columns[form.third.right])});
        break;
    }
    return out + " " +
           (form.keys.size() == 1 ? filled(text::itsKey, {columnSet(e, form.keys.front())})
                                  : filled(text::itsKeys, {keyList(e, form.keys)}));
}

std::string mergeRule() {
    return "When two symbols become one, \"a\" stays over any \"b\", and of two \"b\" the one "
           "with the smaller number stays, as in a chase done by hand.";
}

std::string stopReason(const Explanation &e) {
    const std::string pass = "pass " + std::to_string(e.passes);
    if (e.lossless && e.completeFromStart)
        return "Row " + std::to_string(e.completeRow + 1) +
               " was all \"a\" from the start; the chase stopped after " + pass + ".";
    if (e.lossless)
        return "Row " + std::to_string(e.completeRow + 1) + " became all \"a\" in " + pass +
               ". The chase looks for such a row at the end of each pass, so it stopped "
               "when " +
               pass + " was over.";
    return "The chase stopped because " + pass + " changed nothing, and no row is all \"a\".";
}

std::string verdictWords(const Explanation &e) { return e.lossless ? "lossless" : "not lossless"; }

std::string verdictReason(const Explanation &e) {
    if (e.lossless)
        return "The decomposition is lossless: the tableau has a row of all \"a\" (row " +
               std::to_string(e.completeRow + 1) +
               "), so every tuple of the join of the projections is a tuple of the relation.";
    if (e.components.empty())
        return "The decomposition is not lossless: the file has no components, so the tableau "
               "has no row that could become all \"a\".";
    if (!e.counterexample.uncovered.empty())
        return "The decomposition is not lossless: " + uncoveredAttributes(e) +
               " in no component, so no row of the tableau can become all \"a\", and the "
               "natural join of the projections lacks what no component holds (the "
               "counterexample).";
    return "The decomposition is not lossless: the chase ends with no row of all \"a\", and the "
           "final tableau is a relation that satisfies every dependency yet loses a tuple in "
           "the join (the counterexample).";
}

std::string joinSentence(const Explanation &e) {
    if (!e.counterexample.uncovered.empty())
        return "Since " + uncoveredAttributes(e) +
               " in no component, the natural join of the projections has no such column: it "
               "never gives back a tuple of the relation in full.";
    return "Each projection holds its component's all-\"a\" tuple (from that component's "
           "row), and those agree wherever they meet, so the natural join of the projections "
           "holds the tuple " +
           tupleText(std::vector<int>(e.columns.size(), symbolA)) +
           ", which the instance does not hold: the join gives back more than the relation.";
}

std::string leftOutNote(const Explanation &e) {
    if (!leftOut(e))
        return std::string();
    return "The problem is larger than a person reads through (" + std::to_string(e.rowCount) +
           " rows, " + std::to_string(e.columns.size()) + " columns, " +
           std::to_string(e.stepCount) + " steps), so shown are the first " +
           std::to_string(rowsShownSized) +
           " rows of each tableau and of each list and the first " +
           std::to_string(e.steps.size()) +
           " steps, with counts of the rest. Run lossless-explain with --steps all for every "
           "step and every row.";
}

namespace {

// "pass 1: 5, pass 2: 3", the first of counts, and a count of the rest.
std::string countList(const std::vector<std::pair<std::string, std::size_t>> &counts,
                      const char *what) {
    std::string out;
    std::size_t i = 0, rest = 0;
    for (; i < counts.size(); ++i) {
        if (i == rowsShownSized)
            break;
        out += (i ? "; " : "") + counts[i].first + ": " + std::to_string(counts[i].second);
    }
    for (std::size_t j = i; j < counts.size(); ++j)
        rest += counts[j].second;
    if (i < counts.size())
        out += "; and " + std::to_string(counts.size() - i) + " more " + what + " with " +
               std::to_string(rest) + " in all";
    return out;
}

} // namespace

std::vector<std::string> chaseSummary(const Explanation &e) {
    std::vector<std::string> out;
    if (e.stepCount == e.steps.size())
        return out;
    out.push_back("The chase made " + std::to_string(e.stepCount) + " steps in " +
                  std::to_string(e.passes) + (e.passes == 1 ? " pass" : " passes") +
                  "; the first " + std::to_string(e.steps.size()) + " are shown.");
    std::vector<std::pair<std::string, std::size_t>> counts;
    for (std::size_t p = 0; p < e.stepsPerPass.size(); ++p)
        counts.push_back({"pass " + std::to_string(p + 1), e.stepsPerPass[p]});
    out.push_back("Steps per pass: " + countList(counts, "passes") + ".");
    counts.clear();
    std::vector<std::size_t> order;
    for (std::size_t d = 0; d < e.stepsPerDependency.size(); ++d)
        if (e.stepsPerDependency[d] > 0)
            order.push_back(d);
    std::stable_sort(order.begin(), order.end(), [&e](std::size_t x, std::size_t y) {
        return e.stepsPerDependency[x] > e.stepsPerDependency[y];
    });
    for (std::size_t d : order)
        counts.push_back({dependencyLabel(e, static_cast<int>(d)), e.stepsPerDependency[d]});
    out.push_back("Steps per dependency, most first: " + countList(counts, "dependencies") + ".");
    out.push_back("Rows all \"a\" after the chase: " + std::to_string(e.completeRows) + " of " +
                  std::to_string(e.rowCount) + " (" + std::to_string(e.completeRowsAtStart) +
                  " of them from the start).");
    return out;
}

std::string moreOf(std::size_t shown, std::size_t total, const char *what) {
    return "... and " + std::to_string(total - shown) + " more " + what + " (" +
           std::to_string(total) + " in all)";
}

std::string noTableau() { return "There is no tableau: the file has no components."; }

std::string tupleText(const std::vector<int> &symbols) {
    std::string out = "(";
    for (std::size_t i = 0; i < symbols.size(); ++i)
        out += (i ? ", " : "") + symbolName(symbols[i]);
    return out + ")";
}

} // namespace explain
