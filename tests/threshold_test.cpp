// The thresholds of the chase's fast paths, each crossed by one step: a
// problem just below and one just above, sized from the constants in
// thresholds::. What the chase counted (chaseStats) shows on which side
// each fell, and each ends, every way, as the chase by groups does: a path
// that acts wrongly right at its threshold, or an off-by-one that moves the
// threshold, fails here.

#include "lossless_core.h"

#include "chase_expectations.h"
#include "chase_ways.h"
#include "threshold_shapes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using thresholdShapes::Problem;

// What a run of the tool, every path on, counted of the problem.
ChaseStats statsOf(const Problem &problem) {
    const ChaseSettings settings{FastPaths()};
    loadProblem(problem.text());
    runChase();
    return chaseStats();
}

// For a failure's message.
std::string told(const ChaseStats &stats) {
    return "rows chased " + std::to_string(stats.rowsChased) + ", restarts " +
           std::to_string(stats.restarts) + ", written only " + std::to_string(stats.writtenOnly) +
           ", logs dropped " + std::to_string(stats.logsDropped) + ", written out " +
           std::to_string(stats.writtenOut) + " (" + std::to_string(stats.writtenOutForFound) +
           " for rows found), sharing lists dropped " + std::to_string(stats.sharingDropped) +
           ", bucket sweeps " + std::to_string(stats.bucketSweeps);
}

struct Side {
    std::string what;
    Problem problem;
    bool taken; // the problem lies where the path acts
};

// Each problem ends every way as the chase by groups does.
void expectEachEndsAsTheChaseByGroups(const std::vector<Side> &sides) {
    for (const Side &side : sides) {
        SCOPED_TRACE(side.what);
        expectEndsAsTheChaseByGroups(side.problem.text(), everyWay());
    }
}

// Each problem, every row chased, falls on its side: counted(stats) says
// whether the path acted; then each ends every way as the chase by groups
// does.
template <class Counted>
void expectSidesOfEveryRowChased(const std::vector<Side> &sides, Counted counted) {
    for (const Side &side : sides) {
        SCOPED_TRACE(side.what);
        ASSERT_TRUE(side.problem.namesEvery());
        ASSERT_EQ(side.problem.keptRows(), side.problem.rows.size()); // all chased
        const ChaseStats stats = statsOf(side.problem);
        EXPECT_EQ(counted(stats), side.taken) << told(stats);
    }
    expectEachEndsAsTheChaseByGroups(sides);
}

// Twins are chased apart, in a tableau of more than twinsSmallTableau
// rows, where the rows kept are at most a twinsKeptShare-th of all: in the
// smallest such tableau with a multiple of the share, and one row short of
// the next multiple.
TEST(Thresholds, TwinsKeptShare) {
    constexpr std::size_t share = thresholds::twinsKeptShare;
    const std::size_t even = (thresholds::twinsSmallTableau / share + 1) * share;
    std::vector<Side> sides;
    for (const std::size_t rows : {even, even + share - 1}) {
        const std::size_t most = rows / share;
        const std::string of = " of " + std::to_string(rows) + " rows";
        sides.push_back({std::to_string(most) + " kept" + of,
                         thresholdShapes::twinClasses(rows, most, 11), true});
        sides.push_back({std::to_string(most + 1) + " kept" + of,
                         thresholdShapes::twinClasses(rows, most + 1, 12), false});
    }
    for (const Side &side : sides) {
        SCOPED_TRACE(side.what);
        const Problem &problem = side.problem;
        const std::size_t rows = problem.rows.size(), kept = problem.keptRows();
        ASSERT_TRUE(problem.namesEvery());
        ASSERT_GT(rows, thresholds::twinsSmallTableau);
        ASSERT_EQ(kept * share <= rows, side.taken);
        const ChaseStats stats = statsOf(problem);
        EXPECT_EQ(stats.rowsChased, static_cast<int>(side.taken ? kept : rows)) << told(stats);
    }
    expectEachEndsAsTheChaseByGroups(sides);
}

// Up to twinsSmallTableau rows, twins are chased apart wherever some are
// left out, however many are kept: with half the rows kept, at the
// threshold and one row past it.
TEST(Thresholds, TwinsSmallTableau) {
    std::vector<Side> sides;
    for (const std::size_t rows :
         {thresholds::twinsSmallTableau, thresholds::twinsSmallTableau + 1})
        sides.push_back({std::to_string(rows) + " rows",
                         thresholdShapes::twinClasses(rows, rows / 2, 13),
                         rows <= thresholds::twinsSmallTableau});
    for (const Side &side : sides) {
        SCOPED_TRACE(side.what);
        const Problem &problem = side.problem;
        const std::size_t rows = problem.rows.size(), kept = problem.keptRows();
        ASSERT_TRUE(problem.namesEvery());
        ASSERT_LT(kept, rows);
        ASSERT_GT(kept * thresholds::twinsKeptShare, rows);
        const ChaseStats stats = statsOf(problem);
        EXPECT_EQ(stats.rowsChased, static_cast<int>(side.taken ? kept : rows)) << told(stats);
    }
    expectEachEndsAsTheChaseByGroups(sides);
}

// Columns written and not read are looked for unless the full key keeps at
// most fewKeptRows rows and at most one in fewKeptShare: at fewKeptRows
// and one more, in a tableau where both are few enough by the share; and at
// a quarter and a half of fewKeptRows, in tableaux with just so many rows
// for the share and one row fewer.
TEST(Thresholds, FewKeptRows) {
    constexpr std::size_t few = thresholds::fewKeptRows, share = thresholds::fewKeptShare;
    const int groups = 4;
    std::vector<Side> sides;
    for (const std::size_t kept : {few, few + 1})
        sides.push_back({std::to_string(kept) + " kept of " + std::to_string((few + 1) * share),
                         thresholdShapes::writtenApart((few + 1) * share, kept, groups),
                         kept > few});
    for (const std::size_t kept : {few / 4, few / 2})
        for (const std::size_t rows : {kept * share, kept * share - 1})
            sides.push_back({std::to_string(kept) + " kept of " + std::to_string(rows),
                             thresholdShapes::writtenApart(rows, kept, groups),
                             kept * share > rows});
    for (const Side &side : sides) {
        SCOPED_TRACE(side.what);
        const Problem &problem = side.problem;
        const std::size_t fullKept = problem.keptRows(),
                          kept = problem.keptRows(problem.writtenOnly());
        ASSERT_TRUE(problem.namesEvery());
        ASSERT_FALSE(problem.writtenOnly().empty());
        ASSERT_EQ(fullKept > few || fullKept * share > problem.rows.size(), side.taken);
        // Passing those columns over leaves out enough whatever the size.
        ASSERT_LE(kept * thresholds::twinsKeptShare, fullKept);
        const ChaseStats stats = statsOf(problem);
        EXPECT_EQ(stats.writtenOnly, side.taken) << told(stats);
        EXPECT_EQ(stats.rowsChased, static_cast<int>(side.taken ? kept : fullKept)) << told(stats);
        EXPECT_EQ(stats.restarts, 0) << told(stats);
    }
    expectEachEndsAsTheChaseByGroups(sides);
}

// Rows that come to share one "b" in a column kept apart: the column goes
// out as arrays past a writeOutShare-th of the rows and writeOutExtra, at
// once for the rows found past a writeOutFoundShare-th and
// writeOutFoundExtra. At each threshold and one row past, with the shared
// "b" turning "a" a line later and without, in tableaux whose rows divide
// by both shares and do not.
TEST(Thresholds, WriteOutShares) {
    struct Case {
        Side side;
        bool writtenOut, forFound;
    };
    std::vector<Case> cases;
    for (const std::size_t rows : {std::size_t{1024}, std::size_t{1000}})
        for (const bool laterA : {false, true}) {
            const std::size_t apart = rows / thresholds::writeOutShare + thresholds::writeOutExtra,
                              found = rows / thresholds::writeOutFoundShare +
                                      thresholds::writeOutFoundExtra;
            const std::string of = " of " + std::to_string(rows) + (laterA ? ", then a" : "");
            for (const std::size_t shared : {apart, apart + 1, found, found + 1})
                cases.push_back({{std::to_string(shared) + " sharing" + of,
                                  thresholdShapes::sharedB(rows, shared, false, laterA), false},
                                 shared > apart,
                                 shared > found});
        }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side.what);
        ASSERT_TRUE(c.side.problem.namesEvery());
        ASSERT_EQ(c.side.problem.keptRows(), c.side.problem.rows.size()); // all chased
        const ChaseStats stats = statsOf(c.side.problem);
        EXPECT_EQ(stats.writtenOut > 0, c.writtenOut) << told(stats);
        EXPECT_EQ(stats.writtenOutForFound > 0, c.forFound) << told(stats);
    }
    std::vector<Side> sides;
    for (const Case &c : cases)
        sides.push_back(c.side);
    expectEachEndsAsTheChaseByGroups(sides);
}

// A change log is dropped past a logShare-th of the rows and logExtra:
// rows turned "a" in a column a rule reads, and rows given one "b" there,
// as many as the log holds and one more.
TEST(Thresholds, LogShare) {
    std::vector<Side> sides;
    const std::size_t rows = 1024, most = rows / thresholds::logShare + thresholds::logExtra;
    for (const bool turnA : {true, false})
        for (const std::size_t logged : {most, most + 1})
            sides.push_back({std::to_string(logged) + (turnA ? " turned a" : " sharing b"),
                             thresholdShapes::sharedB(rows, logged, turnA, false), logged > most});
    expectSidesOfEveryRowChased(sides,
                                [](const ChaseStats &stats) { return stats.logsDropped > 0; });
}

// The list of the rows sharing a "b" in a column is given up for the bits
// when, tidied, it holds more rows than the column's words of bits and
// sharingGiveUpExtra: rows that come to share one "b", as many as a
// tidying takes and one fewer, in a tableau whose words let just one fewer
// through, and as many in a tableau of one row more, with a word more.
TEST(Thresholds, SharingLists) {
    const std::size_t tidied = thresholdShapes::sharingTidyLength();
    const std::size_t words = tidied - 1 - thresholds::sharingGiveUpExtra, rows = words * 64;
    std::vector<Side> sides;
    for (const std::size_t shared : {tidied - 1, tidied})
        sides.push_back({std::to_string(shared) + " sharing of " + std::to_string(rows),
                         thresholdShapes::sharedB(rows, shared, false, false), shared == tidied});
    sides.push_back({std::to_string(tidied) + " sharing of " + std::to_string(rows + 1),
                     thresholdShapes::sharedB(rows + 1, tidied, false, false), false});
    expectSidesOfEveryRowChased(sides,
                                [](const ChaseStats &stats) { return stats.sharingDropped > 0; });
}

// A sweep of all rows finds its groups in buckets by symbol where at
// least a bucketsShare-th of the rows wait: as few as that and one fewer,
// in tableaux whose rows divide by the share and do not.
TEST(Thresholds, BucketsShare) {
    std::vector<Side> sides;
    for (const std::size_t rows : {std::size_t{1024}, std::size_t{1000}}) {
        const std::size_t fewest = (rows + thresholds::bucketsShare - 1) / thresholds::bucketsShare;
        for (const std::size_t waiting : {fewest - 1, fewest})
            sides.push_back({std::to_string(waiting) + " of " + std::to_string(rows) + " waiting",
                             thresholdShapes::waitingRows(rows, waiting),
                             waiting * thresholds::bucketsShare >= rows});
    }
    expectSidesOfEveryRowChased(sides,
                                [](const ChaseStats &stats) { return stats.bucketSweeps > 0; });
}

// The chase of columns written and not read, and its budgets. Their lines
// are let through where their estimated cost, lookUpCost looks at each row
// kept per left-side column, stays within lineBudget: at the widest lines
// it lets through, and one column wider. Past that budget at work, or past
// rowBudget in the look for a complete row, the chase is given up and
// starts again, by the full key's classes where those leave rows out, else
// of every row: with as much work as each budget allows, and a look more at
// each row kept (a column more written), or a row more to look at.
TEST(Thresholds, WrittenOnlyBudgets) {
    using thresholdShapes::completeLooks, thresholdShapes::joiningLines,
        thresholdShapes::linesOfWidth;
    // How the rows were chased in the end.
    enum class Chased { byTheFullKey, apart, afresh };
    struct Case {
        std::string what;
        Problem problem;
        bool past; // past the estimate or the budget, by the count here
        Chased chased;
        bool leavesOut;     // the full key leaves rows out
        std::size_t passes; // those the budget was counted for, or 0
    };
    const auto pastEstimate = [](const Problem &problem) {
        return thresholdShapes::estimatedLineCost(problem) > thresholdShapes::lineBudgetOf(problem);
    };
    const auto pastLineBudget = [&](const Problem &problem) {
        EXPECT_FALSE(pastEstimate(problem)); // the estimate lets them through
        return thresholdShapes::joiningWork(problem) > thresholdShapes::lineBudgetOf(problem);
    };
    const auto pastRowBudget = [](const Problem &problem, std::size_t complete, std::size_t late) {
        EXPECT_EQ(problem.columns(), thresholdShapes::RowBudget::columns);
        return thresholdShapes::rowLooks(complete, late) >
               thresholdShapes::rowBudgetOf(problem.rows.size());
    };
    std::vector<Case> cases;
    const std::size_t widest = thresholdShapes::widestLines();
    for (const std::size_t width : {widest, widest + 1}) {
        const Problem problem = linesOfWidth(width);
        const bool past = pastEstimate(problem);
        cases.push_back({"lines of width " + std::to_string(width), problem, past,
                         past ? Chased::byTheFullKey : Chased::apart, false, 0});
    }
    const auto [complete, late] = thresholdShapes::completeLooksAtBudget();
    for (const bool repeated : {false, true}) {
        const std::size_t twins = repeated ? 3 : 0;
        const std::string restart = repeated ? ", by the full key" : ", of every row";
        const std::size_t looks = thresholdShapes::joiningLooksWithinBudget(twins);
        for (const std::size_t work : {looks, looks + 1}) {
            const Problem problem = joiningLines(work, twins);
            const bool past = pastLineBudget(problem);
            cases.push_back({"lines of " + std::to_string(work) + " looks a row" + restart, problem,
                             past, past ? Chased::afresh : Chased::apart, repeated, 0});
        }
        for (const std::size_t more : {late, late + 1}) {
            const Problem problem = completeLooks(complete, more, repeated);
            const bool past = pastRowBudget(problem, complete, more);
            cases.push_back({std::to_string(complete) + " rows complete but for W0 and " +
                                 std::to_string(more) + " late" + restart,
                             problem, past, past ? Chased::afresh : Chased::apart, repeated,
                             thresholdShapes::RowBudget::passes});
        }
    }
    for (std::size_t i = 0; i < cases.size(); i += 2) {
        SCOPED_TRACE(cases[i].what);
        ASSERT_FALSE(cases[i].past);    // at most as far as allowed
        ASSERT_TRUE(cases[i + 1].past); // one step further
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Problem &problem = c.problem;
        const std::size_t rows = problem.rows.size(), fullKept = problem.keptRows(),
                          kept = problem.keptRows(problem.writtenOnly());
        ASSERT_TRUE(problem.namesEvery());
        ASSERT_LE(rows, thresholds::twinsSmallTableau);
        ASSERT_LT(kept, fullKept);
        ASSERT_EQ(fullKept < rows, c.leavesOut);
        const ChaseStats stats = statsOf(problem);
        EXPECT_EQ(stats.writtenOnly, c.chased != Chased::byTheFullKey) << told(stats);
        EXPECT_EQ(stats.restarts, c.chased == Chased::afresh ? 1 : 0) << told(stats);
        // Afresh, or never apart, the rows are chased by the full key's
        // classes where those leave rows out, else every row.
        const std::size_t chased = c.chased == Chased::apart ? kept : fullKept;
        EXPECT_EQ(stats.rowsChased, static_cast<int>(chased)) << told(stats);
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ReferenceOutcome expected =
            expectEndsAsTheChaseByGroups(c.problem.text(), everyWay());
        if (c.passes != 0) {
            EXPECT_EQ(expected.passes, static_cast<int>(c.passes));
        }
    }
}

// Rows that turn "a" a word of 64 at a time, a row either side of a word's
// end, of two words' and of a word of gap bits' (4,096 rows): every row
// chased, or most left out and turned with their classes at the end.
TEST(Thresholds, WordBoundaries) {
    std::vector<Side> sides;
    for (const std::size_t rows : {63, 64, 65, 127, 128, 129, 4095, 4096, 4097})
        for (const bool toldApart : {true, false})
            sides.push_back({std::to_string(rows) + (toldApart ? " rows told apart" : " rows"),
                             thresholdShapes::wordTurns(rows, toldApart), false});
    expectEachEndsAsTheChaseByGroups(sides);
}

} // namespace
