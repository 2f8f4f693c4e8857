// Problems that sit one step either side of a threshold of the chase's fast
// paths, their sizes worked out from the constants in thresholds:: so that
// they follow a threshold that moves. A Problem counts its own classes,
// columns and lines, so that a test knows without the tool on which side
// each falls; the tests check that the chase agrees, and that it ends as
// the chase by groups does.
#pragma once

#include "lossless_core.h"
#include "problem_shapes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace thresholdShapes {

// A problem by attribute numbers: each row the attributes of its
// component, each line a dependency's two sides. Numbers index
// shapes::usableBytes().
struct Problem {
    std::vector<std::vector<int>> rows;
    std::vector<std::pair<std::vector<int>, std::vector<int>>> lines;

    void line(std::vector<int> left, std::vector<int> right) {
        lines.emplace_back(std::move(left), std::move(right));
    }

    std::string text() const {
        const std::vector<char> bytes = shapes::usableBytes();
        std::string text;
        for (const std::vector<int> &row : rows) {
            std::string component;
            for (int a : row)
                component += std::string(component.empty() ? "" : ",") + bytes.at(a);
            // An empty line would end the components.
            text += (component.empty() ? std::string(",") : component) + '\n';
        }
        text += '\n';
        for (const auto &[left, right] : lines)
            text += shapes::dependency(left, right, bytes);
        return text;
    }

    // The tableau's columns: the attributes met anywhere.
    std::size_t columns() const {
        std::set<int> met;
        for (const std::vector<int> &row : rows)
            met.insert(row.begin(), row.end());
        for (const auto &[left, right] : lines) {
            met.insert(left.begin(), left.end());
            met.insert(right.begin(), right.end());
        }
        return met.size();
    }

    // Whether some line names every attribute a row holds: the counts of
    // classes below hold only then, as a row that held a column none names
    // would be sorted by whether it holds all such columns.
    bool namesEvery() const {
        std::set<int> named;
        for (const auto &[left, right] : lines) {
            named.insert(left.begin(), left.end());
            named.insert(right.begin(), right.end());
        }
        for (const std::vector<int> &row : rows)
            for (int a : row)
                if (named.count(a) == 0)
                    return false;
        return true;
    }

    // The rows a chase of twins keeps, two of each class: rows are of one
    // class when their components hold the same attributes but for those
    // passed over.
    std::size_t keptRows(const std::set<int> &passedOver = {}) const {
        std::map<std::set<int>, std::size_t> classes;
        for (const std::vector<int> &row : rows) {
            std::set<int> key;
            for (int a : row)
                if (passedOver.count(a) == 0)
                    key.insert(a);
            ++classes[key];
        }
        std::size_t kept = 0;
        for (const auto &entry : classes)
            kept += std::min<std::size_t>(2, entry.second);
        return kept;
    }

    // The attributes on some right side and on no left side.
    std::set<int> writtenOnly() const {
        std::set<int> read, written;
        for (const auto &[left, right] : lines) {
            read.insert(left.begin(), left.end());
            written.insert(right.begin(), right.end());
        }
        std::set<int> only;
        for (int a : written)
            if (read.count(a) == 0)
                only.insert(a);
        return only;
    }
};

// The attributes of those numbered first to first + count - 1 whose bits
// are set in n.
inline std::vector<int> bitsOf(std::size_t n, int first, int count) {
    std::vector<int> held;
    for (int b = 0; b < count; ++b)
        if ((n >> b) & 1u)
            held.push_back(first + b);
    return held;
}

inline int bitsFor(std::size_t n) {
    int bits = 0;
    while ((std::size_t{1} << bits) < n)
        ++bits;
    return bits;
}

// Every row holds, from attribute `first` on, the bits of its own number:
// no two rows are twins, so that the whole tableau is chased and the
// thresholds that count its rows count all of them. No row holds every
// bit, and none is complete by them. A line with an empty right side names
// those attributes and merges nothing.
inline void tellRowsApart(Problem &problem, int first) {
    const int bits = bitsFor(problem.rows.size() + 1);
    for (std::size_t r = 0; r < problem.rows.size(); ++r) {
        const std::vector<int> held = bitsOf(r, first, bits);
        problem.rows[r].insert(problem.rows[r].end(), held.begin(), held.end());
    }
    problem.line(bitsOf((std::size_t{1} << bits) - 1, first, bits), {});
}

// Rows in classes such that a chase of twins keeps `kept` of them: four
// large classes of one attribute each, and singletons holding two or three
// of twenty attributes, some with Z too, in an order shuffled by the seed.
// A backward chain over the twenty, then from the last to Z and from Z into
// the middle, so that every column is read and what the rows hold spreads
// over many passes.
inline Problem twinClasses(std::size_t rows, std::size_t kept, unsigned seed) {
    const int attributes = 20, z = attributes;
    const std::size_t large = 4, singletons = kept - 2 * large;
    std::mt19937 random(seed);
    std::set<std::vector<int>> drawn;
    while (drawn.size() < singletons) {
        std::set<int> held;
        const std::size_t size = std::uniform_int_distribution<std::size_t>(2, 3)(random);
        while (held.size() < size)
            held.insert(std::uniform_int_distribution<int>(0, attributes - 1)(random));
        if (std::uniform_int_distribution<int>(0, 1)(random) == 1)
            held.insert(z);
        drawn.insert(std::vector<int>(held.begin(), held.end()));
    }
    Problem problem;
    problem.rows.assign(drawn.begin(), drawn.end());
    const std::vector<std::vector<int>> largeClasses = {{z}, {0}, {1}, {2}};
    for (std::size_t r = 0; problem.rows.size() < rows; ++r)
        problem.rows.push_back(largeClasses[r % large]);
    std::shuffle(problem.rows.begin(), problem.rows.end(), random);
    for (int a = attributes - 2; a >= 0; --a)
        problem.line({a}, {a + 1});
    problem.line({attributes - 1}, {z});
    problem.line({z}, {attributes / 2});
    return problem;
}

// Attribute numbers of the problems over columns written and not read.
struct WrittenColumns {
    int first, count;
    std::vector<int> all() const { return bitsOf((std::size_t{1} << count) - 1, first, count); }
};

// `rows` rows in `groups` groups, chained backward over the attributes
// 0 to groups (group g holds g and g + 1), the last attribute determining
// six columns that no left side holds. The classes of a group differ in
// those columns alone, so that passing them over keeps two rows a group.
// The full key keeps `fullKept` rows, two of each class, and one of a
// class of one where fullKept is odd; the other classes share the rows out
// evenly.
inline Problem writtenApart(std::size_t rows, std::size_t fullKept, int groups) {
    const WrittenColumns written{groups + 1, 6};
    const std::size_t pairs = fullKept / 2, single = fullKept % 2;
    std::vector<std::vector<int>> classes;
    for (std::size_t k = 0; k < pairs + single; ++k) {
        const int g = static_cast<int>(k % static_cast<std::size_t>(groups));
        std::vector<int> row{g, g + 1};
        const std::vector<int> held =
            bitsOf(k / static_cast<std::size_t>(groups), written.first, written.count);
        row.insert(row.end(), held.begin(), held.end());
        classes.push_back(row);
    }
    Problem problem;
    // The class of one row first, then the rest in turn.
    if (single == 1)
        problem.rows.push_back(classes[0]);
    for (std::size_t r = 0; problem.rows.size() < rows; ++r)
        problem.rows.push_back(classes[single + r % pairs]);
    for (int g = groups - 1; g >= 0; --g)
        problem.line({g}, {g + 1});
    problem.line({groups}, written.all());
    return problem;
}

// Rows told apart by their bits, `shared` of them spread through the
// tableau holding A: A -> B gives them one "b" in B, which B -> A reads,
// or "a" where the last row (a holder) holds A and B. With laterA the
// first of them holds D too, and D -> B, after A -> B, turns their shared
// "b" "a" through the row D, B next to the last.
struct SharedB {
    static constexpr int a = 0, b = 1, d = 2, bits = 3;
};

inline Problem sharedB(std::size_t rows, std::size_t shared, bool holder, bool laterA) {
    Problem problem;
    problem.rows.assign(rows, {});
    const std::size_t spread = rows - 2; // the last two are a holder's
    for (std::size_t j = 0; j < shared; ++j)
        problem.rows[j * spread / shared].push_back(SharedB::a);
    if (holder)
        problem.rows[rows - 1] = {SharedB::a, SharedB::b};
    if (laterA) {
        problem.rows[0].push_back(SharedB::d);
        problem.rows[rows - 2] = {SharedB::d, SharedB::b};
    }
    tellRowsApart(problem, SharedB::bits);
    problem.line({SharedB::a}, {SharedB::b});
    if (laterA)
        problem.line({SharedB::d}, {SharedB::b});
    problem.line({SharedB::b}, {SharedB::a});
    return problem;
}

// The list of the rows that came to share a "b" in a column is tidied
// when it outgrows twice what its last tidying kept, and sharingTidyExtra.
// Where every row in it is listed once and holds its "b" still, it is
// tidied at these lengths; the first of them that a column of a word or
// more lets through is the one returned.
inline std::size_t sharingTidyLength() {
    std::size_t at = thresholds::sharingTidyExtra + 1;
    while (at <= 1 + thresholds::sharingGiveUpExtra)
        at = 2 * at + thresholds::sharingTidyExtra + 1;
    return at;
}

// Rows told apart by their bits, `waiting` of them spread through the
// tableau holding A and Q, one of those R, and every third row Q: A -> P
// gives the rows of A one "b" in P, which no row holds, and P, Q -> R, at
// its first sweep of all rows, has just those rows waiting, in a left side
// where the rows differ in both columns.
struct Waiting {
    static constexpr int a = 0, p = 1, q = 2, r = 3, bits = 4;
};

inline Problem waitingRows(std::size_t rows, std::size_t waiting) {
    Problem problem;
    problem.rows.assign(rows, {});
    for (std::size_t k = 0; k < rows; k += 3)
        problem.rows[k].push_back(Waiting::q);
    for (std::size_t j = 0; j < waiting; ++j) {
        std::vector<int> &row = problem.rows[j * rows / waiting];
        row = {Waiting::a, Waiting::q};
        if (j == waiting / 2)
            row.push_back(Waiting::r);
    }
    tellRowsApart(problem, Waiting::bits);
    problem.line({Waiting::a}, {Waiting::p});
    problem.line({Waiting::p, Waiting::q}, {Waiting::r});
    return problem;
}

// The problems of the budgets of the chase of columns written and not
// read. Every row holds L; the classes by the columns read are {L}, {L, X},
// {L, Y} and {L, X, Y}, X -> Y and Y -> X giving the middle two the column
// they lack in the first pass, and each row of a class holds a subset of
// the written columns of its own; `repeated` rows more, alike, hold {L, X}
// alone, so that the full key too leaves rows out. Four classes keep eight
// rows, which budgetExtra divides into: a budget can be met exactly.
struct Budgets {
    static constexpr int l = 0, q = 1, x = 2, y = 3;
    static constexpr WrittenColumns written{4, 6};
    static constexpr std::size_t perClass = 20;
};

inline Problem budgetRows(std::size_t repeated) {
    Problem problem;
    const std::vector<std::vector<int>> read = {{Budgets::l},
                                                {Budgets::l, Budgets::x},
                                                {Budgets::l, Budgets::y},
                                                {Budgets::l, Budgets::x, Budgets::y}};
    for (std::size_t i = 0; i < Budgets::perClass; ++i)
        for (const std::vector<int> &of : read) {
            std::vector<int> row = of;
            // Never empty, and every written column held by some row.
            const std::vector<int> held =
                bitsOf(3 * i + 1, Budgets::written.first, Budgets::written.count);
            row.insert(row.end(), held.begin(), held.end());
            problem.rows.push_back(row);
        }
    for (std::size_t i = 0; i < repeated; ++i)
        problem.rows.push_back({Budgets::l, Budgets::x});
    problem.line({Budgets::x}, {Budgets::y});
    problem.line({Budgets::y}, {Budgets::x});
    return problem;
}

// The budget of writtenOnly's lines: they may group the rows kept by each
// column lineBudgetPerCell times over, and budgetExtra looks more.
inline std::uint64_t lineBudgetOf(const Problem &problem) {
    const std::uint64_t kept = problem.keptRows(problem.writtenOnly());
    return kept * problem.columns() * thresholds::lineBudgetPerCell + thresholds::budgetExtra;
}

// What writtenOnly's estimate counts for the lines that write a column
// written and not read: lookUpCost looks at each row kept per left-side
// column, and at least one.
inline std::uint64_t estimatedLineCost(const Problem &problem) {
    const std::set<int> written = problem.writtenOnly();
    const std::uint64_t kept = problem.keptRows(written);
    std::uint64_t cost = 0;
    for (const auto &[left, right] : problem.lines)
        if (std::any_of(right.begin(), right.end(), [&](int a) { return written.count(a) != 0; }))
            cost += thresholds::lookUpCost * kept * std::max<std::uint64_t>(1, left.size());
    return cost;
}

// What those lines take at work where every row holds "a" throughout each
// left side, so that no row kept is alone in a group: each looks at every
// row kept lookUpCost times a left-side column, and once more a column it
// writes.
inline std::uint64_t joiningWork(const Problem &problem) {
    const std::set<int> written = problem.writtenOnly();
    const std::uint64_t kept = problem.keptRows(written);
    std::uint64_t work = 0;
    for (const auto &[left, right] : problem.lines) {
        const std::set<int> writes(right.begin(), right.end());
        const auto count = static_cast<std::uint64_t>(
            std::count_if(writes.begin(), writes.end(), [&](int a) { return written.count(a); }));
        if (count != 0)
            work += kept * (thresholds::lookUpCost * left.size() + count);
    }
    return work;
}

// L -> every written column, then lines whose left sides start with Q,
// which no row holds, to `width` = the sum of their left sides' sizes: the
// estimate counts every left-side column, though each row kept is alone in
// Q and the grouping stops there.
inline Problem linesOfWidth(std::size_t width) {
    Problem problem = budgetRows(0);
    problem.line({Budgets::l}, Budgets::written.all());
    const std::vector<int> wide = {Budgets::q, Budgets::x, Budgets::y, Budgets::l};
    for (std::size_t left = 1; left < width;) {
        const std::size_t size = std::min(wide.size(), width - left);
        problem.line({wide.begin(), wide.begin() + static_cast<std::ptrdiff_t>(size)},
                     {Budgets::written.first});
        left += size;
    }
    return problem;
}

// The widest lines the estimate lets through: one more and the columns
// written and not read are not chased apart.
inline std::size_t widestLines() {
    const Problem rows = linesOfWidth(2); // Q among the columns, as in any wider
    const std::uint64_t kept = rows.keptRows(rows.writtenOnly());
    return static_cast<std::size_t>(lineBudgetOf(rows) / (thresholds::lookUpCost * kept));
}

// Lines L -> some written columns whose work, per row kept, comes to
// `looks`: every row kept holds "a" in L, so each line groups them all
// (lookUpCost looks a row) and joins them in each column it writes (one
// more a column), where the estimate counted the grouping alone. The lines
// write from one column to all, as evenly as they can.
inline Problem joiningLines(std::size_t looks, std::size_t repeated) {
    Problem problem = budgetRows(repeated);
    const std::size_t most = Budgets::written.count, least = thresholds::lookUpCost + 1;
    const std::size_t lines =
        (looks + thresholds::lookUpCost + most - 1) / (thresholds::lookUpCost + most);
    std::size_t more = looks - lines * least; // columns past the first, over the lines
    for (std::size_t i = 0; i < lines; ++i) {
        const std::size_t extra = std::min(more, most - 1);
        more -= extra;
        std::vector<int> right;
        for (std::size_t k = 0; k <= extra; ++k)
            right.push_back(Budgets::written.first + static_cast<int>((i + k) % most));
        problem.line({Budgets::l}, right);
    }
    return problem;
}

// The most work per row kept such lines may take within their budget:
// with rows kept that divide it, all of it.
inline std::size_t joiningLooksWithinBudget(std::size_t repeated) {
    const Problem rows = budgetRows(repeated); // the lines add no column
    const std::vector<int> written = Budgets::written.all();
    const std::uint64_t kept = rows.keptRows({written.begin(), written.end()});
    return static_cast<std::size_t>(
        (kept * rows.columns() * thresholds::lineBudgetPerCell + thresholds::budgetExtra) / kept);
}

// `complete` rows hold A, B and C, every column read, and subsets of ten
// written columns, never W0, so that none is ever complete: the look for a
// complete row takes each of them at the end of every pass. `late` rows
// hold A and such subsets; A -> B gives them B in the first pass, B -> C
// gives them C in the second, and the third changes nothing: they are
// taken at the end of the last two. With `repeated`, one of them three
// times, so that the full key leaves a row out.
struct RowBudget {
    static constexpr int a = 0, b = 1, c = 2;
    static constexpr WrittenColumns written{3, 10};
    static constexpr std::size_t passes = 3, columns = 3 + 10;
};

inline Problem completeLooks(std::size_t complete, std::size_t late, bool repeated) {
    Problem problem;
    const auto subset = [](std::size_t i) {
        return bitsOf(i, RowBudget::written.first + 1, RowBudget::written.count - 1);
    };
    for (std::size_t i = 0; i < complete; ++i) {
        std::vector<int> row{RowBudget::a, RowBudget::b, RowBudget::c};
        const std::vector<int> held = subset(i);
        row.insert(row.end(), held.begin(), held.end());
        problem.rows.push_back(row);
    }
    for (std::size_t i = 0; problem.rows.size() < complete + late; ++i) {
        std::vector<int> row{RowBudget::a};
        const std::vector<int> held = subset(i);
        row.insert(row.end(), held.begin(), held.end());
        for (int times = repeated && i == 0 ? 3 : 1; times > 0; --times)
            problem.rows.push_back(row);
    }
    problem.line({RowBudget::b}, {RowBudget::c});
    problem.line({RowBudget::a}, {RowBudget::b});
    problem.line({RowBudget::c}, RowBudget::written.all());
    return problem;
}

// The looks at rows for a complete row, in all passes, each at every
// written column.
inline std::uint64_t rowLooks(std::size_t complete, std::size_t late) {
    return (RowBudget::passes * complete + (RowBudget::passes - 1) * late) *
           RowBudget::written.count;
}

inline std::uint64_t rowBudgetOf(std::size_t rows) {
    return rows * RowBudget::columns / thresholds::rowBudgetShare + thresholds::budgetExtra;
}

// The rows of completeLooks, complete and late, whose looks come closest
// to their budget without going past it, with as few rows as that takes:
// exactly, as the thresholds stand. One late row more and they go past it.
inline std::pair<std::size_t, std::size_t> completeLooksAtBudget() {
    std::pair<std::size_t, std::size_t> best{0, 0};
    std::uint64_t under = ~std::uint64_t{0};
    const std::size_t most = std::size_t{1} << (RowBudget::written.count - 1); // subsets each
    for (std::size_t late = 3; late <= most && under != 0; ++late)
        for (std::size_t complete = 1; complete <= most; ++complete) {
            const std::uint64_t looks = rowLooks(complete, late),
                                budget = rowBudgetOf(complete + late);
            if (looks > budget)
                break;
            if (budget - looks < under ||
                (budget - looks == under && complete + late < best.first + best.second)) {
                under = budget - looks;
                best = {complete, late};
            }
        }
    return best;
}

// `rows` rows that turn "a" in whole words: most hold A, some C, every
// other D, the last A and B, the first E. C -> B gives the rows of C one
// "b" in B, A -> B then turns the rows of A "a" there, those sharing a "b"
// taking the rest along; B -> D, the empty left side -> E, then E -> A and
// D -> C turn nearly every row over the next passes. No row holds F, G
// or H: none is ever complete, and the chase runs to its end. The bits of
// the rows past the last stand set in every column, as "a": C, E -> G and
// E, D -> H, in the first pass, find no row with "a" throughout, and the
// rows with "a" throughout A, D or A, B, D must come to share a "b" in G
// and H, from no row past the last. Told apart by their bits, every row is
// chased; else the rows left out turn with their classes at the end.
inline Problem wordTurns(std::size_t rows, bool toldApart) {
    constexpr int a = 0, b = 1, c = 2, d = 3, e = 4, f = 5, g = 6, h = 7;
    Problem problem;
    for (std::size_t r = 0; r < rows; ++r) {
        std::vector<int> row;
        if (r % 5 != 1)
            row.push_back(a);
        if (r % 7 == 3)
            row.push_back(c);
        if (r % 2 == 0 && r % 3 != 0)
            row.push_back(d);
        if (r == 0)
            row.push_back(e);
        problem.rows.push_back(row);
    }
    problem.rows.back() = {a, b};
    if (toldApart)
        tellRowsApart(problem, h + 1);
    problem.line({c, e}, {g});
    problem.line({e, d}, {h});
    problem.line({c}, {b});
    problem.line({a}, {b});
    problem.line({b}, {d});
    problem.line({}, {e});
    problem.line({e}, {a});
    problem.line({d}, {c});
    problem.line({f}, {e});
    problem.line({a, d}, {g});
    problem.line({a, b, d}, {h});
    return problem;
}

} // namespace thresholdShapes
