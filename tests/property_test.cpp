// The chase against what must hold for every problem, over a few thousand
// random small ones:
// - a "not lossless" verdict is certified by the final tableau: read as a
//   relation whose values are the symbols, it satisfies every dependency and
//   has no all-"a" row;
// - a "lossless" verdict names the lowest all-"a" row;
// - where two components together hold every attribute, the verdict is the
//   closure test's: the common attributes determine one of the components;
// - a chase that never equates two "b" cells finds no more lossless
//   decompositions than the tool does;
// - the tool ends in the same state as the chase read plainly (every
//   ordered pair, every pass): the same row, the same "a"/"b" tableau.

#include "chase_expectations.h"
#include "chase_ways.h"
#include "lossless_core.h"
#include "problem_shapes.h"
#include "random_problem.h"
#include "reference_chase.h"
#include "tableau_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The problems of the tests below, counted, so that each is chased with
// another fast path off alone (see someWays).
std::size_t seriesAt = 0;

// Chases the problem a few ways and expects each to end as the chase by
// groups does (see expectEndsAsTheChaseByGroups); returns its row, or -1.
int endsAsTheChaseByGroups(const std::string &problem) {
    return expectEndsAsTheChaseByGroups(problem, someWays(seriesAt++)).row;
}

// As endsAsTheChaseByGroups, where the problem is small enough for the
// plain chase too: the chase by groups must end as the plain chase does,
// in as many passes. Returns the reference's outcome.
ReferenceOutcome endsAsThePlainChase(const std::string &problem) {
    loadProblem(problem);
    const ReferenceOutcome plain =
        referenceChase(dek, fuggbal.copies(), fuggjobb.copies(), static_cast<int>(tfrom.size()));
    const ReferenceOutcome grouped = expectEndsAsTheChaseByGroups(problem, someWays(seriesAt++));
    EXPECT_EQ(grouped.row, plain.row) << problem;
    EXPECT_EQ(grouped.letters, plain.letters) << problem;
    EXPECT_EQ(grouped.passes, plain.passes) << problem;
    return plain;
}

void expectCertifiedLossy(const std::string &problem) {
    for (const std::string &row : tableLetters())
        EXPECT_NE(row, std::string(mezon, 'a')) << problem;
    EXPECT_EQ(unsatisfiedDependency(tableSymbols(), fuggbal.copies(), fuggjobb.copies()), "")
        << problem;
    EXPECT_EQ(aCountMismatch(tableLetters(), rowa), "") << problem;
}

std::set<int> closure(std::set<int> columns) {
    for (bool grew = true; grew;) {
        grew = false;
        for (int d = 0; d < fuggn; ++d) {
            bool applies = true;
            for (int c : fuggbal[d])
                applies = applies && columns.count(c);
            for (int c : fuggjobb[d])
                if (applies && columns.insert(c).second)
                    grew = true;
        }
    }
    return columns;
}

bool includes(const std::set<int> &all, const std::vector<int> &part) {
    for (int c : part)
        if (!all.count(c))
            return false;
    return true;
}

// Whether the closure test applies: two components that hold every column.
bool binaryCovering() {
    if (dekn != 2)
        return false;
    std::set<int> held(dek[0].begin(), dek[0].end());
    held.insert(dek[1].begin(), dek[1].end());
    return static_cast<int>(held.size()) == mezon;
}

bool closureSaysLossless() {
    std::set<int> common;
    for (int c : dek[0])
        if (std::set<int>(dek[1].begin(), dek[1].end()).count(c))
            common.insert(c);
    const std::set<int> reached = closure(common);
    return includes(reached, dek[0]) || includes(reached, dek[1]);
}

// The chase with "a" and "b" only, where two "b" cells never agree.
bool twoValuedChaseSaysLossless() {
    const int columns = static_cast<int>(tfrom.size());
    std::vector<std::vector<bool>> a(dekn, std::vector<bool>(columns, false));
    for (int r = 0; r < dekn; ++r)
        for (int c : dek[r])
            a[r][c] = true;
    for (bool changed = true; changed;) {
        changed = false;
        for (int d = 0; d < fuggn; ++d)
            for (int j = 0; j < dekn; ++j)
                for (int k = 0; k < dekn; ++k) {
                    bool agree = j != k;
                    for (int c : fuggbal[d])
                        agree = agree && a[j][c] && a[k][c];
                    for (int c : fuggjobb[d])
                        if (agree && a[j][c] != a[k][c]) {
                            a[j][c] = a[k][c] = true;
                            changed = true;
                        }
                }
    }
    for (int r = 0; r < dekn; ++r)
        if (std::find(a[r].begin(), a[r].end(), false) == a[r].end())
            return true;
    return false;
}

TEST(ChaseProperties, HoldForRandomProblems) {
    std::mt19937 random(20261215);
    int lossy = 0, lossless = 0, binary = 0;
    for (int i = 0; i < 4000; ++i) {
        const std::string problem = randomProblem(random);
        loadProblem(problem);
        const bool twoValued = twoValuedChaseSaysLossless();
        const int result = runChase();
        if (result == -1) {
            ++lossy;
            expectCertifiedLossy(problem);
            EXPECT_FALSE(twoValued) << problem;
        } else {
            ++lossless;
            const std::vector<std::string> rows = tableLetters();
            ASSERT_LT(result, dekn) << problem;
            EXPECT_EQ(rows[result], std::string(mezon, 'a')) << problem;
            for (int r = 0; r < result; ++r)
                EXPECT_NE(rows[r], std::string(mezon, 'a')) << problem;
        }
        if (binaryCovering()) {
            ++binary;
            EXPECT_EQ(result != -1, closureSaysLossless()) << problem;
        }
    }
    // The generator must reach every kind of case, or the checks above prove
    // little.
    EXPECT_GT(lossy, 400);
    EXPECT_GT(lossless, 400);
    EXPECT_GT(binary, 400);
}

bool sidesShareAColumn() {
    for (int d = 0; d < fuggn; ++d)
        for (int c : fuggbal[d])
            if (std::find(fuggjobb[d].begin(), fuggjobb[d].end(), c) != fuggjobb[d].end())
                return true;
    return false;
}

// Small versions of shapes that once made the chase slow, with a few random
// dependencies after them: twin dependencies, empty left sides, empty
// lines, a long left side, one wide component among many narrow ones.
std::string hostileProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto lines = [](int count, const std::string &even, const std::string &odd) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += i % 2 ? odd : even;
        return text;
    };
    const int rows = pick(1, 130), more = pick(1, 30);
    std::string text;
    switch (pick(0, 4)) {
    case 0:
        text = lines(rows, "A,B\n", "A,C\n") + "\n" + lines(more, "A->B\n", "A->B\n");
        break;
    case 1:
        text = lines(rows, "A\n", "B\n") + "\n" + lines(more, "->C\n", "->C\n");
        break;
    case 2:
        text = lines(rows, "A,B\n", "A,B\n") + "\n" + lines(more, "\n", "\n") + "B->C\n";
        break;
    case 3:
        text = lines(rows, "A,B\n", "A,C\n") + "\n" + lines(more, "A", "A") + "->D\n";
        break;
    default:
        text = lines(rows, "A\n", "A\n") + "ABCDEFGH\n\nA->B\nB->C\n";
        break;
    }
    const std::string dependencies = randomProblem(random, {"ABCDEFGH", 1, 1, 4, 2});
    return text + dependencies.substr(dependencies.find("\n\n") + 2);
}

TEST(ChaseProperties, EndsAsThePlainChaseDoes) {
    std::mt19937 random(1215);
    // Many rows with few attributes each make sweeps that revisit only the
    // rows whose left side changed; over 64 rows, the rows holding "a" take
    // more than one word of bits.
    const Shape shapes[] = {{"ABCDE", 5, 4, 6, 2},
                            {"ABCDEFG", 9, 5, 10, 3},
                            {"AB", 6, 2, 4, 2},
                            {"ABCDEFGHIJ", 40, 3, 12, 2},
                            {"ABCDEFGH", 150, 4, 12, 2}};
    int shared = 0, lossless = 0, chased = 0;
    for (int i = 0; i < 4800; ++i) {
        const std::string problem =
            i % 6 == 5 ? hostileProblem(random) : randomProblem(random, shapes[i % 6]);
        const ReferenceOutcome expected = endsAsThePlainChase(problem);
        shared += sidesShareAColumn();
        lossless += expected.row != -1;
        // A final table other than the one the components give shows that
        // the chase did some work.
        loadProblem(problem);
        buildTable();
        chased += tableLetters() != expected.letters;
    }
    EXPECT_GT(shared, 300);
    EXPECT_GT(lossless, 300);
    EXPECT_GT(chased, 300);
}

// 2 to 70 components of 1 to 3 of the attributes A to G, then the empty line.
std::string smallComponents(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string alphabet = "ABCDEFG";
    auto attribute = [&] { return alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)]; };
    std::string text;
    for (int r = pick(2, 70); r > 0; --r) {
        for (int n = pick(1, 3); n > 0; --n)
            text += std::string{attribute(), ','};
        text.back() = '\n';
    }
    return text + '\n';
}

// Chases count problems that make gives, each against the plain chase, and
// a lossy result also against every dependency. Returns how many were lossy
// and how many lossless.
std::pair<int, int> expectEndsAsThePlainChase(std::string (*make)(std::mt19937 &), unsigned seed,
                                              int count) {
    std::mt19937 random(seed);
    int lossy = 0, lossless = 0;
    for (int i = 0; i < count; ++i) {
        const std::string problem = make(random);
        const ReferenceOutcome expected = endsAsThePlainChase(problem);
        if (expected.row == -1)
            expectCertifiedLossy(problem); // as the last way left it
        if (expected.row == -1)
            ++lossy;
        else
            ++lossless;
    }
    return {lossy, lossless};
}

// Runs of dependencies with one left side and different right sides, the
// runs on a few left sides and mixed with dependencies that merge their
// columns: what a rule found for its waiting rows is used by the next with
// the same left side only while nothing on that side changed, and leaves
// each rule's groups as its own sweep would.
std::string sameLeftRunsProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string alphabet = "ABCDEFG";
    auto attribute = [&] { return alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)]; };
    std::string text = smallComponents(random);
    std::vector<std::string> lefts;
    for (int n = pick(1, 3); n > 0; --n) {
        std::string left;
        for (int k = pick(0, 2); k > 0; --k)
            left += std::string(left.empty() ? "" : ",") + attribute();
        lefts.push_back(left);
    }
    for (int n = pick(2, 8); n > 0; --n) {
        if (pick(0, 2) == 0) {
            text += std::string{attribute(), '-', '>', attribute(), '\n'};
            continue;
        }
        const std::string &left = lefts[pick(0, static_cast<int>(lefts.size()) - 1)];
        for (int k = pick(2, 4); k > 0; --k)
            text += left + "->" + attribute() + '\n';
    }
    return text;
}

TEST(ChaseProperties, RulesWithOneLeftSideEndAsThePlainChaseDoes) {
    EXPECT_GT(expectEndsAsThePlainChase(sameLeftRunsProblem, 1216, 3000).first, 300);
}

// Dependencies with one left-side attribute X, and others whose left side
// holds X and whose right side is within theirs, in every order, mixed with
// dependencies that merge X or the attributes beside it: a rule has nothing
// to do while one of the first kind has had its sweep and nothing merged X
// since, and takes up what it left unread when that no longer holds.
std::string coveredRulesProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string alphabet = "ABCDEFG";
    auto attribute = [&] { return alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)]; };
    std::string text = smallComponents(random);
    std::vector<std::string> lines;
    for (int n = pick(1, 3); n > 0; --n) {
        const char x = attribute(), y = attribute(), w = attribute();
        lines.push_back(std::string{x, '-', '>', y, ',', w});
        for (int k = pick(1, 5); k > 0; --k) {
            std::string left{x};
            for (int more = pick(0, 2); more > 0; --more)
                left.insert(pick(0, 1) ? left.size() : 0, std::string{attribute(), ','});
            if (left.back() == ',')
                left.pop_back();
            lines.push_back(left + "->" + (pick(0, 1) ? y : w));
        }
    }
    for (int n = pick(0, 4); n > 0; --n)
        lines.push_back(std::string{attribute(), '-', '>', attribute()});
    std::shuffle(lines.begin(), lines.end(), random);
    for (const std::string &line : lines)
        for (int k = pick(0, 3) == 0 ? 2 : 1; k > 0; --k)
            text += line + '\n';
    return text;
}

TEST(ChaseProperties, RulesCoveredByOthersEndAsThePlainChaseDoes) {
    const auto [lossy, lossless] = expectEndsAsThePlainChase(coveredRulesProblem, 2212, 3000);
    EXPECT_GT(lossy, 300);
    EXPECT_GT(lossless, 300);
}

// Rules with left sides of three or four columns out of five, so that two
// of them share at least half their columns, among dependencies that turn
// those columns "a" a few rows at a time over several passes: a left side
// takes the rows another one knew to hold "a" throughout, and must still
// look at the columns it has and the other lacks.
std::string overlappingWideProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string pool = "ABCDE", feed = "FGH", right = "PQRS";
    std::string text;
    for (int r = pick(4, 40); r > 0; --r) {
        std::string row;
        for (char c : pool)
            if (pick(0, 2) != 0)
                row += std::string{c, ','};
        for (int n = pick(0, 2); n > 0; --n)
            row += std::string{feed[static_cast<std::size_t>(pick(0, 2))], ','};
        if (row.empty() || pick(0, 3) == 0)
            row += std::string{right[static_cast<std::size_t>(pick(0, 3))], ','};
        row.back() = '\n';
        text += row;
    }
    text += '\n';
    std::vector<std::string> lines;
    for (int n = pick(3, 6); n > 0; --n) {
        std::string left = pool;
        std::shuffle(left.begin(), left.end(), random);
        left.resize(static_cast<std::size_t>(pick(3, 4)));
        std::string line;
        for (char c : left)
            line += std::string{c, ','};
        line.back() = '-';
        lines.push_back(line + '>' + right[static_cast<std::size_t>(pick(0, 3))]);
    }
    // Each of these turns a column of the pool "a" in the rows that agree
    // with a row holding it on a column that feeds it.
    for (int n = pick(3, 8); n > 0; --n)
        lines.push_back(std::string{feed[static_cast<std::size_t>(pick(0, 2))], '-', '>',
                                    pool[static_cast<std::size_t>(pick(0, 4))]});
    // And these the columns that feed, so that some rows end with "a"
    // throughout.
    for (int n = pick(0, 4); n > 0; --n)
        lines.push_back(std::string{pool[static_cast<std::size_t>(pick(0, 4))], '-', '>',
                                    feed[static_cast<std::size_t>(pick(0, 2))]});
    std::shuffle(lines.begin(), lines.end(), random);
    for (const std::string &line : lines)
        text += line + '\n';
    return text;
}

TEST(ChaseProperties, WideLeftSidesSharingColumnsEndAsThePlainChaseDoes) {
    const auto [lossy, lossless] = expectEndsAsThePlainChase(overlappingWideProblem, 1612, 3000);
    EXPECT_GT(lossy, 1000);
    EXPECT_GT(lossless, 50);
}

// A family of rules on a two-column left side, with their lines twice or
// three times at places of their own, among dependencies that merge either
// left-side column, merge their right sides into one symbol (some from an
// empty left side), or turn them "a": a pass visits a rule only at its next
// line after a merge in a left-side column, and a rule settled meanwhile
// stays settled, whichever of its columns merges after.
std::string revisitedRulesProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string alphabet = "ABCDE", right = "PQRS";
    auto attribute = [&] { return alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)]; };
    auto anywhere = [&] { return pick(0, 2) ? attribute() : right[pick(0, 3)]; };
    std::string text;
    for (int r = pick(2, 30); r > 0; --r) {
        std::string row;
        for (int n = pick(1, 4); n > 0; --n)
            row += std::string{attribute(), ','};
        if (pick(0, 2) == 0)
            row += std::string{right[pick(0, 3)], ','};
        row.back() = '\n';
        text += row;
    }
    text += '\n';
    const char x = attribute(), y = attribute();
    std::vector<std::string> lines;
    std::string family = right;
    std::shuffle(family.begin(), family.end(), random);
    for (int n = pick(3, 4); n > 0; --n)
        lines.push_back(std::string{x, ',', y, '-', '>', family[static_cast<std::size_t>(n - 1)]});
    for (int n = pick(2, 8); n > 0; --n) {
        const int kind = pick(0, 3);
        if (kind == 0)
            lines.push_back(std::string{attribute(), '-', '>', pick(0, 1) ? x : y});
        else if (kind == 1)
            lines.push_back(std::string{'-', '>', right[pick(0, 3)]});
        else
            lines.push_back(std::string{anywhere(), '-', '>', anywhere()});
    }
    std::vector<std::string> placed;
    for (const std::string &line : lines)
        for (int k = pick(1, 3); k > 0; --k)
            placed.insert(placed.begin() + pick(0, static_cast<int>(placed.size())), line);
    for (const std::string &line : placed)
        text += line + '\n';
    return text;
}

TEST(ChaseProperties, RulesRevisitedAfterMergesEndAsThePlainChaseDoes) {
    const auto [lossy, lossless] = expectEndsAsThePlainChase(revisitedRulesProblem, 1612, 4000);
    EXPECT_GT(lossy, 300);
    EXPECT_GT(lossless, 100);
}

// Several left sides whose rules, one line each or two columns to a line,
// reach the same four to six attributes, or all but one, mixed with
// dependencies that merge the left-side attributes, listed backward as
// often as not, and a rule's line now and then once more further on: rows
// known to agree on every right-side column of one left side pass over the
// rules of another with nearly the same columns, and only while each row
// that changed was seen by every one of them.
std::string sharedRightSidesProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::string alphabet = "ABCDEFGHIJ";
    std::shuffle(alphabet.begin(), alphabet.end(), random);
    // Z is mostly in no component: the rows it joins share one "b" there.
    const std::string right = alphabet.substr(0, pick(4, 6));
    const char z = alphabet.back();
    const std::string others = alphabet.substr(right.size(), 9 - right.size());
    auto other = [&] { return others[pick(0, static_cast<int>(others.size()) - 1)]; };
    auto attribute = [&] { return alphabet[pick(0, 8)]; };
    std::string text;
    for (int r = pick(2, 40); r > 0; --r) {
        for (int n = pick(1, 4); n > 0; --n)
            text += std::string{pick(0, 5) == 0 ? attribute() : other(), ','};
        text.back() = '\n';
    }
    if (pick(0, 2) == 0)
        text += std::string{z, ',', other(), ',', other(), '\n'};
    text += '\n';
    std::vector<std::string> lines;
    const std::string pool = others.substr(0, 3);
    for (int n = pick(2, 5); n > 0; --n) {
        std::string left{pick(0, 3) == 0 ? pool[pick(0, 2)] : z};
        if (pick(0, 1) == 0)
            left += std::string{',', pool[pick(0, 2)]};
        std::string columns = right;
        std::shuffle(columns.begin(), columns.end(), random);
        if (pick(0, 1) == 0)
            columns.pop_back(); // nearly the same columns as the others
        for (std::size_t k = 0; k < columns.size(); ++k) {
            std::string line = left + "->" + columns[k];
            if (k + 1 < columns.size() && pick(0, 3) == 0)
                line += std::string{',', columns[++k]};
            lines.push_back(line + (pick(0, 4) == 0 ? "\n" + line : ""));
        }
    }
    for (int n = pick(1, 2); n > 0; --n)
        lines.push_back(std::string{other(), '-', '>', z});
    // A rule that covers some of those with Z on the left, while it holds.
    if (pick(0, 1) == 0) {
        std::string line{z, '-', '>', right[0]};
        for (std::size_t k = 1; k < right.size(); ++k)
            if (pick(0, 2) != 0)
                line += std::string{',', right[k]};
        lines.push_back(line);
    }
    for (int n = pick(2, 6); n > 0; --n)
        lines.push_back(std::string{other(), '-', '>', pick(0, 4) == 0 ? attribute() : other()});
    const std::string again = lines[0];
    if (pick(0, 1))
        std::sort(lines.begin(), lines.end(), std::greater<>());
    else if (pick(0, 2) == 0)
        std::shuffle(lines.begin(), lines.end(), random);
    // A rule's line once more, further on: it looks again within the pass.
    if (pick(0, 1) == 0)
        lines.insert(lines.begin() + pick(1, static_cast<int>(lines.size())), again);
    for (const std::string &line : lines)
        text += line + '\n';
    return text;
}

// One left side Z,X whose rules reach P to T, Z in no component; a rule of
// Z alone to some of them, which covers some of the Z,X rules while it
// holds; lines that merge Z, X and the attributes that lead to them; all in
// any order, and now and then a Z,X line once more: the rules of one left
// side share what they found, their tables and what is known to agree only
// while each of them takes up every row it has not seen.
std::string oneLeftSideProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string leading = "CDEFGH", right = "PQRST";
    auto lead = [&] { return leading[pick(0, 5)]; };
    std::string text;
    for (int r = pick(3, 30); r > 0; --r) {
        std::string row;
        for (int n = pick(1, 3); n > 0; --n)
            row += std::string{lead(), ','};
        if (pick(0, 3) == 0)
            row += "X,";
        if (pick(0, 5) == 0)
            row += std::string{right[pick(0, 4)], ','};
        row.back() = '\n';
        text += row;
    }
    text += '\n';
    std::vector<std::string> family;
    for (char c : right)
        family.push_back(std::string("Z,X->") + c);
    std::shuffle(family.begin(), family.end(), random);
    std::vector<std::string> lines = family;
    std::string cover = "Z->P";
    for (char c : right.substr(1))
        if (pick(0, 1))
            cover += std::string{',', c};
    lines.push_back(cover);
    std::vector<std::string> merging;
    for (int n = pick(1, 3); n > 0; --n)
        merging.push_back(std::string{lead(), '-', '>', 'Z'});
    for (int n = pick(1, 3); n > 0; --n)
        merging.push_back(std::string{lead(), '-', '>', 'X'});
    for (int n = pick(2, 6); n > 0; --n)
        merging.push_back(std::string{lead(), '-', '>', lead()});
    for (const std::string &line : merging)
        lines.insert(lines.begin() + pick(0, static_cast<int>(lines.size())), line);
    if (pick(0, 1))
        lines.insert(lines.begin() + pick(0, static_cast<int>(lines.size())), family[pick(0, 4)]);
    for (const std::string &line : lines)
        text += line + '\n';
    return text;
}

TEST(ChaseProperties, RulesOfOneLeftSideAndItsCoverEndAsThePlainChaseDoes) {
    EXPECT_GT(expectEndsAsThePlainChase(oneLeftSideProblem, 5, 4000).first, 2000);
}

TEST(ChaseProperties, RulesOfOneRightSideEndAsThePlainChaseDoes) {
    const auto [lossy, lossless] = expectEndsAsThePlainChase(sharedRightSidesProblem, 3433, 4000);
    EXPECT_GT(lossy, 300);
    EXPECT_GT(lossless, 30);
}

// The chase by groups, which the tests below trust on large tableaux, ends
// as the plain chase does.
TEST(ChaseProperties, ChaseByGroupsEndsAsThePlainChaseDoes) {
    std::mt19937 random(4096);
    const Shape shapes[] = {{"ABCDE", 5, 4, 6, 2}, {"ABCDEFGHIJ", 40, 3, 12, 2}};
    int lossless = 0;
    for (int i = 0; i < 2000; ++i) {
        loadProblem(i % 3 == 2 ? hostileProblem(random) : randomProblem(random, shapes[i % 3]));
        const int columns = static_cast<int>(tfrom.size());
        const ReferenceOutcome plain =
            referenceChase(dek, fuggbal.copies(), fuggjobb.copies(), columns);
        const ReferenceOutcome grouped =
            referenceChaseByGroups(dek, fuggbal.copies(), fuggjobb.copies(), columns);
        EXPECT_EQ(grouped.row, plain.row) << problemText;
        EXPECT_EQ(grouped.letters, plain.letters) << problemText;
        EXPECT_EQ(grouped.passes, plain.passes) << problemText;
        lossless += plain.row != -1;
    }
    EXPECT_GT(lossless, 200);
}

// A problem of exactly `rows` components, most of one or two attributes
// (so that many rows hold "b" in a column and share it once merged), a few
// wider ones, some late in the list; then dependencies with one to four
// attributes on the left (so that wide left sides keep their rows with "a"
// throughout as bits) and one on the right, a few of them listed so that
// one pass feeds the next.
std::string largeProblem(std::mt19937 &random, int rows, const std::string &alphabet) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto attribute = [&] { return alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)]; };
    std::string text;
    for (int r = 0; r < rows; ++r) {
        const int width = pick(0, 99) < 97 ? pick(1, 2) : pick(3, 6);
        for (int n = 0; n < width; ++n)
            text += std::string(n ? "," : "") + attribute();
        text += '\n';
    }
    text += '\n';
    for (int n = pick(2, 6); n > 0; --n) // backward links: one pass each
        text += std::string(1, alphabet[n]) + "->" + alphabet[n + 1] + '\n';
    for (int n = pick(2, 10); n > 0; --n) {
        text += attribute();
        for (int more = pick(0, 2) == 0 ? pick(1, 3) : 0; more > 0; --more)
            text += std::string(",") + attribute();
        text += std::string("->") + attribute() + '\n';
    }
    return text;
}

// A few hundred rows, and dependencies whose right sides reach columns that
// no left side holds: there a merge of two "b" symbols leads the rows of
// one to the other instead of relabelling them, chains of such symbols
// grow as groups merge, and a row with "a" there turns a whole chain "a".
std::string linkedColumnsProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string leftSide = "ABCDEF", rightOnly = "WXY";
    auto from = [&](const std::string &set) {
        return set[pick(0, static_cast<int>(set.size()) - 1)];
    };
    std::string text;
    for (int r = pick(60, 400); r > 0; --r) {
        text += from(leftSide);
        if (pick(0, 1))
            text += std::string(",") + from(leftSide);
        if (pick(0, 29) == 0)
            text += std::string(",") + from(rightOnly);
        text += '\n';
    }
    text += '\n';
    for (int n = pick(3, 10); n > 0; --n) {
        std::string left;
        for (int k = pick(0, 9) == 0 ? 0 : pick(1, 2); k > 0; --k)
            left += std::string(left.empty() ? "" : ",") + from(leftSide);
        std::string right(1, from(rightOnly));
        if (pick(0, 1))
            right += std::string(",") + from(rightOnly);
        if (pick(0, 2) == 0)
            right += std::string(",") + from(leftSide);
        text += left + "->" + right + '\n';
    }
    return text;
}

// The column of attribute x.
int columnOf(char x) {
    return static_cast<int>(std::find(tfrom.begin(), tfrom.end(), x) - tfrom.begin());
}

TEST(ChaseProperties, ColumnsOnNoLeftSideEndAsTheChaseByGroupsDoes) {
    std::mt19937 random(3003);
    int lossy = 0;
    for (int i = 0; i < 600; ++i)
        lossy += endsAsTheChaseByGroups(linkedColumnsProblem(random)) == -1;
    EXPECT_GT(lossy, 60);
}

// Two groups of rows each come to share a "b" in W, which no left side
// holds; D joins the two symbols, and C then turns the group of B "a"
// there: the rows of A must turn with it.
TEST(ChaseProperties, ALinkedSymbolTurnsAWhole) {
    std::string problem;
    for (int r = 0; r < 6; ++r)
        problem += "A\nB\n";
    problem += "A,D\nB,D\nB,C\nC,W\n\nA->W\nB->W\nD->W\nC->W\n";
    endsAsTheChaseByGroups(problem);
    const std::vector<std::string> letters = tableLetters();
    const int w = columnOf('W');
    EXPECT_TRUE(std::all_of(letters.begin(), letters.end(),
                            [w](const std::string &row) { return row[w] == 'a'; }));
}

// Every row without "a" in W comes to hold one symbol there at once (the
// rows of A, by A->W), which C->W then finds again, and later meets the row
// that holds "a" in W, once it holds "a" in A: every row of the column
// turns "a". The same with an empty left side, where W stays one "b"
// throughout, whatever merges there after.
TEST(ChaseProperties, AColumnOfOneSymbolTurnsAWhole) {
    std::string problem;
    for (int r = 0; r < 40; ++r)
        problem += r % 2 ? "A\n" : "A,C\n";
    const std::string later = problem + "A,B\nB,W\n\nA->W\nC->W\nB->A\n";
    const std::string empty = problem + "B\n\n->W\nC->B\nC->W\n";
    for (const std::string &text : {later, empty}) {
        endsAsTheChaseByGroups(text);
        std::vector<int> rows(static_cast<std::size_t>(dekn));
        std::iota(rows.begin(), rows.end(), 0);
        const int w = columnOf('W');
        const int symbol = symbolAt(0, w);
        EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [&](int r) {
            return symbolAt(r, w) == symbol;
        })) << text;
        EXPECT_EQ(rowsSharing(0, w).size(), symbol == cellA ? 1u : rows.size()) << text;
    }
}

// Rows of a few classes of twins: each row holds one of `classes`
// components drawn from `named`, the attributes the dependencies use, and
// now and then Y or Z, which none does. The chase leaves all but the first
// two rows of a class out until its end, when the tableau is small or
// those two rows of each are a quarter of its rows at most. Each row may
// also hold each attribute of `written`, which right sides hold now and
// then and no left side does: rows of one class differ there, and the
// chase of the other columns can still leave them out.
std::string twinRowsProblem(std::mt19937 &random, int rows, int classes, const std::string &named,
                            const std::string &written = "") {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto attributes = [&](int lo, int hi) {
        std::string s;
        for (int n = pick(lo, hi); n > 0; --n)
            s += std::string{named[static_cast<std::size_t>(pick(0, named.size() - 1))], ','};
        return s;
    };
    std::vector<std::string> components;
    for (int k = 0; k < classes; ++k)
        components.push_back(attributes(1, static_cast<int>(named.size()) - 1));
    std::string text;
    for (int r = 0; r < rows; ++r) {
        std::string row = components[static_cast<std::size_t>(pick(0, classes - 1))];
        if (pick(0, 2) == 0)
            row += "Y,";
        if (pick(0, 2) == 0)
            row += "Z,";
        for (char w : written)
            if (pick(0, 1) == 0)
                row += std::string{w, ','};
        row.back() = '\n';
        text += row;
    }
    text += '\n';
    for (int n = pick(1, 8); n > 0; --n) {
        std::string left = attributes(0, 2), right = attributes(1, 2);
        if (!written.empty() && pick(0, 1) == 0)
            right =
                std::string{written[static_cast<std::size_t>(pick(0, written.size() - 1))], ','} +
                (pick(0, 1) == 0 ? right : "");
        if (!left.empty())
            left.pop_back();
        right.pop_back();
        text += left + "->" + right + '\n';
    }
    return text;
}

// The same cells agree at the end as in the chase by groups, whether a
// complete row stops it early (where the rows left out would have merged
// later among themselves) or it runs to its end. Over 4,096 rows, with
// enough rows left out for the chase of twins and with too few.
TEST(ChaseProperties, TwinRowsEndAsTheChaseByGroupsDoes) {
    std::mt19937 random(2027);
    int lossless = 0, lossy = 0;
    for (int i = 0; i < 1500; ++i) {
        const int rows = 3 + i % 12;
        const int found = endsAsTheChaseByGroups(
            twinRowsProblem(random, rows, 1 + i % 4, i % 2 ? "ABCDEF" : "ABC"));
        (found == -1 ? lossy : lossless) += 1;
    }
    EXPECT_GT(lossless, 80);
    EXPECT_GT(lossy, 600);
    for (const int classes : {300, 3000})
        endsAsTheChaseByGroups(twinRowsProblem(random, 5000, classes, "ABCDEFGHIJKL"));
}

// Rows of one class that differ in columns no left side holds: the chase
// leaves them out all the same, and chases those columns for every row at
// each line that writes one. Whether a row is complete, and when the
// passes stop, are those of the chase of all rows, in small tableaux and
// over 4,096 rows; and a line that writes such a column between two of one
// left side sees the rows as the first of the two left them.
TEST(ChaseProperties, RowsThatDifferInColumnsNoneReadsEndAsTheChaseByGroupsDoes) {
    std::mt19937 random(1717);
    int lossless = 0, lossy = 0;
    for (int i = 0; i < 1500; ++i) {
        const int found = endsAsTheChaseByGroups(twinRowsProblem(
            random, 3 + i % 14, 1 + i % 4, i % 2 ? "ABCDEF" : "ABC", i % 3 ? "PQ" : "PQRS"));
        (found == -1 ? lossy : lossless) += 1;
    }
    EXPECT_GT(lossless, 50);
    EXPECT_GT(lossy, 600);
    for (const int classes : {40, 3000})
        endsAsTheChaseByGroups(twinRowsProblem(random, 5000, classes, "ABCDEFGHIJKL", "PQRSTU"));
    // A -> E and A -> C make one rule, chased at the first of the two
    // lines; C -> P between them must not see C's merge, or row 1 would be
    // complete a pass early, before E -> F gives F to rows 5 and 7. Rows 1
    // to 4 differ only in F, which no left side holds. The same where the
    // line that writes P repeats the line before it in all else.
    const std::string rows = "C,P\nA,Z,E,G\nA,Z,E,F,G\nA,Z,E,F,G\nA,Z,E,F,G\nA,C\nE,F,G\nG\n\n";
    for (const char *lines :
         {"E->F\nA->E\nC->P\nA->C\nG->E\n", "E->F\nA->E\nC->C\nC->C,P\nA->C\nG->E\n"})
        EXPECT_EQ(endsAsTheChaseByGroups(rows + lines), 1);
}

// A chain of 40 links listed backward, ten rows a link, those of the first
// also holding V; then `told` rows that hold every link's attributes and
// each a few of ten more, P to Y, told apart by these alone; A40 -> P..Y, V.
// The told rows hold "a" in every column read from the start, but take V
// only when the first link's rows reach A40, 40 passes on, and row 0 with
// them is complete: looking for a complete row among them each pass costs
// more than chasing by classes is allowed, and the chase of all rows by
// their full keys, or of every row, takes over from the start.
std::string lateCompleteProblem(std::mt19937 &random, int told) {
    const std::vector<char> bytes = shapes::usableBytes();
    const std::string written = "PQRSTUWXYZ";
    std::string text, all;
    for (int c = 0; c <= 40; ++c)
        all += std::string{bytes[static_cast<std::size_t>(c)], ','};
    for (int r = 0; r < 400; ++r)
        text += std::string{bytes[static_cast<std::size_t>(r % 40)], ',',
                            bytes[static_cast<std::size_t>(r % 40 + 1)]} +
                (r % 40 == 0 ? ",V\n" : "\n");
    for (int r = 0; r < told; ++r) {
        std::string row = all;
        for (char w : written)
            if (std::uniform_int_distribution<int>(0, 2)(random) == 0)
                row += std::string{w, ','};
        row.back() = '\n';
        text += row;
    }
    text += '\n';
    for (int j = 39; j >= 0; --j)
        text += shapes::dependency({j}, {j + 1}, bytes);
    return text + bytes[40] + "->" + "P,Q,R,S,T,U,W,X,Y,Z,V\n";
}

TEST(ChaseProperties, RowsToldApartByColumnsNoneReadsEndAsTheChaseByGroupsDoesWhenGivenUp) {
    std::mt19937 random(40);
    for (const int told : {2000, 5000})
        EXPECT_EQ(endsAsTheChaseByGroups(lateCompleteProblem(random, told)), 0);
}

// Rows are told apart by their columns, not by the marks that sort them:
// with every mark alike, rows of classes that differ in named columns, in
// how many they hold, or only in holding every other column or not, still
// end as the chase by groups leaves them.
TEST(ChaseProperties, TwinRowsWithAlikeMarksAreToldApartByTheirColumns) {
    struct AlikeMarks {
        std::uint64_t (*mix)(std::uint64_t) = twinMix;
        AlikeMarks() {
            twinMix = [](std::uint64_t) { return std::uint64_t{7}; };
        }
        ~AlikeMarks() { twinMix = mix; }
    } alike;
    std::mt19937 random(4049);
    for (int i = 0; i < 600; ++i)
        endsAsTheChaseByGroups(
            twinRowsProblem(random, 3 + i % 12, 1 + i % 4, i % 2 ? "ABCDEF" : "ABC"));
    endsAsTheChaseByGroups(twinRowsProblem(random, 5000, 40, "ABCDEFGHIJKL"));
}

// A small problem of twin rows, the i-th of a series: up to 14 rows of up
// to four classes, and now and then columns that no left side holds.
std::string smallTwinProblem(std::mt19937 &random, int i) {
    return twinRowsProblem(random, 3 + i % 12, 1 + i % 4, i % 2 ? "ABCDEF" : "ABC",
                           i % 3 ? "" : "PQ");
}

// Chases the problem with twins left out and with every row chased; after
// each chase, then(twinsLeftOut) takes further steps on the tableau. Both
// must end with cells that agree alike and with the same a-counts.
template <class Then> void expectStepsAfterAChaseAlike(const std::string &problem, Then then) {
    std::vector<std::vector<int>> agreement[2];
    std::vector<int> counts[2];
    for (const bool twinsLeftOut : {true, false}) {
        FastPaths paths;
        paths.leaveTwinsOut = twinsLeftOut;
        const ChaseSettings settings(paths);
        loadProblem(problem);
        runChase();
        then(twinsLeftOut);
        agreement[twinsLeftOut] = agreementOf(tableSymbols());
        counts[twinsLeftOut] = rowa;
    }
    EXPECT_EQ(agreement[true], agreement[false]) << problem;
    EXPECT_EQ(counts[true], counts[false]) << problem;
}

// A chase on a tableau that is not as built goes on from where it stands,
// twins or not: here a second chase after one stopped by a complete row,
// which takes the passes on from there, with the rows left out given the
// symbols of their classes first.
TEST(ChaseProperties, ASecondChaseGoesOnFromTheFirst) {
    std::mt19937 random(1231);
    int wentOn = 0;
    for (int i = 0; i < 1500; ++i) {
        const std::string problem = smallTwinProblem(random, i);
        std::vector<std::string> letters[2];
        expectStepsAfterAChaseAlike(problem, [&](bool twinsLeftOut) {
            const std::vector<std::string> first = tableLetters();
            doMainLoop();
            letters[twinsLeftOut] = tableLetters();
            wentOn += twinsLeftOut && letters[twinsLeftOut] != first;
        });
        EXPECT_EQ(letters[true], letters[false]) << problem;
    }
    EXPECT_GT(wentOn, 5);
}

// The chase of the rows kept passes X,Y,Z->U,V,W over, as U, V and W are
// written and not read and chased apart (sixty-four kinds of row, by K, L,
// N and U, V, W, so that it takes that path: see leaveRowsOut), and none of
// its rules watches X, Y or Z; the rows then turn "a" there unwatched. The
// second chase's rules watch them. Past 4,096 rows, the rows of the second
// block come to hold "a" throughout X,Y,Z only by those turns: unless the
// new rules count them as turned, they are left out of the group with "a"
// throughout and never take its "a" in U, V and W.
TEST(ChaseProperties, ASecondChaseWatchesWhatTheFirstDidNot) {
    std::string problem = "P,X,Y,Z,U,V,W\nP,X,Y,Z,U,V,W,K,L,N\n";
    for (int r = 2; r < 4200; ++r) {
        std::string row = "P";
        for (int i = 0; i < 6; ++i)
            if (r >> i & 1)
                row += std::string{',', "KLNUVW"[i]};
        problem += row + '\n';
    }
    problem += "\nX,Y,Z->U,V,W\nP->X,Y,Z\nK,L,N->\n";
    std::vector<std::string> letters[2];
    expectStepsAfterAChaseAlike(problem, [&](bool twinsLeftOut) {
        EXPECT_EQ(chaseStats().writtenOnly, twinsLeftOut);
        doMainLoop();
        letters[twinsLeftOut] = tableLetters();
    });
    EXPECT_TRUE(letters[true] == letters[false]);
}

// So does each step taken after a chase: every dependency applied to every
// pair of rows changes what it changes with every row chased, and the two
// tableaux end alike.
TEST(ChaseProperties, StepsAfterAChaseSeeTheTableauItLeft) {
    std::mt19937 random(80516);
    int changes = 0;
    for (int i = 0; i < 600; ++i) {
        const std::string problem = smallTwinProblem(random, i);
        std::vector<int> changed[2];
        expectStepsAfterAChaseAlike(problem, [&changed](bool twinsLeftOut) {
            for (int d = 0; d < fuggn; ++d)
                for (int j = 0; j < dekn; ++j)
                    for (int k = 0; k < dekn; ++k)
                        if (j != k)
                            changed[twinsLeftOut].push_back(updateRows(d, j, k));
        });
        EXPECT_EQ(changed[true], changed[false]) << problem;
        changes += static_cast<int>(std::count(changed[true].begin(), changed[true].end(), 1));
    }
    EXPECT_GT(changes, 5);
}

// Tableaux where a column's bits fill exactly one word or one word of gap
// bits (64 and 4,096 rows), one row either side of those, twice those, and
// 64 rows by 64 columns: the fast chase ends as the chase by groups does.
TEST(ChaseProperties, EndsAsTheChaseByGroupsDoesOnLargeTableaux) {
    std::mt19937 random(8192);
    const std::string narrow = "ABCDEFGHIJKL";
    std::string wide;
    for (int c = 0; c < 64; ++c)
        wide += static_cast<char>(c < 26 ? 'A' + c : c < 52 ? 'a' + c - 26 : '0' + c - 52);
    const int sizes[] = {63, 64, 65, 127, 4095, 4096, 4097, 8191, 8192, 8193, 12289};
    int lossless = 0, chased = 0;
    for (int round = 0; round < 3; ++round) {
        for (int rows : sizes) {
            for (const std::string &alphabet : {narrow, wide}) {
                if (rows > 127 && alphabet.size() > narrow.size())
                    continue; // the wide ones stay around 64 x 64 cells
                const std::string problem = largeProblem(random, rows, alphabet);
                SCOPED_TRACE("rows " + std::to_string(rows) + " round " + std::to_string(round));
                const ReferenceOutcome expected =
                    expectEndsAsTheChaseByGroups(problem, someWays(seriesAt++));
                ASSERT_EQ(dekn, rows);
                lossless += expected.row != -1;
                loadProblem(problem);
                buildTable();
                chased += tableLetters() != expected.letters;
            }
        }
    }
    EXPECT_GT(chased, 30);
    EXPECT_GT(lossless, 3);
}

// The shapes of problem that once cost the chase far more than their size
// (benchmarks/run times them large), chased small: each takes a path that
// random problems seldom reach (logs dropped, wide left sides, rules by the
// thousand on one column or two, rules that are never fresh, rows turned "a" by
// the word, one symbol in a whole column), and must end as the chase by
// groups does. The shapes made of a chain of 200 links or more and little
// else are left to the benchmarks: the chase by groups takes seconds there.
TEST(ChaseProperties, EndsAsTheChaseByGroupsDoesOnCostlyShapes) {
    const std::vector<char> bytes = shapes::usableBytes();
    const std::vector<char> narrow(bytes.begin(), bytes.begin() + 250);
    const std::vector<std::pair<std::string, std::string>> problems = {
        {"backward 400 x 400", shapes::backward(400, 400, narrow, 3)},
        {"backward 700 x 250", shapes::backward(700, 250, narrow, 4)},
        {"wide-rules", shapes::shaped("wide-rules", 20, bytes)},
        {"empty-left-wide", shapes::shaped("empty-left-wide", 700, bytes)},
        {"rebuilt-groups", shapes::sharing("rebuilt-groups", 100, bytes)},
        {"wide-groups", shapes::sharing("wide-groups", 100, bytes)},
        {"group-tables", shapes::groupTables(4, bytes)},
        {"distinct-rules", shapes::distinctRules(120, bytes)},
        {"one-column-rules", shapes::oneColumnRules(400, 1000, bytes)},
        {"two-column-rules", shapes::twoColumnRules(400, 1000, bytes)},
        {"told-apart", shapes::toldApart(400, 1000, bytes)},
        {"told-apart over 2,000 rows", shapes::toldApart(2000, 1000, bytes)},
        {"twin-classes of 2", shapes::twinClasses(5000, 2, bytes)},
        {"twin-classes of 4", shapes::twinClasses(4800, 4, bytes)},
        {"twin-classes of 8", shapes::twinClasses(5000, 8, bytes)},
        {"same-left", shapes::hostile("same-left", 700, 12, bytes)},
        {"twins", shapes::hostile("twins", 300, 300, bytes)},
        {"empty-left", shapes::hostile("empty-left", 300, 300, bytes)}};
    for (const auto &[name, problem] : problems) {
        SCOPED_TRACE(name);
        expectEndsAsTheChaseByGroups(problem, everyWay());
    }
}

// Left sides that hold Z and reach the same few columns, some of them with
// columns that an empty left side gives one symbol throughout (S, T, U),
// over a chain listed backward: rows come to share Z's symbol over several
// passes, often too many at a time for the log. What the rules of one left
// side made agree spares the others their sweeps only while it holds.
std::string sharedColumnProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string chain = "ABCDEF", constant = "STU", right = "WXYVQ";
    auto from = [&](const std::string &set) {
        return set[pick(0, static_cast<int>(set.size()) - 1)];
    };
    std::string text;
    for (int r = pick(10, 90); r > 0; --r) {
        const int at = pick(0, static_cast<int>(chain.size()) - 2);
        std::string row{chain[at]};
        if (pick(0, 2) != 0)
            row += std::string{',', chain[at + 1]};
        if (pick(0, 15) == 0)
            row += std::string{',', from(right)};
        if (pick(0, 30) == 0)
            row += ",Z";
        if (pick(0, 30) == 0)
            row += std::string{',', from(constant)};
        text += row + '\n';
    }
    if (pick(0, 2) == 0) // a row that the chase may complete
        text += "A,S,T,U,W,X,Y,V,Q\n";
    text += '\n';
    std::vector<std::string> lines;
    if (pick(0, 3) != 0)
        lines.push_back("->" + constant.substr(0, static_cast<std::size_t>(pick(1, 3))));
    for (int j = static_cast<int>(chain.size()) - 2; j >= 0; --j)
        if (pick(0, 4) != 0)
            lines.push_back(std::string{chain[j], '-', '>', chain[j + 1]});
    for (int n = pick(1, 2); n > 0; --n)
        lines.push_back(std::string{from(chain), '-', '>', 'Z'});
    std::vector<std::string> lefts = {"Z,S", "Z,T",   "Z,U", "Z",  "Z,A",
                                      "Z,C", "Z,S,T", "A,S", "Z,E"};
    std::shuffle(lefts.begin(), lefts.end(), random);
    lefts.resize(static_cast<std::size_t>(pick(2, static_cast<int>(lefts.size()))));
    for (const std::string &left : lefts) {
        std::string columns = right;
        std::shuffle(columns.begin(), columns.end(), random);
        columns.resize(static_cast<std::size_t>(pick(3, 5)));
        if (pick(0, 5) == 0) {
            std::string line = left + "->" + columns[0];
            for (std::size_t k = 1; k < columns.size(); ++k)
                line += std::string{',', columns[k]};
            lines.push_back(line);
        } else {
            for (char c : columns)
                lines.push_back(left + "->" + c);
        }
    }
    if (pick(0, 3) == 0)
        std::shuffle(lines.begin() + pick(0, static_cast<int>(lines.size()) / 2), lines.end(),
                     random);
    for (const std::string &line : lines)
        text += line + '\n';
    return text;
}

TEST(ChaseProperties, LeftSidesSharingAColumnEndAsThePlainChaseDoes) {
    const auto [lossy, lossless] = expectEndsAsThePlainChase(sharedColumnProblem, 1712, 800);
    EXPECT_GT(lossy, 600);
    EXPECT_GT(lossless, 25);
}

// Rows of a few letter patterns, many rows to a pattern, and rules with one
// left-side column, most of them: rows soon share "b" symbols in most
// columns, and what one column is known to imply, learned from the rules
// and followed from column to column, spares a rule its sweep only while no
// merge touched that column since. In half the problems, some rows hold
// one of two attributes that no dependency names: no row is ever complete,
// and the chase runs to its end.
std::string fewPatternsProblem(std::mt19937 &random) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string alphabet = std::string("ABCDEFGHIJ").substr(0, pick(4, 10));
    const bool idle = pick(0, 1) == 0;
    auto attribute = [&] { return alphabet[pick(0, static_cast<int>(alphabet.size()) - 1)]; };
    std::vector<std::string> patterns(static_cast<std::size_t>(pick(2, 6)));
    for (char c : alphabet) // every attribute in some pattern: a row may be completed
        patterns[static_cast<std::size_t>(pick(0, static_cast<int>(patterns.size()) - 1))] +=
            std::string{c, ','};
    for (std::string &pattern : patterns) {
        for (int more = pick(0, 2); more > 0; --more) // patterns overlap
            if (const char c = attribute(); pattern.find(c) == std::string::npos)
                pattern += std::string{c, ','};
        if (pattern.empty())
            pattern = std::string{attribute(), ','};
        pattern.pop_back();
    }
    std::string text;
    for (int r = pick(10, 120); r > 0; --r) {
        text += patterns[static_cast<std::size_t>(pick(0, static_cast<int>(patterns.size()) - 1))];
        if (idle && pick(0, 3) == 0)
            text += pick(0, 1) == 0 ? ",X" : ",Y";
        text += '\n';
    }
    text += '\n';
    for (int n = pick(5, 40); n > 0; --n) {
        std::string line{attribute()};
        if (pick(0, 7) == 0)
            line += std::string{',', attribute()};
        line += std::string{'-', '>', attribute()};
        if (pick(0, 5) == 0)
            line += std::string{',', attribute()};
        text += line + '\n';
    }
    return text;
}

TEST(ChaseProperties, RulesOfOneColumnOverFewPatternsEndAsThePlainChaseDoes) {
    const auto [lossy, lossless] = expectEndsAsThePlainChase(fewPatternsProblem, 1217, 1000);
    EXPECT_GT(lossy, 600);
    EXPECT_GT(lossless, 130);
}

// S and T hold one symbol throughout, so the rules of Z,S make rows that
// agree on Z agree on W, X, Y and V, and those of Z,T find them so without
// a sweep. The rows of C, then those of A, then those of D come to share
// Z's symbol, each in a pass of its own and too many for the log: that the
// rows agreeing on Z agreed on the right side before the rows of D came
// must not stand after. Only the first row holds "a" in W to V, so a row
// left out keeps "b" there.
TEST(ChaseProperties, RowsThatComeToAgreeLaterAreMadeToAgreeOnTheRightSide) {
    std::string problem = "B,C,W,X,Y,V\n";
    for (const char *kind : {"C\n", "A\n", "D\n"})
        for (int i = 0; i < 40; ++i)
            problem += kind;
    for (int i = 0; i < 10; ++i)
        problem += "E\n"; // never share Z's symbol: Z keeps more than one
    problem += "A,B\nD,A\n\n->S,T\nC->Z\nB->C\nA->B\nD->A\n";
    for (char side : {'S', 'T'})
        for (char w : {'W', 'X', 'Y', 'V'})
            problem += std::string{'Z', ',', side, '-', '>', w, '\n'};
    expectEndsAsTheChaseByGroups(problem, everyWay());
}

// What a watcher hears of the chase is a faithful account: replayed from
// the initial tableau, every merge joins two rows that agree on the
// dependency's left side at that moment, and the merges end in the final
// tableau.
struct Merge {
    int d, j, k, c, kept, dropped;
};
std::vector<Merge> heard;
int passesHeard = 0;

TEST(ChaseProperties, WatcherHearsEveryMerge) {
    std::mt19937 random(151226);
    const Shape shapes[] = {{"ABCDE", 5, 4, 6, 2}, {"ABCDEFGHIJ", 40, 3, 12, 2}};
    watchPass = [](int pass) { passesHeard = pass; };
    watchMerge = [](int d, int j, int k, int c, int kept, int dropped) {
        heard.push_back({d, j, k, c, kept, dropped});
    };
    int merges = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string problem = randomProblem(random, shapes[i % 2]);
        loadProblem(problem);
        buildTable();
        Tableau replay = tableSymbols();
        heard.clear();
        passesHeard = 0;
        doMainLoop();
        EXPECT_GE(passesHeard, 1) << problem;
        for (const Merge &m : heard) {
            ASSERT_TRUE(rowsAgreeOn(replay, fuggbal[m.d], m.j, m.k)) << problem;
            ASSERT_NE(std::find(fuggjobb[m.d].begin(), fuggjobb[m.d].end(), m.c),
                      fuggjobb[m.d].end())
                << problem;
            const int x = replay[m.j][m.c], y = replay[m.k][m.c];
            ASSERT_TRUE((x == m.kept && y == m.dropped) || (x == m.dropped && y == m.kept))
                << problem;
            for (std::vector<int> &row : replay)
                if (row[m.c] == m.dropped)
                    row[m.c] = m.kept;
        }
        EXPECT_EQ(replay, tableSymbols()) << problem;
        merges += static_cast<int>(heard.size());
    }
    watchPass = nullptr;
    watchMerge = nullptr;
    EXPECT_GT(merges, 1000);
}

} // namespace
