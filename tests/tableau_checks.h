// What must hold of a tableau, checked from scratch, for the tests and the
// fuzzer. Written apart from the tool's own code on purpose, so that a fault
// there cannot blind the checks.
#pragma once

#include <map>
#include <string>
#include <vector>

using Tableau = std::vector<std::vector<int>>; // symbols; equal symbols agree

inline std::vector<int> symbolsAt(const std::vector<int> &row, const std::vector<int> &columns) {
    std::vector<int> symbols;
    for (int c : columns)
        symbols.push_back(row.at(c));
    return symbols;
}

inline bool rowsAgreeOn(const Tableau &table, const std::vector<int> &columns, int j, int k) {
    return symbolsAt(table.at(j), columns) == symbolsAt(table.at(k), columns);
}

// Empty when the tableau, read as a relation, satisfies every dependency
// left[d] -> right[d]; otherwise names a dependency and two rows that break
// it.
inline std::string unsatisfiedDependency(const Tableau &table,
                                         const std::vector<std::vector<int>> &left,
                                         const std::vector<std::vector<int>> &right) {
    for (std::size_t d = 0; d < left.size(); ++d) {
        std::map<std::vector<int>, int> firstRowWith; // left-side symbols -> row
        for (int r = 0; r < static_cast<int>(table.size()); ++r) {
            const int first = firstRowWith.emplace(symbolsAt(table[r], left[d]), r).first->second;
            if (!rowsAgreeOn(table, right.at(d), first, r))
                return "dependency " + std::to_string(d) + " breaks on rows " +
                       std::to_string(first) + " and " + std::to_string(r);
        }
    }
    return "";
}

// Empty when each row's a-count is the number of "a" letters in the row;
// otherwise names the first row where it is not.
inline std::string aCountMismatch(const std::vector<std::string> &letters,
                                  const std::vector<int> &counts) {
    if (letters.size() != counts.size())
        return "one a-count per row";
    for (std::size_t r = 0; r < letters.size(); ++r) {
        int a = 0;
        for (char cell : letters[r])
            a += cell == 'a';
        if (counts[r] != a)
            return "a-count of row " + std::to_string(r);
    }
    return "";
}
