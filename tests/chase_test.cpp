// The chase: the row it finds complete, or -1, and the tableau it leaves.

#include "lossless_core.h"

#include "case_name.h"
#include "chase_expectations.h"
#include "chase_ways.h"
#include "reference_chase.h"
#include "tableau_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct ChaseCase {
    const char *what;
    std::string problem;
    int result;
    std::vector<std::string> table; // after the chase
};

const ChaseCase chaseCases[] = {
    // Two passes: row 0's D turns "a" only after row 1's did.
    {"worked example", "AB\nBC\nCD\n\nC->D\nB->C\n", 0, {"aaaa", "baaa", "bbaa"}},
    {"no components", "", -1, {}},
    {"no columns", ",\n\n", 0, {""}},
    {"one dependency joins two components", "A,B\nB,C\n\nB->C\n", 0, {"aaa", "baa"}},
    {"dependency that does not apply", "A,B\nB,C\n\nA->C\n", -1, {"aab", "baa"}},
    {"no dependencies", "A,B\nB,C\n\n", -1, {"aab", "baa"}},
    {"empty left side applies to every pair", "AB\nBC\nD\n\n->B\n", -1, {"aabb", "baab", "baba"}},
    {"attribute outside every component", "A,B\nB,C\n\nD->C\n", -1, {"aabb", "baab"}},
    {"complete row found after the first pass", "A\nA,B\n\n", 1, {"ab", "aa"}},
    {"repeated attribute counts once", "A,A\nA,B\n\n", 1, {"ab", "aa"}},
    {"dependency with both sides empty", "A\nB\n\n\n", -1, {"ab", "ba"}},
    {"left and right side share a column", "AB\nAC\n\nA->A,B\n", 1, {"aab", "aaa"}},
    // Rows 0 and 1 come to share one "b" in B through C->B; B->D then
    // applies to them, and row 2 ends complete. A chase that never takes
    // two "b" cells as equal stops with no complete row.
    {"two b symbols equated",
     "A,C\nC,D\nA,B,D\n\nC->B\nD,A->C\nB->D\n",
     2,
     {"aaab", "baab", "aaaa"}},
    // In the second pass rows 0 and 1 have just come to agree with row 2 on
    // P,Q; both must take row 2's "a" in Z, not merely share a "b" with each
    // other.
    {"rows that just came to agree join the others",
     "P,W,V\nP,W\nP,W,Q,Z\n\nP,Q->Z\nW->Q\n",
     0,
     {"aaaaa", "aabaa", "aabaa"}},
    // In column A the "b" symbols of rows 1 and 2 meet first (B->A), then
    // row 0's "a" (->A): the "a" must win, whichever symbol is kept.
    {"a wins over b symbols", "A\nB\nB\n\nB->A\n->A\n", 1, {"ab", "aa", "aa"}},
    // D->B merges the B symbols of rows 1 and 2; then A,B->C must see rows 1
    // and 2 as one group apart from row 0, whose B is "a".
    {"groups by every left-side column",
     "A,B\nA,C,D\nA,D\n\nD->B\nA,B->C\n",
     -1,
     {"aabb", "abaa", "abaa"}},
    // X,Y->R looks at all rows first: rows 0 to 2 share a "b" in X, rows 3
    // and 4 one in Y. Every one of them waits, whichever column it shares
    // in, and row 4 takes row 3's "a" in R.
    {"rows that share a b in any left-side column wait",
     "W\nW\nW\nX,V,R\nX,V\n\nW->X\nV->Y\nX,Y->R\n",
     -1,
     {"abbbb", "abbbb", "abbbb", "baaab", "baaab"}},
    {"textbook five components",
     "A,D\nA,B\nB,E\nC,D,E\nA,E\n\nA->C\nB->C\nC->D\nD,E->C\nC,E->A\n",
     2,
     {"aabba", "aaaba", "aaaaa", "aabaa", "aabaa"}},
};

void PrintTo(const ChaseCase &c, std::ostream *os) { *os << c.what; }

class Chase : public testing::TestWithParam<ChaseCase> {};

TEST_P(Chase, EndsWithTheRightRowAndTable) {
    const ChaseCase &c = GetParam();
    chaseEachWay(c.problem, [&](const char *way, int result) {
        EXPECT_EQ(result, c.result) << way;
        EXPECT_EQ(tableLetters(), c.table) << way;
        EXPECT_EQ(aCountMismatch(tableLetters(), rowa), "") << way;
    });
}

INSTANTIATE_TEST_SUITE_P(Problems, Chase, testing::ValuesIn(chaseCases), caseName<ChaseCase>);

// Equal "b" symbols make rows agree; two distinct ones do not, and merging
// them rewrites the whole column.
TEST(UpdateRows, EquatesSymbolsThroughoutTheColumn) {
    loadProblem("A,B\nA,C\nD\n\nA->D\nD->B\n");
    buildTable();
    const int d = 3; // column of D

    EXPECT_EQ(updateRows(1, 0, 1), 0); // D differs: "b" against "b"
    EXPECT_EQ(updateRows(0, 0, 1), 1); // A agrees: D's two "b" become one
    EXPECT_EQ(symbolAt(0, d), symbolAt(1, d));
    EXPECT_NE(symbolAt(0, d), symbolAt(2, d));
    EXPECT_EQ(updateRows(0, 1, 0), 0); // nothing left to change
    EXPECT_EQ(updateRows(1, 0, 1), 1); // now D agrees: B turns "a" in row 1
    EXPECT_EQ(tableLetters(), (std::vector<std::string>{"aabb", "aaab", "bbba"}));
    EXPECT_EQ(rowa[1], 3);
    EXPECT_EQ(checkRowA(), -1);
}

// A rule's table of groups grows in the middle of an incremental sweep
// while it still holds a row that is waiting and has come to agree with a
// row that is not. Here A->B files one row of each group d..j in the first
// pass; then Z->A starts a new group, and C->A gives the rows of group e
// the "b" of group d in A, whose rows hold "a" in B. In the second pass
// A->B takes the rows of Z first, and the second of them makes the table
// grow while group e's row is still waiting: the grown table must keep
// group d's row, or group e never turns "a" in B. Which row the old table
// holds first depends on the symbols, so the groups come in several orders.
std::string waitingRowProblem(const std::vector<std::string> &groups) {
    std::string text;
    for (const std::string &group : groups) {
        const char name = group[0];
        if (name == 'd') // three rows, so that group e's "b" gives way
            text += "d,C,B\nd\nd\n";
        else if (name == 'e')
            text += "e,C\ne\n";
        else
            text += std::string{name, '\n', name, '\n'};
    }
    // Rows that take no part keep the change logs from being dropped, so
    // that the second pass sweeps incrementally.
    for (int r = 0; r < 200; ++r)
        text += "Y\n";
    return text + "\nd->A\ne->A\nf->A\ng->A\nh->A\ni->A\nj->A\nA->B\nZ->A\nC->A\n";
}

TEST(Chase, GrowingTableKeepsTheRowThatIsNotWaiting) {
    const std::vector<std::vector<std::string>> orders = {
        {"d", "e", "f", "g", "h", "i", "j", "Z"}, {"e", "d", "f", "g", "h", "i", "j", "Z"},
        {"f", "g", "h", "d", "i", "j", "e", "Z"}, {"Z", "j", "i", "h", "g", "f", "e", "d"},
        {"d", "Z", "j", "e", "i", "f", "h", "g"}, {"g", "e", "Z", "h", "d", "j", "f", "i"}};
    for (const std::vector<std::string> &order : orders) {
        const std::string problem = waitingRowProblem(order);
        loadProblem(problem);
        const ReferenceOutcome expected = referenceChase(dek, fuggbal.copies(), fuggjobb.copies(),
                                                         static_cast<int>(tfrom.size()));
        chaseEachWay(problem, [&](const char *way, int result) {
            EXPECT_EQ(result, expected.row) << way << '\n' << problem;
            EXPECT_EQ(tableLetters(), expected.letters) << way << '\n' << problem;
            // Every row of groups d and e holds "a" in B.
            const auto column = [](char c) {
                return static_cast<int>(std::find(tfrom.begin(), tfrom.end(), c) - tfrom.begin());
            };
            int rowsOfDAndE = 0;
            for (int r = 0; r < dekn; ++r)
                if (dek[r][0] == column('d') || dek[r][0] == column('e')) {
                    EXPECT_EQ(tableLetters()[r][column('B')], 'a') << way << '\n'
                                                                   << problem << "row " << r;
                    ++rowsOfDAndE;
                }
            EXPECT_EQ(rowsOfDAndE, 5) << way;
        });
    }
}

// X->C makes the rows with "a" in X share one "b" in C. Then Y->X gives row
// 128, which holds "a" in C, "a" in X, and in the next pass X->C must turn
// C "a" in every row with "a" in X, though none of them is near row 128:
// with over a thousand rows, the chase looks only at the words of bits
// where rows turned "a", and the rest of the group must come along.
TEST(Chase, NewHolderOfABringsItsGroupAlong) {
    std::string problem;
    for (int r = 0; r < 1100; ++r)
        problem += r == 5 ? "Y,X\n" : r < 64 ? "X\n" : r == 128 ? "Y,C\n" : "Z\n";
    problem += "\nX->C\nY->X\n";
    loadProblem(problem);
    const ReferenceOutcome expected =
        referenceChase(dek, fuggbal.copies(), fuggjobb.copies(), static_cast<int>(tfrom.size()));
    chaseEachWay(problem, [&](const char *way, int result) {
        EXPECT_EQ(result, expected.row) << way;
        EXPECT_EQ(tableLetters(), expected.letters) << way;
        const int c = static_cast<int>(std::find(tfrom.begin(), tfrom.end(), 'C') - tfrom.begin());
        for (int r = 0; r < 64; ++r)
            EXPECT_EQ(tableLetters()[r][c], 'a') << way << " row " << r;
    });
}

// A->C, listed first, gives "a" in C to every row with "a" in A. Then each
// of a few rows gets "a" in A (a->A with row "a,A", b->A with row "b,A"...).
// In the next pass only those rows have turned "a" in A: with over two
// thousand rows, A->C looks at their words of bits alone, and must bring
// each of them into its group: where two share a word, and where the word
// also holds rows that had "a" in A and C before.
TEST(Chase, RowsTurnedAJoinTheirGroupFromTheWordsListed) {
    const std::vector<std::vector<int>> placements = {
        {5}, {70, 71}, {0, 64, 1000, 2047}, {98, 99, 195, 196}, {10, 600, 1200, 1800}};
    for (const std::vector<int> &turning : placements) {
        std::string problem;
        for (int r = 0; r < 2048; ++r) {
            const auto at = std::find(turning.begin(), turning.end(), r);
            if (at != turning.end())
                problem += std::string{static_cast<char>('a' + (at - turning.begin())), '\n'};
            else
                problem += r % 97 == 1 ? "A,X\n" : "X\n";
        }
        problem += "A,C\n";
        std::string dependencies = "A->C\n";
        for (std::size_t j = 0; j < turning.size(); ++j) {
            const char name = static_cast<char>('a' + j);
            problem += std::string{name, ',', 'A', '\n'};
            dependencies += std::string{name, '-', '>', 'A', '\n'};
        }
        problem += "\n" + dependencies;
        loadProblem(problem);
        const ReferenceOutcome expected = referenceChaseByGroups(
            dek, fuggbal.copies(), fuggjobb.copies(), static_cast<int>(tfrom.size()));
        chaseEachWay(problem, [&](const char *way, int result) {
            EXPECT_EQ(result, expected.row) << way << '\n' << problem;
            EXPECT_EQ(tableLetters(), expected.letters) << way << '\n' << problem;
            const int c =
                static_cast<int>(std::find(tfrom.begin(), tfrom.end(), 'C') - tfrom.begin());
            for (int r : turning)
                EXPECT_EQ(tableLetters()[r][c], 'a') << way << " row " << r;
        });
    }
}

// Rules with one left side use what the last of them found for its waiting
// rows, but only while it holds. Rows 0 and 1 share a "b" in A (K->A) and
// have "b" symbols of their own in B: the first A,B->C finds that neither
// can agree with another row. Then M->B gives them one "b" in B, and the
// same rows wait for A,B->D: row 0 must take row 1's "a" in D. The same
// with a rule between them on another left side, and with one that makes
// no merge on this left side.
TEST(Chase, RulesWithOneLeftSideShareWhatTheyFoundOnlyWhileItHolds) {
    const std::vector<std::string> problems = {
        "K,M\nK,M,D\n\nK->A\nA,B->C\nM->B\nA,B->D\n",
        "K,M\nK,M,D\n\nK->A\nA,B->C\nM->B\nK->E\nA,B->D\n",
        "K,M\nK,M,D\nK,M\n\nK->A\nA,B->C\nK->E\nA,B->D\nM->B\nA,B->C\nA,B->E\n",
    };
    for (const std::string &problem : problems) {
        loadProblem(problem);
        const ReferenceOutcome expected = referenceChase(dek, fuggbal.copies(), fuggjobb.copies(),
                                                         static_cast<int>(tfrom.size()));
        chaseEachWay(problem, [&](const char *way, int result) {
            EXPECT_EQ(result, expected.row) << way << '\n' << problem;
            EXPECT_EQ(tableLetters(), expected.letters) << way << '\n' << problem;
            const int d =
                static_cast<int>(std::find(tfrom.begin(), tfrom.end(), 'D') - tfrom.begin());
            EXPECT_EQ(tableLetters()[0][d], 'a') << way << '\n' << problem;
        });
    }
}

// The chase ends with the plain chase's row and letters, and its final
// tableau satisfies every dependency: a merge of two "b" symbols missed
// shows only there.
void expectEndsAsThePlainChaseAndSatisfiesEvery(const std::string &problem) {
    loadProblem(problem);
    const ReferenceOutcome expected =
        referenceChase(dek, fuggbal.copies(), fuggjobb.copies(), static_cast<int>(tfrom.size()));
    chaseEachWay(problem, [&](const char *way, int result) {
        EXPECT_EQ(result, expected.row) << way;
        EXPECT_EQ(tableLetters(), expected.letters) << way;
        EXPECT_EQ(unsatisfiedDependency(tableSymbols(), fuggbal.copies(), fuggjobb.copies()), "")
            << way;
    });
}

// Z,X->R stands twice. In the first pass its second line takes up what E->Z
// and E->X changed after Z,X->Q had looked; in the second it is the first
// of its left side to look again, and its rows are all known to agree on
// the right side. Z,X->Q, right after it, must still take up the rows that
// the E lines changed: those it never saw, and R's first line did not
// look at again. Left at that, rows 2 and 4 agree on Z and X but not on Q.
TEST(Chase, RuleSeesWhatItHasNotReadThoughAnotherOfItsLeftSideHas) {
    const std::string problem = "G\nG,C\nE\nC\nE\n\n"
                                "G->Z\nZ,X->S\nC->G\nZ,X->T\nZ,X->R\nZ,X->Q\nE->Z\nE->X\nZ,X->R\n";
    expectEndsAsThePlainChaseAndSatisfiesEvery(problem);
}

// In the second pass Z,X->S finds rows 1 and 2 changed in X, and every row
// that may agree waits with them: row 1, which stands in its table for its
// group with row 3, finds only itself, and row 2 joins row 1. Z,X->T then
// has the same rows waiting, but row 3 never joined row 1 in T: it must
// look row 1 up in a table of its own, not take Z,X->S's, where row 1 hides
// row 3. The same again with rows of Y after them, eight words of rows: a
// row turned "a" since a rule looked is then found in its word, and of the
// word only the rows listed as turned for this rule wait, not those listed
// for the rule swept before it.
TEST(Chase, RuleTakesNoTableWhereAWaitingRowHidesItsGroup) {
    for (const int more : {0, 446}) {
        std::string rows = "C,E\nE\nC,E,X\n";
        for (int r = 0; r < more; ++r)
            rows += "Y\n";
        expectEndsAsThePlainChaseAndSatisfiesEvery(rows +
                                                   "\nZ,X->S\nE->Z\nZ,X->T\nC->X\nZ,X->S\nE->X\n");
    }
}

// A->C and A->D share one table of groups once A->D took what A->C found.
// Then A->D's twin, after P->A and Q->A, files rows in it, and the table
// grows: the one row it keeps of the group that P->A joined may be one of
// those that moved, not one of the group that did not. After R->A, A->C
// sweeps again from what it last saw, and would look up the rows that moved
// in that table, miss the rest of their group, and leave them "b" in C,
// where row 15 ("a,C") of that group has "a": a rule whose table changed
// under it must build its own anew. Found by a search of such problems;
// then the same rows in other orders, which move other rows of the table.
TEST(Chase, RuleWhoseSharedTableChangedBuildsItsOwn) {
    const std::string rows = "e\na\ng\nd\nQ\nf\nQ\ng\nQ\ng\nc\nf\nb\nf\nb,P\na,C\ne\nd\nR\na,P\nd\n"
                             "c\nR\nc\ne\n";
    const std::string dependencies =
        "a->A\nb->A\nc->A\nd->A\ne->A\nf->A\ng->A\nA->C\nA->D\nP->A\nQ->A\nA->D\nR->A\n";
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < rows.size(); at = rows.find('\n', at) + 1)
        lines.push_back(rows.substr(at, rows.find('\n', at) - at));
    std::mt19937 random(15);
    for (int order = 0; order < 40; ++order) {
        std::string problem;
        for (const std::string &line : lines)
            problem += line + '\n';
        loadProblem(problem + '\n' + dependencies);
        const ReferenceOutcome expected = referenceChase(dek, fuggbal.copies(), fuggjobb.copies(),
                                                         static_cast<int>(tfrom.size()));
        chaseEachWay(problem + '\n' + dependencies, [&](const char *way, int result) {
            EXPECT_EQ(result, expected.row) << way << '\n' << problem;
            EXPECT_EQ(tableLetters(), expected.letters) << way << '\n' << problem;
        });
        std::shuffle(lines.begin(), lines.end(), random);
    }
}

// A rule of one left-side column files no rows in a table (see
// startOfSymbol), so the rules of A above no longer share one. Beside K,
// which some rows hold, the rules of A,K do: with the lines apart, A,K->D
// takes A,K->C's table, its twin files rows in it and grows it, and A,K->C
// must build its own in the next pass. Found by a search of such problems,
// with a table's version left as it was when rows were filed in it.
TEST(Chase, RuleOfTwoColumnsWhoseSharedTableChangedBuildsItsOwn) {
    expectEndsAsThePlainChaseAndSatisfiesEvery(
        "K\nQ,K\nd\nb\ne\nc\nd,K\nQ,K\nf\nc,K\ne,K\na,P\nb,P,K\ng\ng,K\nR\na,K\nR\nf,K\n\n"
        "d->A\nb->A\nf->A\nc->A\ng->A\na->A\ne->A\nA,K->C\nA,K->D\nP->A\nQ->A\nA,K->D\nR->A\n");
}

// Where the chase of the rows kept runs out of its budget and starts again
// over every row, or over the classes by the full key, the new start must
// know nothing of the first: what a column was known to imply there holds
// of another tableau. Rows AB, AB and ABH are one class but for H, which a
// rule writes and none reads; the lines that write the columns J to U cost
// more than the plan counted, and the budget runs out in the first pass.
// Learned in the first attempt, B->HDEFG was judged to have nothing to do.
std::string restartProblem(int ownRows, int repeats) {
    std::string text = "ABCDEFG\nAB\nAB\nABH\n";
    for (int r = 0; r < ownRows; ++r)
        text += "I\n";
    text += "JKLMNOPQRSTU\n\nA->I\nI->DEFG\nB->HDEFG\n->I\nDEFG->\n";
    for (int i = 0; i < repeats; ++i)
        text += "->JKLMNOPQRSTU\n";
    return text;
}

TEST(ChaseRestarts, StartAfreshAfterAChaseOfTheRowsKeptIsGivenUp) {
    std::vector<std::string> problems;
    for (int repeats : {1, 95, 96, 120, 143, 144, 300})
        problems.push_back(restartProblem(1, repeats));
    for (int repeats : {84, 85, 100, 126, 127})
        problems.push_back(restartProblem(3, repeats));
    // The smallest found of each: given up, then chased over every row
    // (lossless by row 5), or over the full key's classes (by row 9); and
    // one whose verdict stays right but whose rows 0, 3 and 6 end apart.
    problems.push_back("F\nD\nKAB\nE\nJ\nABC\nG\nI\nD\nK\nF\n\nA->FI\n->DAE\n"
                       "ADAAEADAEEEEDAEADEAEEG->J\nF->AIGDE\nB->FGKDE");
    problems.push_back("J\nJ\nG\nE\nJ\nK\nD\nI\nF\nBAC\nG\nAKB\nD\n\nA->G\n->DEIA\n"
                       "DADAADAIEIDDAEIIDDIAAF->J\nG->IDEF\nB->GDFIK");
    problems.push_back("B\nK\nC\nB\nN\nF\nBD\nF\n\nB->MFI\nFEFKMMEKEMKMFLEKFKKMFLELIL->C\n"
                       "J->I\nM->J\nF->LEKM\nB->LD\n->F");
    // The verdict was right here, but column C ended "b" in rows 0, 1, 2, 4
    // and 5.
    problems.push_back("AB\nB\nB\nCB\nBD\nD\n\nBBEEEBFG->H\nEEFGF->H\nB->FEH\nEEFG->H\n"
                       "EEEBEEEBEG->H\nEEFG->H\nIFG->J\nEEEBEG->H\nEKEFG->H\nEEFG->L\n"
                       "F->GMKEI\nD->ECIF\nB->ICG\n");
    for (const std::string &problem : problems)
        expectEndsAsTheChaseByGroups(problem, everyWay());
    // The first of them is lossless by its first row.
    loadProblem(restartProblem(1, 96));
    EXPECT_EQ(runChase(), 0);
}

// With some fast paths off, a pass visits lines whose rules have nothing new
// to do; those visits change nothing. A rule settled stays counted once
// among the settled rules of its left side, and a rule on two lines takes
// up a record once: counted twice, the rows of a record were taken as
// known to agree on the right side of a rule that had not merged them yet
// (B->E,F,G below, and B->A). So were they where a rule that took the
// record up was settled after (D,B,E->Y, before D,B,E->W had its turn).
TEST(FastPathSwitches, RulesVisitedAgainAreCountedOnce) {
    ChaseWay together{"revisits, incremental sweeps, implications and settling off", FastPaths()};
    together.paths.revisits = false;
    together.paths.incrementalSweeps = false;
    together.paths.columnImplications = false;
    together.paths.settleRules = false;
    std::vector<ChaseWay> ways = everyWay();
    ways.push_back(together);
    for (const char *problem : {"A\nA\n\n->C\nB->C\nX->B\nB->E\n->D\nB->F,G\n->X\n",
                                "P\nA\n\n->B\nB->W,C,X,Y\n->B\nB->W,C,X,Y\n->B\nB->A\n",
                                "P\nB\n\nD,B,E->W\nX->E\nD,B,E->Y\n->B\nD,B,E->Y\n->D\n"
                                "D,B,E->U,V\n->X\n"})
        expectEndsAsTheChaseByGroups(problem, ways);
}

// In the last pass I,N,K,L->F finds rows 0 to 5 agreeing on its left side:
// rows 0, 1, 2 and 5 have just turned "a" in I, row 3 waits with them
// though it did not change, and row 4 does not wait. Row 3 stands in the
// table for itself and row 4; row 0, looked up first, must join it though
// it waits, or row 0 is filed apart, the table grows and keeps row 4 for
// the group, and row 0's "a" in F never reaches the others.
TEST(Chase, ARowJoinsItsGroupThroughARowThatWaits) {
    expectEndsAsTheChaseByGroups("F\nL\nB\nK\nIK\nB\n\nB->ILK\nL->NB\nK->L\nM->K\n->M\nINKL->F",
                                 everyWay());
    loadProblem("F\nL\nB\nK\nIK\nB\n\nB->ILK\nL->NB\nK->L\nM->K\n->M\nINKL->F");
    runChase();
    const int f = static_cast<int>(std::find(tfrom.begin(), tfrom.end(), 'F') - tfrom.begin());
    for (const std::string &row : tableLetters())
        EXPECT_EQ(row[f], 'a');
}

// A chase of a tableau that a chase of the rows kept left, where
// C,D,E->A,P..W had no rule (its right side is written and never read, and
// taken off it there): rows turned "a" in C, D and E after that line in
// the first pass, unwatched, and row 0 was complete after it. The second
// chase has the rule, and must find the rows with "a" throughout C, D and
// E in every block of 4,096 rows, not only in the first, where the tableau
// as built held "a" in them. The rows differ only in what they hold of A
// and P to W, so that the chase of the rows kept leaves most out.
TEST(Chase, ASecondChaseWatchesWhatTheFirstDidNot) {
    const std::string written = "APQRSTUVW";
    std::string problem = "A,B,C,D,E,P,Q,R,S,T,U,V,W\n";
    for (int r = 1; r < 4300; ++r) {
        problem += 'B';
        for (std::size_t k = 0; k < written.size(); ++k)
            if ((r >> k & 1) != 0)
                problem += std::string{',', written[k]};
        problem += '\n';
    }
    problem += "\nC,D,E->A,P,Q,R,S,T,U,V,W\nB->C,D,E\n";
    std::vector<std::string> letters[2];
    for (const bool twinsLeftOut : {true, false}) {
        FastPaths paths;
        paths.leaveTwinsOut = twinsLeftOut;
        const ChaseSettings settings(paths);
        loadProblem(problem);
        EXPECT_EQ(runChase(), 0);
        if (twinsLeftOut) {
            EXPECT_TRUE(chaseStats().writtenOnly);
        }
        EXPECT_EQ(doMainLoop(), 0);
        letters[twinsLeftOut] = tableLetters();
    }
    EXPECT_EQ(letters[true], letters[false]);
    for (const std::string &row : letters[true])
        EXPECT_EQ(row, std::string(13, 'a'));
}

} // namespace
