// The tool's own source, built without its entry point.
#define LOSSLESS_NO_MAIN
#include "../src/main.cpp"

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
    problemText.clear();
    std::fill(std::begin(columnOf), std::end(columnOf), 0);
    resetChaseState();
}

// bytes must not be problemText itself, as the reset empties that before the read. Unlike
// processBytes, this neither checks for UTF-16 nor stores the bytes in problemText.
void loadProblem(const std::string &bytes) {
    resetProgram();
    readProblem(bytes);
}

ReadResult processBytes(std::string bytes) {
    resetProgram();
    // Stored only after the reset, which clears problemText.
    problemText = std::move(bytes);
    const ReadResult result = isUtf16(problemText) ? ReadResult::utf16 : ReadResult::whole;
    // Refused text is read as an empty problem, so the store gets none of it, though problemText
    // keeps the bytes.
    readProblem(result == ReadResult::whole ? problemText : std::string());
    return result;
}

int runChase() {
    buildTable();
    return doMainLoop();
}

int chasePassCount() { return chasePlan.passes; }

const ChaseStats &chaseStats() { return chasePlan.stats; }

int symbolAt(int r, int c) { return heldSymbol(r, c); }

std::vector<int> rowsSharing(int r, int c) {
    std::vector<int> rows;
    if (classCells.on) { // rows left out hold their symbols through it, in no ring
        const int s = heldSymbol(r, c);
        for (int x = 0; x < dekn; ++x)
            if (heldSymbol(x, c) == s)
                rows.push_back(x);
        return rows;
    }
    // Follows the ring of column c from r until it comes back to r. The test stands at the end so
    // that r is listed even when no other row shares its symbol.
    int x = r;
    do {
        rows.push_back(x);
        x = ringNext(x, c);
    } while (x != r);
    return rows;
}

std::vector<std::vector<int>> tableSymbols() {
    std::vector<std::vector<int>> rows(dekn);
    for (int r = 0; r < dekn; ++r)
        for (int c = 0; c < mezon; ++c)
            rows[r].push_back(symbolAt(r, c));
    return rows;
}

std::vector<std::string> tableLetters() {
    std::vector<std::string> rows;
    for (int r = 0; r < dekn; ++r) {
        std::string row;
        // Which "b" symbol a cell holds is lost here: a row with the symbols 0, 3, 7 becomes
        // "abb".
        for (int c = 0; c < mezon; ++c)
            row += symbolAt(r, c) == cellA ? 'a' : 'b';
        rows.push_back(row);
    }
    return rows;
}
