// What lossless-explain tells about one problem, as plain data: the problem
// as read, the hints, the tableau before and after the chase, every merge of
// the chase, the verdict and, for a lossy decomposition, a counterexample.
// The renderers read nothing else.
#pragma once

#include "design.h"
#include "messages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace explain {

// A cell's symbol, named as in a chase done by hand: symbolA is "a"; s > 0
// is b<s>, printed so with rows numbered from 1, the "b" that row s - 1
// started with. When two symbols become one, "a" wins over any "b", and of
// two "b" the smaller number stays, whichever of them the tool's chase keeps
// inside. So b<s> is always held by row s - 1 and by no row above it, and a
// tableau shown here is the one a student gets on paper.
constexpr int symbolA = 0;
using Table = std::vector<std::vector<int>>; // [row][column]

struct Component {
    int line;                 // in the problem file, from 1
    std::string text;         // the line's bytes as written
    std::vector<int> columns; // as the reader took them, repeats included
};

struct Dependency {
    int line;         // in the problem file, from 1; 0 when no line holds it
    std::string text; // the line's bytes as written
    std::vector<int> left, right;
};

struct Hint {
    std::string kind; // a fixed word, for programs: see hints.h
    int line;         // the line it is about, from 1
    std::string text; // what it means: ASCII in English, UTF-8 in Hungarian
    // The line as probably meant, with every repair on that line made; a
    // "\n" in it ends a line. None when the slip has no one clear repair.
    std::optional<std::string> repaired;
};

// One merge of the chase: dependency applied to rows that agree on its left
// side made symbols kept and dropped of column one, kept being the smaller;
// rowsChanged are the rows whose cell in that column held dropped, in row
// order.
struct Step {
    int pass;
    int dependency;
    int rowJ, rowK;
    int column;
    int kept, dropped;
    std::vector<int> rowsChanged;
};

struct Projection {
    int component;
    std::vector<int> columns;             // distinct, in column order
    std::vector<std::vector<int>> tuples; // distinct, in order of first row
};

// A relation instance that satisfies every dependency, whose projections on
// the components join to a tuple it does not hold. Its values are the final
// tableau's symbols; the tuple it misses is all "a". When some attributes
// are in no component, the join lacks their columns and the point is made
// by those alone.
struct Counterexample {
    std::vector<std::vector<int>> instance; // distinct rows of the final tableau
    std::size_t instanceRows = 0;           // of them, shown or not
    std::vector<Projection> projections;
    std::vector<int> uncovered; // columns in no component
};

// How much of a large problem to show: beyond textbook sizes, by default,
// the first rows of each tableau and list and the first steps, with counts
// of the rest; everything when asked for.
// replayed is everything, told as the chase makes it: the explanation
// holds what sized holds, and the renderers run the chase once more for the
// steps and read the tableaux from the tool's store.
enum class Detail { sized, everything, replayed };

// What a sized explanation shows of a problem beyond textbook sizes.
constexpr std::size_t rowsShownSized = 12;  // of a tableau, and of the problem's lines
constexpr std::size_t stepsShownSized = 20; // in full, at the start of the chase

struct Explanation {
    std::string name;                 // the problem file as named on the command line
    bool byteOrderMark = false;       // a UTF-8 byte-order mark was skipped
    std::vector<std::string> columns; // attribute bytes, one per column
    std::vector<Component> components;
    std::vector<Dependency> dependencies;
    std::vector<Hint> hints;
    // The lines the hints repair, in order, and the verdict on the problem
    // with all of them repaired; empty when no hint has a repair.
    std::vector<int> repairedLines;
    bool repairedDecided = false; // too many repaired lines are not decided
    bool repairedLossless = false;
    // Beyond textbook sizes and unless everything was asked for, initial
    // and final hold the first rows only, steps the first steps only.
    bool everything = true;
    bool replayed = false; // see Detail::replayed
    Table initial, final;
    std::vector<Step> steps;
    std::size_t rowCount = 0;                    // rows of the tableau, shown or not
    std::size_t stepCount = 0;                   // steps the chase made, shown or not
    std::vector<std::size_t> stepsPerPass;       // [pass - 1]
    std::vector<std::size_t> stepsPerDependency; // [dependency]
    std::size_t completeRows = 0;                // all-"a" rows after the chase
    std::size_t completeRowsAtStart = 0;         // all-"a" rows before it
    int passes = 0;
    int completeRow = -1; // the lowest all-"a" row after the chase, or -1
    bool completeFromStart = false;
    bool lossless = false;
    std::string verdictWord;       // the tool's own verdict, ISO 8859-2
    Counterexample counterexample; // empty when lossless
    // Dependency preservation, keys and normal forms; beyond textbook
    // sizes and unless everything was asked for, the normal forms of the
    // first components only.
    Design design;
};

// Reads the store the tool's reader filled from problemText, runs the tool's
// chase with its watchers set, and gathers what the chase did. The hints are
// worded in language.
Explanation explainLoadedProblem(const std::string &name, Detail detail = Detail::sized,
                                 Language language = currentLanguage());

// Whether the problem is small enough to show a tableau for each step.
bool textbookSize(const Explanation &e);

// How many of n rows, lines or steps (of which kept are held) the
// renderers show.
std::size_t shownOf(const Explanation &e, std::size_t n);
// Whether anything was left out.
bool leftOut(const Explanation &e);

// For a replayed explanation: reads the problem into the store again and
// runs the chase, handing each step to onStep as the chase makes it. The
// store then holds the final tableau.
void replayChase(const std::function<void(const Step &)> &onStep);

// Row r of the initial tableau, from the components.
std::vector<int> initialRow(const Explanation &e, std::size_t r);

// Row r of the tableau as the store holds it.
std::vector<int> storedRow(std::size_t r);

// The rows of the tableau in the store that differ from every row before
// them, in order, each handed to onRow.
void forEachDistinctRow(const std::function<void(std::size_t r)> &onRow);

// Printable ASCII names: an attribute byte as itself when it is printable
// and not a space or backslash; else ' ' or \xNN.
std::string attributeName(const std::string &attribute);
std::string symbolName(int symbol);

// The tableau after the first n steps, replayed from the initial one.
Table tableAfter(const Explanation &e, std::size_t n);

} // namespace explain
