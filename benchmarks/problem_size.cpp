// Prints the size of a problem as the tool reads it: rows (components),
// columns (attributes) and lines, for the memory budget in benchmarks/run.
//
//   problem_size PROBLEM

#include "lossless_core.h"

#include <algorithm>
#include <iostream>

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::cerr << "usage: problem_size PROBLEM\n";
        return 2;
    }
    const ReadResult read = processInput(argv[1]);
    if (read != ReadResult::whole)
        return fail(argv[1], readFailure(read));
    const auto lines = std::count(problemText.begin(), problemText.end(), '\n') + 1;
    std::cout << dekn << ' ' << tfrom.size() << ' ' << lines << '\n';
    return 0;
}
