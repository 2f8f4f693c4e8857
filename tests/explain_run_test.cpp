// Whole runs of the built lossless-explain: its verdict beside lossless's
// on the examples, and its command line: statuses, messages, -o, standard
// input, and outputs that a failed run leaves alone.

#include "lossless_core.h"

#include "case_name.h"
#include "run_program.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The language comes from the environment unless a test sets it: it is
// English here, whatever the locale of the one who runs the tests.
#ifdef _WIN32
const std::string withoutLocale;
#else
// Ends in a space because more text follows it on the command line: runExplainIn appends
// assignments such as "LANG=C", which env applies to the program after it has removed the three
// variables.
const std::string withoutLocale = "env -u LC_ALL -u LC_MESSAGES -u LANG ";
#endif

// shellBefore goes ahead of the env prefix: env takes the first plain word after its options as
// the program to run, so anything meant for the shell itself has to come before it. shellAfter
// carries redirections and pipes, such as " <problem.txt".
RunResult runExplain(const std::vector<std::string> &args, const std::string &shellAfter = "",
                     const std::string &shellBefore = "") {
    return runProgram(LOSSLESS_EXPLAIN_EXE, args, shellBefore + withoutLocale, shellAfter);
}

// The search resumes behind the inserted text, so a replacement that contains from is not replaced
// again. With "problem.txt" found at 0 and "standard input" put in, the next search starts at 14.
// from must not be empty: find would then match at every position and the loop would not end.
std::string replacedAll(std::string text, const std::string &from, const std::string &to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Removes every carriage return, not just those before a line feed, so that expected texts can be
// written with "\n" whatever line ends the program's output has.
std::string withoutCr(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// On every example: lossless's report ends with the verdict that the
// explanation gives, and the explanation's final tableau, as "a" and "b",
// is the one the tool's chase leaves.
TEST(ExplainRun, AgreesWithLosslessOnTheExamples) {
    int seen = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(EXAMPLES_DIR)) {
        const std::string problem = entry.path().string();
        // A new folder for each example, so that a report left by the previous one cannot be read
        // in place of a missing one.
        TempDir dir;
        ASSERT_EQ(runProgram(LOSSLESS_EXE, {problem, dir / "report.txt"}).status, 0) << problem;
        const std::string report = withoutCr(readFile(dir / "report.txt"));
        const RunResult run = runExplain({"--format", "json", problem});
        ASSERT_EQ(run.status, 0) << problem << run.err;
        const nlohmann::json doc = nlohmann::json::parse(run.out);
        // The verdict word comes in two encodings: the JSON is UTF-8, with the accented letter as
        // the bytes C3 A9, while the report holds it as the single byte E9. The word is therefore
        // mapped by hand and not compared directly.
        const std::string verdict = doc.at("report_verdict");
        // The leading newline matters: without it the lossless ending would also match a report
        // that ends with "nem " and the same word. The escapes end where they should because "g"
        // is not a hexadecimal digit.
        const std::string inReport = verdict == "vesztes\xC3\xA9gmentes"
                                         ? "\nvesztes\xE9gmentes\n"
                                         : "\nnem vesztes\xE9gmentes\n";
        EXPECT_EQ(report.substr(report.size() - inReport.size()), inReport) << problem;
        EXPECT_EQ(doc.at("verdict") == "lossless", verdict == "vesztes\xC3\xA9gmentes");

        // The same problem now goes through the chase inside the test process. loadProblem,
        // runChase and tableLetters work on shared state, so they must run in this order, and each
        // example has to be loaded before its table is read.
        loadProblem(readFile(problem));
        runChase();
        std::vector<std::string> letters;
        for (const auto &row : doc.at("final")) {
            std::string text;
            // A cell of 0 is the symbol "a"; any other value counts as a "b", whichever "b" it is,
            // because the letters compared with do not tell them apart.
            for (const auto &cell : row)
                text += cell == 0 ? 'a' : 'b';
            letters.push_back(text);
        }
        EXPECT_EQ(letters, tableLetters()) << problem;
        ++seen;
    }
    // An examples folder that was empty or misplaced would let the loop pass without checking a
    // thing; the count makes that a failure.
    EXPECT_GE(seen, 4);
}

// The smallest useful problem: the two rows agree in B, so B->C gives the first row its "a" in C
// and it becomes all "a". Its verdict is thus lossless, which the verdict-first and language tests
// count on.
const std::string problemBytes = "A,B\nB,C\n\nB->C\n";
// Put into the output file before a run that must fail; finding these bytes afterwards shows that
// the file was neither emptied nor replaced.
const std::string oldOutput = "an earlier output\n";

// Each format, to standard output and with -o, from a file and from
// standard input: the same explanation, and the format's own marks.
struct FormatCase {
    const char *what;
    std::vector<std::string> options;
    // The text at the very first byte of the output, so that a stray line or byte before the
    // format's own opening fails the case.
    std::string starts;
};

const FormatCase formatCases[] = {
    {"text by default", {}, "lossless-explain: "},
    {"text", {"--format", "text"}, "lossless-explain: "},
    {"html", {"--format", "html"}, "<!DOCTYPE html>"},
    {"json", {"--format", "json"}, "{\""},
};

// GoogleTest finds this overload by the argument's type, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes and not by its name.
void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.what; }

class ExplainFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(ExplainFormat, GoesToStandardOutputOrToTheOutputFile) {
    const FormatCase &c = GetParam();
    TempDir dir;
    writeFile(dir / "problem.txt", problemBytes);
    // The runs start in the folder so that the problem can be given by its bare name. The
    // explanation repeats the name it was given, and the comparison with standard input below
    // replaces exactly that name.
    const std::string here = inFolder(dir);
    std::vector<std::string> args = c.options;
    args.push_back("problem.txt");
    const RunResult toStdout = runExplain(args, "", here);
    EXPECT_EQ(toStdout.status, 0);
    EXPECT_EQ(toStdout.err, "");
    // rfind with position 0 can match only at the start, which makes it a "starts with" test; a
    // result of 0 means that the prefix is there. The other tests use the same form.
    EXPECT_EQ(toStdout.out.rfind(c.starts, 0), 0u) << toStdout.out;
    EXPECT_NE(toStdout.out.find("lossless"), std::string::npos);

    // The output option goes to the front, so the same arguments serve again and the problem stays
    // last. Standard output must then be empty, as the explanation goes to one place and not to
    // both.
    args.insert(args.begin(), {"-o", "out"});
    const RunResult toFile = runExplain(args, "", here);
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(withoutCr(readFile(dir / "out")), withoutCr(toStdout.out));

    // From standard input the problem is named so; the rest is the same.
    std::vector<std::string> fromStdin = c.options;
    fromStdin.push_back("-");
    const RunResult piped = runExplain(fromStdin, " <problem.txt", here);
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(withoutCr(piped.out),
              replacedAll(withoutCr(toStdout.out), "problem.txt", "standard input"));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExplainFormat, testing::ValuesIn(formatCases),
                         caseName<FormatCase>);

// Mistakes on the command line: status 2, one line that points to --help,
// nothing on standard output, no file touched.
struct UsageCase {
    const char *what;
    std::vector<std::string> args; // "problem.txt" is in the test's folder
    std::string message;           // between "lossless-explain: " and the pointer to --help
};

// Several cases put the faulty option after the problem file, since a mistake must be found
// wherever it stands. In "two problems" the second file does not exist, and the status is still 2,
// not 1: the command line is judged before a file is opened.
const UsageCase usageCases[] = {
    {"no problem", {}, "no problem file given"},
    {"unknown format",
     {"--format", "pdf", "problem.txt"},
     "unknown format 'pdf': --format takes text, html or json"},
    {"unknown format after equals",
     {"--format=pdf", "problem.txt"},
     "unknown format 'pdf': --format takes text, html or json"},
    {"format without a value",
     {"problem.txt", "--format"},
     "--format needs a format: text, html or json"},
    {"unknown steps choice",
     {"--steps", "some", "problem.txt"},
     "unknown choice 'some': --steps takes first or all"},
    {"steps without a choice", {"problem.txt", "--steps"}, "--steps needs a choice: first or all"},
    {"unknown option", {"--colour", "problem.txt"}, "unknown option '--colour'"},
    {"unknown short option", {"problem.txt", "-x"}, "unknown option '-x'"},
    {"two problems",
     {"problem.txt", "second.txt"},
     "one problem file at a time: 'second.txt' is one too many"},
    {"output option without a name", {"problem.txt", "-o"}, "'-o' needs a file name"},
    {"long output option without a name",
     {"problem.txt", "--output"},
     "'--output' needs a file name"},
    {"unknown language",
     {"--lang", "de", "problem.txt"},
     "unknown language 'de': --lang takes hu or en"},
    {"language without a value", {"problem.txt", "--lang"}, "--lang needs a language: hu or en"},
};

void PrintTo(const UsageCase &c, std::ostream *os) { *os << c.what; }

class ExplainUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(ExplainUsage, ExitsWithTwo) {
    const UsageCase &c = GetParam();
    TempDir dir;
    writeFile(dir / "problem.txt", problemBytes);
    std::vector<std::string> args;
    // Only "problem.txt" becomes a full path, so that the file does exist and cannot be the cause
    // of the failure. Other words pass unchanged, because the expected messages quote them as
    // typed.
    for (const std::string &arg : c.args)
        args.push_back(arg == "problem.txt" ? dir / arg : arg);
    const RunResult run = runExplain(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(withoutCr(run.err),
              "lossless-explain: " + c.message + " (see lossless-explain --help)\n");
    // The folder started with problem.txt alone; a count of 1 shows that the refused run left no
    // new file in it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, ExplainUsage, testing::ValuesIn(usageCases),
                         caseName<UsageCase>);

// After "--", a word that starts with "-" is the problem file.
TEST(ExplainCommandLine, DoubleDashEndsTheOptions) {
    TempDir dir;
    writeFile(dir / "-p.txt", problemBytes);
    // The run has to start in the folder: a full path would begin with the folder's name and not
    // with "-", and the case would no longer test what "--" does.
    const RunResult run = runExplain({"--format", "json", "--", "-p.txt"}, "", inFolder(dir));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("{", 0), 0u) << run.out;
}

TEST(ExplainCommandLine, HelpAndVersion) {
    const RunResult help = runExplain({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    const std::string text = withoutCr(help.out);
    EXPECT_EQ(text.rfind("usage: lossless-explain [--format text|html|json] [--steps first|all]\n"
                         "                        [--lang hu|en] [-o FILE] PROBLEM\n",
                         0),
              0u)
        << text;
    for (const char *shown : {"--format", "--steps", "--lang hu|en", "--output FILE", "--help",
                              "--version", "standard input"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    // A limit of 79 keeps the last column of an 80-column terminal free. The carriage returns were
    // removed above; one left at the end of a line would fail the printable check and count
    // towards the width.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 79u) << line;
        for (char c : line)
            EXPECT_TRUE(c >= ' ' && c <= '~') << "not printable ASCII: " << line;
    }
    const RunResult version = runExplain({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(withoutCr(version.out), std::string("lossless-explain ") + LOSSLESS_VERSION + "\n");
}

// A failed run: status 1, one line naming the file, and an earlier output
// (or the problem file) as it was.
struct FailureCase {
    const char *what;
    std::string problem; // in the test's folder
    std::string output;  // likewise
    // The file that the message must name, relative to the folder: the problem or the output,
    // whichever is at fault.
    std::string named;
    // Empty where the wording is not fixed here; the test then checks only the program's name and
    // the file's name at the start of the message.
    std::string reason;
    // The default lets most cases leave this out; only a case about the content of the problem
    // gives its own bytes.
    std::string bytes = problemBytes; // of problem.txt
};

// The UTF-16 bytes are given with their length, 6, because a string made from the bare literal
// would stop at the first zero byte. The literal is also split before "A", which is a hexadecimal
// digit and would otherwise be read as part of the escape "\xFE".
const FailureCase failureCases[] = {
    {"problem missing", "missing.txt", "out", "missing.txt",
     "cannot open the problem file: No such file or directory"},
    {"problem is UTF-16", "problem.txt", "out", "problem.txt",
     "the problem file is UTF-16 text; save it as ANSI or UTF-8",
     std::string("\xFF\xFE"
                 "A\0\n\0",
                 6)},
    {"output is the problem", "problem.txt", "problem.txt", "problem.txt",
     "is the problem file itself; the output must go to another file"},
    {"output in a missing folder", "problem.txt", "nowhere/out", "nowhere/out", ""},
};

void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.what; }

class ExplainFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(ExplainFailure, ExitsWithOneAndLeavesTheFiles) {
    const FailureCase &c = GetParam();
    TempDir dir;
    // Both files are written for every case, even where the run names another file, so that the
    // checks at the end can show that neither was touched.
    writeFile(dir / "problem.txt", c.bytes);
    writeFile(dir / "out", oldOutput);
    const RunResult run = runExplain({"-o", dir / c.output, dir / c.problem});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    const std::string prefix = "lossless-explain: " + dir / c.named + ": ";
    EXPECT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
    if (!c.reason.empty()) {
        EXPECT_EQ(withoutCr(run.err), prefix + c.reason + "\n");
    }
    EXPECT_EQ(readFile(dir / "problem.txt"), c.bytes);
    EXPECT_EQ(readFile(dir / "out"), oldOutput);
}

INSTANTIATE_TEST_SUITE_P(Files, ExplainFailure, testing::ValuesIn(failureCases),
                         caseName<FailureCase>);

// The output is refused when it is the file that standard input reads,
// and "-o -" is standard output, not a file named "-".
TEST(ExplainOutput, StandardInputAndStandardOutput) {
    TempDir dir;
    writeFile(dir / "problem.txt", problemBytes);
    // Here the program is given no name for its input, only "-", so it cannot find the clash by
    // comparing two names. The shell opens the file for reading, which leaves it whole, so any
    // damage found below would come from the program.
    const RunResult overStdin =
        runExplain({"-o", "problem.txt", "-"}, " <problem.txt", inFolder(dir));
    EXPECT_EQ(overStdin.status, 1);
    EXPECT_EQ(withoutCr(overStdin.err),
              "lossless-explain: problem.txt: is the problem file itself; "
              "the output must go to another file\n");
    EXPECT_EQ(readFile(dir / "problem.txt"), problemBytes);

    const RunResult dash = runExplain({"-o", "-", "problem.txt"}, "", inFolder(dir));
    EXPECT_EQ(dash.status, 0) << dash.err;
    // Compared with a run that has no -o at all: "-o -" must change nothing in the output, and the
    // check below makes sure that no file of that name appears.
    EXPECT_EQ(withoutCr(dash.out), withoutCr(runExplain({"problem.txt"}, "", inFolder(dir)).out));
    EXPECT_FALSE(fs::exists(dir / "-"));
}

TEST(ExplainInput, Utf16OnStandardInputIsRefused) {
    TempDir dir;
    // The big-endian counterpart of the UTF-16 case above: the mark is FE FF and the zero byte
    // comes before each character. "\0A" is a zero byte and then "A", as "A" is not an octal
    // digit; the length 6 again keeps the zero bytes.
    writeFile(dir / "problem.txt", std::string("\xFE\xFF\0A\0\n", 6));
    const RunResult run = runExplain({"-"}, " <" + quoted(dir / "problem.txt"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(withoutCr(run.err), "lossless-explain: standard input: the problem file is UTF-16 "
                                  "text; save it as ANSI or UTF-8\n");
}

} // namespace

// Beyond textbook sizes: a chain of 29 components over 30 attributes, its
// dependencies listed last link first, so that each pass carries "a" one
// link further; each component repeated copies times.
std::string largeChain(int copies) {
    // Thirty one-character attribute names, 26 letters and 4 digits; neighbours form the 29
    // components, from "a,b" to "2,3". With 200 copies the problem has 5,800 components and still
    // the same 29 dependencies.
    const std::string names = "abcdefghijklmnopqrstuvwxyz0123";
    std::string text;
    for (int copy = 0; copy < copies; ++copy)
        for (std::size_t i = 0; i + 1 < names.size(); ++i)
            text += std::string{names[i], ',', names[i + 1], '\n'};
    text += '\n';
    // Counts down from "2->3" to "a->b". The loop must stop above 0, because i is unsigned and
    // names[i - 1] would otherwise be read far outside the string.
    for (std::size_t i = names.size() - 1; i > 0; --i)
        text += std::string{names[i - 1], '-', '>', names[i], '\n'};
    return text;
}

// The step lines of a text explanation ("    step 7: ..."), in order.
std::vector<std::string> stepLines(const std::string &text) {
    // The prefix includes the indent and the space after "step", so a summary such as "The chase
    // made 40 steps" is not taken for a step. Callers remove carriage returns first, since getline
    // splits at line feeds only.
    std::vector<std::string> steps;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("    step ", 0) == 0)
            steps.push_back(line);
    return steps;
}

std::size_t sum(const nlohmann::json &counts) {
    std::size_t total = 0;
    for (const nlohmann::json &n : counts)
        total += n.get<std::size_t>();
    return total;
}

// By default a large problem shows its first rows and steps, counts the
// rest, and says how to get everything; --steps all gives everything.
TEST(ExplainSized, LargeProblemShowsTheFirstAndCountsTheRest) {
    TempDir dir;
    writeFile(dir / "chain.txt", largeChain(1));
    const RunResult text = runExplain({dir / "chain.txt"});
    const RunResult json = runExplain({"--format", "json", dir / "chain.txt"});
    const RunResult all = runExplain({"--steps", "all", dir / "chain.txt"});
    const RunResult allJson = runExplain({"--steps", "all", "--format", "json", dir / "chain.txt"});
    ASSERT_EQ(text.status + json.status + all.status + allJson.status, 0) << text.err << json.err;
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    const nlohmann::json every = nlohmann::json::parse(allJson.out);

    // step_count is the number of steps the chase made, not the number listed, so the shortened
    // and the full JSON must agree on it.
    const std::size_t steps = doc.at("step_count");
    // Guards the rest of the test: with 20 steps or fewer nothing would be left out, and steps -
    // 20 below, being unsigned, would wrap round.
    ASSERT_GT(steps, 20u);
    EXPECT_EQ(every.at("step_count"), steps);
    EXPECT_EQ(every.at("steps").size(), steps);
    EXPECT_EQ(every.at("left_out"), nullptr);
    EXPECT_EQ(every.at("initial").size(), 29u);
    EXPECT_EQ(every.at("components").size(), 29u);

    // JSON: the first items, and how many of each were left out.
    EXPECT_EQ(doc.at("rows"), 29);
    EXPECT_EQ(doc.at("steps").size(), 20u);
    EXPECT_EQ(doc.at("components").size(), 12u);
    EXPECT_EQ(doc.at("initial").size(), 12u);
    EXPECT_EQ(doc.at("final").size(), 12u);
    const nlohmann::json &left = doc.at("left_out");
    ASSERT_TRUE(left.is_object()) << json.out;
    EXPECT_EQ(left.at("steps"), steps - 20);
    EXPECT_EQ(left.at("components"), 17);
    EXPECT_EQ(left.at("dependencies"), every.at("dependencies").size() - 12);
    EXPECT_EQ(left.at("initial"), 17);
    EXPECT_EQ(left.at("final"), 17);
    EXPECT_NE(left.at("how").get<std::string>().find("--steps all"), std::string::npos);
    // The counts per pass and per dependency cover the whole chase, including the steps that are
    // not listed; that is why they add up to steps and not to 20.
    EXPECT_EQ(sum(doc.at("steps_per_pass")), steps);
    EXPECT_EQ(sum(doc.at("steps_per_dependency")), steps);
    EXPECT_EQ(doc.at("steps_per_pass").size(), doc.at("passes"));
    EXPECT_EQ(doc.at("complete_rows"), every.at("complete_rows"));
    EXPECT_EQ(doc.at("verdict"), every.at("verdict"));
    // The steps shown are the first 20 of the full list, each with the same content, not a
    // selection or a shorter form.
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(doc.at("steps")[i], every.at("steps")[i]) << i;

    // Text: the first steps of every step, then the counts.
    const std::string out = withoutCr(text.out);
    EXPECT_NE(out.find("--steps all"), std::string::npos);
    EXPECT_NE(out.find("... and 17 more components (29 in all)"), std::string::npos) << out;
    EXPECT_NE(out.find("... and 17 more rows (29 in all)"), std::string::npos) << out;
    EXPECT_NE(out.find("The chase made " + std::to_string(steps) + " steps"), std::string::npos)
        << out;
    const std::vector<std::string> shown = stepLines(out),
                                   everyStep = stepLines(withoutCr(all.out));
    ASSERT_EQ(shown.size(), 20u);
    ASSERT_EQ(everyStep.size(), steps);
    // Comparing through three iterators reads as many elements of everyStep as shown has, so it
    // relies on the two size checks just above.
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), everyStep.begin()));
    EXPECT_LT(out.size() * 4, all.out.size());
    EXPECT_EQ(withoutCr(all.out).find("more rows"), std::string::npos);
}

// --steps all as text tells the steps that JSON lists: step i names the
// rows and the column of JSON step i.
TEST(ExplainSized, EveryStepAsTextIsTheJsonStep) {
    TempDir dir;
    writeFile(dir / "chain.txt", largeChain(1));
    const RunResult text = runExplain({"--steps", "all", dir / "chain.txt"});
    const RunResult json = runExplain({"--steps", "all", "--format", "json", dir / "chain.txt"});
    ASSERT_EQ(text.status + json.status, 0);
    const nlohmann::json doc = nlohmann::json::parse(json.out);
    const std::vector<std::string> lines = stepLines(withoutCr(text.out));
    ASSERT_EQ(lines.size(), doc.at("steps").size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json &step = doc.at("steps")[i];
        // JSON counts rows from 0 and may give the pair in either order; the text counts from 1
        // and puts the smaller first. A pair [4, 1] is thus looked for as "rows 2 and 5 agree",
        // where the closing word keeps 5 from matching 50.
        const int j = step.at("rows")[0], k = step.at("rows")[1];
        const std::string rows = "rows " + std::to_string(std::min(j, k) + 1) + " and " +
                                 std::to_string(std::max(j, k) + 1) + " agree";
        const std::string column =
            "in column " +
            doc.at("columns")[step.at("column").get<int>()].at("name").get<std::string>();
        EXPECT_EQ(lines[i].rfind("    step " + std::to_string(i + 1) + ": ", 0), 0u) << lines[i];
        EXPECT_NE(lines[i].find(rows), std::string::npos) << lines[i] << " / " << rows;
        EXPECT_NE(lines[i].find(column), std::string::npos) << lines[i] << " / " << column;
    }
}

// The verdict comes before the problem as read, in every format and size.
struct VerdictFirstCase {
    const char *what;
    std::vector<std::string> options;
    const char *verdict, *problem; // what marks each
};

// The JSON marks have no space after the colon, as the output is written compactly, and the mark
// includes the value, so it fits only a lossless verdict.
const VerdictFirstCase verdictFirstCases[] = {
    {"text", {}, "\nVerdict: lossless", "The problem as read"},
    {"html", {"--format", "html"}, "id=\"verdict\"", "<h2>The problem as read"},
    {"json", {"--format", "json"}, "\"verdict\":\"lossless\"", "\"components\""},
    {"every step as text", {"--steps", "all"}, "\nVerdict: lossless", "The problem as read"},
};

void PrintTo(const VerdictFirstCase &c, std::ostream *os) { *os << c.what; }

class ExplainVerdictFirst : public testing::TestWithParam<VerdictFirstCase> {};

TEST_P(ExplainVerdictFirst, OnSmallAndLargeProblems) {
    const VerdictFirstCase &c = GetParam();
    TempDir dir;
    writeFile(dir / "small.txt", problemBytes);
    writeFile(dir / "large.txt", largeChain(1));
    for (const char *problem : {"small.txt", "large.txt"}) {
        std::vector<std::string> args = c.options;
        args.push_back(dir / problem);
        const RunResult run = runExplain(args);
        ASSERT_EQ(run.status, 0) << run.err;
        // The search is in the raw output, even for JSON: the order in which things are written is
        // what counts here, and a parsed object would not keep the order of its keys. find gives
        // the first place of each mark.
        const std::size_t verdict = run.out.find(c.verdict), read = run.out.find(c.problem);
        ASSERT_NE(verdict, std::string::npos) << problem;
        ASSERT_NE(read, std::string::npos) << problem;
        EXPECT_LT(verdict, read) << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ExplainVerdictFirst, testing::ValuesIn(verdictFirstCases),
                         caseName<VerdictFirstCase>);

#ifndef _WIN32
// A reader that stops early: the run still succeeds, and what it read is
// the start of the explanation, the verdict among it.
TEST(ExplainSized, ReaderThatStopsEarly) {
    TempDir dir;
    writeFile(dir / "big.txt", largeChain(200));
    // Every step of 5,800 rows is far more than the five lines that head takes, so the program is
    // still writing when its reader goes away. The verdict must lie within those five lines, which
    // ties this test to the verdict coming first.
    const RunResult run = runExplain({"--steps", "all", dir / "big.txt"}, " | head -n 5");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string out = withoutCr(run.out);
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 5) << out;
    EXPECT_EQ(out.rfind("lossless-explain: ", 0), 0u) << out;
    EXPECT_NE(out.find("\nVerdict: lossless\n"), std::string::npos) << out;
}
#endif

// The language: --lang, else LC_ALL, LC_MESSAGES and LANG, the first set
// one deciding; Hungarian for a value that starts with "hu". The verdict
// line tells the language of the whole explanation.
#ifndef _WIN32
struct LanguageCase {
    const char *what;
    std::string environment; // variables set for the run, as "LANG=hu_HU.UTF-8"
    std::vector<std::string> options;
    bool hungarian;
};

// In each case with variables the deciding one is written first, except where it is empty; the
// check of the help text depends on that order. An empty LC_ALL counts as not set, so LANG
// decides, while "C.UTF-8" does count and overrides two Hungarian values.
const LanguageCase languageCases[] = {
    {"nothing set", "", {}, false},
    {"LANG Hungarian", "LANG=hu_HU.UTF-8", {}, true},
    {"LANG English", "LANG=en_US.UTF-8", {}, false},
    {"LANG C", "LANG=C", {}, false},
    {"LC_MESSAGES before LANG", "LC_MESSAGES=hu_HU LANG=en_GB", {}, true},
    {"LC_ALL before the others", "LC_ALL=C.UTF-8 LC_MESSAGES=hu_HU LANG=hu_HU", {}, false},
    {"LC_ALL Hungarian", "LC_ALL=hu_HU.ISO-8859-2 LANG=C", {}, true},
    {"empty LC_ALL passes on", "LC_ALL= LANG=hu", {}, true},
    {"option over the environment", "LANG=hu_HU.UTF-8", {"--lang", "en"}, false},
    {"option with equals", "LANG=C", {"--lang=hu"}, true},
    {"option Hungarian", "", {"--lang", "hu"}, true},
};

void PrintTo(const LanguageCase &c, std::ostream *os) { *os << c.what; }

class ExplainLanguage : public testing::TestWithParam<LanguageCase> {};

RunResult runExplainIn(const std::string &environment, const std::vector<std::string> &args) {
    return runProgram(LOSSLESS_EXPLAIN_EXE, args, withoutLocale + environment + " ");
}

TEST_P(ExplainLanguage, ComesFromTheOptionOrTheEnvironment) {
    const LanguageCase &c = GetParam();
    TempDir dir;
    writeFile(dir / "problem.txt", problemBytes);
    std::vector<std::string> args = c.options;
    args.push_back(dir / "problem.txt");
    const RunResult run = runExplainIn(c.environment, args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.hungarian ? "\nEredmény: " : "\nVerdict: "), std::string::npos)
        << run.out;
    // The help says which language and why, in that language.
    args.back() = "--help";
    const RunResult help = runExplainIn(c.environment, args);
    EXPECT_EQ(help.status, 0);
    const std::string said = c.hungarian ? "Nyelv: magyar" : "Language: English";
    EXPECT_NE(help.out.find(said), std::string::npos) << help.out;
    // What the help must give as its reason: "--lang" if an option was used, else the first
    // assignment, so "LC_MESSAGES=hu_HU LANG=en_GB" gives "LC_MESSAGES=hu_HU". With a single
    // assignment find returns npos and substr keeps it whole.
    const std::string how = c.options.empty() ? c.environment.substr(0, c.environment.find(' '))
                                              : std::string("--lang");
    // Skips the two cases without a usable reason: no variable at all, and "LC_ALL=", which is
    // first in its case but decides nothing.
    if (!how.empty() && how.back() != '=') {
        EXPECT_NE(help.out.find(how), std::string::npos) << how << "\n" << help.out;
    }
}

INSTANTIATE_TEST_SUITE_P(CommandLine, ExplainLanguage, testing::ValuesIn(languageCases),
                         caseName<LanguageCase>);
#endif

// The help in Hungarian: the same options, in 80 columns counted in
// characters, and UTF-8 with the accented letters Hungarian needs.
TEST(ExplainCommandLine, HungarianHelp) {
    const RunResult help = runExplain({"--lang", "hu", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    const std::string text = withoutCr(help.out);
    EXPECT_EQ(text.rfind("használat: lossless-explain [--format text|html|json]", 0), 0u) << text;
    for (const char *shown : {"--format", "--steps", "--lang hu|en", "--output FÁJL", "--help",
                              "--version", "szabványos bemenet", "LC_ALL", "LC_MESSAGES", "LANG",
                              "Nyelv: magyar, a --lang kapcsoló szerint."})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Counts characters by leaving out UTF-8 continuation bytes, whose top two bits are 10.
        // "Á" is C3 81: C3 counts and 81 does not, so it adds one column and not two.
        std::size_t shown = 0;
        for (char c : line)
            shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(shown, 79u) << line;
    }
}

// Mistakes and failures in Hungarian keep their form: the program, the name
// at fault, the reason.
TEST(ExplainCommandLine, HungarianMessages) {
    TempDir dir;
    writeFile(dir / "problem.txt", problemBytes);
    const std::pair<std::vector<std::string>, std::string> usage[] = {
        {{"--lang", "hu"}, "nincs megadva feladatfájl"},
        {{"--lang", "hu", "--format", "pdf", dir / "problem.txt"},
         "ismeretlen formátum: 'pdf'; a --format értéke text, html vagy json lehet"},
        {{"--lang", "hu", dir / "problem.txt", "-o"}, "a '-o' után meg kell adni egy fájlnevet"},
        {{"--lang", "hu", "--colour", dir / "problem.txt"}, "ismeretlen kapcsoló: '--colour'"},
    };
    for (const auto &c : usage) {
        const RunResult run = runExplain(c.first);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(withoutCr(run.err),
                  "lossless-explain: " + c.second + " (lásd: lossless-explain --help)\n");
    }
    const RunResult missing = runExplain({"--lang", "hu", dir / "missing.txt"});
    EXPECT_EQ(missing.status, 1);
    // Only the start is compared, because the message may go on with the system's own reason, as
    // the English one does, and that wording is not fixed here.
    EXPECT_EQ(withoutCr(missing.err)
                  .rfind("lossless-explain: " + (dir / "missing.txt") +
                             ": a feladatfájl nem nyitható meg",
                         0),
              0u)
        << missing.err;
    const RunResult same =
        runExplain({"--lang", "hu", "-o", dir / "problem.txt", dir / "problem.txt"});
    EXPECT_EQ(same.status, 1);
    EXPECT_EQ(withoutCr(same.err), "lossless-explain: " + (dir / "problem.txt") +
                                       ": ez maga a feladatfájl; a kimenetet másik fájlba kell "
                                       "írni\n");
    // The language option must also change the name given to standard input. The path is quoted
    // because it stands in the shell's redirection and not among the arguments passed to
    // runProgram.
    const RunResult fromStdin =
        runExplain({"--lang", "hu", "-"}, " <" + quoted(dir / "problem.txt"));
    EXPECT_EQ(fromStdin.status, 0);
    EXPECT_EQ(withoutCr(fromStdin.out).rfind("lossless-explain: szabványos bemenet\n", 0), 0u);
}
