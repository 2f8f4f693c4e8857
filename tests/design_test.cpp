// Dependency preservation, keys and normal forms, checked against a brute
// force that knows nothing of the fast searches: closures by repeating every
// dependency until nothing changes, projections by closing every subset of
// a component, keys by enumerating every subset. And a table of textbook
// exercises with their known answers.

#include "design.h"
#include "explanation.h"

#include "lossless_core.h"

#include "case_name.h"
#include "random_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using explain::Design;
using explain::Explanation;
using explain::NormalForm;
using Mask = unsigned; // a set of columns, bit c for column c: small problems only

Explanation explained(const std::string &problem) {
    processBytes(problem);
    return explain::explainLoadedProblem("problem.txt", explain::Detail::everything);
}

Mask maskOf(const std::vector<int> &columns) {
    Mask m = 0;
    for (int c : columns)
        m |= 1u << c;
    return m;
}

std::vector<int> listOf(Mask m) {
    std::vector<int> list;
    for (int c = 0; c < 32; ++c)
        if (m >> c & 1u)
            list.push_back(c);
    return list;
}

bool within(Mask a, Mask b) { return (a & ~b) == 0; }

struct Fd {
    Mask left, right;
};

Mask closure(const std::vector<Fd> &fds, Mask x) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const Fd &fd : fds)
            if (within(fd.left, x) && !within(fd.right, x)) {
                x |= fd.right;
                grew = true;
            }
    }
    return x;
}

// Every subset of r with its closure, cut down to r.
std::vector<Fd> projection(const std::vector<Fd> &fds, Mask r) {
    std::vector<Fd> out;
    for (Mask x = r;; x = (x - 1) & r) {
        out.push_back({x, closure(fds, x) & r});
        if (x == 0)
            return out;
    }
}

// Minimal subsets of among whose closure holds whole, sorted by size and
// then by columns in column order.
std::vector<std::vector<int>> keysBrute(const std::vector<Fd> &fds, Mask among, Mask whole) {
    std::vector<Mask> superkeys;
    for (Mask x = among;; x = (x - 1) & among) {
        if (within(whole, closure(fds, x)))
            superkeys.push_back(x);
        if (x == 0)
            break;
    }
    std::vector<std::vector<int>> keys;
    for (Mask k : superkeys)
        if (std::none_of(superkeys.begin(), superkeys.end(),
                         [k](Mask s) { return s != k && within(s, k); }))
            keys.push_back(listOf(k));
    std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return keys;
}

void checkAgainstBruteForce(const std::string &problem) {
    const Explanation e = explained(problem);
    const Design &d = e.design;
    const int columns = static_cast<int>(e.columns.size());
    ASSERT_LE(columns, 16) << problem;
    const Mask all = columns == 0 ? 0 : (1u << columns) - 1;
    std::vector<Fd> fds;
    for (const explain::Dependency &dep : e.dependencies)
        fds.push_back({maskOf(dep.left), maskOf(dep.right)});

    // Preservation: the union of the projections implies each dependency.
    std::vector<Fd> held;
    Mask covered = 0;
    for (const explain::Component &c : e.components) {
        covered |= maskOf(c.columns);
        for (const Fd &fd : projection(fds, maskOf(c.columns)))
            held.push_back(fd);
    }
    std::vector<int> lost;
    for (std::size_t i = 0; i < fds.size(); ++i)
        if (e.dependencies[i].line != 0 && !within(fds[i].right, closure(held, fds[i].left)))
            lost.push_back(static_cast<int>(i));
    std::vector<int> reported;
    for (const explain::PreservationCheck &check : d.preservation.lost) {
        reported.push_back(check.dependency);
        const Mask reached = closure(held, fds[check.dependency].left);
        EXPECT_EQ(maskOf(check.reached), reached) << problem;
        EXPECT_EQ(maskOf(check.missing), fds[check.dependency].right & ~reached) << problem;
        // The trace adds up to what was reached, each step within what its
        // component (or the closure of nothing, in any component) holds.
        Mask z = fds[check.dependency].left;
        for (const explain::PreservationStep &step : check.steps) {
            const Mask from = step.component < 0 ? closure(fds, 0) & covered
                                                 : maskOf(e.components.at(step.component).columns);
            EXPECT_TRUE(within(maskOf(step.added), from & ~z)) << problem;
            z |= maskOf(step.added);
        }
        EXPECT_EQ(z, reached) << problem;
    }
    EXPECT_EQ(reported, lost) << problem;
    EXPECT_TRUE(d.preservation.undecided.empty()) << problem;

    ASSERT_TRUE(d.keysComputed) << problem;
    EXPECT_EQ(d.keys, keysBrute(fds, all, all)) << problem;

    ASSERT_EQ(d.components.size(), e.components.size()) << problem;
    for (const explain::ComponentDesign &form : d.components) {
        const Mask r = maskOf(e.components[form.component].columns);
        const std::vector<Fd> onR = projection(fds, r);
        const std::vector<std::vector<int>> keys = keysBrute(onR, r, r);
        EXPECT_EQ(form.keys, keys) << problem;
        Mask prime = 0;
        for (const auto &k : keys)
            prime |= maskOf(k);
        bool bcnf = true, third = true;
        for (const Fd &fd : onR) {
            const Mask beyond = fd.right & ~fd.left;
            if (beyond == 0 || within(r, fd.right))
                continue;
            bcnf = false;
            third = third && within(beyond, prime);
        }
        const NormalForm expected = bcnf    ? NormalForm::bcnf
                                    : third ? NormalForm::third
                                            : NormalForm::neither;
        EXPECT_EQ(form.form, expected) << problem << " component " << form.component;
        // A violation shown is one: it holds, and its left side is no
        // superkey; for 3NF its attribute is in no key.
        for (const explain::Violation *v : {&form.bcnf, &form.third}) {
            if (v->right < 0)
                continue;
            const Mask left = maskOf(v->left);
            EXPECT_TRUE(within(left, r)) << problem;
            EXPECT_TRUE(closure(fds, left) >> v->right & 1u) << problem;
            EXPECT_FALSE(left >> v->right & 1u) << problem;
            EXPECT_FALSE(within(r, closure(fds, left))) << problem;
        }
        if (form.third.right >= 0) {
            EXPECT_FALSE(prime >> form.third.right & 1u) << problem;
        }
        EXPECT_EQ(form.bcnf.right >= 0, !bcnf) << problem;
        EXPECT_EQ(form.third.right >= 0, !third) << problem;
    }
}

TEST(Design, AgreesWithBruteForceOnRandomProblems) {
    std::mt19937 random(1818);
    const Shape shapes[] = {
        {"ABCDE", 5, 4, 6, 2}, {"ABCDEFG", 4, 5, 8, 3}, {"ABCDEFGHI", 3, 6, 9, 3}};
    int lost = 0, notBcnf = 0, notThird = 0, manyKeys = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string problem = randomProblem(random, shapes[i % 3]);
        checkAgainstBruteForce(problem);
        const Design d = explained(problem).design;
        lost += !d.preservation.lost.empty();
        manyKeys += d.keys.size() > 1;
        for (const explain::ComponentDesign &form : d.components) {
            notBcnf += form.form != NormalForm::bcnf;
            notThird += form.form == NormalForm::neither;
        }
    }
    // The random problems reach every answer.
    EXPECT_GT(lost, 300);
    EXPECT_GT(notBcnf, 300);
    EXPECT_GT(notThird, 100);
    EXPECT_GT(manyKeys, 300);
}

// Exercises as a course sets them, with their known answers.
struct Exercise {
    const char *what;
    std::string problem;
    std::vector<int> lostLines;     // lines of the dependencies not preserved
    std::vector<std::string> keys;  // of the schema, as attribute letters
    std::vector<std::string> forms; // per component: "BCNF", "3NF" or "neither"
};

const Exercise exercises[] = {
    {"a chain split link by link",
     "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\n",
     {},
     {"A"},
     {"BCNF", "BCNF", "BCNF"}},
    {"a lost dependency across components",
     "A,C\nB,C\n\nA,B->C\nC->B\n",
     {4},
     {"AC", "AB"},
     {"BCNF", "BCNF"}},
    {"third normal form, not Boyce-Codd", "A,B,C\n\nA,B->C\nC->B\n", {}, {"AB", "AC"}, {"3NF"}},
    {"a partial dependency", "A,B,C\n\nA->B\n", {}, {"AC"}, {"neither"}},
    {"an empty left side", "A\nB\n\n->A\n", {}, {"B"}, {"BCNF", "BCNF"}},
    {"an attribute in no component", "A,B\n\nA->C\n", {3}, {"AB"}, {"BCNF"}},
    {"preserved only through two components",
     "A,B\nB,C\nA,C\n\nA->B\nB->C\nC->A\n",
     {},
     {"A", "B", "C"},
     {"BCNF", "BCNF", "BCNF"}},
    {"a transitive dependency", "A,B,C\nC,D\n\nA->B\nB->C\n", {}, {"AD"}, {"neither", "BCNF"}},
};

void PrintTo(const Exercise &x, std::ostream *os) { *os << x.what; }

class Exercises : public testing::TestWithParam<Exercise> {};

TEST_P(Exercises, HaveTheirKnownAnswers) {
    const Exercise &x = GetParam();
    const Explanation e = explained(x.problem);
    std::vector<int> lostLines;
    for (const explain::PreservationCheck &check : e.design.preservation.lost)
        lostLines.push_back(e.dependencies[check.dependency].line);
    EXPECT_EQ(lostLines, x.lostLines);
    std::vector<std::string> keys;
    for (const std::vector<int> &key : e.design.keys) {
        std::string letters;
        for (int c : key)
            letters += e.columns[c];
        keys.push_back(letters);
    }
    EXPECT_EQ(keys, x.keys);
    std::vector<std::string> forms;
    for (const explain::ComponentDesign &form : e.design.components)
        forms.push_back(form.form == NormalForm::bcnf    ? "BCNF"
                        : form.form == NormalForm::third ? "3NF"
                                                         : "neither");
    EXPECT_EQ(forms, x.forms);
    checkAgainstBruteForce(x.problem);
}

INSTANTIATE_TEST_SUITE_P(Textbook, Exercises, testing::ValuesIn(exercises), caseName<Exercise>);

// Past its limits an answer says that it was not computed, and a large
// problem is still answered quickly where it can be.
TEST(Design, SaysWhatItDidNotCompute) {
    // A component of 17 attributes: its normal form is not computed.
    std::string wide = "ABCDEFGHIJKLMNOPQ\n\nA->B\n";
    const Explanation e = explained(wide);
    ASSERT_EQ(e.design.components.size(), 1u);
    EXPECT_EQ(e.design.components[0].form, NormalForm::notComputed);
    EXPECT_EQ(e.design.components[0].attributes, 17u);
    EXPECT_TRUE(e.design.components[0].keys.empty());
    // 16 attributes are within the limit.
    const Explanation at = explained("ABCDEFGHIJKLMNOP\n\nA->B\n");
    EXPECT_EQ(at.design.components[0].form, NormalForm::neither);

    // 2^10 keys: A or B, C or D, ... for ten pairs; more than the limit.
    std::string pairs = "ABCDEFGHIJKLMNOPQRST\n\n";
    for (char c = 'A'; c < 'U'; c += 2)
        pairs += std::string(1, c) + "->" + std::string(1, c + 1) + "\n" + std::string(1, c + 1) +
                 "->" + std::string(1, c) + "\n";
    const Explanation many = explained(pairs);
    EXPECT_FALSE(many.design.keysComputed);
    EXPECT_TRUE(many.design.tooManyKeys);
    EXPECT_TRUE(many.design.keys.empty());

    // Past 10,000 components nothing is computed; at 10,000 all of it is.
    std::string rows;
    for (int i = 0; i < 10000; ++i)
        rows += "A\n";
    EXPECT_TRUE(explained(rows + "\nA->B\n").design.computed);
    const Explanation past = explained(rows + "A\n\nA->B\n");
    EXPECT_FALSE(past.design.computed);
    EXPECT_TRUE(past.design.components.empty());
}

} // namespace
