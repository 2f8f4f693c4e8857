// The chase read plainly, kept as the yardstick for the tool's own: text
// cells ("a", or "b" with the number of the row it started in), every
// ordered pair of rows for every dependency in every pass, a whole column
// rewritten for each merge. Slow on purpose: the tool must end every problem
// in the same state, and the benchmarks measure how much faster it gets
// there.
#pragma once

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
