// The diagnostic dumps of the store and the tableau, as printed after the
// chase.

#include "lossless_core.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

struct DumpCase {
    const char *what;
    std::string problem;
    std::string printed; // by the three dumps, in order
};

void PrintTo(const DumpCase &c, std::ostream *os) { *os << c.what; }

const DumpCase dumpCases[] = {
    {"worked example", "A,B\nB,C\n\nB->C\n",
     "debug:dekn\n0 1 \n1 2 \n"
     "debug:fugg\n1  -> 2 \n -> \n"
     "debug: table\naaa\nbaa\n"},
    {"no components", "", "debug:dekn\ndebug:fugg\n -> \ndebug: table\n"},
    {"component without attributes", " ,\n\n", "debug:dekn\n\ndebug:fugg\n -> \ndebug: table\n\n"},
    // Both rows end with one shared "b" in D; it prints as "b" all the same.
    {"equated b symbols", "A,B\nA,C\n\nA->D\n\n->C,C\n",
     "debug:dekn\n0 1 \n0 2 \n"
     "debug:fugg\n0  -> 3 \n -> \n -> 2 2 \n -> \n"
     "debug: table\naaab\nabab\n"},
    // Row 3 is a twin of row 2, left out of the chase: its "a" in B is its
    // kind's, and prints all the same.
    {"twin rows", "A,B\nA\nA\nA\n\nA->B\nB->A\n",
     "debug:dekn\n0 1 \n0 \n0 \n0 \n"
     "debug:fugg\n0  -> 1 \n1  -> 0 \n -> \n"
     "debug: table\naa\naa\naa\naa\n"},
    {"column numbers past nine", "ABCDEFGHIJKL\n\nL->K\n",
     "debug:dekn\n0 1 2 3 4 5 6 7 8 9 10 11 \n"
     "debug:fugg\n11  -> 10 \n -> \n"
     "debug: table\naaaaaaaaaaaa\n"},
};

class Dumps : public testing::TestWithParam<DumpCase> {};

TEST_P(Dumps, PrintTheStoreAndTheTable) {
    const DumpCase &c = GetParam();
    loadProblem(c.problem);
    runChase();
    std::ostringstream printed;
    std::streambuf *const standardOutput = std::cout.rdbuf(printed.rdbuf());
    debugPrintDek();
    debugPrintFugg();
    debugPrintTable();
    std::cout.rdbuf(standardOutput);
    EXPECT_EQ(printed.str(), c.printed);
}

INSTANTIATE_TEST_SUITE_P(Problems, Dumps, testing::ValuesIn(dumpCases), caseName<DumpCase>);

} // namespace
