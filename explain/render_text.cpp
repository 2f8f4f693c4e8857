/*
 * Writes an explanation as plain text for a reader at a terminal. Both entry points fix the
 * language for the call, set up a Sink and hand it to writeText, which writes the sections in a
 * fixed order; prose goes through wrapped and tableaux through writeRows. An explanation marked as
 * replayed does not have its steps and tableaux read from its own lists: the steps are written
 * while the chase runs again, and rows are fetched one at a time. The chase section must therefore
 * come before the final tableau and the counterexample, which read the store that the replay
 * fills.
 */
#include "render.h"
#include "sink.h"
#include "wording.h"

#include <algorithm>
#include <functional>
#include <set>

namespace explain {

namespace {

// At most this many rows are named in a step; the rest are counted.
constexpr std::size_t rowsShown = 8;

// Fills the cell that starts at offset from with spaces up to width; a cell already that long is
// left alone. With from 6, width 4 and a line of 8 characters, two spaces are added and the next
// cell starts at 10.
void pad(std::string &line, std::size_t from, std::size_t width) {
    if (line.size() < from + width)
        line.append(from + width - line.size(), ' ');
}

// Characters of UTF-8 text, as a terminal shows them: one per byte that
// does not continue a character.
std::size_t shownWidth(const char *text, std::size_t bytes) {
    std::size_t n = 0;
    // A continuation byte has the top bits 10. For "é", the bytes C3 A9, the first masks to C0 and
    // counts, the second masks to 80 and does not, so the width is 1.
    for (std::size_t i = 0; i < bytes; ++i)
        n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return n;
}

// Writes prefix + text, broken at spaces so that lines stay within 79
// columns where the words allow, continued lines indented by indent.
void wrapped(Sink &out, const std::string &prefix, const std::string &text, std::size_t indent) {
    constexpr std::size_t width = 79;
    out << prefix;
    // The prefix counts towards the first line's width. Columns are counted in characters but the
    // text is walked in bytes, so the two numbers are kept apart.
    std::size_t column = shownWidth(prefix.data(), prefix.size()), at = 0;
    bool first = true;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        const std::size_t length = end - at, shown = shownWidth(text.data() + at, length);
        // The first word always stays beside the prefix, and a word longer than a line is written
        // whole. The 1 is the space before the word: at column 75 a word of 3 ends at 79 and
        // stays, one of 4 would reach 80 and moves down. The last test prevents a break where
        // nothing stands beyond the indent yet.
        if (!first && column + 1 + shown > width && column > indent) {
            out << '\n' << std::string(indent, ' ');
            column = indent;
        } else if (!first) {
            out << ' ';
            ++column;
        }
        out.write(text.data() + at, length);
        column += shown;
        first = false;
        // Two spaces in a row give an empty word, so both are kept within a line. After the last
        // word this steps past the end of the text, which ends the loop.
        at = end + 1;
    }
    out << '\n';
}

// A tableau as aligned columns: a header of attribute names, then a row per
// tableau row headed by its number (or by label + number). Cells in marked
// get a "*".
using RowOf = std::function<std::vector<int>(std::size_t)>;

// As writeTable, for rows rows handed over one at a time by rowOf, which is
// asked for each row twice.
void writeRows(Sink &out, const Explanation &e, std::size_t rows, const RowOf &rowOf,
               std::size_t total, const std::string &label,
               const std::set<std::pair<int, int>> &marked = {}) {
    if (rows == 0) {
        out << "    " << noTableau() << '\n';
        return;
    }
    const std::size_t columns = e.columns.size();
    std::vector<std::size_t> width(columns);
    for (std::size_t c = 0; c < columns; ++c)
        width[c] = attributeName(e.columns[c]).size();
    // The header comes first and needs the final widths, so all rows are measured before anything
    // is written. Asking for them again later avoids holding the whole tableau, but rowOf must
    // give the same rows both times.
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<int> row = rowOf(r);
        // The extra 1 keeps room for the "*", in unmarked tables too: b12 takes 4 columns. The
        // cells written below must not be longer than symbolName's result, or the columns shift.
        for (std::size_t c = 0; c < columns; ++c)
            width[c] = std::max(width[c], symbolName(row[c]).size() + 1);
    }
    // The last row has the longest number, so it sets the width: label "t" with 12 rows gives 3.
    const std::size_t labelWidth = label.size() + std::to_string(rows).size();
    // One buffer for every line; the padding after the last column is dropped.
    std::string line;
    auto flush = [&] {
        // On a line of spaces alone the search gives npos, and adding 1 wraps to 0, so the whole
        // line is erased. The buffer is not emptied afterwards; each row starts it anew with
        // assign.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    };
    line.assign(4 + labelWidth, ' ');
    for (std::size_t c = 0; c < columns; ++c) {
        line += "  ";
        const std::size_t from = line.size();
        line += attributeName(e.columns[c]);
        pad(line, from, width[c]);
    }
    flush();
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<int> row = rowOf(r);
        line.assign(4, ' ');
        line += label;
        line += std::to_string(r + 1);
        pad(line, 4, labelWidth);
        for (std::size_t c = 0; c < columns; ++c) {
            line += "  ";
            const std::size_t from = line.size();
            const int s = row[c];
            if (s == symbolA)
                line += 'a';
            else {
                line += 'b';
                line += std::to_string(s);
            }
            // Marks use row and column indices from 0, while the printed row number starts at 1:
            // the mark {0, 2} falls in row 1, third column.
            if (!marked.empty() && marked.count({static_cast<int>(r), static_cast<int>(c)}))
                line += '*';
            pad(line, from, width[c]);
        }
        flush();
    }
    // total is the size of the full tableau, so a table that was cut says how much it leaves out.
    if (rows < total)
        out << "    " << moreOf(rows, total, Msg::moreRows) << '\n';
}

void writeTable(Sink &out, const Explanation &e, const Table &table, std::size_t total,
                const std::string &label, const std::set<std::pair<int, int>> &marked = {}) {
    // The lambda holds the table by reference, which is enough because writeRows uses it only
    // during this call.
    writeRows(
        out, e, table.size(), [&table](std::size_t r) { return table[r]; }, total, label, marked);
}

void writeProblem(Sink &out, const Explanation &e) {
    out << message(Msg::problemHeading) << "\n\n";
    std::string names;
    for (std::size_t c = 0; c < e.columns.size(); ++c)
        names += (c ? " " : "") + attributeName(e.columns[c]);
    out << "  "
        << (e.columns.empty() ? std::string(message(Msg::attributesNone))
                              : filled(Msg::attributesInOrder, {names}))
        << '\n';
    out << "\n  " << message(Msg::componentsHeading) << '\n';
    const std::size_t components = shownOf(e, e.components.size());
    for (std::size_t r = 0; r < components; ++r) {
        const Component &comp = e.components[r];
        out << "    "
            << filled(Msg::componentRead, {std::to_string(r + 1), std::to_string(comp.line),
                                           printableLine(comp.text), columnSet(e, comp.columns)})
            << '\n';
    }
    if (components < e.components.size())
        out << "    " << moreOf(components, e.components.size(), Msg::moreComponents) << '\n';
    if (e.components.empty())
        out << "    " << message(Msg::none) << '\n';
    out << "\n  " << message(Msg::dependenciesHeading) << '\n';
    std::size_t shown = 0, written = 0;
    for (const Dependency &dep : e.dependencies)
        written += dep.line != 0;
    const std::size_t limit = shownOf(e, written);
    for (const Dependency &dep : e.dependencies) {
        if (dep.line == 0)
            continue; // the empty text after the last line break
        if (shown == limit)
            break;
        ++shown;
        const std::string line = std::to_string(dep.line), text = printableLine(dep.text);
        out << "    "
            << (dep.left.empty() && dep.right.empty()
                    ? filled(Msg::dependencyEmpty, {line, text})
                    : filled(Msg::dependencyRead, {line, text, dependencyInNames(e, dep)}))
            << '\n';
    }
    if (shown < written)
        out << "    " << moreOf(shown, written, Msg::moreDependencies) << '\n';
    if (written == 0)
        out << "    " << message(Msg::none) << '\n';
}

// Every step of a replayed explanation, written as the chase makes it.
void writeReplayedChase(Sink &out, const Explanation &e) {
    const StepWords words(e);
    std::size_t index = 0;
    int pass = 0;
    // Reports the passes after the current one, up to last, as having changed nothing, and moves
    // pass forward with them. With pass at 2 and last at 4 it writes passes 3 and 4; if last is
    // not beyond pass it does nothing.
    auto nothingUpTo = [&out, &pass](int last) {
        for (; pass < last; ++pass)
            out << "  " << filled(Msg::passHeading, {std::to_string(pass + 1)}) << "\n    "
                << message(Msg::nothingChanged) << "\n\n";
    };
    replayChase([&](const Step &step) {
        // The first step of a new pass closes the previous one with a blank line, then accounts
        // for passes skipped in between: a step of pass 3 right after one of pass 1 first reports
        // pass 2 as unchanged. Pass 0 means that no heading has been written yet.
        if (step.pass != pass) {
            if (pass > 0)
                out << '\n';
            nothingUpTo(step.pass - 1);
            pass = step.pass;
            out << "  " << filled(Msg::passHeading, {std::to_string(pass)}) << '\n';
        }
        wrapped(out, "    " + filled(Msg::stepNumber, {std::to_string(++index)}),
                words.sentence(step, rowsShown), 8);
    });
    if (pass > 0)
        out << '\n';
    // Passes after the last step made no step to announce them, so they are written here; without
    // a single step, this covers all of them.
    nothingUpTo(e.passes);
}

void writeChase(Sink &out, const Explanation &e) {
    out << message(Msg::chaseHeading) << "\n\n";
    wrapped(out, "  ", mergeRule(), 2);
    out << '\n';
    // A replayed explanation gets neither the tableau after each pass nor the closing summary.
    if (e.replayed) {
        writeReplayedChase(out, e);
        return;
    }
    const bool perPass = textbookSize(e);
    const StepWords words(e);
    // Carried from pass to pass and never moved back, so the steps must be stored in pass order.
    std::size_t next = 0;
    // Without every step, the passes end with the last step shown.
    const int passes = e.stepCount == e.steps.size() ? e.passes
                       : e.steps.empty()             ? 0
                                                     : e.steps.back().pass;
    for (int pass = 1; pass <= passes; ++pass) {
        const std::size_t first = next;
        // Cells changed in this pass, to be marked in its table; a cell changed by several steps
        // is held once.
        std::set<std::pair<int, int>> changed;
        out << "  " << filled(Msg::passHeading, {std::to_string(pass)}) << '\n';
        for (; next < e.steps.size() && e.steps[next].pass == pass; ++next) {
            const Step &step = e.steps[next];
            wrapped(out, "    " + filled(Msg::stepNumber, {std::to_string(next + 1)}),
                    words.sentence(step, rowsShown), 8);
            if (perPass)
                for (int r : step.rowsChanged)
                    changed.insert({r, step.column});
        }
        if (next == first) {
            out << "    " << message(Msg::nothingChanged) << "\n\n";
            continue;
        }
        out << '\n';
        if (perPass) {
            out << "  " << filled(Msg::afterPass, {std::to_string(pass)}) << "\n\n";
            // By now next equals the number of steps made up to the end of this pass, which is the
            // state to show.
            writeTable(out, e, tableAfter(e, next), e.rowCount, "", changed);
            out << '\n';
        }
    }
    for (const std::string &sentence : chaseSummary(e))
        wrapped(out, "  ", sentence, 4);
    if (e.stepCount != e.steps.size())
        out << '\n';
}

void writeDesign(Sink &out, const Explanation &e) {
    const Design &d = e.design;
    out << '\n' << designHeading() << "\n\n";
    if (!d.computed) {
        wrapped(out, "  ", designNotComputed(), 2);
        return;
    }
    wrapped(out, "  ", preservationSentence(e), 2);
    const std::vector<PreservationCheck> &lost = d.preservation.lost;
    const std::size_t shown = shownOf(e, lost.size());
    for (std::size_t i = 0; i < shown; ++i)
        wrapped(out, "    ", lostSentence(e, lost[i]), 6);
    if (shown < lost.size())
        out << "    " << moreOf(shown, lost.size(), Msg::moreLost) << '\n';
    // An empty sentence means there is nothing to say, and then no line is written.
    const std::string undecided = undecidedSentence(e);
    if (!undecided.empty())
        wrapped(out, "  ", undecided, 2);
    out << '\n';
    wrapped(out, "  ", schemaKeysSentence(e), 2);
    if (d.components.empty())
        return;
    out << '\n';
    wrapped(out, "  ", formsHeading(), 2);
    for (const ComponentDesign &form : d.components)
        wrapped(out, "    ", formSentence(e, form), 6);
    // The list of forms may be shorter than the list of components; the difference is counted
    // rather than dropped silently.
    if (d.components.size() < e.components.size())
        out << "    " << moreOf(d.components.size(), e.components.size(), Msg::moreComponents)
            << '\n';
}

void writeCounterexample(Sink &out, const Explanation &e) {
    const Counterexample &ce = e.counterexample;
    out << message(Msg::counterexampleHeading) << "\n\n";
    if (e.components.empty()) {
        out << "  " << message(Msg::counterexampleNoComponents) << "\n\n";
        return;
    }
    // Broken into lines in the catalogue, where the words are.
    out << "  " << message(Msg::counterexampleInstance) << "\n\n";
    if (e.replayed) {
        // Holds store indices of the rows to show. The table numbers them by position here, so if
        // rows 0, 2 and 3 are distinct they appear as t1, t2 and t3.
        std::vector<std::size_t> distinct;
        forEachDistinctRow([&distinct](std::size_t r) { distinct.push_back(r); });
        writeRows(
            out, e, distinct.size(), [&distinct](std::size_t i) { return storedRow(distinct[i]); },
            distinct.size(), "t");
    } else
        writeTable(out, e, ce.instance, ce.instanceRows, "t");
    out << '\n';
    wrapped(out, "  ", message(Msg::counterexampleSatisfies), 2);
    out << "\n  " << message(Msg::projectionsHeading) << '\n';
    const std::size_t projections = shownOf(e, ce.projections.size());
    for (std::size_t i = 0; i < projections; ++i) {
        const Projection &p = ce.projections[i];
        out << "    "
            << filled(Msg::projectionOnto,
                      {columnSet(e, p.columns), std::to_string(e.components[p.component].line)});
        // The line is still open after the projection's heading: either this sentence or the
        // tuples complete it. The component index starts at 0, the printed number at 1.
        if (p.tuples.empty()) {
            out << filled(Msg::projectionAllA, {std::to_string(p.component + 1)}) << '\n';
            continue;
        }
        for (std::size_t t = 0; t < p.tuples.size(); ++t)
            out << (t ? ", " : "") << tupleText(p.tuples[t]);
        out << '\n';
    }
    if (projections < ce.projections.size())
        out << "    " << moreOf(projections, ce.projections.size(), Msg::moreProjections) << '\n';
    out << '\n';
    wrapped(out, "  ", joinSentence(e), 2);
    out << '\n';
}

void writeText(Sink &out, const Explanation &e) {
    out << "lossless-explain: " << problemName(e) << "\n\n";
    const std::string note = verdictNote(e), repaired = repairedVerdict(e);
    out << filled(Msg::verdictLine, {verdictWords(e)}) << (note.empty() ? "" : " (" + note + ")")
        << "\n\n";
    wrapped(out, "", verdictReason(e), 0);
    out << '\n';
    // The verdict on the repaired problem appears here near the top and once more after the hints;
    // an empty string leaves out both.
    if (!repaired.empty()) {
        wrapped(out, "", repaired, 0);
        out << '\n';
    }
    const std::string sized = leftOutNote(e);
    if (!sized.empty()) {
        wrapped(out, "", sized, 0);
        out << '\n';
    }
    writeProblem(out, e);
    out << '\n' << message(Msg::hintsHeading) << "\n\n";
    const std::size_t hints = shownOf(e, e.hints.size());
    for (std::size_t i = 0; i < hints; ++i) {
        const Hint &hint = e.hints[i];
        wrapped(out, "  " + filled(Msg::hintLine, {std::to_string(hint.line)}), hint.text, 6);
        if (showsRepair(e, i))
            wrapped(out, "      ", repairWords(hint), 8);
    }
    if (hints < e.hints.size())
        out << "  " << moreOf(hints, e.hints.size(), Msg::moreHints) << '\n';
    if (e.hints.empty())
        out << "  " << message(Msg::hintsNone) << '\n';
    if (!repaired.empty()) {
        out << '\n';
        wrapped(out, "  ", repaired, 2);
    }
    writeDesign(out, e);
    out << '\n' << message(Msg::initialHeading) << "\n\n";
    // Initial rows are worked out from the explanation and not read from the store, so they can be
    // written before the chase is replayed.
    if (e.replayed)
        writeRows(
            out, e, e.rowCount, [&e](std::size_t r) { return initialRow(e, r); }, e.rowCount, "");
    else
        writeTable(out, e, e.initial, e.rowCount, "");
    out << '\n';
    writeChase(out, e);
    out << message(Msg::finalHeading) << "\n\n";
    // A replayed chase has just left the final tableau in the store.
    if (e.replayed)
        writeRows(out, e, e.rowCount, storedRow, e.rowCount, "");
    else
        writeTable(out, e, e.final, e.rowCount, "");
    out << '\n';
    wrapped(out, "", stopReason(e), 0);
    out << '\n';
    // Must stay after writeChase: for a replayed explanation the instance is read from the store
    // as the chase left it.
    if (!e.lossless)
        writeCounterexample(out, e);
}

} // namespace

std::string renderText(const Explanation &e, Language language) {
    // The wording functions are given no language, so the scope has to be in place before
    // writeText starts and last until it ends.
    const LanguageScope scope(language);
    Sink out;
    // Growing by doubling would copy tens of megabytes on large problems.
    out.text.reserve(e.steps.size() * 200 + e.initial.size() * e.columns.size() * 16 + 65536);
    writeText(out, e);
    // A member of a local object is not moved by a plain return, so std::move is needed to avoid
    // copying the whole text.
    return std::move(out.text);
}

void streamText(const Explanation &e, std::ostream &to, Language language) {
    const LanguageScope scope(language);
    Sink out;
    // The stream is set before the first write, and the closing spill comes after the last one;
    // nothing is returned, as the text goes to the caller's stream.
    out.stream = &to;
    writeText(out, e);
    out.spill(true);
}

} // namespace explain
