// Whole runs of the built tool: problem bytes in; report bytes, messages and
// exit status out.

#include "case_name.h"
#include "run_program.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string lossless = "vesztes\xE9gmentes";
const std::string lossy = "nem vesztes\xE9gmentes";

// The report is a text file: its line end is the platform's.
#ifdef _WIN32
const std::string eol = "\r\n";
#else
const std::string eol = "\n";
#endif

std::string withPlatformLineEnds(const std::string &text) {
    std::string result;
    for (char c : text)
        result += c == '\n' ? eol : std::string(1, c);
    return result;
}

// Runs the tool with args; shellBefore goes in front of the command line, as
// in "ulimit -v 1000; " or "cat FILE | ".
RunResult runLossless(const std::vector<std::string> &args, const std::string &shellBefore = "") {
    return runProgram(LOSSLESS_EXE, args, shellBefore);
}

// main's -1, as the platform hands it back.
#ifdef _WIN32
const int missingNamesStatus = -1;
#else
const int missingNamesStatus = 255;
#endif

struct RunCase {
    const char *what;
    std::string problem;
    std::string report; // line ends as "\n"
};

const RunCase runCases[] = {
    {"worked example", "A,B\nB,C\n\nB->C\n", "A,B\nB,C\n\nB->C\n\n" + lossless + "\n"},
    {"no final line break", "A,B\nB,C\n\nB->C", "A,B\nB,C\n\nB->C\n\n" + lossless + "\n"},
    {"Windows line ends", "A,B\r\nB,C\r\n\r\nB->C\r\n", "A,B\nB,C\n\nB->C\n\n" + lossless + "\n"},
    {"empty file", "", "\n" + lossy + "\n"},
    {"single component and no dependencies", "A\n\n", "A\n\n\n" + lossless + "\n"},
    {"no dependencies", "A,B\nB,C\n\n", "A,B\nB,C\n\n\n" + lossy + "\n"},
    {"last component line without a line break", "A,B\nA,B,C", "A,B\nA,B,C\n\n" + lossless + "\n"},
    {"space is an attribute in a dependency", "A,B\nB,C\n\nB ->C\n",
     "A,B\nB,C\n\nB ->C\n\n" + lossy + "\n"},
    {"needs two b symbols equated",
     "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n",
     "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n\n" + lossless + "\n"},
    {"bytes echoed unchanged", std::string("A\xFF\nA\0\n\nA->\xFF\n", 12),
     std::string("A\xFF\nA\0\n\nA->\xFF\n\n", 13) + lossless + "\n"},
    // Only a CR before an LF is a line end: this one is an attribute that
    // no component holds.
    {"lone CR at the end is an attribute", "A,B\nB,C\n\nB->C\r",
     "A,B\nB,C\n\nB->C\r\n\n" + lossy + "\n"},
    // Windows text streams end at a Ctrl-Z; the problem file is read as
    // bytes, so here it is an attribute that no component holds.
    {"Ctrl Z is an attribute", "A,B\nB,C\n\nB->C\x1A\n", "A,B\nB,C\n\nB->C\x1A\n\n" + lossy + "\n"},
    // The reader skips a UTF-8 byte-order mark; the copy keeps it.
    {"byte order mark",
     "\xEF\xBB\xBF"
     "B,C\nA,B\n\nB->C\n",
     "\xEF\xBB\xBF"
     "B,C\nA,B\n\nB->C\n\n" +
         lossless + "\n"},
};

void PrintTo(const RunCase &c, std::ostream *os) { *os << c.what; }

class WholeRun : public testing::TestWithParam<RunCase> {};

TEST_P(WholeRun, WritesTheReport) {
    const RunCase &c = GetParam();
    TempDir dir;
    writeFile(dir / "problem.txt", c.problem);
    const RunResult run = runLossless({dir / "problem.txt", dir / "report.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readFile(dir / "report.txt"), withPlatformLineEnds(c.report));
    EXPECT_EQ(readFile(dir / "problem.txt"), c.problem);
}

INSTANTIATE_TEST_SUITE_P(Problems, WholeRun, testing::ValuesIn(runCases), caseName<RunCase>);

TEST(CommandLine, FurtherArgumentsChangeNothing) {
    TempDir dir;
    writeFile(dir / "problem.txt", "A,B\nB,C\n\nB->C\n");
    const RunResult run = runLossless({dir / "problem.txt", dir / "report.txt", dir / "extra.txt"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(readFile(dir / "report.txt"),
              withPlatformLineEnds("A,B\nB,C\n\nB->C\n\n" + lossless + "\n"));
    EXPECT_FALSE(fs::exists(dir / "extra.txt"));
}

// Fewer than two names: one usage line on standard error, and no file is
// touched, whatever the one name is.
TEST(CommandLine, MissingFileNamesTouchNothing) {
    TempDir dir;
    writeFile(dir / "problem.txt", "A\n\n");
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{}, std::vector<std::string>{dir / "problem.txt"},
          std::vector<std::string>{"-h"}}) {
        const RunResult run = runLossless(args);
        EXPECT_EQ(run.status, missingNamesStatus);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "usage: lossless PROBLEM REPORT; lossless --help tells more" + eol);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
        EXPECT_EQ(readFile(dir / "problem.txt"), "A\n\n");
    }
}

// --help and --version alone answer on standard output and succeed.
TEST(CommandLine, HelpAndVersionAnswer) {
    TempDir dir;
    const RunResult version = runLossless({"--version"}, inFolder(dir));
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "lossless " LOSSLESS_VERSION + eol);
    EXPECT_EQ(version.err, "");

    const RunResult help = runLossless({"--help"}, inFolder(dir));
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: lossless PROBLEM REPORT" + eol, 0), 0u) << help.out;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        EXPECT_LE(line.size(), 79u) << line;
        for (char c : line)
            EXPECT_TRUE(c >= ' ' && c <= '~') << "not printable ASCII: " << line;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 0) << "nothing created";
}

// Beside another name, --help is a file name: the problem file here.
TEST(CommandLine, HelpBesideAnotherNameIsAFileName) {
    TempDir dir;
    writeFile(dir / "--help", "A\n\n");
    const RunResult run = runLossless({"--help", "report.txt"}, inFolder(dir));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readFile(dir / "report.txt"), withPlatformLineEnds("A\n\n\n" + lossless + "\n"));
}

// A failed run says so on standard error in one line naming the file, exits
// with 1, leaves the problem file as it was and writes no report.
struct FailureCase {
    const char *what;
    std::string problem;     // relative to the test's folder, or absolute
    std::string report;      // likewise
    std::string named;       // the file the message names: problem or report
    bool oldReport = false;  // a report from an earlier run is in place
    std::string reason = ""; // what follows the name, where it is known exactly
    std::string bytes = "";  // of problem.txt, when not problemBytes
};

const std::string problemBytes = "A,B\nB,C\n\nB->C\n";
const std::string oldReportBytes = "an earlier report\n";

std::vector<FailureCase> failureCases() {
    std::vector<FailureCase> cases = {
        {"problem file missing", "missing.txt", "report.txt", "missing.txt", true,
         "cannot open the problem file: No such file or directory"},
        {"problem file is UTF-16 text", "problem.txt", "report.txt", "problem.txt", true,
         "the problem file is UTF-16 text; save it as ANSI or UTF-8",
         std::string("\xFF\xFE"
                     "A\0,\0B\0\r\0\n\0",
                     12)},
        {"problem file is a folder", "folder", "report.txt", "folder", true},
        {"report is the problem file", "problem.txt", "problem.txt", "problem.txt"},
        {"report is another path to the problem file", "problem.txt", "folder/../problem.txt",
         "folder/../problem.txt"},
        {"report in a missing folder", "problem.txt", "nowhere/report.txt", "nowhere/report.txt"},
        {"report is a folder", "problem.txt", "folder", "folder"},
        {"report is a hard link to the problem file", "problem.txt", "hardlink.txt",
         "hardlink.txt"},
    };
#ifdef _WIN32
    // File names on Windows ignore letter case.
    cases.push_back({"report is the problem file in other letter case", "problem.txt",
                     "PROBLEM.TXT", "PROBLEM.TXT"});
#else
    // Not on Windows: the MinGW-w64 C++ library creates no symbolic links
    // there, and Windows allows them only with a privilege or in developer
    // mode.
    cases.push_back({"report is a symbolic link to the problem file", "problem.txt", "symlink.txt",
                     "symlink.txt"});
    // Not on Windows: it has no device that refuses writes as /dev/full does.
    cases.push_back({"report cannot be written", "problem.txt", "/dev/full", "/dev/full"});
#endif
    return cases;
}

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.what; }

class Failure : public testing::TestWithParam<FailureCase> {};

TEST_P(Failure, IsReportedAndDamagesNothing) {
    const FailureCase &c = GetParam();
    TempDir dir;
    auto path = [&](const std::string &name) {
        return fs::path(name).is_absolute() ? name : dir / name;
    };
    const std::string bytes = c.bytes.empty() ? problemBytes : c.bytes;
    writeFile(dir / "problem.txt", bytes);
    fs::create_directory(dir / "folder");
    fs::create_hard_link(dir / "problem.txt", dir / "hardlink.txt");
#ifndef _WIN32
    fs::create_symlink(dir / "problem.txt", dir / "symlink.txt");
#endif
    if (c.oldReport)
        writeFile(dir / "report.txt", oldReportBytes);

    const RunResult run = runLossless({path(c.problem), path(c.report)});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    const std::string prefix = "lossless: " + path(c.named) + ": ";
    EXPECT_EQ(run.err.substr(0, prefix.size()), prefix) << run.err;
    EXPECT_GT(run.err.size(), prefix.size() + 1) << "a reason follows the name";
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    if (!c.reason.empty()) {
        EXPECT_EQ(run.err, prefix + c.reason + eol); // standard error is a text stream
    }
    EXPECT_EQ(readFile(dir / "problem.txt"), bytes);
    if (c.oldReport)
        EXPECT_EQ(readFile(dir / "report.txt"), oldReportBytes);
    else
        EXPECT_FALSE(fs::exists(dir / "report.txt"));
}

INSTANTIATE_TEST_SUITE_P(Files, Failure, testing::ValuesIn(failureCases()), caseName<FailureCase>);

#ifndef _WIN32
// Not on Windows: its shell has no pipe to a file name and no memory limit.

// A pipe can be read once only: the verdict and the copy come from that one
// read.
TEST(Input, PipeIsReadOnce) {
    TempDir dir;
    writeFile(dir / "problem.txt", "B,C\nA,B\n\nB->C\n");
    const RunResult run = runLossless({"/dev/stdin", dir / "report.txt"},
                                      "cat " + quoted(dir / "problem.txt") + " | ");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile(dir / "report.txt"), "B,C\nA,B\n\nB->C\n\n" + lossless + "\n");
}

#ifndef LOSSLESS_SANITIZERS // their shadow memory needs more than any small limit
// A problem too large for the memory at hand is an error like any other:
// one line, status 1, and an earlier report left as it was.
TEST(Input, TooLargeForMemoryIsReported) {
    TempDir dir;
    // Four million components: their lists alone take well over 128 MiB.
    std::string problem;
    for (int r = 0; r < 4000000; ++r)
        problem += "A\n";
    writeFile(dir / "problem.txt", problem);
    writeFile(dir / "report.txt", oldReportBytes);
    const RunResult run =
        runLossless({dir / "problem.txt", dir / "report.txt"}, "ulimit -v 131072; ");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "lossless: " + dir / "problem.txt" + ": not enough memory for this problem\n");
    EXPECT_EQ(readFile(dir / "report.txt"), oldReportBytes);
}
#endif
#endif

// Every shipped example runs, is echoed, and gets the verdict its name
// promises: "lossless-..." or "lossy-...".
TEST(Examples, GetTheVerdictTheirNameSays) {
    int seen = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(EXAMPLES_DIR)) {
        const std::string name = entry.path().filename().string();
        const bool isLossless = name.rfind("lossless-", 0) == 0;
        ASSERT_TRUE(isLossless || name.rfind("lossy-", 0) == 0) << name;
        ++seen;
        TempDir dir;
        const RunResult run = runLossless({entry.path().string(), dir / "report.txt"});
        EXPECT_EQ(run.status, 0) << name;
        std::string echo = readFile(entry.path().string());
        for (std::size_t at; (at = echo.find("\r\n")) != std::string::npos;)
            echo.erase(at, 1);
        if (!echo.empty() && echo.back() != '\n')
            echo += '\n';
        EXPECT_EQ(readFile(dir / "report.txt"),
                  withPlatformLineEnds(echo + "\n" + (isLossless ? lossless : lossy) + "\n"))
            << name;
    }
    EXPECT_GE(seen, 4);
}

} // namespace
