// lossless: decides by the tableau test (the chase) whether a decomposition
// of a relation schema is lossless-join with respect to a set of functional
// dependencies, and writes a report: the problem copied, an empty line and
// the verdict.
//
// Usage: lossless PROBLEM REPORT

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// ---------------------------------------------------------------------------
// Problem store. Attributes are single bytes; the store holds column numbers,
// handed out in order of first occurrence over the whole file.

std::vector<char> tfrom;                // attribute character of each column
std::vector<std::vector<int>> dek;      // dek[r]: columns of component r
int dekn = -1;                          // number of components once read
std::vector<std::vector<int>> fuggbal;  // fuggbal[d]: left side of dependency d
std::vector<std::vector<int>> fuggjobb; // fuggjobb[d]: right side of dependency d
int fuggn = -1;                         // number of dependencies once read

// ---------------------------------------------------------------------------
// Tableau. A cell holds a symbol: cellA is "a"; every other value is a "b"
// symbol. Two cells agree when they hold the same symbol. A "b" symbol never
// occurs in two columns, so a column can be rewritten on its own.

constexpr int cellA = 0;
std::vector<std::vector<int>> t; // t[r][c]: cell of row r, column c
std::vector<int> rowa;           // rowa[r]: number of "a" cells in row r
int mezon = 0;                   // number of columns

// What makes the chase fast: which rows hold each symbol, and which rows
// changed in each column, so that a dependency looks only at rows whose
// left side changed since its last sweep. The rows holding one symbol of a
// column form a list threaded through the cells.
std::vector<int> firstRow;             // firstRow[slot(c, s)]: a row with s in column c, or -1
std::vector<int> lastRow;              // lastRow[slot(c, s)]: the list's last row
std::vector<int> rowCount;             // rowCount[slot(c, s)]: rows with s in column c
std::vector<int> nextRow;              // nextRow[cell(r, c)]: next row with r's symbol in c, or -1
std::vector<std::vector<int>> changes; // changes[c]: rows relabelled in c, in order
std::vector<char> swept;               // swept[d]: dependency d had its first sweep
std::vector<std::vector<std::size_t>> readUpTo; // readUpTo[d][i]: changes seen, i-th left column
std::vector<std::size_t> rowMark;               // rows waiting in the sweep under way
std::size_t markNow = 0;                        // the mark of the sweep under way
std::vector<int> waiting;                       // the rows waiting, in order
std::vector<int> order;                         // rows sorted for a full sweep

// A program that explains a run may follow the chase: it hears when each
// pass starts (from 1) and of every merge, in the order the chase makes
// them: dependency d, applied to rows j and k that agree on its left side,
// made symbols kept and dropped of column c one, kept throughout. A normal
// run sets neither.
void (*watchPass)(int pass) = nullptr;
void (*watchMerge)(int d, int j, int k, int c, int kept, int dropped) = nullptr;

// ---------------------------------------------------------------------------
// Reader

std::string problemText; // the problem file's bytes, read once: parsed, then copied

// Takes the line that starts at `at`, without its line end, and moves `at`
// past it. A CR right before the LF belongs to the line end, so a file saved
// on Windows reads like its LF twin on every platform. Returns false when the
// line ran to the end of the text without a line break (at the end of the
// text, that is an empty line).
bool takeLine(const std::string &text, std::size_t &at, std::string_view &line) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
        line = std::string_view(text).substr(at);
        at = text.size();
        return false;
    }
    line = std::string_view(text).substr(at, end - at);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    at = end + 1;
    return true;
}

int addToTranslate(char c) {
    auto found = std::find(tfrom.begin(), tfrom.end(), c);
    if (found != tfrom.end())
        return static_cast<int>(found - tfrom.begin());
    tfrom.push_back(c);
    return static_cast<int>(tfrom.size()) - 1;
}

// Component lines up to the first empty line. "," and " " separate.
void readComponents(const std::string &text, std::size_t &at) {
    std::string_view line;
    for (;;) {
        ++dekn;
        dek.resize(dekn + 1);
        const bool more = takeLine(text, at, line);
        if (line.empty())
            break; // the separator, or nothing left to read
        for (char c : line)
            if (c != ',' && c != ' ')
                dek[dekn].push_back(addToTranslate(c));
        if (!more) {
            ++dekn; // a last line without a line break is a component too
            break;
        }
    }
    dek.resize(dekn);
}

// One dependency line: the left side runs to the first "-", the character
// after that "-" is skipped, the rest is the right side. Only "," separates;
// a space is an attribute here.
void readDependency(std::string_view line, std::vector<int> &left, std::vector<int> &right) {
    std::size_t p = 0;
    for (; p < line.size() && line[p] != '-'; ++p)
        if (line[p] != ',')
            left.push_back(addToTranslate(line[p]));
    for (p += 2; p < line.size(); ++p)
        if (line[p] != ',')
            right.push_back(addToTranslate(line[p]));
}

// Dependency lines to the end of the text. The empty line after a final
// line break gives an empty dependency, which never changes the tableau.
void readDependencies(const std::string &text, std::size_t &at) {
    std::string_view line;
    for (;;) {
        ++fuggn;
        fuggbal.resize(fuggn + 1);
        fuggjobb.resize(fuggn + 1);
        const bool more = takeLine(text, at, line);
        readDependency(line, fuggbal[fuggn], fuggjobb[fuggn]);
        if (!more)
            break;
    }
    ++fuggn;
}

// Editors on Windows may start a UTF-8 file with this mark; it is not part
// of the problem.
const std::string_view utf8Mark = "\xEF\xBB\xBF";

bool startsWith(const std::string &text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Fills the store from the bytes of a problem file.
void readProblem(const std::string &text) {
    std::size_t at = startsWith(text, utf8Mark) ? utf8Mark.size() : 0;
    readComponents(text, at);
    readDependencies(text, at);
}

// A UTF-16 file (Notepad's "Unicode") starts with its byte-order mark. Its
// bytes are not attributes: every other one is a NUL.
bool isUtf16(const std::string &text) {
    return startsWith(text, "\xFF\xFE") || startsWith(text, "\xFE\xFF");
}

enum class ReadResult { whole, cannotOpen, cannotRead, utf16 };

// Reads every byte of the named file into text, through one stream: a pipe
// can be read only once, and a file that changes meanwhile still yields one
// consistent copy.
ReadResult readBytes(const std::string &name, std::string &text) {
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return ReadResult::cannotOpen;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    return in.bad() ? ReadResult::cannotRead : ReadResult::whole;
}

// Reads the named problem file into problemText and fills the store from
// it. The file is read as bytes, so its contents mean the same on every
// platform. A file that cannot be read whole, or that is UTF-16 text, leaves
// the store as for an empty file.
ReadResult processInput(std::string name) {
    problemText.clear();
    ReadResult result = readBytes(name, problemText);
    if (result == ReadResult::whole && isUtf16(problemText))
        result = ReadResult::utf16;
    readProblem(result == ReadResult::whole ? problemText : std::string());
    return result;
}

// ---------------------------------------------------------------------------
// Chase
//
// The chase runs pass after pass; a pass applies every dependency, in order,
// to every ordered pair of rows. Applying dependency d to rows that agree on
// its left side makes their right-side symbols one. Those merges touch no
// left-side column of d (a column on both sides already agrees), so the
// pairs that agree stay the same throughout d's sweep: the sweep comes down
// to merging the right sides within each group of rows that agree on the
// left side, whatever the order of the pairs. After a sweep every such group
// is merged, and stays so; a later sweep has new work only for rows whose
// left-side symbols changed since. The chase thus ends in the state, pass by
// pass, that visiting every pair would give, without visiting them.

// Symbols of a column run from cellA to dekn.
std::size_t slot(int c, int s) { return static_cast<std::size_t>(c) * (dekn + 1) + s; }

std::size_t cell(int r, int c) { return static_cast<std::size_t>(r) * mezon + c; }

// Expects rowa zeroed for rows 0 to dekn-1 and mezon set. Every "b" cell
// starts as a symbol of its own: within a column, row r's is r + 1.
void constructTable() {
    t.assign(dekn, std::vector<int>(mezon));
    firstRow.assign(slot(mezon, 0), -1);
    lastRow.assign(slot(mezon, 0), -1);
    rowCount.assign(slot(mezon, 0), 0);
    nextRow.assign(cell(dekn, 0), -1);
    changes.assign(mezon, std::vector<int>());
    for (int r = 0; r < dekn; ++r) {
        for (int c = 0; c < mezon; ++c)
            t[r][c] = r + 1;
        for (int c : dek[r]) {
            if (t[r][c] != cellA) {
                t[r][c] = cellA;
                ++rowa[r];
            }
        }
        for (int c = 0; c < mezon; ++c) {
            const std::size_t s = slot(c, t[r][c]);
            if (firstRow[s] == -1)
                firstRow[s] = r;
            else
                nextRow[cell(lastRow[s], c)] = r;
            lastRow[s] = r;
            ++rowCount[s];
        }
    }
}

// The steps before the chase: zeroes the a-counts, sets the number of
// columns from the store and builds the tableau.
void buildTable() {
    rowa.assign(dekn, 0);
    mezon = static_cast<int>(tfrom.size());
    constructTable();
}

// Makes symbols x and y of column c one, throughout the column. "a" wins
// over any "b"; of two "b" symbols the one held by fewer rows gives way, so
// that a row is relabelled only a few times. Returns the symbol kept.
int equateSymbols(int c, int x, int y) {
    if (y == cellA || (x != cellA && rowCount[slot(c, x)] < rowCount[slot(c, y)]))
        std::swap(x, y);
    const std::size_t keep = slot(c, x);
    const std::size_t drop = slot(c, y);
    for (int r = firstRow[drop]; r != -1; r = nextRow[cell(r, c)]) {
        t[r][c] = x;
        if (x == cellA)
            ++rowa[r];
        changes[c].push_back(r);
    }
    nextRow[cell(lastRow[keep], c)] = firstRow[drop];
    lastRow[keep] = lastRow[drop];
    rowCount[keep] += rowCount[drop];
    firstRow[drop] = lastRow[drop] = -1;
    rowCount[drop] = 0;
    return x;
}

bool rowsAgree(const std::vector<int> &columns, int j, int k) {
    for (int c : columns)
        if (t[j][c] != t[k][c])
            return false;
    return true;
}

// Applies dependency d to rows j and k; returns 1 when a cell changed.
int updateRows(int d, int j, int k) {
    if (!rowsAgree(fuggbal[d], j, k))
        return 0;
    int changed = 0;
    for (int c : fuggjobb[d]) {
        const int x = t[j][c], y = t[k][c];
        if (x != y) {
            const int kept = equateSymbols(c, x, y);
            if (watchMerge)
                watchMerge(d, j, k, c, kept, kept == x ? y : x);
            changed = 1;
        }
    }
    return changed;
}

// Merges the right sides of d within each group of the rows in order that
// agree on d's left side; order is sorted so that such rows stand together.
int mergeGroups(int d) {
    int changed = 0;
    for (std::size_t i = 1, first = 0; i < order.size(); ++i) {
        if (!rowsAgree(fuggbal[d], order[first], order[i]))
            first = i;
        else if (updateRows(d, order[first], order[i]))
            changed = 1;
    }
    return changed;
}

// Sweeps dependency d over all rows. Rows that agree on the left side share
// their symbol in its first column, so each symbol's rows are grouped apart.
int sweepAllRows(int d) {
    const std::vector<int> &left = fuggbal[d];
    if (left.empty()) {
        order.resize(dekn);
        for (int r = 0; r < dekn; ++r)
            order[r] = r;
        return mergeGroups(d);
    }
    const int c = left[0];
    int changed = 0;
    for (int s = cellA; s <= dekn; ++s) {
        if (rowCount[slot(c, s)] < 2)
            continue;
        order.clear();
        for (int r = firstRow[slot(c, s)]; r != -1; r = nextRow[cell(r, c)])
            order.push_back(r);
        if (left.size() > 1)
            std::sort(order.begin(), order.end(), [&](int j, int k) {
                for (int col : left)
                    if (t[j][col] != t[k][col])
                        return t[j][col] < t[k][col];
                return j < k;
            });
        if (mergeGroups(d))
            changed = 1;
    }
    return changed;
}

// Collects in waiting the rows whose symbol changed in a left-side column
// of d since d last looked, each once, and marks them.
void collectWaiting(int d) {
    waiting.clear();
    ++markNow;
    std::vector<std::size_t> &seen = readUpTo[d];
    for (std::size_t i = 0; i < fuggbal[d].size(); ++i) {
        const std::vector<int> &log = changes[fuggbal[d][i]];
        for (; seen[i] < log.size(); ++seen[i]) {
            const int r = log[seen[i]];
            if (rowMark[r] != markNow) {
                rowMark[r] = markNow;
                waiting.push_back(r);
            }
        }
    }
}

// A row that agrees with row y on the left side of d and is not waiting,
// or -1. Such a row shares y's symbol in every left-side column, so only
// the rows of the smallest of those symbols are searched.
int settledPartner(int d, int y) {
    const std::vector<int> &left = fuggbal[d];
    if (left.empty())
        return -1;
    int column = left[0];
    for (int c : left)
        if (rowCount[slot(c, t[y][c])] < rowCount[slot(column, t[y][column])])
            column = c;
    for (int x = firstRow[slot(column, t[y][column])]; x != -1; x = nextRow[cell(x, column)])
        if (x != y && rowMark[x] != markNow && rowsAgree(left, x, y))
            return x;
    return -1;
}

// Rows that are not waiting and agree with each other are merged already;
// each waiting row joins one of them and stops waiting.
int sweepWaitingRows(int d) {
    int changed = 0;
    for (int y : waiting) {
        const int x = settledPartner(d, y);
        if (x != -1 && updateRows(d, y, x))
            changed = 1;
        rowMark[y] = 0;
    }
    return changed;
}

// One dependency's part of a pass; returns 1 when a cell changed.
int sweepDependency(int d) {
    if (!swept[d]) {
        swept[d] = 1;
        for (int c : fuggbal[d])
            readUpTo[d].push_back(changes[c].size());
        return sweepAllRows(d);
    }
    collectWaiting(d);
    if (waiting.empty())
        return 0;
    // Many waiting rows: one sweep over all rows costs less than a search
    // for each. On a small tableau the search is cheap whatever the number.
    if (waiting.size() * 8 > static_cast<std::size_t>(dekn) + 64)
        return sweepAllRows(d);
    return sweepWaitingRows(d);
}

// The lowest complete row, or -1.
int checkRowA() {
    for (int r = 0; r < dekn; ++r)
        if (rowa[r] >= mezon)
            return r;
    return -1;
}

// Passes over every dependency until a pass ends with a complete row (its
// number is returned) or changes nothing (-1).
int doMainLoop() {
    swept.assign(fuggn, 0);
    readUpTo.assign(fuggn, std::vector<std::size_t>());
    rowMark.assign(dekn, 0);
    for (int pass = 1;; ++pass) {
        if (watchPass)
            watchPass(pass);
        int changed = 0;
        for (int d = 0; d < fuggn; ++d)
            if (sweepDependency(d))
                changed = 1;
        const int complete = checkRowA();
        if (complete != -1)
            return complete;
        if (!changed)
            return -1;
    }
}

// ---------------------------------------------------------------------------
// Diagnostics: dumps of the store and the tableau to standard output, for
// developers. A normal run calls none of them.

void debugPrintDek() {
    std::cout << "debug:dekn" << std::endl;
    for (int r = 0; r < dekn; ++r) {
        for (int c : dek[r])
            std::cout << c << ' ';
        std::cout << std::endl;
    }
}

void debugPrintFugg() {
    std::cout << "debug:fugg" << std::endl;
    for (int d = 0; d < fuggn; ++d) {
        for (int c : fuggbal[d])
            std::cout << c << ' ';
        std::cout << " -> ";
        for (int c : fuggjobb[d])
            std::cout << c << ' ';
        std::cout << std::endl;
    }
}

// Every "b" symbol prints as "b".
void debugPrintTable() {
    std::cout << "debug: table" << std::endl;
    for (int r = 0; r < dekn; ++r) {
        for (int c = 0; c < mezon; ++c)
            std::cout << (t[r][c] == cellA ? 'a' : 'b');
        std::cout << std::endl;
    }
}

// ---------------------------------------------------------------------------
// Entry point

// The verdicts are written in ISO 8859-2: "é" is the single byte 0xE9.
const char *const verdictLossless = "vesztes"
                                    "\xE9"
                                    "gmentes";
const char *const verdictLossy = "nem vesztes"
                                 "\xE9"
                                 "gmentes";

// The verdict for what doMainLoop returned: a complete row, or -1.
const char *verdictFor(int result) { return result == -1 ? verdictLossy : verdictLossless; }

// What went wrong, with the system's reason when it gave one. Call it
// straight after the failed step, with errno cleared before that step.
std::string because(const char *what) {
    std::string reason = what;
    if (errno != 0)
        reason += std::string(": ") + std::strerror(errno);
    return reason;
}

int fail(const std::string &name, const std::string &reason) {
    std::cerr << "lossless: " << name << ": " << reason << std::endl;
    return 1;
}

// True when both names lead to one file: the same path, another path to
// it, or a link of either kind. A missing file is nobody's twin.
bool sameFile(const std::string &a, const std::string &b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

// Writes the report: every line of the problem file as read, each with a
// line end, an empty line and the verdict.
void writeReport(std::ostream &report, const char *verdict) {
    std::string_view line;
    for (std::size_t at = 0; at < problemText.size();) {
        takeLine(problemText, at, line);
        report << line << '\n' << std::flush;
    }
    report << '\n' << verdict << '\n' << std::flush;
}

// The message for a problem file that could not be read.
std::string readFailure(ReadResult result) {
    switch (result) {
    case ReadResult::cannotOpen:
        return because("cannot open the problem file");
    case ReadResult::utf16:
        return "the problem file is UTF-16 text; save it as ANSI or UTF-8";
    default:
        return because("cannot read the problem file");
    }
}

// The tests and the fuzzer drive the steps above directly and bring an
// entry point of their own.
#ifndef LOSSLESS_NO_MAIN

// Everything is read and decided before the report is created, so a problem
// file that cannot be read or decided, or that the report would overwrite,
// leaves no report and loses nothing.
int main(int argc, char *argv[]) {
    if (argc < 3)
        return -1;
    const std::string problemName = argv[1];
    const std::string reportName = argv[2];
    try {
        if (sameFile(problemName, reportName))
            return fail(reportName, "is the problem file itself; "
                                    "the report must go to another file");
        errno = 0;
        const ReadResult read = processInput(problemName);
        if (read != ReadResult::whole)
            return fail(problemName, readFailure(read));

        buildTable();
        const char *verdict = verdictFor(doMainLoop());

        // A text file: its line ends are the platform's.
        errno = 0;
        std::ofstream report(reportName);
        if (!report)
            return fail(reportName, because("cannot create the report"));
        errno = 0;
        writeReport(report, verdict);
        report.close();
        if (report.fail())
            return fail(reportName, because("cannot write the report"));
        return 0;
    } catch (const std::bad_alloc &) {
        return fail(problemName, "not enough memory for this problem");
    } catch (const std::length_error &) {
        return fail(problemName, "not enough memory for this problem");
    }
}

#endif
