/*
 * Turns the data of an Explanation into finished sentences for the pages, without deciding or
 * changing a result. A typical function picks a Msg by the state of the explanation, then fills it
 * with names, numbers and lists built by small helpers such as columnSet, listed and
 * dependencyLabel. Rows, components and passes count from 0 in the data and go up by one when
 * worded, while line numbers go out as stored. Several functions for optional parts return an
 * empty string or vector when there is nothing to say. Texts come out in the language current at
 * the call, so what StepWords words in advance keeps the language it was built in.
 */
#include "wording.h"

#include "messages.h"
#include "repair.h"

#include <algorithm>
#include <cstdio>

namespace explain {

// The backslash is doubled so that the four characters \x09 typed in a file stay distinct from a
// tab byte, which comes out as \x09. UTF-8 is not decoded: a no-break space shows as \xC2\xA0.
std::string printableLine(const std::string &bytes) {
    std::string out;
    for (char ch : bytes) {
        // Where char is signed, a byte from 0x80 up is negative; without the cast, 0xC2 would be
        // formatted as FFFFFFC2.
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte == '\\')
            out += "\\\\";
        else if (byte >= ' ' && byte < 0x7F)
            out += ch;
        else {
            // The escape takes four characters and the terminating zero, so eight bytes are enough
            // for any byte value.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

namespace {

// "x, y, z": the start of a list whose rest is counted.
std::string commaList(const std::vector<std::string> &items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : ", ") + items[i];
    return out;
}

} // namespace

std::string problemName(const Explanation &e) {
    // The name is compared with the wording in both languages, so that standard input named in one
    // language is still recognized when the page is in the other.
    for (Language language : {Language::english, Language::hungarian})
        if (e.name == message(Msg::standardInput, language))
            return message(Msg::standardInput);
    return printableLine(e.name);
}

std::string listed(const std::vector<std::string> &items) {
    std::string out;
    // The test for the first item comes before the one for the last, so a single item gets no
    // "and". Of three items, the second is preceded by a comma and the third by the word for
    // "and"; no items give an empty string.
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == items.size() ? message(Msg::listAnd) : ", ") + items[i];
    return out;
}

namespace {

// One of two whole sentences, as no component holds one attribute or
// several: the attribute's name, or the set of them.
std::string aboutUncovered(const Explanation &e, Msg one, Msg many) {
    const std::vector<int> &uncovered = e.counterexample.uncovered;
    // An empty list would fall through to the wording for several, so callers check first that
    // something is uncovered.
    if (uncovered.size() == 1)
        return filled(one, {attributeName(e.columns[uncovered.front()])});
    return filled(many, {columnSet(e, uncovered)});
}

} // namespace

// A set names each attribute once, however often its line repeats it.
std::string columnSet(const Explanation &e, const std::vector<int> &columns) {
    std::string out = "{";
    // Indexed by column number, like e.columns, so every number in columns must be a valid index.
    // The names keep the order of their first appearance: 2, 0, 2 names column 2, then column 0.
    std::vector<bool> named(e.columns.size());
    for (int c : columns) {
        if (named[c])
            continue;
        // The text already holds the opening brace, so only a length above 1 means that a name
        // precedes this one. An empty list gives "{}".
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
    // Lines of the file count from 1, so 0 is free to mark the dependency that has no line of its
    // own to quote.
    if (dep.line == 0)
        return message(Msg::emptyDependencyLabel);
    return filled(Msg::dependencyLabel, {printableLine(dep.text), std::to_string(dep.line)});
}

// The vectors are filled in index order, so a step's dependency and column numbers index them
// directly. They hold their own strings, and a later change to the explanation does not reach
// them.
StepWords::StepWords(const Explanation &e) {
    for (std::size_t d = 0; d < e.dependencies.size(); ++d) {
        label_.push_back(dependencyLabel(e, static_cast<int>(d)));
        // Empty stands for "no left side" and selects the other sentence in sentence(). columnSet
        // would give "{}" here, which is not empty and would hide that case.
        agreement_.push_back(e.dependencies[d].left.empty() ? std::string()
                                                            : columnSet(e, e.dependencies[d].left));
    }
    for (const std::string &attribute : e.columns)
        columnName_.push_back(attributeName(attribute));
}

std::string StepWords::sentence(const Step &step, std::size_t rowsShown) const {
    const std::size_t n = step.rowsChanged.size();
    std::string rows;
    for (std::size_t i = 0; i < n && i < rowsShown; ++i) {
        if (i)
            rows += ", ";
        rows += std::to_string(step.rowsChanged[i] + 1);
    }
    // The number passed is that of all rows changed, not of those left unnamed: with five changed
    // and three shown, the sentence gets three row numbers and 5. The test for more rows comes
    // first, so one changed row with rowsShown 0 is counted too.
    rows = n > rowsShown ? filled(Msg::stepRowsMore, {rows, std::to_string(n)})
                         : filled(n == 1 ? Msg::stepOneRow : Msg::stepRows, {rows});
    const std::string &label = label_[step.dependency];
    // The lower row is named first, whichever of rowJ and rowK holds it: rows 6 and 2 in the data
    // are worded as 3 and 7.
    const std::string first = std::to_string(std::min(step.rowJ, step.rowK) + 1),
                      second = std::to_string(std::max(step.rowJ, step.rowK) + 1);
    const std::string &column = columnName_[step.column];
    if (agreement_[step.dependency].empty())
        return filled(Msg::stepEmptyLeft, {label, first, second, column, symbolName(step.dropped),
                                           symbolName(step.kept), rows});
    return filled(Msg::stepAgree, {label, first, second, agreement_[step.dependency], column,
                                   symbolName(step.dropped), symbolName(step.kept), rows});
}

std::vector<std::string> repairedLines(const Hint &hint) {
    std::vector<std::string> out;
    if (!hint.repaired)
        return out;
    const std::string &text = *hint.repaired;
    // Each line break separates two lines, so the result has one line more than the text has
    // breaks. "\nA,B" gives an empty line and "A,B", and an empty repair gives one empty line, not
    // none.
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find('\n', at);
        // For the last line end is npos; the count is then at least what remains, and substr stops
        // at the end of the text.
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
    // Needs a hint with a repair: repairedLines then gives at least one line. Without one the list
    // is empty, and the wording for several lines would be used with a count of 0.
    const std::vector<std::string> lines = repairedLines(hint);
    std::vector<std::string> quoted;
    for (const std::string &line : lines)
        quoted.push_back(filled(Msg::quoted, {line}));
    return lines.size() == 1
               ? filled(Msg::repairOneLine, {quoted.front()})
               : filled(Msg::repairManyLines, {std::to_string(lines.size()), listed(quoted)});
}

std::string verdictNote(const Explanation &e) {
    if (e.hints.empty())
        return std::string();
    return e.hints.size() == 1 ? message(Msg::verdictNoteOneHint)
                               : filled(Msg::verdictNoteHints, {std::to_string(e.hints.size())});
}

std::string repairedVerdict(const Explanation &e) {
    const std::vector<int> &lines = e.repairedLines;
    if (lines.empty())
        return std::string();
    // A file with a slip on every line would make a long list.
    constexpr std::size_t named = 8;
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < lines.size() && i < named; ++i)
        numbers.push_back(filled(Msg::repairedLineNumber, {std::to_string(lines[i])}));
    // With 11 repaired lines, eight are named and 3 are counted. That case takes commaList,
    // because the list goes on and an "and" before the eighth would close it too early.
    const std::string which =
        lines.size() == 1      ? filled(Msg::repairedLine, {numbers.front()})
        : lines.size() > named ? filled(Msg::repairedLinesMore,
                                        {commaList(numbers), std::to_string(lines.size() - named)})
                               : filled(Msg::repairedLines, {listed(numbers)});
    // This must come before the verdicts are compared: decideRepaired leaves lossless at false
    // when there are more than repairsDecided lines, and that false is no verdict.
    if (!e.repairedDecided)
        return filled(Msg::repairedUndecided, {which, std::to_string(repairsDecided)});
    // Equal verdicts mean that the repairs change nothing, and unequal ones that they turn the
    // verdict over; in both cases the wording follows the verdict of the repaired problem.
    const Msg outcome =
        e.repairedLossless == e.lossless
            ? (e.lossless ? Msg::repairedStillLossless : Msg::repairedStillLossy)
            : (e.repairedLossless ? Msg::repairedNowLossless : Msg::repairedNowLossy);
    return filled(outcome, {which});
}

namespace {

std::string keyList(const Explanation &e, const std::vector<std::vector<int>> &keys) {
    std::vector<std::string> names;
    const std::size_t shown = shownOf(e, keys.size());
    for (std::size_t i = 0; i < shown; ++i)
        names.push_back(columnSet(e, keys[i]));
    // The count of the remaining keys is added as a last item, so that listed joins it with "and"
    // after the keys that are named.
    if (shown < keys.size())
        names.push_back(filled(Msg::moreKeys, {std::to_string(keys.size() - shown)}));
    return listed(names);
}

} // namespace

std::string designHeading() { return message(Msg::designHeading); }

std::string designNotComputed() {
    const std::string limit = groupedNumber(designLinesLimit);
    return filled(Msg::designTooLarge, {limit, limit});
}

std::string preservationSentence(const Explanation &e) {
    const Preservation &p = e.design.preservation;
    // The total takes in the undecided dependencies as well: 5 checked and 2 undecided, with one
    // lost, are worded as one lost of 7.
    const std::size_t written = p.checked + p.undecided.size();
    if (written == 0)
        return message(Msg::noDependencies);
    if (written == 1 && p.lost.size() == 1)
        return message(Msg::onlyOneLost);
    // One lost dependency settles the question even when others are undecided; undecidedSentence
    // reports those separately.
    if (!p.lost.empty())
        return p.lost.size() == 1 ? filled(Msg::oneLost, {std::to_string(written)})
                                  : filled(Msg::manyLost, {std::to_string(p.lost.size()),
                                                           std::to_string(written)});
    // Preservation is stated only when nothing is undecided; otherwise the sentence says no more
    // than that none was found lost.
    return message(p.undecided.empty() ? Msg::preserved : Msg::noneLostSomeUnchecked);
}

std::string lostSentence(const Explanation &e, const PreservationCheck &check) {
    const Dependency &dep = e.dependencies[check.dependency];
    const std::string label = dependencyLabel(e, check.dependency);
    const std::string from = columnSet(e, dep.left), missing = columnSet(e, check.missing);
    if (check.steps.empty())
        return filled(Msg::lostNothingAdded, {label, from, missing});
    std::vector<std::string> steps;
    // A negative component marks attributes added by a dependency with an empty left side, which
    // has no component number to name. The steps keep their order, as each is worded by what it
    // added.
    for (const PreservationStep &step : check.steps)
        steps.push_back(step.component < 0
                            ? filled(Msg::emptyLeftAdds, {columnSet(e, step.added)})
                            : filled(Msg::stepAdds, {std::to_string(step.component + 1),
                                                     columnSet(e, step.added)}));
    return filled(Msg::lostAdded,
                  {label, from, listed(steps), columnSet(e, check.reached), missing});
}

std::string undecidedSentence(const Explanation &e) {
    const std::size_t n = e.design.preservation.undecided.size();
    if (n == 0)
        return std::string();
    return n == 1 ? message(Msg::oneUnchecked) : filled(Msg::manyUnchecked, {std::to_string(n)});
}

std::string schemaKeysSentence(const Explanation &e) {
    const Design &d = e.design;
    // Without computed keys, the flag tells too many keys from too long a computation. The keys
    // are read only past this point.
    if (!d.keysComputed)
        return d.tooManyKeys ? filled(Msg::tooManyKeys, {std::to_string(keysLimit)})
                             : std::string(message(Msg::keysTooLong));
    const std::string n = std::to_string(e.columns.size());
    return d.keys.size() == 1
               ? filled(Msg::oneKey, {n, columnSet(e, d.keys.front())})
               : filled(Msg::manyKeys, {n, std::to_string(d.keys.size()), keyList(e, d.keys)});
}

std::string formsHeading() { return message(Msg::formsHeading); }

std::string formSentence(const Explanation &e, const ComponentDesign &form) {
    const Component &component = e.components[form.component];
    const std::string row = std::to_string(form.component + 1),
                      columns = columnSet(e, component.columns),
                      line = std::to_string(component.line);
    // A violation has a single column on the right; it is wrapped in a list so that columnSet
    // gives both sides the same braces.
    auto holds = [&e](const Violation &v) {
        return columnSet(e, v.left) + " -> " + columnSet(e, {v.right});
    };
    std::string out;
    switch (form.form) {
    // Returns at once, so the sentence about keys at the end is not added. The width is compared
    // with the limit again to tell a component that is too wide from one whose computation took
    // too long.
    case NormalForm::notComputed:
        return form.attributes > componentAttributesLimit
                   ? filled(Msg::tooWide, {row, columns, line, std::to_string(form.attributes),
                                           std::to_string(componentAttributesLimit)})
                   : filled(Msg::formTooLong, {row, columns, line});
    case NormalForm::bcnf:
        out = filled(Msg::bcnf, {row, columns, line});
        break;
    // A component in third normal form still gets a reason: the dependency that keeps it out of
    // BCNF, with its left side repeated on its own.
    case NormalForm::third:
        out = filled(Msg::third,
                     {row, columns, line, holds(form.bcnf), columnSet(e, form.bcnf.left)});
        break;
    // Third normal form also depends on whether the right attribute belongs to a key, so this case
    // passes that attribute by itself as well.
    case NormalForm::neither:
        out = filled(Msg::neither,
                     {row, columns, line, holds(form.third), columnSet(e, form.third.left),
                      attributeName(e.columns[form.third.right])});
        break;
    }
    return out + " " +
           (form.keys.size() == 1 ? filled(Msg::itsKey, {columnSet(e, form.keys.front())})
                                  : filled(Msg::itsKeys, {keyList(e, form.keys)}));
}

std::string mergeRule() { return message(Msg::mergeRule); }

std::string stopReason(const Explanation &e) {
    const std::string pass = std::to_string(e.passes), row = std::to_string(e.completeRow + 1);
    // The more special case comes first, since a row complete from the start also satisfies the
    // plain lossless test below. The row number is used only in these two cases; the last one
    // gives just the pass.
    if (e.lossless && e.completeFromStart)
        return filled(Msg::stopCompleteFromStart, {row, pass});
    if (e.lossless)
        return filled(Msg::stopComplete, {row, pass, pass});
    return filled(Msg::stopNoChange, {pass});
}

std::string verdictWords(const Explanation &e) {
    return message(e.lossless ? Msg::verdictLossless : Msg::verdictLossy);
}

std::string verdictReason(const Explanation &e) {
    if (e.lossless)
        return filled(Msg::reasonLossless, {std::to_string(e.completeRow + 1)});
    // Tested before the uncovered attributes, so that a problem with no components gets this
    // reason and not a list of attributes.
    if (e.components.empty())
        return message(Msg::reasonNoComponents);
    if (!e.counterexample.uncovered.empty())
        return aboutUncovered(e, Msg::reasonUncoveredOne, Msg::reasonUncoveredMany);
    return message(Msg::reasonLossy);
}

std::string joinSentence(const Explanation &e) {
    if (!e.counterexample.uncovered.empty())
        return aboutUncovered(e, Msg::joinUncoveredOne, Msg::joinUncoveredMany);
    // The extra tuple has symbolA in each column, so its length follows the number of attributes.
    // Here every attribute is in some component.
    return filled(Msg::joinExtraTuple, {tupleText(std::vector<int>(e.columns.size(), symbolA))});
}

std::string leftOutNote(const Explanation &e) {
    if (!leftOut(e))
        return std::string();
    return filled(Msg::leftOutNote, {std::to_string(e.rowCount), std::to_string(e.columns.size()),
                                     std::to_string(e.stepCount), std::to_string(rowsShownSized),
                                     std::to_string(e.steps.size())});
}

namespace {

// "pass 1: 5; pass 2: 3", the first of counts, and a count of the rest
// worded by more.
std::string countList(const std::vector<std::pair<std::string, std::size_t>> &counts, Msg more) {
    std::string out;
    // i stays at the first entry not shown, so the loops after it sum and count exactly the
    // remainder. If entries of 3 and 1 are past the limit, the closing part gets 2 entries and a
    // sum of 4.
    std::size_t i = 0, rest = 0;
    for (; i < counts.size(); ++i) {
        if (i == rowsShownSized)
            break;
        out += (i ? "; " : "") + counts[i].first + ": " + std::to_string(counts[i].second);
    }
    for (std::size_t j = i; j < counts.size(); ++j)
        rest += counts[j].second;
    if (i < counts.size())
        out += "; " + filled(more, {std::to_string(counts.size() - i), std::to_string(rest)});
    return out;
}

} // namespace

std::vector<std::string> chaseSummary(const Explanation &e) {
    std::vector<std::string> out;
    // When every step was kept, the list of steps already tells all, and there is no summary.
    if (e.stepCount == e.steps.size())
        return out;
    out.push_back(filled(
        e.passes == 1 ? Msg::summaryStepsOnePass : Msg::summarySteps,
        {std::to_string(e.stepCount), std::to_string(e.passes), std::to_string(e.steps.size())}));
    std::vector<std::pair<std::string, std::size_t>> counts;
    for (std::size_t p = 0; p < e.stepsPerPass.size(); ++p)
        counts.push_back({filled(Msg::summaryPass, {std::to_string(p + 1)}), e.stepsPerPass[p]});
    out.push_back(filled(Msg::summaryPerPass, {countList(counts, Msg::summaryMorePasses)}));
    counts.clear();
    std::vector<std::size_t> order;
    for (std::size_t d = 0; d < e.stepsPerDependency.size(); ++d)
        if (e.stepsPerDependency[d] > 0)
            order.push_back(d);
    // The largest counts come first, so that those countList merges into its remainder are the
    // smallest. Equal counts keep the order of the dependencies: counts 4, 0, 7, 4 give the order
    // 2, 0, 3, as the one without steps was left out.
    std::stable_sort(order.begin(), order.end(), [&e](std::size_t x, std::size_t y) {
        return e.stepsPerDependency[x] > e.stepsPerDependency[y];
    });
    for (std::size_t d : order)
        counts.push_back({dependencyLabel(e, static_cast<int>(d)), e.stepsPerDependency[d]});
    out.push_back(
        filled(Msg::summaryPerDependency, {countList(counts, Msg::summaryMoreDependencies)}));
    out.push_back(filled(Msg::summaryCompleteRows,
                         {std::to_string(e.completeRows), std::to_string(e.rowCount),
                          std::to_string(e.completeRowsAtStart)}));
    return out;
}

// The numbers are unsigned, so shown must not exceed total: 12 of 100000 gives 99988, but 13 of 12
// would wrap to a huge number.
std::string moreOf(std::size_t shown, std::size_t total, Msg what) {
    return filled(what, {std::to_string(total - shown), std::to_string(total)});
}

std::string noTableau() { return message(Msg::noTableau); }

std::string tupleText(const std::vector<int> &symbols) {
    std::string out = "(";
    for (std::size_t i = 0; i < symbols.size(); ++i)
        out += (i ? ", " : "") + symbolName(symbols[i]);
    return out + ")";
}

} // namespace explain
