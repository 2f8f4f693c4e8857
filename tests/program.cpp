// Builds the tool's own source into the tests, without its entry point.
#define LOSSLESS_NO_MAIN
#include "../src/main.cpp"

#include <sstream>

void resetProgram() {
    tfrom.clear();
    dek.clear();
    dekn = -1;
    fuggbal.clear();
    fuggjobb.clear();
    fuggn = -1;
    t.clear();
    rowa.clear();
    mezon = 0;
}

void loadProblem(const std::string &bytes) {
    resetProgram();
    std::istringstream in(bytes);
    readProblem(in);
}

// Needs a problem that was read: after a reset alone dekn is -1, which is no size for rowa.
int runChase() {
    rowa.assign(dekn, 0);
    mezon = static_cast<int>(tfrom.size());
    constructTable();
    return doMainLoop();
}

// Only the symbol cellA becomes an "a"; all others read "b", so two cells shown as "b" may hold
// different symbols.
std::vector<std::string> tableLetters() {
    std::vector<std::string> rows;
    for (int r = 0; r < dekn; ++r) {
        std::string row;
        for (int c = 0; c < mezon; ++c)
            row += t[r][c] == cellA ? 'a' : 'b';
        rows.push_back(row);
    }
    return rows;
}
