#include "explanation.h"
#include "messages.h"

#include "hints.h"
#include "problem_lines.h"
#include "repair.h"
#include "wording.h"

#include "lossless_core.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

namespace explain {

namespace {

// Symbols under the names a chase by hand gives them. Of two "b" symbols
// the tool's chase keeps the one more rows hold, so that few cells are
// relabelled; a student keeps the smaller number. Either way the cells of
// one symbol end up with the other's, so the merged symbol takes the
// smaller of the two names ("a", 0, is the smallest).
//
// Invariant: a symbol's name is its own number unless renamed lists it
// under its column, and then it is smaller. Only a merge that keeps the
// larger name inside adds an entry, and a symbol given way loses its own,
// so the list stays within the merges made, never the size of the tableau.
struct Names {
    std::unordered_map<std::uint64_t, int> renamed; // {column, symbol}: name

    static std::uint64_t key(int c, int symbol) {
        return static_cast<std::uint64_t>(c) << 32 | static_cast<std::uint32_t>(symbol);
    }

    int of(int c, int symbol) const {
        const auto found = symbol == symbolA ? renamed.end() : renamed.find(key(c, symbol));
        return found == renamed.end() ? symbol : found->second;
    }

    // The chase made kept and dropped of column c one: the step as a
    // student writes it, its changed rows those of the name that went.
    // Those rows are named only when wanted: a sized explanation drops all
    // but its first steps.
    Step merge(int pass, int d, int j, int k, int c, int kept, int dropped, bool wantRows) {
        const int keptName = of(c, kept), droppedName = of(c, dropped);
        renamed.erase(key(c, dropped));
        Step step{
            pass, d, j, k, c, std::min(keptName, droppedName), std::max(keptName, droppedName), {}};
        const bool keptNameGoes = keptName > droppedName;
        if (keptNameGoes)
            renamed[key(c, kept)] = droppedName;
        if (!wantRows)
            return step;
        if (keptNameGoes) {
            // The rows that held kept before: those of the merged symbol
            // that the chase did not relabel. kept is a "b" here, as "a"
            // has the smallest name.
            std::vector<int> moved = relabelled;
            std::sort(moved.begin(), moved.end());
            for (int r : rowsSharing(j, c))
                if (!std::binary_search(moved.begin(), moved.end(), r))
                    step.rowsChanged.push_back(r);
        } else {
            step.rowsChanged = relabelled;
        }
        std::sort(step.rowsChanged.begin(), step.rowsChanged.end());
        return step;
    }
};

// The watchers are plain function pointers: while the chase runs, they
// write here.
struct Trace {
    Names names;
    std::function<void(const Step &)> onStep; // when set, steps go there, not to steps
    std::vector<Step> steps;
    bool keepAll = true; // else only the first steps are kept
    std::size_t count = 0;
    std::vector<std::size_t> perPass, perDependency;
    int passes = 0;
};
Trace *trace = nullptr;

void heardPass(int pass) {
    trace->passes = pass;
    trace->perPass.push_back(0);
}

// The chase hands over the rows it relabelled, so that a step names the
// cells it changed without a record of its own.
void heardMerge(int d, int j, int k, int c, int kept, int dropped) {
    ++trace->count;
    ++trace->perPass.back();
    ++trace->perDependency[d];
    const bool wanted = trace->onStep || trace->keepAll || trace->steps.size() < stepsShownSized;
    Step step = trace->names.merge(trace->passes, d, j, k, c, kept, dropped, wanted);
    if (trace->onStep)
        trace->onStep(step);
    else if (wanted)
        trace->steps.push_back(std::move(step));
}

// Unsets the watchers however the chase ends, an exception included.
struct Watching {
    explicit Watching(Trace &t) {
        trace = &t;
        watchPass = heardPass;
        watchMerge = heardMerge;
    }
    ~Watching() {
        watchPass = nullptr;
        watchMerge = nullptr;
        trace = nullptr;
    }
    Watching(const Watching &) = delete;
    Watching &operator=(const Watching &) = delete;
};

// The names the last chase gave its symbols, for the tableau it left.
Names lastNames;

std::vector<int> tableRow(int r) {
    std::vector<int> row(mezon);
    for (int c = 0; c < mezon; ++c)
        row[c] = lastNames.of(c, symbolAt(r, c));
    return row;
}

// The first rows of the tableau, at most rows.
Table currentTable(std::size_t rows) {
    const int n = static_cast<int>(std::min<std::size_t>(rows, static_cast<std::size_t>(dekn)));
    Table table;
    for (int r = 0; r < n; ++r)
        table.push_back(tableRow(r));
    return table;
}

} // namespace

// Rows are told apart by a hash, checked cell by cell, so that a large
// tableau is never copied.
void forEachDistinctRow(const std::function<void(std::size_t r)> &onRow) {
    std::unordered_map<std::uint64_t, std::vector<int>> seen; // hash: first rows with it
    for (int r = 0; r < dekn; ++r) {
        std::uint64_t hash = 1469598103934665603ull;
        for (int c = 0; c < mezon; ++c)
            hash = (hash ^ static_cast<std::uint64_t>(symbolAt(r, c))) * 1099511628211ull;
        std::vector<int> &same = seen[hash];
        const bool known = std::any_of(same.begin(), same.end(), [r](int s) {
            for (int c = 0; c < mezon; ++c)
                if (symbolAt(s, c) != symbolAt(r, c))
                    return false;
            return true;
        });
        if (known)
            continue;
        same.push_back(r);
        onRow(static_cast<std::size_t>(r));
    }
}

namespace {

// Counts the distinct rows of the final tableau and keeps the first of them
// as the counterexample's instance.
void distinctRows(const Explanation &e, Counterexample &result) {
    forEachDistinctRow([&](std::size_t r) {
        if ((e.everything && !e.replayed) || result.instanceRows < rowsShownSized)
            result.instance.push_back(tableRow(static_cast<int>(r)));
        ++result.instanceRows;
    });
}

Counterexample counterexampleFor(const Explanation &e) {
    Counterexample result;
    distinctRows(e, result);
    for (std::size_t r = 0; r < e.components.size(); ++r) {
        Projection p{static_cast<int>(r), {}, {}};
        std::set<int> columns(e.components[r].columns.begin(), e.components[r].columns.end());
        p.columns.assign(columns.begin(), columns.end());
        // Beyond textbook sizes the projections would outgrow the tableau;
        // the renderers name the row each one takes its all-"a" part from.
        if (textbookSize(e)) {
            std::set<std::vector<int>> held;
            for (const std::vector<int> &row : result.instance) {
                std::vector<int> tuple;
                for (int c : p.columns)
                    tuple.push_back(row[c]);
                if (held.insert(tuple).second)
                    p.tuples.push_back(tuple);
            }
        }
        result.projections.push_back(p);
    }
    std::set<int> covered;
    for (const Component &component : e.components)
        covered.insert(component.columns.begin(), component.columns.end());
    for (int c = 0; c < static_cast<int>(e.columns.size()); ++c)
        if (!covered.count(c))
            result.uncovered.push_back(c);
    return result;
}

} // namespace

Explanation explainLoadedProblem(const std::string &name, Detail detail, Language language) {
    const LanguageScope scope(language);
    Explanation e;
    e.name = name;
    const ProblemLines lines = splitLines(problemText);
    e.byteOrderMark = lines.byteOrderMark;
    for (char c : tfrom)
        e.columns.push_back(std::string(1, c));
    for (int r = 0; r < dekn; ++r)
        e.components.push_back({r + 1, lines.at(r + 1), dek[r]});
    // The dependencies start after the components and the empty line.
    for (int d = 0; d < fuggn; ++d) {
        const int line = dekn + 2 + d;
        e.dependencies.push_back(
            {line <= lines.count() ? line : 0, lines.at(line), fuggbal[d], fuggjobb[d]});
    }
    e.hints = findHints(e, lines);
    // Decided before the problem's own chase: deciding reads the repaired
    // problem into the store and then this one back.
    const RepairedProblem repaired = decideRepaired(lines, e.hints);
    e.repairedLines = repaired.lines;
    e.repairedDecided = repaired.decided;
    e.repairedLossless = repaired.lossless;

    buildTable();
    e.rowCount = static_cast<std::size_t>(std::max(dekn, 0));
    e.everything = detail != Detail::sized || (dekn <= 12 && mezon <= 12);
    // Held as sized, told whole.
    e.replayed = detail == Detail::replayed && !(dekn <= 12 && mezon <= 12);
    const std::size_t kept = e.everything && !e.replayed ? e.rowCount : rowsShownSized;
    lastNames = Names();
    e.initial = currentTable(kept);
    std::vector<char> completeAtStart(e.rowCount);
    for (int r = 0; r < dekn; ++r)
        e.completeRowsAtStart += completeAtStart[r] = rowa[r] >= mezon;
    Trace heard;
    heard.keepAll = e.everything && !e.replayed;
    heard.perDependency.assign(std::max(fuggn, 0), 0);
    int result;
    {
        Watching watching(heard);
        result = doMainLoop();
    }
    e.steps = std::move(heard.steps);
    e.stepCount = heard.count;
    e.stepsPerPass = std::move(heard.perPass);
    e.stepsPerDependency = std::move(heard.perDependency);
    e.passes = heard.passes;
    lastNames = std::move(heard.names);
    e.final = currentTable(kept);
    for (int r = 0; r < dekn; ++r)
        e.completeRows += rowa[r] >= mezon;
    e.completeRow = result;
    e.lossless = result != -1;
    e.completeFromStart = e.lossless && completeAtStart[result];
    e.verdictWord = verdictFor(result);
    if (!e.lossless)
        e.counterexample = counterexampleFor(e);
    e.design = designOf(e);
    return e;
}

bool textbookSize(const Explanation &e) { return e.rowCount <= 12 && e.columns.size() <= 12; }

std::size_t shownOf(const Explanation &e, std::size_t n) {
    return e.everything ? n : std::min(n, rowsShownSized);
}

bool leftOut(const Explanation &e) {
    return !e.everything &&
           (e.rowCount > rowsShownSized || e.stepCount > e.steps.size() ||
            e.dependencies.size() > rowsShownSized || e.hints.size() > rowsShownSized);
}

// A space would vanish in a list of names: it shows quoted.
std::string attributeName(const std::string &attribute) {
    return attribute == " " ? "' '" : printableLine(attribute);
}

std::string symbolName(int symbol) {
    return symbol == symbolA ? "a" : "b" + std::to_string(symbol);
}

void replayChase(const std::function<void(const Step &)> &onStep) {
    std::string bytes = problemText;
    processBytes(std::move(bytes));
    buildTable();
    Trace heard;
    heard.onStep = onStep;
    heard.perDependency.assign(std::max(fuggn, 0), 0);
    {
        Watching watching(heard);
        doMainLoop();
    }
    lastNames = std::move(heard.names);
}

std::vector<int> initialRow(const Explanation &e, std::size_t r) {
    std::vector<int> row(e.columns.size(), static_cast<int>(r) + 1);
    for (int c : e.components[r].columns)
        row[c] = symbolA;
    return row;
}

std::vector<int> storedRow(std::size_t r) { return tableRow(static_cast<int>(r)); }

Table tableAfter(const Explanation &e, std::size_t n) {
    Table table = e.initial;
    for (std::size_t i = 0; i < n && i < e.steps.size(); ++i)
        for (int r : e.steps[i].rowsChanged)
            table[r][e.steps[i].column] = e.steps[i].kept;
    return table;
}

} // namespace explain
