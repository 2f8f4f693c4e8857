// What always holds of the chase's books, as written beside each struct,
// checked from the tableau's own cells. Test and sanitize builds
// (LOSSLESS_CHECK_INVARIANTS) check after each sweep of a small tableau,
// after each pass of a larger one and at the end of every chase; a release
// build compiles none of it. A broken invariant ends the program with a
// line naming it: the tests and the fuzzer then fail on the spot, at the
// sweep that broke it, not at a wrong tableau passes later.
//
// Included by main.cpp after the chase's machinery, which it reads.
#pragma once

#if defined(LOSSLESS_CHECK_INVARIANTS)

#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

void debugPrintDek();
void debugPrintFugg();
void debugPrintTable();

namespace invariants {

// Tableaux up to this many cells are checked after every sweep, up to
// cellsEachPass after every pass; any at the end of a chase.
constexpr std::size_t cellsEachSweep = 2048, cellsEachPass = 8192;

inline std::size_t cells() {
    return static_cast<std::size_t>(dekn) * static_cast<std::size_t>(mezon);
}

inline void expect(bool holds, const char *what, int c = -1) {
    if (holds)
        return;
    if (c >= 0)
        std::fprintf(stderr, "invariant broken: %s (column %d)\n", what, c);
    else
        std::fprintf(stderr, "invariant broken: %s\n", what);
    // The store and the tableau, on standard output, so that a failing
    // test shows its problem.
    if (cells() <= cellsEachPass) {
        debugPrintDek();
        debugPrintFugg();
        debugPrintTable();
    }
    std::abort();
}

// ABits: the bits past the last row are set; a gap bit is clear exactly
// when its word is full; aCount counts each column's "a" cells.
inline void checkABits() {
    for (int c = 0; c < mezon; ++c) {
        int count = 0;
        for (std::size_t i = 0; i < ab.words; ++i) {
            const std::uint64_t w = ab.aBits[static_cast<std::size_t>(c) * ab.words + i];
            if (i + 1 == ab.words && dekn % 64 != 0)
                expect((w >> (dekn % 64)) == ~std::uint64_t{0} >> (dekn % 64),
                       "the bits past the last row hold \"a\"", c);
            const bool gap =
                (ab.gaps[static_cast<std::size_t>(c) * ab.gapWords + i / 64] >> (i % 64) & 1) != 0;
            expect(gap == (w != ~std::uint64_t{0}), "a gap bit marks a word not full", c);
        }
        for (int r = 0; r < dekn; ++r)
            count += holdsA(r, c);
        expect(count == ab.aCount[static_cast<std::size_t>(c)], "aCount counts the \"a\" cells", c);
    }
}

// The a-counts and the complete row, as the tableau is read (through
// classCells where it is on).
inline void checkCounts() {
    int complete = dekn;
    for (int r = 0; r < dekn; ++r) {
        int a = 0;
        for (int c = 0; c < mezon; ++c)
            a += heldSymbol(r, c) == cellA;
        expect(a == rowa[static_cast<std::size_t>(r)], "rowa counts the row's \"a\" cells");
        if (a >= mezon && complete == dekn)
            complete = r;
    }
    expect(ab.completeRow == complete, "completeRow is the lowest complete row");
}

// BSymbols: merged and its bits and counts agree; a written-out column
// keeps nothing in merged; whole columns hold one "b" throughout; each
// ring holds exactly the rows of its symbol; symbols[c] counts them;
// sharedRows counts sharedBits; linked only in written-out columns no rule
// reads.
inline void checkSymbols() {
    std::vector<int> mergedIn(static_cast<std::size_t>(mezon), 0);
    for (const auto &entry : bs.merged) {
        const int c = static_cast<int>(entry.first >> 32);
        const int r = static_cast<int>(entry.first & 0xFFFFFFFFu);
        expect(bs.mergedBits.test(c, r), "a row in merged has its bit set", c);
        expect(t[static_cast<std::size_t>(c)].empty(),
               "a written-out column keeps nothing in merged", c);
        ++mergedIn[static_cast<std::size_t>(c)];
    }
    for (int c = 0; c < mezon; ++c) {
        const std::size_t x = static_cast<std::size_t>(c);
        expect(mergedIn[x] == bs.mergedCount[x], "mergedCount counts merged", c);
        int bits = 0, shared = 0;
        for (int r = 0; r < dekn; ++r) {
            bits += bs.mergedBits.test(c, r);
            shared += bs.sharedBits.test(c, r);
        }
        expect(bits == mergedIn[x], "a set bit of mergedBits has its row in merged", c);
        expect(shared == bs.sharedRows[x], "sharedRows counts sharedBits", c);
        if (bs.whole[x] != 0)
            expect(t[x].empty() && bs.mergedCount[x] == 0, "a whole column is kept apart, empty",
                   c);
        expect(!bs.linked[x] || (!t[x].empty() && !logs.read[x]),
               "only a written-out column that no rule reads links", c);
        std::map<int, int> holders; // symbol: rows holding it
        for (int r = 0; r < dekn; ++r)
            ++holders[symbol(r, c)];
        expect(static_cast<int>(holders.size()) == bs.symbols[x], "symbols counts the column's", c);
        // Each ring walked once, from its lowest row.
        std::vector<char> walked(static_cast<std::size_t>(dekn), 0);
        for (int r = 0; r < dekn; ++r) {
            const int s = symbol(r, c);
            if (s == cellA || walked[static_cast<std::size_t>(r)])
                continue;
            if (bs.whole[x] != 0)
                expect(s == bs.whole[x], "every row without \"a\" holds the whole column's", c);
            int length = 0, y = r;
            do {
                expect(!walked[static_cast<std::size_t>(y)] && symbol(y, c) == s,
                       "a ring holds one symbol, each row once", c);
                walked[static_cast<std::size_t>(y)] = 1;
                y = ringNext(y, c);
                ++length;
            } while (y != r && length <= dekn);
            expect(length == holders[s], "a ring holds every row of its symbol", c);
        }
    }
}

// ChangeLogs: no column merged after the latest merge; a column listing
// the rows that share a "b" lists each of them.
inline void checkLogs() {
    for (int c = 0; c < mezon; ++c) {
        const std::size_t x = static_cast<std::size_t>(c);
        expect(logs.lastMerge[x] <= logs.mergesMade, "lastMerge is at most mergesMade", c);
        if (!logs.read[x] || logs.sharingDropped[x])
            continue;
        std::vector<char> listed(static_cast<std::size_t>(dekn), 0);
        for (int r : logs.bChanges[x])
            listed[static_cast<std::size_t>(r)] = 1;
        for (int r = 0; r < dekn; ++r)
            if (!holdsA(r, c) && !aloneWithB(r, c))
                expect(listed[static_cast<std::size_t>(r)] != 0,
                       "bChanges lists every row that shares a \"b\"", c);
    }
}

// AllAWords and AllASlots: in each block where no column of a slot's left
// side turned "a" since the slot was brought up to date, its words are
// the AND of the columns' bits.
inline void checkAllAWords() {
    for (int c = 0; c < mezon; ++c)
        expect(allA.lastTurn[static_cast<std::size_t>(c)] <= allA.turns,
               "lastTurn is at most turns", c);
    std::vector<char> seen(allASlots.words.size(), 0);
    for (std::size_t u = 0; u < rules.ruleLeft.size(); ++u) {
        const int l = rules.leftOf[u];
        const int slot =
            allASlots.slotOf.empty() ? -1 : allASlots.slotOf[static_cast<std::size_t>(l)];
        if (slot == -1 || seen[static_cast<std::size_t>(slot)])
            continue;
        seen[static_cast<std::size_t>(slot)] = 1;
        const std::vector<std::uint64_t> &words = allASlots.words[static_cast<std::size_t>(slot)];
        const std::uint64_t when = allASlots.when[static_cast<std::size_t>(slot)];
        const ColumnLists::List left = rules.ruleLeft[static_cast<int>(u)];
        for (std::size_t i = 0; i < ab.words; ++i) {
            const std::size_t g = i / 64;
            bool fresh = true;
            std::uint64_t all = ~std::uint64_t{0};
            for (int c : left) {
                fresh = fresh && allA.turnAt[static_cast<std::size_t>(c) * ab.gapWords + g] <= when;
                all &= ab.aBits[static_cast<std::size_t>(c) * ab.words + i];
            }
            if (fresh)
                expect(words[i] == all, "a slot's words are the AND of its left side's bits");
        }
    }
}

// Rules: after rule u's sweep, rows that agree on its left side agree on
// its right side; allAGroup[u] holds "a" throughout the left side.
inline void checkSwept(int u) {
    if (u < 0 || rules.swept[static_cast<std::size_t>(u)] == 0)
        return;
    const ColumnLists::List left = rules.ruleLeft[u], right = rules.ruleRight[u];
    std::map<std::vector<int>, int> first;
    for (int r = 0; r < dekn; ++r) {
        std::vector<int> key;
        for (int c : left)
            key.push_back(symbol(r, c));
        const int j = first.emplace(std::move(key), r).first->second;
        for (int c : right)
            expect(symbol(j, c) == symbol(r, c),
                   "rows that agree on a swept rule's left side agree on its right side", c);
    }
    const int rep = rules.allAGroup[static_cast<std::size_t>(u)];
    if (rep != -1)
        for (int c : left)
            expect(holdsA(rep, c), "allAGroup holds \"a\" throughout the left side", c);
}

// Revisits: a due rule has one of its lines marked for a visit; Sweep: no
// word is marked between sweeps.
inline void checkRevisits() {
    for (std::size_t u = 0; u < rules.ruleLeft.size(); ++u) {
        if (!revisits.due[u] || rules.swept[u] == settled)
            continue;
        bool marked = false;
        for (int at = revisits.linesStart[u]; at < revisits.linesStart[u + 1]; ++at) {
            const int d = revisits.lines[static_cast<std::size_t>(at)];
            marked = marked || (revisits.nextVisit[static_cast<std::size_t>(d) / 64] >>
                                    (static_cast<unsigned>(d) % 64) &
                                1) != 0;
        }
        expect(marked, "a due rule has a line marked for its visit");
    }
    for (std::uint64_t w : sweep.turnedMark)
        expect(w == 0, "no word is marked between sweeps");
}

// ColumnImplications and KnownAgreement: rows that agree on a column agree
// on what it is known to imply; rows joined in a set agree on its columns.
inline void checkKnowledge() {
    for (int x = 0; x < mezon; ++x) {
        const ColumnSet *known = impliedStill(x);
        if (known == nullptr)
            continue;
        std::vector<int> implied;
        for (int c = 0; c < mezon; ++c)
            if (((*known)[static_cast<std::size_t>(c) / 64] >> (c % 64) & 1) != 0)
                implied.push_back(c);
        if (implied.empty())
            continue;
        std::unordered_map<int, int> first;
        for (int r = 0; r < dekn; ++r) {
            const int j = first.emplace(symbol(r, x), r).first->second;
            for (int c : implied)
                expect(symbol(j, c) == symbol(r, c),
                       "rows that agree on a column agree on what it implies", x);
        }
    }
    for (std::size_t s = 0; s < agreement.parent.size(); ++s) {
        std::vector<int> &parent = agreement.parent[s];
        if (parent.empty())
            continue;
        ColumnSet columns{};
        for (std::size_t u = 0; u < rules.ruleLeft.size(); ++u) {
            const int l = rules.leftOf[u];
            if (agreement.setOf[static_cast<std::size_t>(l)] != static_cast<int>(s))
                continue;
            for (int c : rules.ruleRight[static_cast<int>(u)])
                columns[static_cast<std::size_t>(c) / 64] |= bit(c);
            for (int c : agreement.missing[static_cast<std::size_t>(l)])
                columns[static_cast<std::size_t>(c) / 64] |= bit(c);
        }
        std::vector<int> inSet;
        for (int c = 0; c < mezon; ++c)
            if ((columns[static_cast<std::size_t>(c) / 64] >> (c % 64) & 1) != 0)
                inSet.push_back(c);
        for (int r = 0; r < dekn; ++r) {
            const int root = agreementClass(parent, r);
            for (int c : inSet)
                expect(symbol(root, c) == symbol(r, c),
                       "rows known to agree agree on their set's columns", c);
        }
    }
}

// WrittenOnly: "a" is its own root, and every root is the largest node of
// its set.
inline void checkWrittenOnly() {
    const WrittenOnly &w = writtenOnly;
    if (!w.on)
        return;
    for (const std::vector<int> &parent : w.parent) {
        expect(parent[static_cast<std::size_t>(w.rows)] == w.rows, "\"a\" is its own root");
        for (std::size_t r = 0; r < parent.size(); ++r) {
            int x = static_cast<int>(r);
            while (parent[static_cast<std::size_t>(x)] != x)
                x = parent[static_cast<std::size_t>(x)];
            expect(x >= static_cast<int>(r), "a root is the largest node of its set");
        }
    }
}

} // namespace invariants

// After the sweep of rule u (or -1), with the rules' books in use.
inline void checkAfterSweep(int u) {
    if (invariants::cells() > invariants::cellsEachSweep)
        return;
    invariants::checkSwept(u);
    invariants::checkABits();
    invariants::checkSymbols();
    invariants::checkLogs();
}

// After a pass, and at the end of a chase of the rules (whole: whatever
// the size).
inline void checkAfterPass(bool whole) {
    if (!whole && invariants::cells() > invariants::cellsEachPass)
        return;
    invariants::checkABits();
    invariants::checkCounts();
    invariants::checkSymbols();
    invariants::checkLogs();
    invariants::checkAllAWords();
    invariants::checkRevisits();
    invariants::checkKnowledge();
    invariants::checkWrittenOnly();
}

// At the end of a chase of the rows kept, once the whole tableau holds what
// it left: the tableau as read.
inline void checkAfterChase() {
    invariants::checkABits();
    invariants::checkCounts();
    invariants::checkSymbols();
}

#else

inline void checkAfterSweep(int) {}
inline void checkAfterPass(bool) {}
inline void checkAfterChase() {}

#endif
