// The tool's state and steps, as one library for the tests, the fuzzer, the
// benchmarks and the companion programs, and small helpers that run them on
// a problem given as text.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "../src/column_lists.h"
#include "../src/fast_paths.h"

// The problem store: attribute bytes in column order, and the column
// numbers of each component and of each side of each dependency.
extern std::vector<char> tfrom;
extern std::vector<std::vector<int>> dek;
extern int dekn;
extern ColumnLists fuggbal;
extern ColumnLists fuggjobb;
extern int fuggn;

// The tableau: each cell holds a symbol, cellA ("a") or a "b" symbol, read
// with symbolAt; rowa[r] counts the "a" cells of row r; mezon is the number
// of columns.
constexpr int cellA = 0;
extern std::vector<int> rowa;
extern int mezon;

// The problem file's bytes as processInput read them.
extern std::string problemText;

// Word for word as the tool defines it.
enum class ReadResult { whole, cannotOpen, cannotRead, utf16 };

// When set, told of each pass (from 1) and of every merge the chase makes:
// dependency d, applied to rows j and k that agree on its left side, made
// symbols kept and dropped of column c one.
extern void (*watchPass)(int pass);
extern void (*watchMerge)(int d, int j, int k, int c, int kept, int dropped);
// While watchMerge is told of a merge: the rows whose cell held dropped.
extern std::vector<int> &relabelled;
// The chase's fast paths, each behind a switch in fastPaths (fast_paths.h),
// and their thresholds. Whichever are on, the chase ends in the same state.

// How the marks that sort rows into classes of twins are mixed; a test may
// make every mark alike, so that rows are told apart by their columns alone.
extern std::uint64_t (*twinMix)(std::uint64_t);

int addToTranslate(char c);
void readProblem(const std::string &text);
ReadResult processInput(std::string name);
void buildTable();
void constructTable();
int updateRows(int d, int j, int k);
int checkRowA();
int doMainLoop();
void debugPrintDek();
void debugPrintFugg();
void debugPrintTable();

const char *verdictFor(int result);
void writeReport(std::ostream &report, const char *verdict);
std::string readFailure(ReadResult result);
int fail(const std::string &name, const std::string &reason);

// Empties the store, the tableau and all the chase keeps between its steps,
// as at program start: a problem chased after another starts as in a new
// process.
void resetProgram();

// Resets, then reads the problem from its bytes.
void loadProblem(const std::string &bytes);

// As processInput, for bytes already read (from standard input, say): keeps
// them as problemText, refuses UTF-16 text and fills the store.
ReadResult processBytes(std::string bytes);

// Builds the tableau from the store and runs the chase, as a run does.
int runChase();

// The passes the latest chase ran, the last one included, as the
// pass-by-pass chase counts them: a chase of the rows kept runs the passes
// of the whole tableau.
int chasePassCount();

// How often the latest run of doMainLoop, and the steps after it, took
// some of the chase's paths.
const ChaseStats &chaseStats();

// The symbol in row r, column c of the tableau: cellA for "a"; right after
// buildTable, a "b" cell of row r holds r + 1, in every column.
int symbolAt(int r, int c);

// The rows whose cell in column c holds the "b" symbol that row r's holds,
// row r among them, in no particular order. Row r must hold "b" there.
std::vector<int> rowsSharing(int r, int c);

// The tableau's symbols, one list per row.
std::vector<std::vector<int>> tableSymbols();

// The tableau as the letters "a" and "b", one string per row.
std::vector<std::string> tableLetters();
