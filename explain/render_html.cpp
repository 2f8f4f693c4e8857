/*
 * Builds an HTML page from an Explanation, sending each section in a fixed order through one Sink.
 * Both entry points set the thread's language and then share writeHtml; they differ in whether the
 * Sink keeps the text or passes it to a stream. For a replayed explanation, writeChase runs the
 * chase again and leaves its result in a store that writeFinal and writeCounterexample read, so
 * the chase has to be written before them. Otherwise the tables held in the explanation are used.
 * Lists that are cut short end with a sentence saying that there is more.
 */
#include "render.h"
#include "sink.h"
#include "wording.h"

#include <functional>
#include <set>

namespace explain {

namespace {

// Every text on the page passes through here, whatever its origin: an
// attribute "<", "&" or '"' stays text.
std::string escaped(const std::string &text) {
    // Apply this exactly once to a text: a second pass would turn "&lt;" into "&amp;lt;" and show
    // the entity itself. Messages the catalogue holds as HTML must not come through here, or their
    // tags would be displayed.
    std::string out;
    for (char ch : text) {
        switch (ch) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        // UTF-8 passes through unharmed, since the bytes of a multi-byte character are all above
        // the ASCII range and cannot match a case above.
        default:
            out += ch;
        }
    }
    return out;
}

// A colour of its own for each "b" symbol, spread around the colour wheel;
// "a" stays plain, so that rows filling with "a" stand out.
std::string symbolStyles(const Explanation &e) {
    Sink css;
    css << "td.s0{background:#fff;font-weight:bold}";
    // A sized page styles only the symbols its tableaux show.
    std::set<int> shown;
    // With everything shown the set stays empty, because the loop below then writes a rule for
    // each symbol up to rowCount. The set may pick up 0, which does no harm: the loop starts at 1
    // and the rule for s0 is already written.
    if (!e.everything)
        for (const Table *table : {&e.initial, &e.final, &e.counterexample.instance})
            for (const std::vector<int> &row : *table)
                shown.insert(row.begin(), row.end());
    // Symbols 1, 2 and 3 get the hues 137, 274 and 51 (411 - 360), so neighbours lie far apart. As
    // 137 and 360 share no factor, a hue first comes back at symbol 361.
    for (std::size_t s = 1; s <= e.rowCount; ++s)
        if (e.everything || shown.count(static_cast<int>(s)))
            css << "td.s" << s << "{background:hsl(" << (s * 137) % 360 << ",70%,82%)}";
    // The move matters: a member of a local object is copied on return, not moved, unless it is
    // asked for.
    return std::move(css.text);
}

using Cells = std::set<std::pair<int, int>>;
using RowOf = std::function<std::vector<int>(std::size_t)>;

// Rows 0 to rows - 1 as rowOf gives them, of total rows: a replayed
// explanation reads them from the store one at a time.
void writeRows(Sink &out, const Explanation &e, std::size_t rows, const RowOf &rowOf,
               std::size_t total, const std::string &label, const Cells &changed = {}) {
    // A table without rows becomes a sentence, and this returns before the note on left-out rows,
    // whatever total is.
    if (rows == 0) {
        out << "<p>" << escaped(noTableau()) << "</p>\n";
        return;
    }
    out << "<table class=\"tableau\"><tr><th></th>";
    for (const std::string &attribute : e.columns)
        out << "<th>" << escaped(attributeName(attribute)) << "</th>";
    out << "</tr>\n";
    for (std::size_t r = 0; r < rows; ++r) {
        const std::vector<int> row = rowOf(r);
        out << "<tr><th>" << label << r + 1 << "</th>";
        for (std::size_t c = 0; c < row.size(); ++c) {
            const int s = row[c];
            // The pairs in changed are row and column counted from 0, while the row heading counts
            // from 1: {1, 2} marks the third cell of the row headed 2.
            const bool mark = changed.count({static_cast<int>(r), static_cast<int>(c)}) != 0;
            out << "<td class=\"s" << s << (mark ? " changed" : "") << "\">" << symbolName(s)
                << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</table>\n";
    if (rows < total)
        out << "<p>" << escaped(moreOf(rows, total, Msg::moreRows)) << "</p>\n";
}

// Feeds a table held in memory to writeRows. total is the number of rows the full tableau has;
// when it is larger than the table, the note on further rows follows. The lambda refers to the
// table without owning it, which is enough because writeRows is done with it on return, so a
// temporary may be passed.
void writeTable(Sink &out, const Explanation &e, const Table &table, std::size_t total,
                const std::string &label, const Cells &changed = {}) {
    writeRows(
        out, e, table.size(), [&table](std::size_t r) { return table[r]; }, total, label, changed);
}

// The initial tableau, whole for a replayed explanation.
void writeInitial(Sink &out, const Explanation &e) {
    if (e.replayed)
        writeRows(
            out, e, e.rowCount, [&e](std::size_t r) { return initialRow(e, r); }, e.rowCount, "");
    else
        writeTable(out, e, e.initial, e.rowCount, "");
}

// The final tableau: a replayed chase has just left it in the store.
void writeFinal(Sink &out, const Explanation &e) {
    // storedRow reads whatever the store holds now, not the explanation, so for a replayed
    // explanation this gives the final tableau only after writeChase has run.
    if (e.replayed)
        writeRows(out, e, e.rowCount, storedRow, e.rowCount, "");
    else
        writeTable(out, e, e.final, e.rowCount, "");
}

// Writes the attributes, then one table pairing each line of the problem as written with how it
// was read: components first, dependencies after them. Each group is cut to its own limit and has
// its own closing row when something is left out.
void writeProblem(Sink &out, const Explanation &e) {
    out << "<h2>" << escaped(message(Msg::problemHeading)) << "</h2>\n<p>";
    std::string names;
    for (std::size_t c = 0; c < e.columns.size(); ++c)
        names += (c ? " " : "") +
                 ("<code class=\"attribute\">" + escaped(attributeName(e.columns[c])) + "</code>");
    // The message is escaped before the names go in, as these already carry their code tags and
    // escaped text. Escaping the filled sentence instead would show the tags on the page; the
    // placeholder braces are untouched by escaping.
    out << (e.columns.empty() ? escaped(message(Msg::attributesNone))
                              : filled(escaped(message(Msg::attributesInOrder)).c_str(), {names}));
    out << "</p>\n<table class=\"lines\"><tr><th>" << escaped(message(Msg::htmlLineColumn))
        << "</th><th>" << escaped(message(Msg::htmlWrittenColumn)) << "</th><th>"
        << escaped(message(Msg::htmlReadColumn)) << "</th></tr>\n";
    const std::size_t components = shownOf(e, e.components.size());
    for (std::size_t r = 0; r < components; ++r) {
        const Component &comp = e.components[r];
        out << "<tr><td>" << comp.line << "</td><td><code>" << escaped(printableLine(comp.text))
            << "</code></td><td>"
            << escaped(filled(Msg::htmlComponentRead,
                              {std::to_string(r + 1), columnSet(e, comp.columns)}))
            << "</td></tr>\n";
    }
    if (components < e.components.size())
        out << "<tr><td></td><td></td><td>"
            << escaped(moreOf(components, e.components.size(), Msg::moreComponents))
            << "</td></tr>\n";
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
        out << "<tr><td>" << dep.line << "</td><td><code>" << escaped(printableLine(dep.text))
            << "</code></td><td>"
            << escaped(dep.left.empty() && dep.right.empty()
                           ? std::string(message(Msg::htmlDependencyEmpty))
                           : filled(Msg::htmlDependencyRead, {dependencyInNames(e, dep)}))
            << "</td></tr>\n";
    }
    if (shown < written)
        out << "<tr><td></td><td></td><td>"
            << escaped(moreOf(shown, written, Msg::moreDependencies)) << "</td></tr>\n";
    out << "</table>\n";
}

// Every step of a replayed explanation, written as the chase makes it.
void writeReplayedChase(Sink &out, const Explanation &e) {
    const StepWords words(e);
    // index counts steps over all passes, so each list starts where the one before ended. pass is
    // the last pass whose heading is written, 0 before the first.
    std::size_t index = 0;
    int pass = 0;
    // Writes the passes after the current one up to last as unchanged, and moves pass along. With
    // steps in passes 1 and 3 and e.passes at 4, the step of pass 3 first brings out pass 2 as
    // unchanged, and the call after the replay adds pass 4.
    auto nothingUpTo = [&out, &pass](int last) {
        for (; pass < last; ++pass)
            out << "<h3>" << filled(Msg::htmlPassHeading, {std::to_string(pass + 1)})
                << "</h3>\n<p>" << message(Msg::htmlNothingChanged) << "</p>\n";
    };
    replayChase([&](const Step &step) {
        if (step.pass != pass) {
            if (pass > 0)
                out << "</ol>\n";
            nothingUpTo(step.pass - 1);
            pass = step.pass;
            out << "<h3>" << filled(Msg::htmlPassHeading, {std::to_string(pass)})
                << "</h3>\n<ol start=\"" << index + 1 << "\" class=\"steps\">\n";
        }
        ++index;
        out << "<li>" << escaped(words.sentence(step, 8)) << "\n</li>\n";
    });
    // The open list has to be closed before the last nothingUpTo, which writes headings and moves
    // pass. Without a single step pass is still 0 here, so no list is open.
    if (pass > 0)
        out << "</ol>\n";
    nothingUpTo(e.passes);
}

void writeChase(Sink &out, const Explanation &e) {
    out << "<h2>" << escaped(message(Msg::htmlChaseHeading)) << "</h2>\n<p>"
        << escaped(message(Msg::htmlChaseIntro)) << ' ' << escaped(mergeRule());
    // True when the tableau is drawn again under each step with its changed cells outlined; the
    // sentence explaining the outline is written on the same condition.
    const bool perStep = textbookSize(e);
    if (perStep)
        out << ' ' << escaped(message(Msg::htmlChaseOutlined));
    out << "</p>\n";
    if (e.replayed) {
        writeReplayedChase(out, e);
        return;
    }
    const StepWords words(e);
    // Index of the first step not yet written. The loops rely on e.steps being in order of pass: a
    // step out of order would make its pass look unchanged.
    std::size_t next = 0;
    // Without every step, the passes end with the last step shown.
    const int passes = e.stepCount == e.steps.size() ? e.passes
                       : e.steps.empty()             ? 0
                                                     : e.steps.back().pass;
    for (int pass = 1; pass <= passes; ++pass) {
        out << "<h3>" << filled(Msg::htmlPassHeading, {std::to_string(pass)}) << "</h3>\n";
        if (next == e.steps.size() || e.steps[next].pass != pass) {
            out << "<p>" << message(Msg::htmlNothingChanged) << "</p>\n";
            continue;
        }
        out << "<ol start=\"" << next + 1 << "\" class=\"steps\">\n";
        for (; next < e.steps.size() && e.steps[next].pass == pass; ++next) {
            const Step &step = e.steps[next];
            out << "<li>" << escaped(words.sentence(step, 8)) << "\n";
            if (perStep) {
                Cells changed;
                for (int r : step.rowsChanged)
                    changed.insert({r, step.column});
                // tableAfter takes a number of steps, not an index, so next + 1 includes the step
                // just described and the outlined cells show their new values.
                writeTable(out, e, tableAfter(e, next + 1), e.rowCount, "", changed);
            }
            out << "</li>\n";
        }
        out << "</ol>\n";
    }
    const std::vector<std::string> summary = chaseSummary(e);
    if (!summary.empty()) {
        out << "<ul class=\"summary\">\n";
        for (const std::string &sentence : summary)
            out << "<li>" << escaped(sentence) << "</li>\n";
        out << "</ul>\n";
    }
}

// Writes what the decomposition keeps: dependencies, keys and the normal form of the components.
// When the design was not computed, a sentence takes the place of the whole section, and no other
// field of it is read.
void writeDesign(Sink &out, const Explanation &e) {
    const Design &d = e.design;
    out << "<h2>" << escaped(designHeading()) << "</h2>\n";
    if (!d.computed) {
        out << "<p>" << escaped(designNotComputed()) << "</p>\n";
        return;
    }
    out << "<p>" << escaped(preservationSentence(e)) << "</p>\n";
    const std::vector<PreservationCheck> &lost = d.preservation.lost;
    const std::size_t shown = shownOf(e, lost.size());
    if (!lost.empty()) {
        out << "<ul class=\"lost\">\n";
        for (std::size_t i = 0; i < shown; ++i)
            out << "<li>" << escaped(lostSentence(e, lost[i])) << "</li>\n";
        if (shown < lost.size())
            out << "<li>" << escaped(moreOf(shown, lost.size(), Msg::moreLost)) << "</li>\n";
        out << "</ul>\n";
    }
    const std::string undecided = undecidedSentence(e);
    if (!undecided.empty())
        out << "<p>" << escaped(undecided) << "</p>\n";
    out << "<p>" << escaped(schemaKeysSentence(e)) << "</p>\n";
    if (d.components.empty())
        return;
    out << "<p>" << escaped(formsHeading()) << "</p>\n<ul class=\"forms\">\n";
    for (const ComponentDesign &form : d.components)
        out << "<li>" << escaped(formSentence(e, form)) << "</li>\n";
    // The design may cover fewer components than the problem has; the difference is reported
    // against e.components, not against the design's own list.
    if (d.components.size() < e.components.size())
        out << "<li>"
            << escaped(moreOf(d.components.size(), e.components.size(), Msg::moreComponents))
            << "</li>\n";
    out << "</ul>\n";
}

void writeCounterexample(Sink &out, const Explanation &e) {
    out << "<h2>" << escaped(message(Msg::counterexampleHeading)) << "</h2>\n";
    if (e.components.empty()) {
        out << "<p>" << escaped(message(Msg::counterexampleNoComponents)) << "</p>\n";
        return;
    }
    // Written as HTML in the catalogue.
    out << "<p>" << message(Msg::htmlCounterexampleInstance) << "</p>\n";
    if (e.replayed) {
        // Equal rows of the store are one tuple of the instance, so the row numbers of the
        // distinct ones are gathered first. The tuples are then numbered without gaps: if rows 0
        // and 2 are distinct, they appear as t1 and t2.
        std::vector<std::size_t> distinct;
        forEachDistinctRow([&distinct](std::size_t r) { distinct.push_back(r); });
        writeRows(
            out, e, distinct.size(), [&distinct](std::size_t i) { return storedRow(distinct[i]); },
            distinct.size(), "t");
    } else
        writeTable(out, e, e.counterexample.instance, e.counterexample.instanceRows, "t");
    out << "<p>" << escaped(message(Msg::projectionsHeading)) << "</p>\n<ul>\n";
    const std::vector<Projection> &all = e.counterexample.projections;
    const std::size_t projections = shownOf(e, all.size());
    for (std::size_t i = 0; i < projections; ++i) {
        const Projection &p = all[i];
        out << "<li>"
            << escaped(
                   filled(Msg::projectionOnto, {columnSet(e, p.columns),
                                                std::to_string(e.components[p.component].line)}));
        // A projection without listed tuples gets a sentence naming its component, counted from 1,
        // while p.component itself is an index from 0.
        if (p.tuples.empty())
            out << escaped(filled(Msg::projectionAllA, {std::to_string(p.component + 1)}));
        for (std::size_t t = 0; t < p.tuples.size(); ++t)
            out << (t ? ", " : "") << "<code>" << escaped(tupleText(p.tuples[t])) << "</code>";
        out << "</li>\n";
    }
    if (projections < all.size())
        out << "<li>" << escaped(moreOf(projections, all.size(), Msg::moreProjections))
            << "</li>\n";
    out << "</ul>\n<p class=\"lost\">" << escaped(joinSentence(e)) << "</p>\n";
}

void writeHtml(Sink &out, const Explanation &e) {
    // Escaped once here, since it goes into both the title element and the heading.
    const std::string title = "lossless-explain: " + escaped(problemName(e));
    out << "<!DOCTYPE html>\n<html lang=\""
        << (currentLanguage() == Language::hungarian ? "hu" : "en")
        << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << title
        << "</title>\n<style>\n"
           "body{font-family:sans-serif;max-width:60em;margin:1em auto;padding:0 1em}\n"
           "table.tableau,table.lines{border-collapse:collapse;margin:.5em 0}\n"
           "table.tableau td,table.tableau th,table.lines td,table.lines th"
           "{border:1px solid #999;padding:.15em .5em;text-align:center;font-family:monospace}\n"
           "table.lines td{text-align:left}\n"
           "td.changed{outline:3px solid #c00;outline-offset:-3px}\n"
           ".verdict{font-size:1.6em;font-weight:bold;padding:.4em .6em;border-radius:.3em}\n"
           ".lossless{background:#d6f5d6}\n.lossy{background:#fbd5d5}\n"
           ".verdict .note{font-size:.6em;font-weight:normal}\n"
           ".verdict .repaired{display:block;margin-top:.3em}\n"
           "code.attribute{border:1px solid #999;padding:0 .2em}\n"
        << symbolStyles(e) << "\n</style>\n</head>\n<body>\n<h1>" << title << "</h1>\n";
    out << "<p id=\"verdict\" class=\"verdict " << (e.lossless ? "lossless" : "lossy") << "\">"
        << escaped(filled(Msg::verdictLine, {verdictWords(e)}));
    // The note and the repaired verdict are spans because a paragraph cannot contain another one;
    // the style sheet puts the second on a line of its own. The repaired verdict is written again
    // below the hints.
    const std::string note = verdictNote(e), repaired = repairedVerdict(e);
    if (!note.empty())
        out << "<span class=\"note\"> (" << escaped(note) << ")</span>";
    if (!repaired.empty())
        out << "<span class=\"note repaired\">" << escaped(repaired) << "</span>";
    out << "</p>\n<p>" << escaped(verdictReason(e)) << "</p>\n";
    const std::string sized = leftOutNote(e);
    if (!sized.empty())
        out << "<p class=\"left-out\">" << escaped(sized) << "</p>\n";
    writeProblem(out, e);
    out << "<h2>" << escaped(message(Msg::hintsHeading)) << "</h2>\n";
    if (e.hints.empty())
        out << "<p>" << escaped(message(Msg::htmlHintsNone)) << "</p>\n";
    else {
        out << "<ul class=\"hints\">\n";
        const std::size_t hints = shownOf(e, e.hints.size());
        for (std::size_t i = 0; i < hints; ++i) {
            const Hint &hint = e.hints[i];
            out << "<li>" << escaped(filled(Msg::hintLine, {std::to_string(hint.line)}))
                << escaped(hint.text);
            if (showsRepair(e, i))
                out << "<p class=\"repair\">" << escaped(repairWords(hint)) << "</p>";
            out << "</li>\n";
        }
        if (hints < e.hints.size())
            out << "<li>" << escaped(moreOf(hints, e.hints.size(), Msg::moreHints)) << "</li>\n";
        out << "</ul>\n";
        if (!repaired.empty())
            out << "<p>" << escaped(repaired) << "</p>\n";
    }
    writeDesign(out, e);
    // The note is written as HTML in the catalogue.
    out << "<h2>" << escaped(message(Msg::htmlInitialHeading)) << "</h2>\n<p>"
        << message(Msg::htmlInitialNote) << "</p>\n";
    writeInitial(out, e);
    // Must stay between the initial and the final tableau: for a replayed explanation this call
    // fills the store that writeFinal and writeCounterexample read.
    writeChase(out, e);
    out << "<h2>" << escaped(message(Msg::finalHeading)) << "</h2>\n";
    writeFinal(out, e);
    out << "<p>" << escaped(stopReason(e)) << "</p>\n";
    if (!e.lossless)
        writeCounterexample(out, e);
    out << "</body>\n</html>\n";
}

} // namespace

std::string renderHtml(const Explanation &e, Language language) {
    // Sentences and the page's lang attribute follow the thread's current language, so the scope
    // has to be in place before writeHtml; it puts the earlier language back on return or on an
    // exception.
    const LanguageScope scope(language);
    Sink out;
    // Growing by doubling would copy tens of megabytes on large problems.
    out.text.reserve(e.steps.size() * 220 + e.initial.size() * e.columns.size() * 50 + 65536);
    writeHtml(out, e);
    return std::move(out.text);
}

void streamHtml(const Explanation &e, std::ostream &to, Language language) {
    const LanguageScope scope(language);
    Sink out;
    // Set before anything is written, so that the page can leave the Sink while it is being made.
    out.stream = &to;
    writeHtml(out, e);
    // Hands over what the Sink still holds once the page is complete; without it the end of the
    // page could be missing from the stream.
    out.spill(true);
}

} // namespace explain
