// The chase read plainly, kept as the yardstick for the tool's own: text
// cells ("a", or "b" with the number of the row it started in), every
// ordered pair of rows for every dependency in every pass, a whole column
// rewritten for each merge. Slow on purpose: the tool must end every problem
// in the same state, and the benchmarks measure how much faster it gets
// there. textbookChase is the same chase with the names a student gives the
// symbols, and a record of its merges.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

struct ReferenceOutcome {
    int row;                          // the lowest complete row, or -1
    std::vector<std::string> letters; // the final tableau as "a" and "b"
    // The final tableau's symbols, row by row, 0 for "a": only the chase by
    // groups gives them. The names are its own; which cells agree is not.
    std::vector<std::vector<int>> symbols;
    int passes; // how many passes ran, the last one included
};

inline ReferenceOutcome referenceChase(const std::vector<std::vector<int>> &components,
                                       const std::vector<std::vector<int>> &left,
                                       const std::vector<std::vector<int>> &right, int columns) {
    const int rows = static_cast<int>(components.size());
    const int dependencies = static_cast<int>(left.size());
    std::vector<std::vector<std::string>> cell(rows);
    for (int r = 0; r < rows; ++r) {
        cell[r].assign(columns, "b" + std::to_string(r));
        for (int c : components[r])
            cell[r][c] = "a";
    }
    auto letters = [&] {
        std::vector<std::string> result;
        for (const auto &row : cell) {
            std::string text;
            for (const std::string &value : row)
                text += value == "a" ? 'a' : 'b';
            result.push_back(text);
        }
        return result;
    };
    for (int pass = 1;; ++pass) {
        bool changed = false;
        for (int d = 0; d < dependencies; ++d)
            for (int j = 0; j < rows; ++j)
                for (int k = 0; k < rows; ++k) {
                    if (j == k)
                        continue;
                    bool agree = true;
                    for (int c : left[d])
                        agree = agree && cell[j][c] == cell[k][c];
                    if (!agree)
                        continue;
                    for (int c : right[d]) {
                        if (cell[j][c] == cell[k][c])
                            continue;
                        const std::string keep = cell[k][c] == "a" ? cell[k][c] : cell[j][c];
                        const std::string drop = cell[k][c] == "a" ? cell[j][c] : cell[k][c];
                        for (int r = 0; r < rows; ++r)
                            if (cell[r][c] == drop)
                                cell[r][c] = keep;
                        changed = true;
                    }
                }
        const std::vector<std::string> table = letters();
        for (int r = 0; r < rows; ++r)
            if (table[r] == std::string(columns, 'a'))
                return {r, table, {}, pass};
        if (!changed)
            return {-1, table, {}, pass};
    }
}

// The same chase for tableaux too large to visit every pair: within one
// dependency's sweep no left-side symbol changes (a column on both sides
// already agrees), so the rows are sorted by their left-side symbols and
// every row is merged with the first row of its run. The rows of each
// symbol form a ring, so that a merge relabels the smaller ring (or turns
// the other into "a") and joins the two. Three ints a cell, no list a
// symbol. The tests check it against the plain chase on small problems.
inline ReferenceOutcome referenceChaseByGroups(const std::vector<std::vector<int>> &components,
                                               const std::vector<std::vector<int>> &left,
                                               const std::vector<std::vector<int>> &right,
                                               int columns) {
    const int rows = static_cast<int>(components.size());
    // Column c: cell[c][r] is row r's symbol, 0 for "a", else a "b";
    // next[c][r] the next row of its symbol's ring; count[c][s] the rows
    // holding s.
    std::vector<std::vector<int>> cell(columns), next(columns), count(columns);
    for (int c = 0; c < columns; ++c) {
        cell[c].resize(rows);
        next[c].resize(rows);
        count[c].assign(rows + 1, 1);
        count[c][0] = 0;
        for (int r = 0; r < rows; ++r) {
            cell[c][r] = r + 1;
            next[c][r] = r;
        }
    }
    std::vector<int> firstA(columns, -1); // a row of the ring of "a", or -1
    for (int r = 0; r < rows; ++r)
        for (int c : components[r]) {
            if (cell[c][r] == 0)
                continue;
            count[c][r + 1] = 0;
            cell[c][r] = 0;
            ++count[c][0];
            if (firstA[c] != -1)
                std::swap(next[c][r], next[c][firstA[c]]);
            firstA[c] = r;
        }
    auto merge = [&](int c, int x, int y) {
        int keep = cell[c][x], drop = cell[c][y];
        if (keep == drop)
            return false;
        if (drop == 0 || (keep != 0 && count[c][keep] < count[c][drop])) {
            std::swap(keep, drop);
            std::swap(x, y);
        }
        int r = y; // relabel the ring of y, then join the two rings
        do {
            cell[c][r] = keep;
            r = next[c][r];
        } while (r != y);
        std::swap(next[c][x], next[c][y]);
        count[c][keep] += count[c][drop];
        count[c][drop] = 0;
        return true;
    };
    std::vector<int> order(rows);
    for (int pass = 1;; ++pass) {
        bool changed = false;
        for (std::size_t d = 0; d < left.size(); ++d) {
            const std::vector<int> &key = left[d];
            for (int r = 0; r < rows; ++r)
                order[r] = r;
            std::stable_sort(order.begin(), order.end(), [&](int j, int k) {
                for (int c : key)
                    if (cell[c][j] != cell[c][k])
                        return cell[c][j] < cell[c][k];
                return false;
            });
            for (int at = 0, first = 0; at < rows; ++at) {
                const int r = order[at];
                bool same = at > 0;
                for (std::size_t i = 0; same && i < key.size(); ++i)
                    same = cell[key[i]][r] == cell[key[i]][order[first]];
                if (!same) {
                    first = at;
                    continue;
                }
                for (int c : right[d])
                    changed = merge(c, order[first], r) || changed;
            }
        }
        ReferenceOutcome outcome{-1, {}, std::vector<std::vector<int>>(rows), pass};
        for (int r = 0; r < rows; ++r) {
            std::string text;
            for (int c = 0; c < columns; ++c) {
                text += cell[c][r] == 0 ? 'a' : 'b';
                outcome.symbols[r].push_back(cell[c][r]);
            }
            if (outcome.row == -1 && text == std::string(columns, 'a'))
                outcome.row = r;
            outcome.letters.push_back(std::move(text));
        }
        if (outcome.row != -1 || !changed)
            return outcome;
    }
}

// One merge of the chase done by hand: in pass `pass` (from 1), dependency
// `dependency` made symbols kept and dropped of column `column` one.
struct TextbookMerge {
    int pass, dependency, column, kept, dropped;
};

struct TextbookOutcome {
    int row;    // the lowest complete row, or -1
    int passes; // how many passes ran
    std::vector<std::vector<int>> final;
    std::vector<TextbookMerge> merges; // in the order they were made
};

// The same plain chase with the symbols a student writes: 0 is "a", r + 1
// the "b" that row r starts with; when two become one the smaller number
// stays, so "a" wins over any "b". Every merge is recorded.
inline TextbookOutcome textbookChase(const std::vector<std::vector<int>> &components,
                                     const std::vector<std::vector<int>> &left,
                                     const std::vector<std::vector<int>> &right, int columns) {
    const int rows = static_cast<int>(components.size());
    const int dependencies = static_cast<int>(left.size());
    TextbookOutcome outcome{-1, 0, {}, {}};
    std::vector<std::vector<int>> &cell = outcome.final;
    for (int r = 0; r < rows; ++r) {
        cell.emplace_back(columns, r + 1);
        for (int c : components[r])
            cell[r][c] = 0;
    }
    for (;;) {
        const int pass = ++outcome.passes;
        bool changed = false;
        for (int d = 0; d < dependencies; ++d)
            for (int j = 0; j < rows; ++j)
                for (int k = 0; k < rows; ++k) {
                    if (j == k)
                        continue;
                    bool agree = true;
                    for (int c : left[d])
                        agree = agree && cell[j][c] == cell[k][c];
                    if (!agree)
                        continue;
                    for (int c : right[d]) {
                        const int keep = std::min(cell[j][c], cell[k][c]);
                        const int drop = std::max(cell[j][c], cell[k][c]);
                        if (keep == drop)
                            continue;
                        for (int r = 0; r < rows; ++r)
                            if (cell[r][c] == drop)
                                cell[r][c] = keep;
                        outcome.merges.push_back({pass, d, c, keep, drop});
                        changed = true;
                    }
                }
        for (int r = 0; r < rows; ++r)
            if (std::count(cell[r].begin(), cell[r].end(), 0) == columns) {
                outcome.row = r;
                return outcome;
            }
        if (!changed)
            return outcome;
    }
}
