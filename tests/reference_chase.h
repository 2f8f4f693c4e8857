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
#include <vector>

struct ReferenceOutcome {
    int row;                          // the lowest complete row, or -1
    std::vector<std::string> letters; // the final tableau as "a" and "b"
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
    for (;;) {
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
                return {r, table};
        if (!changed)
            return {-1, table};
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
