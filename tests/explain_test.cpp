// lossless-explain's account of a problem, read back from its JSON as a
// grader would: it agrees with the plain chase, its steps are those a chase
// by hand makes, pass by pass and dependency by dependency, under the same
// names, and replay to its final tableau, its counterexamples hold up when
// checked from scratch, its hints name the right lines, and its HTML keeps
// the problem's bytes text.

#include "explanation.h"
#include "render.h"

#include "lossless_core.h"

#include "case_name.h"
#include "random_problem.h"
#include "reference_chase.h"
#include "tableau_checks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

// The explanation quotes the lines of problemText, which processBytes keeps.
// Every step, as --steps all gives: the account is checked in full.
json explainAsJson(const std::string &problem) {
    processBytes(problem);
    return json::parse(explain::renderJson(
        explain::explainLoadedProblem("problem.txt", explain::Detail::everything)));
}

std::vector<std::vector<int>> columnLists(const json &items, const char *key) {
    std::vector<std::vector<int>> lists;
    for (const json &item : items)
        lists.push_back(item.at(key).get<std::vector<int>>());
    return lists;
}

using Cells = std::vector<std::vector<int>>; // 0 is "a", k is b<k>

bool agree(const Cells &table, const std::vector<int> &columns, int j, int k) {
    for (int c : columns)
        if (table.at(j).at(c) != table.at(k).at(c))
            return false;
    return true;
}

// What a dependency made one in a pass: per column, for every symbol a merge
// dropped, the symbol that its cells hold when the dependency is done in
// that pass; one entry per merge, sorted. Within one dependency's share of a
// pass the tool merges whole groups of rows, a column at a time and the
// rows holding "a" first, not pair by pair; the same symbols become one,
// but through other pairs: where by hand b2 becomes b1 and then b1 becomes
// a, the tool may make b2 and b1 "a" each. So there the account is compared
// as this partition, which any order of the same merges gives; which
// dependency in which pass made a merge is compared as it is.
using MergeEntry = std::tuple<int, int, int, int, int>; // pass, dependency, column, into, dropped

std::vector<MergeEntry> mergePartition(const std::vector<TextbookMerge> &merges) {
    std::map<std::tuple<int, int, int, int>, int> into; // pass, dependency, column, dropped
    for (const TextbookMerge &m : merges)
        into[{m.pass, m.dependency, m.column, m.dropped}] = m.kept;
    std::vector<MergeEntry> entries;
    for (const TextbookMerge &m : merges) {
        int symbol = m.kept;
        // A faulty account may merge in circles: the walk is bounded.
        for (std::size_t hops = 0; hops < merges.size(); ++hops) {
            const auto next = into.find({m.pass, m.dependency, m.column, symbol});
            if (next == into.end())
                break;
            symbol = next->second;
        }
        entries.emplace_back(m.pass, m.dependency, m.column, symbol, m.dropped);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

std::vector<TextbookMerge> stepsAsMerges(const json &doc) {
    std::vector<TextbookMerge> merges;
    for (const json &step : doc.at("steps"))
        merges.push_back({step.at("pass"), step.at("dependency"), step.at("column"),
                          step.at("kept"), step.at("dropped")});
    return merges;
}

// Checks the JSON account of one problem against the plain chase and the
// chase by hand, and replays its steps; returns the number of steps.
std::size_t checkAccount(const std::string &problem, const json &doc) {
    const auto components = columnLists(doc.at("components"), "columns");
    const auto left = columnLists(doc.at("dependencies"), "left");
    const auto right = columnLists(doc.at("dependencies"), "right");
    const int columns = static_cast<int>(doc.at("columns").size());
    const ReferenceOutcome plain = referenceChase(components, left, right, columns);
    const TextbookOutcome byHand = textbookChase(components, left, right, columns);

    EXPECT_EQ(doc.at("symbols"), "textbook") << problem;
    EXPECT_EQ(doc.at("verdict"), plain.row == -1 ? "not lossless" : "lossless") << problem;
    EXPECT_EQ(doc.at("complete_row"), plain.row == -1 ? json(nullptr) : json(plain.row)) << problem;

    // The initial tableau: "a" in a component's columns, b<r+1> elsewhere.
    Cells table = doc.at("initial").get<Cells>();
    EXPECT_EQ(table.size(), components.size()) << problem;
    for (std::size_t r = 0; r < table.size(); ++r)
        for (int c = 0; c < columns; ++c) {
            const bool held = std::count(components[r].begin(), components[r].end(), c) > 0;
            EXPECT_EQ(table[r].at(c), held ? 0 : static_cast<int>(r) + 1) << problem;
        }

    int lastPass = 1;
    for (const json &step : doc.at("steps")) {
        const int d = step.at("dependency"), c = step.at("column");
        const int j = step.at("rows")[0], k = step.at("rows")[1];
        const int kept = step.at("kept"), dropped = step.at("dropped");
        EXPECT_GE(step.at("pass").get<int>(), lastPass) << problem;
        lastPass = step.at("pass");
        EXPECT_TRUE(agree(table, left.at(d), j, k)) << problem << step;
        EXPECT_GE(std::count(right.at(d).begin(), right.at(d).end(), c), 1) << problem << step;
        // By hand, the smaller symbol stays.
        EXPECT_EQ(kept, std::min(table.at(j).at(c), table.at(k).at(c))) << problem << step;
        EXPECT_EQ(dropped, std::max(table[j][c], table[k][c])) << problem << step;
        EXPECT_NE(dropped, 0) << problem << step;
        std::vector<int> changed;
        for (int r = 0; r < static_cast<int>(table.size()); ++r)
            if (table[r][c] == dropped) {
                table[r][c] = kept;
                changed.push_back(r);
            }
        EXPECT_EQ(step.at("changed_rows").get<std::vector<int>>(), changed) << problem << step;
    }
    EXPECT_LE(lastPass, doc.at("passes").get<int>()) << problem;
    EXPECT_EQ(table, doc.at("final").get<Cells>()) << problem;
    EXPECT_EQ(table, byHand.final) << problem;
    EXPECT_EQ(doc.at("passes"), byHand.passes) << problem;
    EXPECT_EQ(mergePartition(stepsAsMerges(doc)), mergePartition(byHand.merges)) << problem;

    std::vector<std::string> letters;
    for (const std::vector<int> &row : table) {
        std::string text;
        for (int cell : row)
            text += cell == 0 ? 'a' : 'b';
        letters.push_back(text);
    }
    EXPECT_EQ(letters, plain.letters) << problem;
    return doc.at("steps").size();
}

std::string readFile(const std::filesystem::path &name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Account, AgreesWithThePlainChaseAndReplaysOnExamples) {
    int seen = 0;
    for (const auto &entry : std::filesystem::directory_iterator(EXAMPLES_DIR)) {
        const std::string problem = readFile(entry.path());
        checkAccount(problem, explainAsJson(problem));
        ++seen;
    }
    EXPECT_GE(seen, 4);
}

TEST(Account, AgreesWithThePlainChaseAndReplaysOnRandomProblems) {
    std::mt19937 random(90210);
    const Shape shapes[] = {{"ABCDE", 5, 4, 6, 2}, {"ABCDEFGHIJ", 30, 3, 12, 2}};
    std::size_t steps = 0;
    for (int i = 0; i < 2000; ++i) {
        const std::string problem = randomProblem(random, shapes[i % 2]);
        steps += checkAccount(problem, explainAsJson(problem));
    }
    EXPECT_GT(steps, 2000u);
}

// Adds copies of some dependency lines further down: twin dependencies
// share the tool's bookkeeping, and each must still be shown with the
// merges it makes itself.
std::string withTwins(std::mt19937 &random, const std::string &problem) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::size_t split = problem.find("\n\n") + 2;
    std::vector<std::string> lines;
    for (std::size_t at = split; at < problem.size();) {
        const std::size_t end = problem.find('\n', at);
        lines.push_back(problem.substr(at, end - at + 1));
        at = end + 1;
    }
    for (int n = pick(1, 3); n > 0 && !lines.empty(); --n) {
        const int from = pick(0, static_cast<int>(lines.size()) - 1);
        lines.insert(lines.begin() + pick(from + 1, static_cast<int>(lines.size())), lines[from]);
    }
    std::string text = problem.substr(0, split);
    for (const std::string &line : lines)
        text += line;
    return text;
}

TEST(Account, MatchesTheChaseByHandOnLargerProblemsAndTwins) {
    std::mt19937 random(5151);
    // Over 64 rows the rows holding "a" take more than one word of bits;
    // many rows with few attributes make sweeps that take up only the rows
    // relabelled since.
    const Shape shapes[] = {{"ABCDEFGH", 80, 4, 12, 2},
                            {"ABCDE", 5, 4, 6, 2},
                            {"ABCDEFGHIJ", 30, 3, 12, 2},
                            {"ABCDEF", 20, 2, 10, 1}};
    std::size_t steps = 0, laterPasses = 0, byTwins = 0;
    for (int i = 0; i < 1600; ++i) {
        const Shape &shape = shapes[i % 4];
        std::string problem = randomProblem(random, shape);
        if (i % 4 != 0)
            problem = withTwins(random, problem);
        const json doc = explainAsJson(problem);
        steps += checkAccount(problem, doc);
        const json &dependencies = doc.at("dependencies");
        for (const json &step : doc.at("steps")) {
            laterPasses += step.at("pass") > 1;
            const int d = step.at("dependency");
            for (int earlier = 0; earlier < d; ++earlier)
                if (dependencies[earlier].at("left") == dependencies[d].at("left") &&
                    dependencies[earlier].at("right") == dependencies[d].at("right")) {
                    ++byTwins;
                    break;
                }
        }
    }
    EXPECT_GT(steps, 20000u);
    EXPECT_GT(laterPasses, 1000u);
    EXPECT_GT(byTwins, 100u);
}

// Small problems on which the tool's bookkeeping (which rows a sweep takes
// up, which symbol a merge keeps, in what order it merges) could lead to
// other steps than the chase by hand's, with that chase's merges written
// out.
struct StepCase {
    const char *what;
    std::string problem;
    std::vector<TextbookMerge> merges; // pass, dependency, column, kept, dropped
    int passes;
    std::string lastStep; // how the text output ends the last step
};

const StepCase stepCases[] = {
    {"three rows one group",
     "A\nA\nA\n\n->B\n",
     {{1, 0, 1, 1, 2}, {1, 0, 1, 1, 3}},
     2,
     "in column B, b3 becomes b1 (row 3)"},
    {"a merge that an earlier dependency sees next pass",
     "E\nE\n\nB->A\n->B\n",
     {{1, 1, 1, 1, 2}, {2, 0, 2, 1, 2}},
     3,
     "b1 (row 2)"},
    {"rows that agree through a",
     "B\nA\n\nA->E\n->A\n",
     {{1, 1, 1, 0, 1}, {2, 0, 2, 1, 2}},
     3,
     "in column E, b2 becomes\n        b1 (row 2)"},
};

void PrintTo(const StepCase &c, std::ostream *os) { *os << c.what; }

std::vector<std::tuple<int, int, int, int, int>> inOrder(const std::vector<TextbookMerge> &merges) {
    std::vector<std::tuple<int, int, int, int, int>> list;
    for (const TextbookMerge &m : merges)
        list.emplace_back(m.pass, m.dependency, m.column, m.kept, m.dropped);
    return list;
}

class StepsByHand : public testing::TestWithParam<StepCase> {};

TEST_P(StepsByHand, AreTheOnesShown) {
    const StepCase &c = GetParam();
    const json doc = explainAsJson(c.problem);
    const TextbookOutcome byHand = textbookChase(
        columnLists(doc.at("components"), "columns"), columnLists(doc.at("dependencies"), "left"),
        columnLists(doc.at("dependencies"), "right"), static_cast<int>(doc.at("columns").size()));
    EXPECT_EQ(inOrder(byHand.merges), inOrder(c.merges));
    EXPECT_EQ(mergePartition(stepsAsMerges(doc)), mergePartition(c.merges));
    EXPECT_EQ(doc.at("passes"), c.passes);
    checkAccount(c.problem, doc);
    processBytes(c.problem);
    const std::string text = explain::renderText(explain::explainLoadedProblem("problem.txt"));
    EXPECT_NE(text.find(c.lastStep + "\n\n  After pass"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Problems, StepsByHand, testing::ValuesIn(stepCases), caseName<StepCase>);

// The natural join of the projections, over every column, as tuples of
// symbols; computed here from the instance alone. A cell not yet joined
// holds -1.
std::set<std::vector<int>>
joinOfProjections(const Cells &instance, const std::vector<std::vector<int>> &parts, int columns) {
    std::set<std::vector<int>> joined = {std::vector<int>(columns, -1)};
    for (const std::vector<int> &part : parts) {
        std::set<std::vector<int>> next;
        for (const std::vector<int> &partial : joined)
            for (const std::vector<int> &row : instance) {
                std::vector<int> tuple = partial;
                bool fits = true;
                for (int c : part) {
                    fits = fits && (tuple[c] == -1 || tuple[c] == row[c]);
                    tuple[c] = row[c];
                }
                if (fits)
                    next.insert(tuple);
            }
        joined = std::move(next);
    }
    return joined;
}

TEST(Counterexample, HoldsUpWhenCheckedFromScratch) {
    std::mt19937 random(4711);
    int covering = 0, uncovering = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string problem = randomProblem(random, {"ABCDE", 4, 3, 5, 2});
        const json doc = explainAsJson(problem);
        if (doc.at("verdict") == "lossless") {
            EXPECT_TRUE(doc.at("counterexample").is_null()) << problem;
            continue;
        }
        const json &ce = doc.at("counterexample");
        const auto components = columnLists(doc.at("components"), "columns");
        const int columns = static_cast<int>(doc.at("columns").size());
        std::set<int> held;
        for (const std::vector<int> &part : components)
            held.insert(part.begin(), part.end());
        std::vector<int> uncovered;
        for (int c = 0; c < columns; ++c)
            if (!held.count(c))
                uncovered.push_back(c);
        EXPECT_EQ(ce.at("uncovered").get<std::vector<int>>(), uncovered) << problem;
        if (!uncovered.empty() || components.empty()) {
            ++uncovering;
            continue;
        }
        ++covering;
        const Cells instance = ce.at("instance").get<Cells>();
        EXPECT_EQ(unsatisfiedDependency(instance, columnLists(doc.at("dependencies"), "left"),
                                        columnLists(doc.at("dependencies"), "right")),
                  "")
            << problem;
        const std::vector<int> allA(columns, 0);
        EXPECT_EQ(ce.at("tuple").get<std::vector<int>>(), allA) << problem;
        EXPECT_EQ(std::count(instance.begin(), instance.end(), allA), 0) << problem;
        EXPECT_EQ(joinOfProjections(instance, components, columns).count(allA), 1u) << problem;
    }
    EXPECT_GT(covering, 100);
    EXPECT_GT(uncovering, 10);
}

struct ExpectedHint {
    std::string kind;
    int line;
    std::vector<std::string> repaired = {}; // the line as probably meant; none when empty
};

struct HintCase {
    const char *what;
    std::string problem;
    std::vector<ExpectedHint> hints;
    const char *verdict;                   // as written
    const char *repairedVerdict = nullptr; // with the repairs made; null when none
};

// The slips below are each one slip away from the same lossless problem,
// A,B / B,C / B->C.
const HintCase hintCases[] = {
    {"clean file", "A,B\nB C\n\nB->C\n\nA,B->C\n", {}, "lossless"},
    {"spaces as separators in components", "A B\nB C\n\nB->C\n", {}, "lossless"},
    {"lower case throughout", "a,b\nb,c\n\nb->c\n", {}, "lossless"},
    {"saved on Windows", "A,B\r\nB,C\r\n\r\nB->C\r\n", {}, "lossless"},
    // Three letters in both cases: the file means them apart.
    {"both cases for many letters", "A,b,c\na,B,C\n\na->b\n", {}, "not lossless"},
    {"byte order mark",
     "\xEF\xBB\xBF"
     "A,B\nB,C\n\nB->C\n",
     {{"byte-order-mark", 1}},
     "lossless"},
    {"space in a dependency",
     "A,B,C\nA\n\nA ->B\n",
     {{"space-in-dependency", 4, {"A->B"}}},
     "not lossless",
     "lossless"},
    {"spaces around the arrow",
     "A,B\nB,C\n\nB -> C\n",
     {{"space-in-dependency", 4, {"B->C"}}},
     "not lossless",
     "lossless"},
    {"typed arrow",
     "A,B,C\nB\n\nA,C->C\nB\xE2\x86\x92"
     "C\n",
     {{"typed-arrow", 5, {"B->C"}}},
     "not lossless",
     "lossless"},
    {"typed arrow flips the verdict",
     "A,B\nB,C\n\nB\xE2\x86\x92"
     "C\n",
     {{"typed-arrow", 4, {"B->C"}}},
     "not lossless",
     "lossless"},
    {"other bytes beside a typed arrow",
     "A,B\nB,C\n\nB\xE2\x86\x92"
     "C\xE9\n",
     {{"typed-arrow", 4, {"B->C\\xE9"}}, {"not-ascii-in-dependency", 4}},
     "not lossless",
     "not lossless"},
    {"no arrow", "A,B\nB,C\n\nB\n", {{"no-arrow", 4}}, "not lossless"},
    {"wide arrow", "A,B,=,>\nB\n\nB=>A\n", {{"wrong-arrow", 4, {"B->A"}}}, "lossless", "lossless"},
    {"wide arrow flips the verdict",
     "A,B\nB,C\n\nB=>C\n",
     {{"wrong-arrow", 4, {"B->C"}}},
     "not lossless",
     "lossless"},
    {"wide arrow and spaces",
     "A,B\nB,C\n\nB => C\n",
     {{"space-in-dependency", 4, {"B->C"}}, {"wrong-arrow", 4, {"B->C"}}},
     "not lossless",
     "lossless"},
    {"single dash",
     "A,B\nB,C\n\nB-C\n",
     {{"single-dash", 4, {"B->C"}}},
     "not lossless",
     "lossless"},
    {"single dash before a comma list",
     "A,B\nB,C\n\nB-C,A\n",
     {{"single-dash", 4, {"B->C,A"}}},
     "lossless",
     "lossless"},
    {"single dash between spaces",
     "A,B\nB,C\n\nB - C\n",
     {{"space-in-dependency", 4, {"B->C"}}, {"single-dash", 4, {"B->C"}}},
     "not lossless",
     "lossless"},
    // With another "-" or a ">" it is not clear where the arrow was meant.
    {"single dash with another dash",
     "A,B\nB,C\n\nB-C-A\n",
     {{"single-dash", 4}, {"attribute-in-no-component", 4}},
     "not lossless"},
    {"missing empty line",
     "A,B\nB,C\nB->C\n",
     {{"arrow-in-component", 3, {"", "B->C"}}},
     "not lossless",
     "lossless"},
    {"missing empty line before two dependencies",
     "A,B\nB,C\nB->C\nC->A\n",
     {{"arrow-in-component", 3, {"", "B->C"}}},
     "not lossless",
     "lossless"},
    {"spaces for the empty line",
     "A,B\nB,C\n  \nB->C\n",
     {{"blank-separator", 3, {""}}},
     "not lossless",
     "lossless"},
    {"a tab for the empty line",
     "A,B\nB,C\n\t\nB->C\n",
     {{"blank-separator", 3, {""}}},
     "not lossless",
     "lossless"},
    {"tab after a component",
     "A,B\nB,C\t\n\nB->C\n",
     {{"separator-in-component", 2, {"B,C"}}},
     "not lossless",
     "lossless"},
    {"tab between attributes",
     "A,B\nB\tC\n\nB->C\n",
     {{"separator-in-component", 2, {"B,C"}}},
     "not lossless",
     "lossless"},
    {"no-break space between attributes",
     "A,B\nB\xC2\xA0"
     "C\n\nB->C\n",
     {{"separator-in-component", 2, {"B,C"}}},
     "not lossless",
     "lossless"},
    {"semicolon between attributes",
     "A,B\nB;C\n\nB->C\n",
     {{"separator-in-component", 2, {"B,C"}}},
     "not lossless",
     "lossless"},
    {"tab beside a comma",
     "A,B\nB,\tC\n\nB->C\n",
     {{"separator-in-component", 2, {"B,C"}}},
     "not lossless",
     "lossless"},
    {"stray CR in a component",
     "A,B\nB,C\r\r\n\nB->C\n",
     {{"stray-carriage-return", 2, {"B,C"}}},
     "not lossless",
     "lossless"},
    // A CR only ends a line right before an LF.
    {"lone CR",
     "A,B\nB,C\n\nB->C\r",
     {{"stray-carriage-return", 4, {"B->C"}}},
     "not lossless",
     "lossless"},
    {"lines ended by CR alone",
     "A,B\rB,C\r\rB->C\r",
     {{"carriage-return-line-ends", 1, {"A,B", "B,C", "", "B->C"}}},
     "lossless",
     "lossless"},
    {"lines ended by CR alone, lossy as meant",
     "A,B\rB,C\r\rA->C\r",
     {{"carriage-return-line-ends", 1, {"A,B", "B,C", "", "A->C"}}},
     "lossless",
     "not lossless"},
    {"letter in two cases", "A,B\nb,C\n\nB->C\n", {{"letter-case", 2}}, "not lossless"},
    {"letter in two cases in a dependency",
     "A,B\nB,C\n\nb->C\n",
     {{"letter-case", 4}},
     "not lossless"},
    {"attribute in no component",
     "A,B\nB,C\n\nB->C\nC->D\n",
     {{"attribute-in-no-component", 5}},
     "not lossless"},
};

void PrintTo(const HintCase &c, std::ostream *os) { *os << c.what; }

// The problem with the lines the hints repair replaced as the JSON says.
std::string repairedProblem(const std::string &problem, const json &doc) {
    std::map<int, std::string> repairs;
    for (const json &hint : doc.at("hints")) {
        if (hint.at("repaired").is_null())
            continue;
        std::string lines;
        for (std::size_t k = 0; k < hint.at("repaired").size(); ++k)
            lines += (k ? "\n" : "") + hint.at("repaired")[k].get<std::string>();
        repairs[hint.at("line")] = lines;
    }
    std::string out;
    int n = 1;
    for (std::size_t at = 0; at < problem.size(); ++n) {
        std::size_t end = problem.find('\n', at);
        end = end == std::string::npos ? problem.size() : end + 1;
        out += repairs.count(n) ? repairs[n] + "\n" : problem.substr(at, end - at);
        at = end;
    }
    return out;
}

class Hints : public testing::TestWithParam<HintCase> {};

TEST_P(Hints, NameTheLineAndWhatWasProbablyMeant) {
    const HintCase &c = GetParam();
    const json doc = explainAsJson(c.problem);
    std::vector<std::tuple<std::string, int, std::vector<std::string>>> found, expected;
    std::set<int> repairedLines;
    for (const json &hint : doc.at("hints")) {
        const json &repaired = hint.at("repaired");
        found.emplace_back(hint.at("kind"), hint.at("line"),
                           repaired.is_null() ? std::vector<std::string>()
                                              : repaired.get<std::vector<std::string>>());
        if (!repaired.is_null())
            repairedLines.insert(hint.at("line").get<int>());
        for (char ch : hint.at("text").get<std::string>())
            EXPECT_TRUE(ch >= ' ' && ch <= '~') << "not printable ASCII: " << hint.at("text");
    }
    for (const ExpectedHint &hint : c.hints)
        expected.emplace_back(hint.kind, hint.line, hint.repaired);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(doc.at("verdict"), c.verdict);
    EXPECT_EQ(doc.at("repaired_verdict"),
              c.repairedVerdict ? json(c.repairedVerdict) : json(nullptr));
    EXPECT_EQ(doc.at("repaired_lines").get<std::set<int>>(), repairedLines);
    // Deciding the repaired problem left the store to the problem as written.
    checkAccount(c.problem, doc);
    if (!c.repairedVerdict)
        return;
    // The problem as probably meant has that verdict and nothing left to repair.
    const std::string meant = repairedProblem(c.problem, doc);
    const json again = explainAsJson(meant);
    EXPECT_EQ(again.at("verdict"), c.repairedVerdict) << meant;
    EXPECT_TRUE(again.at("repaired_verdict").is_null()) << meant;
}

INSTANTIATE_TEST_SUITE_P(Problems, Hints, testing::ValuesIn(hintCases), caseName<HintCase>);

std::string explainAsText(const std::string &problem) {
    processBytes(problem);
    return explain::renderText(explain::explainLoadedProblem("problem.txt"));
}

// Sentences of the text explanation that once said less than the truth or
// something else than the rest of the page.
struct TextCase {
    const char *what;
    std::string problem;
    std::vector<std::string> said; // each appears in the text (lines joined)
};

const TextCase textCases[] = {
    {"a set names each attribute once", "A,B\nB,C\n\nB,B->C,C\n", {"\"B,B->C,C\" is {B} -> {C}"}},
    {"the chase stops at the end of the pass",
     "A,B\nB,C\nC,D\n\nB->C\nC->D\n",
     {"Row 1 became all \"a\" in pass 1. The chase looks for such a row at the end of each "
      "pass, so it stopped when pass 1 was over."}},
    {"an attribute in no component, in the verdict and the counterexample alike",
     "A,B\nB,C\n\nB->D\n",
     {"the attribute D occurs in no component, so no row of the tableau can become all \"a\"",
      "Since the attribute D occurs in no component, the natural join"}},
    {"two attributes in no component",
     "A,B\n\nB->D,E\n",
     {"the attributes {D, E} occur in no component"}},
    {"an empty file has no tableau", "", {"There is no tableau: the file has no components."}},
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.what; }

class Text : public testing::TestWithParam<TextCase> {};

TEST_P(Text, Says) {
    std::string text = explainAsText(GetParam().problem);
    // Sentences are wrapped: compare with the line breaks and indents gone.
    text = std::regex_replace(text, std::regex("\n *"), " ");
    for (const std::string &sentence : GetParam().said)
        EXPECT_NE(text.find(sentence), std::string::npos) << sentence << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Problems, Text, testing::ValuesIn(textCases), caseName<TextCase>);

// A step names its two rows in ascending order, whichever the chase paired
// first.
TEST(Text, StepsNameRowsInAscendingOrder) {
    std::mt19937 random(7);
    const std::regex rows("rows ([0-9]+) and ([0-9]+) ");
    int steps = 0;
    for (int i = 0; i < 300; ++i) {
        const std::string text = explainAsText(randomProblem(random));
        for (std::sregex_iterator m(text.begin(), text.end(), rows), end; m != end; ++m, ++steps)
            EXPECT_LT(std::stoi((*m)[1]), std::stoi((*m)[2])) << m->str() << "\n" << text;
    }
    EXPECT_GT(steps, 100);
}

// A student with a slip learns next to the verdict that it is for the file as
// written, and what the file probably meant gives.
TEST(Verdict, SaysWhenThereAreHints) {
    processBytes("A,B\nB,C\n\nB-C\n");
    const explain::Explanation slip = explain::explainLoadedProblem("slip.txt");
    const std::string text = explain::renderText(slip);
    EXPECT_NE(text.find("\nVerdict: not lossless (for the file as written; see the hint)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\nRead as probably meant (line 4 repaired), the decomposition is "
                        "lossless.\n"),
              std::string::npos)
        << text;
    const std::string html = explain::renderHtml(slip);
    const std::size_t box = html.find("<p id=\"verdict\"");
    ASSERT_NE(box, std::string::npos);
    const std::string inBox = html.substr(box, html.find("</p>", box) - box);
    EXPECT_NE(inBox.find("for the file as written; see the hint"), std::string::npos) << inBox;
    EXPECT_NE(inBox.find("Read as probably meant (line 4 repaired), the decomposition is "
                         "lossless."),
              std::string::npos)
        << inBox;

    processBytes("A,B\nB,C\n\nB->C\n");
    const explain::Explanation clean = explain::explainLoadedProblem("clean.txt");
    EXPECT_NE(explain::renderText(clean).find("\nVerdict: lossless\n"), std::string::npos);
    EXPECT_NE(explain::renderHtml(clean).find("\">Verdict: lossless</p>"), std::string::npos);
}

TEST(Html, KeepsTheProblemsBytesText) {
    // Attributes <, &, ", ' and > (read from a dependency's right side).
    processBytes("<,&\n\",'\n\n<->\",>\n");
    const std::string page = explain::renderHtml(explain::explainLoadedProblem("<&\">.txt"));
    // Markup only from the page itself; every other "<" and "&" is escaped.
    const std::regex markup("<(!DOCTYPE html|/?(html|head|meta|title|style|body|h[123]|p|table|tr|"
                            "th|td|ul|ol|li|code|span)\\b)|&(lt|gt|amp|quot|#39);");
    std::string rest = std::regex_replace(page, markup, "");
    EXPECT_EQ(rest.find('<'), std::string::npos) << rest;
    EXPECT_EQ(rest.find('&'), std::string::npos) << rest;
    for (const char *header :
         {"<th>&lt;</th>", "<th>&amp;</th>", "<th>&quot;</th>", "<th>&#39;</th>", "<th>&gt;</th>"})
        EXPECT_NE(page.find(header), std::string::npos) << header;
    EXPECT_NE(page.find("<title>lossless-explain: &lt;&amp;&quot;&gt;.txt</title>"),
              std::string::npos);
}

} // namespace

namespace {

// Every step in each format, written as the chase makes it, is word for
// word the explanation built whole, on problems beyond textbook sizes,
// lossless and not, with steps in several passes.
TEST(Replayed, EachFormatIsTheWholeExplanation) {
    std::mt19937 random(15);
    const Shape shape{"ABCDEFGHIJKLMNOPQR", 30, 5, 25, 3};
    int beyond = 0, lossy = 0;
    for (int i = 0; i < 150; ++i) {
        const std::string problem = randomProblem(random, shape);
        processBytes(problem);
        const explain::Explanation whole =
            explain::explainLoadedProblem("problem.txt", explain::Detail::everything);
        const std::string expected = explain::renderText(whole);
        processBytes(problem);
        const explain::Explanation replayed =
            explain::explainLoadedProblem("problem.txt", explain::Detail::replayed);
        std::ostringstream streamed, streamedJson;
        explain::streamText(replayed, streamed);
        EXPECT_EQ(streamed.str(), expected) << problem;
        const std::string expectedJson = explain::renderJson(whole);
        explain::streamJson(replayed, streamedJson);
        EXPECT_EQ(streamedJson.str(), expectedJson) << problem;
        std::ostringstream streamedHtml;
        explain::streamHtml(replayed, streamedHtml);
        EXPECT_EQ(streamedHtml.str(), explain::renderHtml(whole)) << problem;
        beyond += replayed.replayed;
        lossy += !whole.lossless;
    }
    EXPECT_GE(beyond, 50);
    EXPECT_GE(lossy, 10);
}

} // namespace
