// The problem file reader: which columns, components and dependencies a
// problem file yields, including the format's quirks.

#include "lossless_core.h"
#include "temp_dir.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A list of column numbers written as the attributes they stand for.
std::string attributes(const std::vector<int> &columns) {
    // The EXPECT checks only record a failure and let the loop go on, so a bad column number still
    // reaches tfrom.at, which throws instead of reading outside the table. A negative number
    // converts to a huge index and ends the same way.
    std::string text;
    for (int c : columns) {
        EXPECT_GE(c, 0);
        EXPECT_LT(c, static_cast<int>(tfrom.size()));
        text += tfrom.at(c);
    }
    return text;
}

std::vector<std::string> components() {
    EXPECT_EQ(dek.size(), static_cast<std::size_t>(dekn));
    std::vector<std::string> result;
    for (int r = 0; r < dekn; ++r)
        result.push_back(attributes(dek[r]));
    return result;
}

using Dependency = std::pair<std::string, std::string>;

// Entry d of fuggbal is the left side and entry d of fuggjobb the right side of one dependency, so
// both lists must be as long as fuggn says before they are paired by index.
std::vector<Dependency> dependencies() {
    EXPECT_EQ(fuggbal.size(), static_cast<std::size_t>(fuggn));
    EXPECT_EQ(fuggjobb.size(), static_cast<std::size_t>(fuggn));
    std::vector<Dependency> result;
    for (int d = 0; d < fuggn; ++d)
        result.emplace_back(attributes(fuggbal[d]), attributes(fuggjobb[d]));
    return result;
}

struct ReaderCase {
    const char *what;
    std::string bytes;
    std::string columns; // tfrom, in column order
    std::vector<std::string> components;
    std::vector<Dependency> dependencies;
};

// The dependency with two empty sides. The reader yields one for an empty line among the
// dependencies and one for the empty rest after a final line break: "B->C\n" gives two
// dependencies, "B->C" only one. An empty file gives this one alone.
const Dependency none{"", ""};

// Some literals are split because a hex escape takes in every hex digit that follows: "\xE9B"
// would be a single escape, not the byte E9 and then a B.
const ReaderCase readerCases[] = {
    {"empty file", "", "", {}, {none}},
    {"worked example", "A,B\nB,C\n\nB->C\n", "ABC", {"AB", "BC"}, {{"B", "C"}, none}},
    {"no final line break", "A,B\nB,C\n\nB->C", "ABC", {"AB", "BC"}, {{"B", "C"}}},
    {"comma, space or nothing between attributes",
     "A,B\nA B\nAB\n\n",
     "AB",
     {"AB", "AB", "AB"},
     {none}},
    {"space is an attribute in a dependency",
     "A\n\nA, B->C\n",
     "A BC",
     {"A"},
     {{"A B", "C"}, none}},
    {"character after the dash is skipped", "A\n\nAB-C\n", "AB", {"A"}, {{"AB", ""}, none}},
    {"empty left side", "A\n\n->C\n", "AC", {"A"}, {{"", "C"}, none}},
    {"dash and arrow on the right side are attributes",
     "A\n\nA->B->C\n",
     "AB->C",
     {"A"},
     {{"A", "B->C"}, none}},
    {"line without a dash is all left side", "A\n\nAB\n", "AB", {"A"}, {{"AB", ""}, none}},
    {"columns by first occurrence", "C,A\nB\n\n", "CAB", {"CA", "B"}, {none}},
    {"repeated attribute kept", "A,A,B\n\nB->B,B\n", "AB", {"AAB"}, {{"B", "BB"}, none}},
    {"separators only is a component without attributes", " ,\n\n", "", {""}, {none}},
    {"empty line among dependencies",
     "A\n\nA->B\n\nB->A\n",
     "AB",
     {"A"},
     {{"A", "B"}, none, {"B", "A"}, none}},
    {"attribute bytes above 127",
     "\xE9,B\n\n\xE9->\xFF\n",
     "\xE9"
     "B\xFF",
     {"\xE9"
      "B"},
     {{"\xE9", "\xFF"}, none}},
    {"last component line without a line break", "A,B\nB,C", "ABC", {"AB", "BC"}, {none}},
    {"single component line without a line break", "A", "A", {"A"}, {none}},
    {"CR LF twin of the worked example",
     "A,B\r\nB,C\r\n\r\nB->C\r\n",
     "ABC",
     {"AB", "BC"},
     {{"B", "C"}, none}},
    {"CR LF file without a final line break", "A,B\r\n\r\nB->C", "ABC", {"AB"}, {{"B", "C"}}},
    {"only the CR right before the LF is a line end",
     "A\r\r\n\r\nB->C\r",
     "A\rBC",
     {"A\r"},
     {{"B", "C\r"}}},
    // A UTF-8 byte-order mark at the very start is not part of the problem;
    // the same bytes anywhere else are attributes.
    {"byte order mark skipped",
     "\xEF\xBB\xBF"
     "B,C\nA,B\n\nB->C\n",
     "BCA",
     {"BC", "AB"},
     {{"B", "C"}, none}},
    {"byte order mark alone is an empty file", "\xEF\xBB\xBF", "", {}, {none}},
    {"byte order mark later is attributes",
     "A,\xEF\xBB\xBF\n\n",
     "A\xEF\xBB\xBF",
     {"A\xEF\xBB\xBF"},
     {none}},
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in its
// messages instead of a dump of the object.
void PrintTo(const ReaderCase &c, std::ostream *os) { *os << c.what; }

class Reader : public testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, YieldsTheStore) {
    const ReaderCase &c = GetParam();
    loadProblem(c.bytes);
    // The two comparisons below translate numbers back through tfrom, so columns numbered in
    // another order could still give the same letters. Only this line pins the order.
    EXPECT_EQ(std::string(tfrom.begin(), tfrom.end()), c.columns);
    EXPECT_EQ(components(), c.components);
    EXPECT_EQ(dependencies(), c.dependencies);
}

// GoogleTest demands distinct test names within a suite, so no two cases may get the same one from
// caseName.
INSTANTIATE_TEST_SUITE_P(Lines, Reader, testing::ValuesIn(readerCases), caseName<ReaderCase>);

TEST(Translate, HandsOutColumnsInOrderOfFirstOccurrence) {
    // Columns left by an earlier test in the same process would shift the numbers expected below.
    resetProgram();
    EXPECT_EQ(addToTranslate('b'), 0);
    EXPECT_EQ(addToTranslate('B'), 1); // case matters
    EXPECT_EQ(addToTranslate('b'), 0);
    // Getting 2 here shows that the repeated 'b' used up no column.
    EXPECT_EQ(addToTranslate('\0'), 2);
    // The length 3 is needed because a string built from the bare literal would stop at the zero
    // byte.
    EXPECT_EQ(std::string(tfrom.begin(), tfrom.end()), std::string("bB\0", 3));
}

TEST(ProblemFile, ReadsTheWholeFile) {
    TempDir dir;
    const std::string name = dir / "problem.txt";
    // The unnamed stream is closed at the end of this statement, so the bytes are on file before
    // processInput opens it. Binary mode keeps Windows from turning each "\n" into a further
    // "\r\n".
    std::ofstream(name, std::ios::binary) << "A,B\r\nB,C\r\n\r\nB->C\r\n";
    resetProgram();
    EXPECT_EQ(processInput(name), ReadResult::whole);
    // The text is kept with its CRs, although none of them becomes a column.
    EXPECT_EQ(problemText, "A,B\r\nB,C\r\n\r\nB->C\r\n");
    EXPECT_EQ(dekn, 2);
    // B->C and the empty dependency after the final line break.
    EXPECT_EQ(fuggn, 2);
    EXPECT_EQ(std::string(tfrom.begin(), tfrom.end()), "ABC");
}

TEST(ProblemFile, ReportsAFileThatCannotBeRead) {
    TempDir dir;
    // Zero bytes would cut the text short, hence the explicit length: two bytes of byte-order mark
    // and two for each of the two characters.
    std::ofstream(dir / "utf16le.txt", std::ios::binary) << std::string("\xFF\xFE"
                                                                        "A\0\n\0",
                                                                        6);
    std::ofstream(dir / "utf16be.txt", std::ios::binary) << std::string("\xFE\xFF\0A\0\n", 6);
#ifdef _WIN32
    const ReadResult folder = ReadResult::cannotOpen; // Windows opens no folder as a file
#else
    // Here a folder can be opened like a file, and only reading from it fails.
    const ReadResult folder = ReadResult::cannotRead;
#endif
    const std::pair<std::string, ReadResult> cases[] = {
        {dir / "missing.txt", ReadResult::cannotOpen},
        {dir.path().string(), folder},
        {dir / "utf16le.txt", ReadResult::utf16},
        {dir / "utf16be.txt", ReadResult::utf16},
    };
    for (const auto &[name, expected] : cases) {
        resetProgram();
        EXPECT_EQ(processInput(name), expected) << name;
        // Reading ends as for an empty file.
        EXPECT_EQ(dekn, 0) << name;
        // The one dependency is the empty one that a file without any bytes also yields.
        EXPECT_EQ(fuggn, 1) << name;
        EXPECT_TRUE(tfrom.empty()) << name;
    }
}

} // namespace
