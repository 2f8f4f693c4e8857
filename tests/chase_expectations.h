// What each way of chasing a problem must end with, as GoogleTest
// expectations.
#pragma once

#include "chase_ways.h"
#include "lossless_core.h"
#include "reference_chase.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// Chases the problem each way given, and expects each to end as the chase
// by groups does: the same row, letters, cells agreeing and passes, and
// a-counts that count the letters. Returns the reference's outcome.
inline ReferenceOutcome expectEndsAsTheChaseByGroups(const std::string &problem,
                                                     const std::vector<ChaseWay> &ways) {
    loadProblem(problem);
    const ReferenceOutcome expected = chaseByGroupsOfLoaded();
    const std::vector<std::vector<int>> agreement = agreementOf(expected.symbols);
    chaseWays(problem, ways, [&](const char *way, int result) {
        EXPECT_EQ(result, expected.row) << way << '\n' << problem;
        const std::vector<std::string> letters = tableLetters();
        EXPECT_EQ(letters, expected.letters) << way << '\n' << problem;
        EXPECT_EQ(agreementOf(tableSymbols()), agreement) << way << '\n' << problem;
        EXPECT_EQ(chasePassCount(), expected.passes) << way << '\n' << problem;
        int counted = 0;
        for (std::size_t r = 0; r < letters.size(); ++r) {
            int a = 0;
            for (char cell : letters[r])
                a += cell == 'a';
            counted += rowa[r] == a;
        }
        EXPECT_EQ(counted, dekn) << way << ": a-counts\n" << problem;
    });
    return expected;
}
