#include "explanation.h"

#include "hints.h"
#include "problem_lines.h"
#include "repair.h"
#include "wording.h"

#include "lossless_core.h"

#include <algorithm>
#include <map>
#include <set>

namespace explain {

namespace {

// The watchers are plain function pointers: while the chase runs, they
// write here.
struct Trace {
    std::vector<Step> steps;
    std::vector<std::vector<std::vector<int>>> rowsOf; // [column][symbol]: rows holding it
    int passes = 0;
};
Trace *trace = nullptr;

void heardPass(int pass) { trace->passes = pass; }

// Keeps its own record of which rows hold each symbol, so that a step can
// name the cells it changed at the cost of the chase's own relabelling.
void heardMerge(int d, int j, int k, int c, int kept, int dropped) {
    std::vector<int> &from = trace->rowsOf[c][dropped];
    std::vector<int> &to = trace->rowsOf[c][kept];
    trace->steps.push_back({trace->passes, d, j, k, c, kept, dropped, from});
    std::sort(trace->steps.back().rowsChanged.begin(), trace->steps.back().rowsChanged.end());
    to.insert(to.end(), from.begin(), from.end());
    std::vector<int>().swap(from);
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

Table currentTable() {
    Table table(dekn, std::vector<int>(mezon));
    for (int r = 0; r < dekn; ++r)
        for (int c = 0; c < mezon; ++c)
            table[r][c] = symbolAt(r, c);
    return table;
}

Counterexample counterexampleFor(const Explanation &e) {
    Counterexample result;
    std::set<std::vector<int>> seen;
    for (const std::vector<int> &row : e.final)
        if (seen.insert(row).second)
            result.instance.push_back(row);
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

Explanation explainLoadedProblem(const std::string &name) {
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
    e.repairedLossless = repaired.lossless;

    buildTable();
    e.initial = currentTable();
    Trace heard;
    heard.rowsOf.assign(mezon, std::vector<std::vector<int>>(dekn + 1));
    for (int r = 0; r < dekn; ++r)
        for (int c = 0; c < mezon; ++c)
            heard.rowsOf[c][e.initial[r][c]].push_back(r);
    int result;
    {
        Watching watching(heard);
        result = doMainLoop();
    }
    e.steps = std::move(heard.steps);
    e.passes = heard.passes;
    e.final = currentTable();
    e.completeRow = result;
    e.lossless = result != -1;
    e.completeFromStart =
        e.lossless && std::count(e.initial[result].begin(), e.initial[result].end(), symbolA) ==
                          static_cast<long>(e.initial[result].size());
    e.verdictWord = verdictFor(result);
    if (!e.lossless)
        e.counterexample = counterexampleFor(e);
    return e;
}

bool textbookSize(const Explanation &e) { return e.initial.size() <= 12 && e.columns.size() <= 12; }

// A space would vanish in a list of names: it shows quoted.
std::string attributeName(const std::string &attribute) {
    return attribute == " " ? "' '" : printableLine(attribute);
}

std::string symbolName(int symbol) {
    return symbol == symbolA ? "a" : "b" + std::to_string(symbol);
}

Table tableAfter(const Explanation &e, std::size_t n) {
    Table table = e.initial;
    for (std::size_t i = 0; i < n && i < e.steps.size(); ++i)
        for (int r : e.steps[i].rowsChanged)
            table[r][e.steps[i].column] = e.steps[i].kept;
    return table;
}

} // namespace explain
