// Feeds arbitrary bytes through the reader and the chase, as a run does, and
// checks what must hold for every problem file:
// - every stored column number is below the number of columns, and the
//   store has one list per component and per dependency;
// - each row's a-count is the number of its "a" cells, before and after
//   the chase, and an "a" cell never turns back;
// - a complete row that the chase returns is the lowest one; when it
//   returns none, the final tableau satisfies every dependency;
// - the chase ends as the chase by groups does, at every size: the same
//   row, the same letters, the same cells agreeing, the same passes; on
//   small problems, the plain chase gives them too.
// The input's last bytes also choose which fast paths are on (see
// pathsFrom), so that the fuzzer explores the switches as it does files.

#include "chase_ways.h"
#include "lossless_core.h"
#include "reference_chase.h"
#include "tableau_checks.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

void checkColumns(const std::vector<std::vector<int>> &lists, int count) {
    check(lists.size() == static_cast<std::size_t>(count), "one list per record");
    for (const std::vector<int> &list : lists)
        for (int c : list)
            check(c >= 0 && c < static_cast<int>(tfrom.size()), "column number in range");
}

// The fast paths a run of the input takes, from its last byte or three
// (they stay part of the problem too): mostly every path on, as a run of
// the tool has them; else all off, one off alone, or any mix.
FastPaths pathsFrom(const std::uint8_t *data, std::size_t size) {
    FastPaths paths;
    if (size == 0)
        return paths;
    const std::uint8_t mode = data[size - 1] % 8;
    const std::uint32_t more = size >= 3 ? static_cast<std::uint32_t>(data[size - 2]) |
                                               static_cast<std::uint32_t>(data[size - 3]) << 8
                                         : 0;
    for (std::size_t i = 0; i < fastPathCount; ++i) {
        bool &on = paths.*fastPathSwitches[i].on;
        if (mode == 5) // all off
            on = false;
        else if (mode == 6) // one off alone
            on = i != more % fastPathCount;
        else if (mode == 7) // a mix: bit i % 16 of the two bytes before
            on = ((more >> (i % 16)) & 1) == 0;
    }
    return paths;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const ChaseSettings settings(pathsFrom(data, size));
    loadProblem(std::string(reinterpret_cast<const char *>(data), size));
    check(dekn >= 0 && fuggn >= 1, "counts after reading");
    checkColumns(dek, dekn);
    checkColumns(fuggbal.copies(), fuggn);
    checkColumns(fuggjobb.copies(), fuggn);

    buildTable();
    const std::vector<std::string> before = tableLetters();
    check(aCountMismatch(before, rowa).empty(), "a-counts match the rows");

    const int result = doMainLoop();
    const std::vector<std::string> after = tableLetters();
    check(aCountMismatch(after, rowa).empty(), "a-counts match the rows");
    for (int r = 0; r < dekn; ++r)
        for (int c = 0; c < mezon; ++c)
            check(before[r][c] != 'a' || after[r][c] == 'a', "an \"a\" stays");

    const std::string complete(mezon, 'a');
    check(result >= -1 && result < dekn, "result is a row or -1");
    for (int r = 0; r < (result == -1 ? dekn : result); ++r)
        check(after[r] != complete, "no complete row before the one returned");
    if (result != -1) {
        check(after[result] == complete, "returned row is complete");
    } else {
        check(unsatisfiedDependency(tableSymbols(), fuggbal.copies(), fuggjobb.copies()).empty(),
              "final tableau satisfies every dependency");
    }

    const int passes = chasePassCount();
    const std::vector<std::vector<int>> agreement = agreementOf(tableSymbols());
    const ReferenceOutcome grouped = chaseByGroupsOfLoaded();
    check(grouped.row == result, "same row as the chase by groups");
    check(grouped.letters == after, "same tableau as the chase by groups");
    check(agreementOf(grouped.symbols) == agreement, "same cells agree as in the chase by groups");
    check(grouped.passes == passes, "same passes as the chase by groups");
    // The plain chase costs rows^2 x dependencies a pass: small problems only.
    if (dekn <= 24 && fuggn <= 24) {
        const ReferenceOutcome plain =
            referenceChase(dek, fuggbal.copies(), fuggjobb.copies(), mezon);
        check(plain.row == result, "same row as the plain chase");
        check(plain.letters == after, "same tableau as the plain chase");
        check(plain.passes == passes, "same passes as the plain chase");
    }
    return 0;
}
