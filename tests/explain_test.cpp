// lossless-explain's account of a problem, read back from its JSON as a
// grader would: it agrees with the plain chase, its steps replay to its
// final tableau, its counterexamples hold up when checked from scratch, its
// hints name the right lines, and its HTML keeps the problem's bytes text.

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
#include <string>
#include <utility>
#include <vector>

namespace {

using nlohmann::json;

// The explanation quotes the lines of problemText, which processBytes keeps.
json explainAsJson(const std::string &problem) {
    processBytes(problem);
    return json::parse(explain::renderJson(explain::explainLoadedProblem("problem.txt")));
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

// Checks the JSON account of one problem against the plain chase, and
// replays its steps; returns the number of steps.
std::size_t checkAccount(const std::string &problem, const json &doc) {
    const auto components = columnLists(doc.at("components"), "columns");
    const auto left = columnLists(doc.at("dependencies"), "left");
    const auto right = columnLists(doc.at("dependencies"), "right");
    const int columns = static_cast<int>(doc.at("columns").size());
    const ReferenceOutcome plain = referenceChase(components, left, right, columns);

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
        EXPECT_EQ(std::minmax(kept, dropped), std::minmax(table.at(j).at(c), table.at(k).at(c)))
            << problem << step;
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

struct HintCase {
    const char *what;
    std::string problem;
    std::vector<std::pair<std::string, int>> hints; // kind, line
};

const HintCase hintCases[] = {
    {"clean file", "A,B\nB C\n\nB->C\n\nA,B->C\n", {}},
    {"byte order mark",
     "\xEF\xBB\xBF"
     "A,B\nB,C\n\nB->C\n",
     {{"byte-order-mark", 1}}},
    {"space in a dependency",
     "A,B,C\nA\n\nA ->B\n",
     {{"space-in-dependency", 4}, {"attribute-in-no-component", 4}}},
    {"typed arrow",
     "A,B,C\nB\n\nA,C->C\nB\xE2\x86\x92"
     "C\n",
     {{"not-ascii-in-dependency", 5},
      {"attribute-in-no-component", 5},
      {"attribute-in-no-component", 5},
      {"attribute-in-no-component", 5}}},
    {"no arrow", "A,B\nB,C\n\nB\n", {{"no-arrow", 4}}},
    {"wide arrow", "A,B,=,>\nB\n\nB=>A\n", {{"wrong-arrow", 4}}},
    {"missing empty line", "A,B\nB,C\nB->C\n", {{"arrow-in-component", 3}}},
    {"attribute in no component", "A,B\nB,C\n\nB->C\nC->D\n", {{"attribute-in-no-component", 5}}},
    // A CR only ends a line right before an LF.
    {"lone CR",
     "A,B\nB,C\n\nB->C\r",
     {{"not-ascii-in-dependency", 4}, {"attribute-in-no-component", 4}}},
};

void PrintTo(const HintCase &c, std::ostream *os) { *os << c.what; }

class Hints : public testing::TestWithParam<HintCase> {};

TEST_P(Hints, NameTheLine) {
    const HintCase &c = GetParam();
    std::vector<std::pair<std::string, int>> found;
    const json doc = explainAsJson(c.problem);
    for (const json &hint : doc.at("hints"))
        found.emplace_back(hint.at("kind"), hint.at("line"));
    EXPECT_EQ(found, c.hints);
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

TEST(Html, KeepsTheProblemsBytesText) {
    // Attributes <, &, ", ' and > (read from a dependency's right side).
    processBytes("<,&\n\",'\n\n<->\",>\n");
    const std::string page = explain::renderHtml(explain::explainLoadedProblem("<&\">.txt"));
    // Markup only from the page itself; every other "<" and "&" is escaped.
    const std::regex markup("<(!DOCTYPE html|/?(html|head|meta|title|style|body|h[123]|p|table|tr|"
                            "th|td|ul|ol|li|code)\\b)|&(lt|gt|amp|quot|#39);");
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
