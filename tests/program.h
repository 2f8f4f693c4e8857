// The tool's state and steps, for tests that drive them directly, and small
// helpers that run them on a problem given as text.
#pragma once

#include <istream>
#include <string>
#include <vector>

extern std::vector<char> tfrom;
extern std::vector<std::vector<int>> dek;
extern int dekn;
extern std::vector<std::vector<int>> fuggbal;
extern std::vector<std::vector<int>> fuggjobb;
extern int fuggn;

extern std::vector<std::vector<int>> t;
extern std::vector<int> rowa;
extern int mezon;

int addToTranslate(char c);
void readProblem(std::istream &in);
bool processInput(std::string name);
void constructTable();
int updateRows(int d, int j, int k);
int checkRowA();
int doMainLoop();
void debugPrintDek();
void debugPrintFugg();
void debugPrintTable();

// Empties the store and the tableau, as at program start.
void resetProgram();

// Resets, then reads the problem from its bytes.
void loadProblem(const std::string &bytes);

// Builds the tableau from the store and runs the chase, as a run does.
int runChase();

// The tableau as the letters "a" and "b", one string per row.
std::vector<std::string> tableLetters();
