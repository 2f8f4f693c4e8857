// lossless: decides by the tableau test (the chase) whether a decomposition
// of a relation schema is lossless-join with respect to a set of functional
// dependencies, and writes a report: the problem copied, an empty line and
// the verdict.
//
// Usage: lossless PROBLEM REPORT

#include <algorithm>
#include <array>
#include <bitset>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <numeric>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "column_lists.h"
#include "fast_paths.h"

// ---------------------------------------------------------------------------
// Problem store. Attributes are single bytes; the store holds column numbers,
// handed out in order of first occurrence over the whole file.

std::vector<char> tfrom;           // attribute character of each column
std::vector<std::vector<int>> dek; // dek[r]: columns of component r
int dekn = -1;                     // number of components once read
ColumnLists fuggbal;               // fuggbal[d]: left side of dependency d
ColumnLists fuggjobb;              // fuggjobb[d]: right side of dependency d
int fuggn = -1;                    // number of dependencies once read

// ---------------------------------------------------------------------------
// Tableau. A cell holds a symbol: cellA is "a"; every other value is a "b"
// symbol. Two cells agree when they hold the same symbol. Symbols belong to
// their column, so a column can be rewritten on its own. Which cells hold
// "a" is kept as bits (below); a "b" cell holds the symbol it started with
// until two "b" symbols of its column are merged. Such "b" cells are few as
// a rule: a column keeps them apart, and is written out in full only when
// they become many.
//
// In a written-out column, a "b" symbol s started in row s - 1, and that row
// holds it for as long as s is in the column: a merge keeps one of the two
// symbols. There the cell holds, instead of s, minus the number of rows
// holding s, so that a merge knows which symbol is held by fewer rows. Any
// other row's cell holds a symbol that its row held: its own, or one that
// has since given way and whose row's cell leads on (see followLinks).

constexpr int cellA = 0;
std::vector<std::vector<int>> t; // t[c][r]: once column c is written out, see above
std::vector<int> rowa;           // rowa[r]: number of "a" cells in row r
int mezon = 0;                   // number of columns

// What makes the chase fast.
//
// The rows that hold one "b" symbol in a column form a ring: next[c][r] is
// the next row with r's symbol in column c, once the column is written out.
// Until then the rows whose "b" symbol is shared are kept apart, in merged,
// with their symbol and the next row of their ring; every other "b" symbol
// is held by one row only.
//
// Which rows hold "a" is also kept as bits, so that the rows holding "a" in
// several columns are found a word at a time. The rows relabelled in a
// column are logged, so that a rule looks only at rows whose left side
// changed since its last sweep. The machinery comes in five parts, each
// with what always holds of it.

// A bit a row in each column, its words made at the column's first bit set
// and given back by drop: most columns never set one, or stop needing them,
// and on a tableau of a million rows by 250 columns each such set of bits
// would cost 30 MiB. A column without words reads as all clear.
class ColumnBits {
  public:
    void reset(int columns, std::size_t words) {
        words_ = words;
        of_.assign(static_cast<std::size_t>(columns), std::vector<std::uint64_t>());
    }
    // Word i of column c: rows 64i to 64i + 63.
    std::uint64_t word(int c, std::size_t i) const {
        const std::vector<std::uint64_t> &w = of_[static_cast<std::size_t>(c)];
        return w.empty() ? 0 : w[i];
    }
    bool test(int c, int r) const {
        return (word(c, static_cast<unsigned>(r) / 64) >> (static_cast<unsigned>(r) % 64) & 1) != 0;
    }
    void set(int c, int r) {
        std::vector<std::uint64_t> &w = of_[static_cast<std::size_t>(c)];
        if (w.empty())
            w.assign(words_, 0);
        w[static_cast<unsigned>(r) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(r) % 64);
    }
    // Expects the bit set.
    void clear(int c, int r) {
        of_[static_cast<std::size_t>(c)][static_cast<unsigned>(r) / 64] &=
            ~(std::uint64_t{1} << (static_cast<unsigned>(r) % 64));
    }
    void drop(int c) { std::vector<std::uint64_t>().swap(of_[static_cast<std::size_t>(c)]); }

  private:
    std::size_t words_ = 0;
    std::vector<std::vector<std::uint64_t>> of_;
};

// The "b" symbols of each column beyond t. Invariants: a row's bit is set
// in mergedBits exactly when merged holds its entry, and mergedCount[c]
// counts them; a written-out column (t[c] not empty) keeps its rings in
// next[c] and nothing in merged; symbols[c] is the number of distinct
// symbols in column c, "a" included; a row's bit in sharedBits, once set,
// stays set; linked[c] is set only in a written-out column that no rule has
// on its left side; a column with whole[c] set is not written out and
// keeps nothing in merged, and every row without "a" there holds that one
// symbol, in one ring, until they all turn "a" together. Written only by
// the merges (equateSymbols and its helpers).
struct BSymbols {
    std::vector<std::vector<int>> next; // next[c]: the rings of column c, or empty
    std::unordered_map<std::uint64_t, std::pair<int, int>> merged; // {c, r}: symbol, next row
    std::vector<int> mergedCount; // mergedCount[c]: rows of column c in merged
    ColumnBits mergedBits;        // bit r of column c: {c, r} in merged
    std::vector<int> symbols;     // symbols[c]: distinct symbols in column c
    ColumnBits sharedBits;        // bit r of column c: row r has shared a "b" in c (and may
                                  //   hold "a" since)
    std::vector<int> sharedRows;  // sharedRows[c]: rows with their bit in sharedBits
    std::vector<char> linked;     // linked[c]: a symbol of written-out column c gave way
                                  //   without its rows relabelled (see linkSymbols)
    std::vector<int> whole;       // whole[c]: the one "b" symbol that every row without
                                  //   "a" holds in column c, kept apart, or 0 (see
                                  //   joinWhole)
};

// Which rows hold "a", as bits, words per column. Invariants: the bits
// past the last row are set, so that a full word is all ones; a word's
// gap bit is clear exactly when the word is full; aCount[c] is the number
// of rows with "a" in c; completeRow is the lowest row with rowa[r] ==
// mezon, or dekn. Bits are only ever set (markA).
struct ABits {
    std::size_t words = 0;            // words of bits per column
    std::size_t gapWords = 0;         // words of gap bits per column
    std::vector<std::uint64_t> aBits; // bit r of aBits[word(c, r)]: row r holds "a" in c
    std::vector<std::uint64_t> gaps;  // bit i of gaps[c * gapWords + i / 64]: word i of
                                      //   column c has a row without "a"
    std::vector<int> aCount;          // aCount[c]: rows with "a" in column c
    int completeRow = 0;              // the lowest complete row, or dekn
};

// When rows turned "a" in the columns of wide left sides (three columns or
// more), so that the rows with "a" throughout one (AllASlots) are brought
// up to date only where they may differ. Invariants: in a watched column
// (on such a left side), turnAt of a block is the latest value of turns
// when one of its rows turned "a" in that column (0: none since the table
// was built), and lastTurn[c] the latest of column c's.
struct AllAWords {
    std::vector<std::uint64_t> turnAt;   // turnAt[c * gapWords + g]: of words 64g to 64g + 63
    std::vector<std::uint64_t> lastTurn; // lastTurn[c]: of column c
    std::vector<char> watched;           // watched[c]: column c is on a wide left side
    std::uint64_t turns = 0;             // rows turned "a" so far, in any column
};

// The rows with "a" throughout a left side of three columns or more, as
// bits, kept from sweep to sweep of its rules: ANDing a wide left side
// costs a word of each column per word of rows, while between two sweeps
// only the blocks where rows turned "a" can differ (see AllAWords).
// Invariants: for each block where no column of left side l has turnAt
// above when[s], words[s] (s = slotOf[l]) is there the AND of the columns'
// bits, bits past the last row included. At most mezon slots are handed
// out, so the words cost at most a bit per cell.
struct AllASlots {
    std::vector<int> slotOf;                       // slotOf[l]: left side l's slot, or -1
    std::vector<std::vector<std::uint64_t>> words; // words[s]: a word per word of rows
    std::vector<std::uint64_t> when;               // when[s]: turns when words[s] was last
                                                   //   brought up to date
    std::vector<std::vector<int>> orderOf;         // orderOf[s]: the columns in the order
                                                   //   words[s] last took them, or empty
    // Scratch of allAWordsOf: the words with rows left, those rows, and how
    // many rows left each column holds.
    std::vector<std::size_t> live;
    std::vector<std::uint64_t> rows;
    std::vector<std::pair<int, int>> held;
};

// What changed, for the rules to take up. Invariants: entry k of a log of
// column c has the position xBefore[c] + k for its whole life, so that a
// reader keeps its place across dropped and forgotten entries; entries
// before the start of the pass under way have been read by every rule and
// go at its end. Until sharingDropped[c] is set, bChanges[c] lists (with
// repeats until tidied) every row that holds a shared "b" in c; from then
// on, for good, those rows are found from sharedBits instead, so that the
// list never costs more than the bits. Only a column that some rule has on
// its left side is logged (read[c]): no other reads its logs or its bits
// in sharedBits. mergesMade only grows.
struct ChangeLogs {
    std::vector<std::vector<int>> changes;  // changes[c]: rows given another "b" in c, in order
    std::vector<std::size_t> changesBefore; // changesBefore[c]: entries dropped off changes[c]
    std::vector<std::vector<int>> aTurns;   // aTurns[c]: rows turned "a" in column c, in order
    std::vector<std::size_t> aTurnsBefore;  // aTurnsBefore[c]: entries dropped off aTurns[c]
    std::vector<std::vector<int>> bChanges; // bChanges[c]: rows that came to share a "b" in c
    std::vector<std::size_t> bChangesKept;  // bChangesKept[c]: entries after the last tidying
    std::vector<char> sharingDropped;       // sharingDropped[c]: bChanges[c] is given up
    std::vector<char> read;                 // read[c]: column c is logged
    std::uint64_t mergesMade = 0;           // merges so far, in any column
    std::vector<std::uint64_t> lastMerge;   // lastMerge[c]: mergesMade after c's latest merge
};

// What is known of the rows with "a" throughout one left side, shared by
// the rules with that left side: as of mergesMade == when, they hold one
// symbol in each column of `one`. It holds for as long as no left-side
// column has had a merge since: merges elsewhere only join symbols.
// Apart from that, noneAt is 1 + the sum of aCount over the left side's
// columns when the last look found no row with "a" throughout, or 0: rows
// only gain "a", so while the sum stays there is still none.
struct AllAGroupRecord {
    std::uint64_t when = 0;
    std::bitset<256> one;
    std::uint64_t noneAt = 0;
};

// An open hash table of rows, one per group of rows that agree on a left
// side (see Rules). Rules with one left side may share one. Invariant: no
// two tables, and no two states of one table, have the same version: it is
// new whenever a table is made, a row filed or the table grown.
struct GroupTable {
    std::vector<int> slots; // rows, -1 for free
    std::size_t count = 0;  // rows in slots
    std::uint64_t version = 0;
};

// The group tables, in one pool, each counted by those that hold it: a rule
// (Rules::groups) or a record (FoundRecord::after) holds a table by its
// number, four bytes where a shared pointer took sixteen, which a file of a
// million rules feels. noTable stands for a table not made yet, which is
// empty and no rule's but one. Invariants: holders[t] counts those that
// hold table t; a table none holds is empty, and listed in unheld until it
// is made anew. A reference to a table lasts until the next is made.
constexpr int noTable = -1;
class GroupTables {
  public:
    GroupTable &operator[](int t) { return pool_[static_cast<std::size_t>(t)]; }
    // The holder of table `from`, or of none, holds table `to` instead.
    void hold(int &holder, int to) {
        if (to != noTable)
            ++holders_[static_cast<std::size_t>(to)];
        const int from = holder;
        holder = to;
        if (from != noTable && --holders_[static_cast<std::size_t>(from)] == 0) {
            pool_[static_cast<std::size_t>(from)] = GroupTable();
            unheld_.push_back(from);
        }
    }
    // A new table of the version given, empty with 16 free slots, which
    // holder holds instead of its own.
    void makeFor(int &holder, std::uint64_t version) {
        int t;
        if (unheld_.empty()) {
            t = static_cast<int>(pool_.size());
            pool_.emplace_back();
            holders_.push_back(0);
        } else {
            t = unheld_.back();
            unheld_.pop_back();
        }
        pool_[static_cast<std::size_t>(t)].slots.assign(16, -1);
        pool_[static_cast<std::size_t>(t)].version = version;
        hold(holder, t);
    }

  private:
    std::vector<GroupTable> pool_;
    std::vector<int> holders_;
    std::vector<int> unheld_;
};

// What a sweep found for each of its waiting rows, kept for the next rule
// with the same left side: rules with one left side often stand one after
// another, and their merges touch no left-side column. A rule of that left
// side that finds no merge in a left-side column since (the same epoch) and
// the same rows waiting, in the same order, finds the same of them able to
// agree with another row, and a group to join for the same of them: it
// merges each with the row found here, which agrees with it on the left
// side and, as every row of its group that is not waiting, on the right
// side; it looks up only the rows that found none, and files them.
//
// The table of groups the sweep left is kept too. Such a rule has read the
// logs as far as this sweep had: a table that a sweep left holds a row of
// every group, under the symbols of now, that is not waiting for it. So it
// takes this table instead of filing rows in its own, while the table is
// as this sweep left it.
struct FoundRecord {
    int leftSide = -1;                 // the left side, numbered as Rules::leftOf; -1: none
    std::uint64_t epoch = 0;           // the latest merge in a left-side column then
    std::vector<int> waiting;          // the rows that waited, in order
    std::vector<int> partner;          // partner[k]: the row waiting row k joined, or foundNone or
                                       //   passedOver
    int after = noTable;               // the table it left, held (see GroupTables)
    std::uint64_t afterVersion = 0;    // and its version then
    bool filed = false;                // some waiting row found none, and was filed
    bool surplus = false;              // see Sweep::surplus: then only a rule that had read as
                                       //   far takes its table
    int allAGroup = -1;                // the sweep's allAGroup when it ended
    std::vector<std::size_t> readFrom; // where the sweep began to read: its readUpTo, then its
                                       //   readATo; zero throughout when it swept all rows
    std::size_t tookUp = 0;            // rules of its left side that took it up, it included,
                                       //   each counted once (see Rules::tookRecord)
    std::uint64_t id = 0;              // new for each record made
    bool joined = false;               // its pairs were joined in KnownAgreement
    std::uint64_t checkedAt = ~std::uint64_t{0}; // KnownAgreement::unions when its pairs
    bool allKnown = false;                       //   were last checked, and whether each
                                                 //   pair was known to agree then
    std::vector<int> unknown;                    // the k of each pair not known to agree when
    std::uint64_t unknownAt = ~std::uint64_t{0}; //   KnownAgreement::unions was unknownAt: as
                                                 //   pairs are only ever joined, an earlier
                                                 //   list holds these, and maybe more
};
constexpr int foundNone = -1;  // a waiting row that found no group and was filed
constexpr int passedOver = -2; // a waiting row that cannot agree with another row, or
                               //   that the rest of its group joins

// A visit of a rule that found nothing to take up, for the other rules of
// its left side. From where it began to read (from: its readUpTo, then its
// readATo) to the logs' ends, no row took another "b" in a left-side
// column, no row that turned "a" there holds "a" throughout the left side,
// and no row is left that may agree with another on it. While no left-side
// column has had a merge since (epoch, as leftEpoch), the logs end where
// they did, and rows hold there what they did: a rule of that left side
// that had read at least as far finds the same in what it has not read,
// whatever its right side, and has nothing to do. Where many rules share a
// few left sides, rows turned "a" that none of them has a use for are so
// looked at once for each left side, not once for each rule.
struct QuietRecord {
    int leftSide = -1; // the left side, numbered as Rules::leftOf; -1: none
    std::uint64_t epoch = 0;
    std::vector<std::size_t> from;
};

// The columns of a set, as bits.
using ColumnSet = std::array<std::uint64_t, 4>;

// Which columns are known to imply which: any two rows that agree on column
// x (on "a" as well) agree on every column of implied[x]. Symbols are only
// ever joined, so this stays so until x has another merge, whatever merges
// the columns implied have. Learned from each visit of a rule with one
// left-side column, after which rows that agree there agree on its right
// side, and by following what is known from column to column: x implies z
// and z implies w, so x implies w. Invariants: implied[x] holds only what
// was so since x's latest merge was since[x], and is emptied when it is
// next looked at after another (see impliedBy); followedAt[x] is `learned`
// when what x implies was last followed through, or ~0: not since then;
// learned counts the facts learned.
struct ColumnImplications {
    std::vector<ColumnSet> implied;
    std::vector<std::uint64_t> since;
    std::vector<std::uint64_t> followedAt;
    std::uint64_t learned = 0;
    std::vector<char> oneLeft; // oneLeft[u]: rule u has one left-side column; a byte a
                               //   rule, for files of a million rules
};

// Rows known to agree on every column of a set that holds the right-side
// columns of the rules of one left side, or of a few left sides whose rules
// reach nearly the same columns: a union-find over rows for each set.
// Symbols are only ever joined, so rows that agree on a column agree on it
// for good, and two rows are joined here only when they agree on every
// column of the set. A pair of a FoundRecord agrees on the right-side
// columns of its left side once every rule of that side (the settled ones
// aside: their right side agrees throughout) has taken it up since it was
// made: each then merged the pair, or knew it agreeing, on its right side.
// Its pairs are then joined, each that agrees on the set's other columns
// too. A rule whose left side's record has every pair known to agree here,
// and no row it would take up that the record did not, has nothing to do.
// Kept for a few sets only: a union-find costs an int a row.
struct KnownAgreement {
    std::vector<int> setOf;               // setOf[leftOf[u]]: the set, or -1: none kept
    ColumnLists missing;                  // missing[l]: the set's columns that no rule of
                                          //   left side l has on its right side
    std::vector<std::vector<int>> parent; // parent[s]: the union-find of set s; empty until
                                          //   its first join
    std::vector<std::size_t> rulesOf;     // rulesOf[l]: rules with left side l
    std::vector<std::size_t> settledOf;   // settledOf[l]: of them, the settled
    std::uint64_t unions = 0;             // joins made that joined two classes
    // What is known of whether column c implies set s: whether any two rows
    // that agree on c (on "a" as well) are known to agree on every column of
    // the set. Invariants: while holds, it was so when c's latest merge was
    // `merge`, and stays so until c has another (rows are only ever joined);
    // else j and k, unless -1, agree on c and were not known to agree
    // (they agree on c for good, so it stays not so while they are not).
    struct Implied {
        bool holds = false;
        std::uint64_t merge = 0;
        int j = -1, k = -1;
    };
    std::vector<std::vector<Implied>> implied; // implied[s][c], made on first use
    std::vector<int> firstWith;                // scratch: a row of each symbol met
};

// Dependencies with the same distinct columns on each side act alike, so
// the chase works on rules: a rule is the distinct left-side columns and the
// distinct right-side columns that are not on the left. Twin dependencies
// share one rule, and so what it has seen.
//
// Consecutive lines with the same distinct left side are one rule, at the
// first of them, whose right side holds all of theirs (joinLineRuns). No
// line between them merges a left-side column, so each merges its right
// side within the same groups, and applied one after another they end where
// their union applied at once ends. A file that lists A->B, A->C, A->D
// line by line costs a visit where it would cost three. Not while a
// watcher hears merges: it is told each with its own line, in line order.
//
// Invariants, after each sweep of
// rule u: any two rows that agree on its left side agree on its right side;
// groups[u] holds, under the symbols it holds now, at most one row of each
// group of rows that agree on the left side without "a" throughout, and
// every row it holds is one findGroup may return (a rule with one left-side
// column files none: see startOfSymbol); allAGroup[u] is a row of
// the group with "a" throughout the left side, or -1 when there is none.
struct Rules {
    ColumnLists ruleLeft;    // ruleLeft[u]: left-side columns of rule u, in one array
    ColumnLists ruleRight;   // ruleRight[u]: right-side columns of rule u, the same
    std::vector<int> ruleOf; // ruleOf[d]: rule of dependency d, or -1: it changes nothing,
                             //   or the rule of its run does its work at the run's first line
    std::vector<char> swept; // swept[u]: whether rule u had its first sweep, or settled
    // How far each rule has read the logs of its left-side columns, kept
    // end to end as ruleLeft keeps the columns, so that a rule costs no
    // vectors of its own: readUpTo(u)[i] for column ruleLeft[u][i].
    std::vector<std::size_t> readUpToAll; // entries of changes[ruleLeft[u][i]] seen
    std::vector<std::size_t> readAToAll;  // the same for aTurns
    std::size_t *readUpTo(int u) { return readUpToAll.data() + ruleLeft.start(u); }
    std::size_t *readATo(int u) { return readAToAll.data() + ruleLeft.start(u); }
    GroupTables tables;                       // every rule's and record's table
    std::vector<int> groups;                  // groups[u]: rule u's table, held
    std::vector<std::uint64_t> groupsVersion; // groupsVersion[u]: the version of groups[u]
                                              //   its last sweep left; if the table has
                                              //   another now, u builds its own anew
    std::uint64_t versions = 0;               // the latest version given to a table
    std::vector<int> allAGroup;               // allAGroup[u]: see above
    std::vector<std::uint64_t> tookRecord;    // tookRecord[u]: the FoundRecord::id of the record
                                              //   rule u last made or took up
    std::uint64_t recordsMade = 0;            // the latest FoundRecord::id given
    std::uint64_t hashStart = 0;              // where hashRow starts: from the problem's bytes
    std::vector<int> leftOf;                  // leftOf[u]: rule u's left side, numbered
    std::vector<AllAGroupRecord> allAGroups;  // allAGroups[leftOf[u]]: see AllAGroupRecord
    // A few records, by left side: rules of one left side that alternate
    // with others each keep theirs, and the records cost no more than a few
    // ints per row.
    // found[leftOf[u] % foundRecords]: see FoundRecord
    std::array<FoundRecord, thresholds::foundRecords> found;
    // The rules of a left side lie among those of many others: a record for
    // each of a few hundred, at no more than a few kilobytes.
    // quiet[leftOf[u] % quietRecords]: see QuietRecord
    std::array<QuietRecord, thresholds::quietRecords> quiet;
    // Up to two rules that cover rule u: each has one left-side column, one
    // of u's, and every column of u's right side on its own. Rows that agree
    // on u's left side agree on that column: once such a rule has had its
    // sweep and no merge touched its column since, rule u has nothing to do.
    std::vector<std::array<int, 2>> coveredBy; // coveredBy[u]: rules, or -1
};
constexpr char settled = 2; // the rule can change nothing any more

// The lines a pass visits. A rule that had its sweep, and saw no merge in a
// left-side column since, would return from its visit at once: a pass
// passes over its lines, and costs a bit a line when few rules have work.
// Invariants: a rule not settled is due when it has not been visited, or a
// merge touched a left-side column since its latest visit (a rule may be
// visited and not swept: see impliedByColumn and impliedByLeft); a due rule
// has the bit of one line set in nextVisit: its first line after the merge
// that made it due, or its first line, for the next pass, when it has none
// after; a rule visited and not due since, nor settled, is listed in
// unmarked[c] for each of its left-side columns c; no rule is listed twice
// in one (listed, at ruleLeft.start(u) + i for column ruleLeft[u][i], says
// whether it is), but a rule due or settled since it was listed may still
// be; a merge in column c makes the rules listed there due, but for those
// settled, and empties the list. Only a sweep merges, and only in the swept
// rule's right-side columns.
struct Revisits {
    std::vector<char> due;                  // due[u]: rule u is to be visited
    std::vector<std::uint64_t> nextVisit;   // bit d % 64 of nextVisit[d / 64]: see above
    std::vector<int> lines;                 // the lines of each rule, in order, rule after rule
    std::vector<int> linesStart;            // rule u's: from lines[linesStart[u]] on
    std::vector<char> listed;               // see above
    std::vector<std::vector<int>> unmarked; // unmarked[c]: see above
};

// Scratch of joinEachInBuckets, by symbol (0 to dekn: "a" and every "b")
// or by place among the rows waiting. Invariants: between its uses, head
// is -1 throughout; seen[s] counts only while seenAt[s] is the stamp of the
// bucket under way, and stamps only grow, but for a start afresh when they
// run out, so that seen is never cleared.
struct Buckets {
    std::vector<int> head;             // head[s]: the first place whose row holds s in the
                                       //   first column
    std::vector<int> tail;             // tail[s]: the last such place so far
    std::vector<int> next;             // next[k]: the next place with place k's first symbol,
                                       //   or -1
    std::vector<int> second;           // second[k]: the second-column symbol at place k
    std::vector<int> firsts;           // the first-column symbols met, in order
    std::vector<int> seen;             // seen[s]: the first row of the bucket under way that
                                       //   holds s in the second column
    std::vector<std::uint32_t> seenAt; // seenAt[s]: the stamp when seen[s] was set
    std::uint32_t stamp = 0;
};

// Scratch of the sweep under way. Invariants: a sweep moves markNow on
// before it marks a row, so that no row holds rowMark[r] == markNow but one
// waiting in it (a replay that looks no row up leaves its rows marked, as
// nothing reads the marks again before the next sweep moves on); between
// sweeps turnedMark is all clear; markNow only grows.
struct Sweep {
    std::vector<int> found;                // rows found by a word-wise search
    std::vector<std::size_t> rowMark;      // rows waiting in the sweep under way
    std::size_t markNow = 0;               // the mark of the sweep under way
    std::vector<int> waiting;              // the rows waiting, in order
    std::vector<std::size_t> readBefore;   // readATo of the rule being swept, before it read
    std::vector<std::size_t> turnedWords;  // the words of bits where rows turned "a", each once
    std::vector<std::uint64_t> turnedMark; // bit i of turnedMark[i / 64]: word i is listed
    std::vector<std::uint64_t> turnedRows; // turnedRows[i]: the rows of listed word i that
                                           //   turned "a", zero in every other word
    bool turnedEvery = false;              // instead of turnedWords: every word
    bool noneTurnedAllA = false;           // collectWaiting listed each row turned "a" since
                                           //   the rule last looked, and none holds "a"
                                           //   throughout the left side
    bool filed = false;                    // a row was filed in its table, or it grew
    bool ownTable = false;                 // its table is as its last sweep left it, or new
    bool allRows = false;                  // it swept all rows: each row waiting may agree
                                           //   with another on the left side, and with none
                                           //   waiting its record still tells the other rules
                                           //   of its left side
    std::vector<std::size_t> readFrom;     // see FoundRecord::readFrom
    // Rows that did not change since the rule last looked wait too. A row
    // that stands for its group in the table may then wait, and hide the
    // rest of its group, which did not change, from the rows looked up: no
    // harm to this rule, whose group is merged already, nor to a rule that
    // had read as far, for which those rows did not change either. Any
    // other rule must look up in a table of its own.
    bool surplus = false;
    // Of the rule whose waiting rows join their groups: its left-side
    // columns where the rows differ. Its merges touch no left-side column,
    // so this holds throughout.
    std::vector<int> varied;
    std::uint64_t oneHash = 0; // what the others, one symbol each, add to every row's hash
    // Of the rule being swept, when its left side has more than two
    // columns: those where some row lacks "a", fewest "a" first. A row
    // holds "a" throughout the left side when it does throughout these,
    // and a word-wise search that meets the sparsest column first mostly
    // stops there. Its merges touch no left-side column, so the order
    // holds throughout the sweep.
    std::vector<int> aOrder;
    // Pairs of rows that agree on the left side of the rule being swept,
    // held back to be merged on its right side a column at a time (see
    // joinPair).
    std::vector<std::pair<int, int>> pairs;
    Buckets buckets;                     // see joinEachInBuckets
    int rule = -1;                       // the rule being swept
    bool aOrderSet = false;              // aOrder is set for it
    const std::uint64_t *allA = nullptr; // its left side's AllAWords, or nullptr: none
};

// Rows of one class: their components hold the same columns of those the
// dependencies name, and either all the other columns or not all. In the
// tableau as built they differ only in "b" symbols of their own, and in
// columns no dependency reads or merges, which never change; so at the end
// of every line's visit any two of them, taken for each other, leave it as
// it is. Hence in each column all of a class agree, or each holds a symbol
// that no other row holds; and every row but the first two acts as the
// second does, and neither merges nor takes part in a merge that the
// second does not. The chase can so run on the first two rows of each
// class alone, with the same passes, merges and complete rows, and each
// other row then holds the first row's symbol where the two agree, and its
// own elsewhere (see chaseKeptRows). Invariant: while the kept rows are
// chased, components holds every row's component.
struct Twins {
    std::vector<std::vector<int>> components;
    std::vector<int> kept;     // kept[k]: the row that row k of the chase stands for
    std::vector<int> keptAs;   // keptAs[r]: k where kept[k] == r, or -1: row r is not kept
    std::vector<int> classOf;  // classOf[r]: row r's class
    std::vector<int> first;    // first[i], second[i]: k of the first two rows of class i;
    std::vector<int> second;   //   second[i] is -1 while it has one row
    std::vector<int> leftOut;  // the rows left out, class by class: those of class i lie
    std::vector<int> outStart; //   from outStart[i] to outStart[i + 1], in order
};

// Columns that rules write and none reads: on no left side, what they hold
// decides no merge, only whether a row is complete. Where rows differ in
// these alone, they are twins for the chase of the other columns: it runs
// on the rows kept (see Twins) with these columns off every right side, and
// these are chased here for every row. At each line that writes one, in
// the order of the pass, the rows that agree on its left side are the rows
// kept that do, each with the rows left out of its class when the class
// agrees there; a class that does not holds symbols of its own there, and
// its rows left out agree with none. A class that agrees on a left side
// agrees on it from then on, so its rows left out join its first row once
// in each column. A line whose left-side columns had no merge since it
// last looked would merge nothing, and is passed over.
// Invariants, while on: parent[w] is a union-find of every row's symbol in
// columns[w], node rows (one past the last row) standing for "a", and a
// root is the largest node of its set, so that "a" is always its own root;
// where classJoined[w][j] is set, the rows left out of class j are in the
// set of its first row; lines[i] for i < next were taken in the pass under
// way. What the lines take (lineWork) grows with the rows kept, what the
// rows left out take (rowWork) with all rows; past either budget, this
// chase is given up.
struct WrittenOnly {
    bool on = false;
    int rows = 0;                               // every row, kept or not
    std::vector<int> columns;                   // the columns written and not read
    std::vector<int> indexOf;                   // indexOf[c]: c's place in columns, or -1
    std::vector<int> lines;                     // the lines that write one, in order
    ColumnLists writes;                         // writes[i]: of columns, those lines[i]
                                                //   writes, once each
    std::vector<std::uint64_t> lookedAt;        // lookedAt[i]: mergesMade when lines[i] last
                                                //   took its rows, or unseen
    std::vector<std::vector<int>> parent;       // parent[w][r]: see above
    std::vector<std::vector<char>> classJoined; // classJoined[w][j]: see above
    std::vector<int> heldHere;                  // heldHere[k]: those columns row k kept holds
    std::size_t next = 0;                       // lines[next]: the next line of the pass to take
    bool changed = false;                       // a symbol gave way in the pass under way
    std::uint64_t lineWork = 0, lineBudget = 0; // cells looked at by lines, and how many may be
    std::uint64_t rowWork = 0, rowBudget = 0;   //   by the look for a complete row
    bool givenUp = false;                       // work went past a budget
    bool fullKeyKept = false;                   // the classes by the full key keep rows out:
    Twins fullKey;                              //   these, chased when work is given up
    std::vector<int> live, groupOf, sizes, firstOf; // scratch of takeWrittenLine
    std::unordered_map<std::uint64_t, int> refined; //   likewise
    static constexpr std::uint64_t unseen = ~std::uint64_t{0};
    // A look-up in a hash table, in looks at a cell.
    static constexpr std::uint64_t lookUpCost = thresholds::lookUpCost;
};

// The end of a chase of the rows kept (see Twins), as the rows left out
// hold it. Their cells stay as built, and each holds, as read (heldSymbol),
// what its class's first row holds in the columns a dependency names: "a"
// where that row does, and its "b" where that row shares it with other
// rows. A million rows of a few hundred classes would otherwise take a turn
// or a merge a cell. Their a-counts are those of the tableau so read. In
// the columns writtenOnly chased, every row holds the symbol of its set's
// root, and "a" as the tableau holds it. A chase of the tableau again first
// makes these turns and merges (spreadClassCells). Invariants, while on:
// twins is as the chase of the rows kept left it; named[c] is set where a
// dependency names column c; turned[j] is the number of cells that turned
// "a" in class j's first row; setOf[x][r] is the root of row r's set in
// column columns[x], or rows where r holds "a" there; indexOf[c] is x for
// column columns[x], else -1, and empty with no such column.
struct ClassCells {
    bool on = false;
    std::vector<char> named;
    std::vector<int> turned;
    std::vector<int> columns, indexOf;
    std::vector<std::vector<int>> setOf;
};

// The chase's state beyond the documented tableau, in three books by how
// long each lasts, each made anew as a whole: what no start may see of an
// earlier chase, it cannot see.
//
// Of one tableau: made anew by every build (constructTable), with the
// rules' book, so that a chase started again over a tableau built again
// sees nothing of the attempt before.
struct TableauBook {
    BSymbols bs;
    ABits ab;
    AllAWords allA;
    ChangeLogs logs;
    ClassCells classCells;
    std::vector<int> relabelled; // the rows of a ring being relabelled
};
// Of one chase of the rules over a tableau: made anew at the start of every
// chase (prepareRules) and with every tableau. What it knows of rows and
// columns holds only of the tableau it was learned on.
struct RuleBook {
    Rules rules;
    Revisits revisits;
    KnownAgreement agreement;
    ColumnImplications implications;
    AllASlots allASlots;
    Sweep sweep;
};
// Of one run of doMainLoop: which rows are chased, and how. It spans the
// builds of a chase of the rows kept, and is made anew as doMainLoop
// starts.
struct ChasePlan {
    Twins twins;
    WrittenOnly writtenOnly;
    int passes = 0; // the passes the latest chase of the rules ran, the last one included
    ChaseStats stats;
};
TableauBook tableauBook;
RuleBook ruleBook;
ChasePlan chasePlan;
// Each part by its own name, as the chase reads it.
BSymbols &bs = tableauBook.bs;
ABits &ab = tableauBook.ab;
AllAWords &allA = tableauBook.allA;
ChangeLogs &logs = tableauBook.logs;
ClassCells &classCells = tableauBook.classCells;
std::vector<int> &relabelled = tableauBook.relabelled;
Rules &rules = ruleBook.rules;
Revisits &revisits = ruleBook.revisits;
KnownAgreement &agreement = ruleBook.agreement;
ColumnImplications &implications = ruleBook.implications;
AllASlots &allASlots = ruleBook.allASlots;
Sweep &sweep = ruleBook.sweep;
Twins &twins = chasePlan.twins;
WrittenOnly &writtenOnly = chasePlan.writtenOnly;

// Every book made anew, as at program start.
void resetChaseState() {
    tableauBook = TableauBook();
    ruleBook = RuleBook();
    chasePlan = ChasePlan();
}

// What column x is known to imply, while it holds: nullptr once x has
// merged since it was learned (impliedBy empties it when next asked).
const ColumnSet *impliedStill(int x) {
    const std::size_t c = static_cast<std::size_t>(x);
    return implications.since[c] == logs.lastMerge[c] ? &implications.implied[c] : nullptr;
}

// A program that explains a run may follow the chase: it hears when each
// pass starts (from 1) and of every merge, in the order the chase makes
// them: dependency d, applied to rows j and k that agree on its left side,
// made symbols kept and dropped of column c one, kept throughout. A normal
// run sets neither.
void (*watchPass)(int pass) = nullptr;
void (*watchMerge)(int d, int j, int k, int c, int kept, int dropped) = nullptr;

FastPaths fastPaths;

// Mixes 64 bits so that each bit out depends on every bit in.
std::uint64_t mixBits(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

// How a column, and then a row's class, is mixed into the mark that sorts
// the rows into classes (see TwinMarks). Rows of different classes whose
// marks are alike are still told apart, only more slowly: a test may mix
// every mark alike.
std::uint64_t (*twinMix)(std::uint64_t) = mixBits;

// ---------------------------------------------------------------------------
// Reader

std::string problemText; // the problem file's bytes, read once: parsed, then copied

// Takes the line that starts at `at`, without its line end, and moves `at`
// past it. A CR right before the LF belongs to the line end, so a file saved
// on Windows reads like its LF twin on every platform. Returns false when the
// line ran to the end of the text without a line break (at the end of the
// text, that is an empty line).
bool takeLine(const std::string &text, std::size_t &at, std::string_view &line) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
        line = std::string_view(text).substr(at);
        at = text.size();
        return false;
    }
    line = std::string_view(text).substr(at, end - at);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    at = end + 1;
    return true;
}

// The column of each byte, as a hint: it holds only while tfrom agrees.
int columnOf[256];

int addToTranslate(char c) {
    int &column = columnOf[static_cast<unsigned char>(c)];
    if (column >= 0 && static_cast<std::size_t>(column) < tfrom.size() && tfrom[column] == c)
        return column;
    tfrom.push_back(c);
    column = static_cast<int>(tfrom.size()) - 1;
    return column;
}

// Component lines up to the first empty line. "," and " " separate.
void readComponents(const std::string &text, std::size_t &at) {
    std::string_view line;
    for (;;) {
        ++dekn;
        dek.emplace_back();
        const bool more = takeLine(text, at, line);
        if (line.empty())
            break; // the separator, or nothing left to read
        dek[dekn].reserve(static_cast<std::size_t>(
            std::count_if(line.begin(), line.end(), [](char c) { return c != ',' && c != ' '; })));
        for (char c : line)
            if (c != ',' && c != ' ')
                dek[dekn].push_back(addToTranslate(c));
        if (!more) {
            ++dekn; // a last line without a line break is a component too
            break;
        }
    }
    dek.resize(dekn);
}

// One dependency line: the left side runs to the first "-", the character
// after that "-" is skipped, the rest is the right side. Only "," separates;
// a space is an attribute here. The columns go to the last list of each.
void readDependency(std::string_view line, ColumnLists &left, ColumnLists &right) {
    std::size_t p = 0;
    for (; p < line.size() && line[p] != '-'; ++p)
        if (line[p] != ',')
            left.addToLast(addToTranslate(line[p]));
    for (p += 2; p < line.size(); ++p)
        if (line[p] != ',')
            right.addToLast(addToTranslate(line[p]));
}

// Dependency lines to the end of the text. The empty line after a final
// line break gives an empty dependency, which never changes the tableau.
void readDependencies(const std::string &text, std::size_t &at) {
    std::string_view line;
    for (;;) {
        ++fuggn;
        fuggbal.addList();
        fuggjobb.addList();
        const bool more = takeLine(text, at, line);
        readDependency(line, fuggbal, fuggjobb);
        if (!more)
            break;
    }
    ++fuggn;
}

// Editors on Windows may start a UTF-8 file with this mark; it is not part
// of the problem.
const std::string_view utf8Mark = "\xEF\xBB\xBF";

bool startsWith(const std::string &text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Fills the store from the bytes of a problem file.
void readProblem(const std::string &text) {
    std::size_t at = startsWith(text, utf8Mark) ? utf8Mark.size() : 0;
    const auto linesFrom = [&](std::size_t from) {
        return static_cast<std::size_t>(std::count(text.begin() + from, text.end(), '\n')) + 1;
    };
    dek.reserve(dek.size() + linesFrom(at));
    readComponents(text, at);
    fuggbal.reserve(linesFrom(at));
    fuggjobb.reserve(linesFrom(at));
    readDependencies(text, at);
}

// A UTF-16 file (Notepad's "Unicode") starts with its byte-order mark. Its
// bytes are not attributes: every other one is a NUL.
bool isUtf16(const std::string &text) {
    return startsWith(text, "\xFF\xFE") || startsWith(text, "\xFE\xFF");
}

enum class ReadResult { whole, cannotOpen, cannotRead, utf16 };

// Reads every byte of the named file into text, through one stream: a pipe
// can be read only once, and a file that changes meanwhile still yields one
// consistent copy.
ReadResult readBytes(const std::string &name, std::string &text) {
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return ReadResult::cannotOpen;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    return in.bad() ? ReadResult::cannotRead : ReadResult::whole;
}

// Reads the named problem file into problemText and fills the store from
// it. The file is read as bytes, so its contents mean the same on every
// platform. A file that cannot be read whole, or that is UTF-16 text, leaves
// the store as for an empty file.
ReadResult processInput(std::string name) {
    problemText.clear();
    ReadResult result = readBytes(name, problemText);
    if (result == ReadResult::whole && isUtf16(problemText))
        result = ReadResult::utf16;
    readProblem(result == ReadResult::whole ? problemText : std::string());
    return result;
}

// ---------------------------------------------------------------------------
// Chase
//
// The chase runs pass after pass; a pass applies every dependency, in order,
// to every ordered pair of rows. Applying dependency d to rows that agree on
// its left side makes their right-side symbols one. Those merges touch no
// left-side column of d (a column on both sides already agrees), so the
// pairs that agree stay the same throughout d's sweep: the sweep comes down
// to merging the right sides within each group of rows that agree on the
// left side, whatever the order of the pairs. After a sweep every such group
// is merged, and stays so; a later sweep has new work only for rows whose
// left-side symbols changed since. Each of those joins its group through a
// hash table of the groups. The chase thus ends in the state, pass by pass,
// that visiting every pair would give, without visiting them.

// Rows and columns are never negative: unsigned division is a shift.
std::size_t word(int c, int r) {
    return static_cast<std::size_t>(c) * ab.words + static_cast<unsigned>(r) / 64;
}

std::uint64_t bit(int r) { return std::uint64_t{1} << (static_cast<unsigned>(r) % 64); }

int countTrailingZeros(std::uint64_t bits) {
#if defined(__GNUC__)
    return __builtin_ctzll(bits);
#else
    int n = 0;
    for (; (bits & 1) == 0; bits >>= 1)
        ++n;
    return n;
#endif
}

// Counted in place: a build for any x86-64 has no popcount instruction, and
// the compiler's builtin then calls a library routine that cost a tenth of
// the time of wide left sides.
int countOnes(std::uint64_t bits) {
    bits -= bits >> 1 & 0x5555555555555555u;
    bits = (bits & 0x3333333333333333u) + (bits >> 2 & 0x3333333333333333u);
    bits = (bits + (bits >> 4)) & 0x0f0f0f0f0f0f0f0fu;
    return static_cast<int>((bits * 0x0101010101010101u) >> 56);
}

bool holdsA(int r, int c) { return (ab.aBits[word(c, r)] & bit(r)) != 0; }

std::uint64_t mergedKey(int r, int c) {
    return static_cast<std::uint64_t>(c) << 32 | static_cast<std::uint32_t>(r);
}

// The symbol in row r, column c, before the column is written out.
int symbolKeptApart(int r, int c) {
    if (bs.whole[c] != 0)
        return bs.whole[c];
    if (bs.mergedBits.test(c, r))
        return bs.merged.find(mergedKey(r, c))->second.first;
    return r + 1;
}

// The symbol of row r in written-out column c, where its cell holds a
// symbol that gave way: the end of the chain of cells it leads to. The
// cells on the way are pointed at the end, so that chains stay short.
int followLinks(int c, int r) {
    std::vector<int> &held = t[c];
    int s = held[r];
    while (held[s - 1] > 0)
        s = held[s - 1];
    for (int x = r; held[x] > 0 && held[x] != s;) {
        const int on = held[x] - 1;
        held[x] = s;
        x = on;
    }
    return s;
}

// The symbol of row r, which holds "b" in written-out column c.
[[gnu::always_inline]] inline int bSymbol(int c, int r) {
    const std::vector<int> &column = t[c];
    const int held = column[r];
    if (held < 0)
        return r + 1;
    if (!bs.linked[c] || column[held - 1] < 0) // no link, or one to where held started
        return held;
    return followLinks(c, r);
}

// The number of rows that hold "b" symbol s in written-out column c.
int rowsHolding(int c, int s) { return -t[c][s - 1]; }

// The symbol in row r, column c. Looked up by the million: the common cases
// come first, small enough to be inlined.
inline int symbol(int r, int c) {
    if (holdsA(r, c))
        return cellA;
    if (!t[c].empty())
        return bSymbol(c, r);
    return symbolKeptApart(r, c);
}

// The next row in the ring of row r's "b" symbol in column c.
int ringNext(int r, int c) {
    if (!bs.next[c].empty())
        return bs.next[c][r];
    if (bs.whole[c] != 0) { // the rows without "a", in order
        int x = r;
        do
            x = x + 1 == dekn ? 0 : x + 1;
        while (holdsA(x, c));
        return x;
    }
    if (bs.mergedBits.test(c, r))
        return bs.merged.find(mergedKey(r, c))->second.second;
    return r;
}

// Whether row r, which holds "b" in column c, is the only row with its
// symbol there. Rings only ever grow while they hold "b", so a row that
// merged holds an entry for is never alone.
inline bool aloneWithB(int r, int c) {
    if (!t[c].empty())
        return bs.next[c][r] == r;
    return bs.whole[c] == 0 && !bs.mergedBits.test(c, r);
}

void forgetMerged(int r, int c) {
    if (bs.mergedBits.test(c, r)) {
        bs.merged.erase(mergedKey(r, c));
        bs.mergedBits.clear(c, r);
        --bs.mergedCount[c];
    }
}

// Writes column c out: its "b" symbols and rings as arrays. A row keeps the
// symbol it started with, alone in its ring, unless merged holds another or
// it holds "a"; the rows holding each symbol are counted where it started.
void writeOut(int c) {
    ++chasePlan.stats.writtenOut;
    std::vector<int> held(dekn, -1), ring(dekn);
    std::iota(ring.begin(), ring.end(), 0);
    for (std::size_t i = 0; i < ab.words; ++i) {
        for (std::uint64_t bits = bs.mergedBits.word(c, i); bits != 0; bits &= bits - 1) {
            const int r = static_cast<int>(i * 64) + countTrailingZeros(bits);
            const auto entry = bs.merged.find(mergedKey(r, c));
            const int s = entry->second.first;
            if (s != r + 1) {
                held[r] = s;
                --held[s - 1];
            }
            ring[r] = entry->second.second;
            bs.merged.erase(entry);
        }
        std::uint64_t a = ab.aBits[c * ab.words + i];
        if (i + 1 == ab.words && dekn % 64 != 0)
            a &= ~(~std::uint64_t{0} << (dekn % 64)); // not the rows past the last
        for (; a != 0; a &= a - 1)
            held[i * 64 + countTrailingZeros(a)] = cellA;
    }
    bs.mergedBits.drop(c);
    bs.mergedCount[c] = 0;
    t[c] = std::move(held);
    bs.next[c] = std::move(ring);
}

// Gives row r, which holds "b" in column c, the symbol s and the next row n
// in its ring.
void setShared(int r, int c, int s, int n) {
    if (!t[c].empty()) {
        if (s != r + 1) // where s started, its count stays
            t[c][r] = s;
        bs.next[c][r] = n;
        return;
    }
    bs.merged[mergedKey(r, c)] = {s, n};
    if (!bs.mergedBits.test(c, r)) {
        bs.mergedBits.set(c, r);
        ++bs.mergedCount[c];
    }
}

void noteComplete(int r) {
    if (rowa[r] >= mezon && r < ab.completeRow)
        ab.completeRow = r;
}

// A column's log is dropped when it outgrows an eighth of the rows (and a
// few more, so that small tableaux see it happen too): a log of rows turned
// "a" whole, and a rule that has not read it all then looks at the bits; a
// log of "b" relabellings only its older half, and a rule that has not read
// that half sweeps all rows instead. The newer half stays for the rules that
// read lately: dropped whole, it sent every rule of a column that merges by
// the thousand each pass back to a sweep of all rows, however far it had
// read. Rows turn "a" by the hundred million, and there moving the newer
// half cost a tenth more instructions, where the bits do nearly as well.
void logTo(std::vector<int> &log, std::size_t &before, int r, bool keepNewer) {
    log.push_back(r);
    if (log.size() > static_cast<std::size_t>(dekn) / thresholds::logShare + thresholds::logExtra) {
        const std::size_t dropped = keepNewer ? log.size() / 2 : log.size();
        before += dropped;
        ++chasePlan.stats.logsDropped;
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
}

// Rows of one column turning "a": their bits, counts and marks, and the log
// of the column's turns, with what does not change from row to row looked
// up once. A tableau that ends all "a" turns nearly every cell, by the
// hundred million.
class ATurns {
  public:
    explicit ATurns(int c)
        : c_(c), bits_(&ab.aBits[static_cast<std::size_t>(c) * ab.words]),
          gaps_(&ab.gaps[static_cast<std::size_t>(c) * ab.gapWords]),
          turnAt_(allA.watched[c] ? &allA.turnAt[static_cast<std::size_t>(c) * ab.gapWords]
                                  : nullptr),
          log_(logs.read[c] ? &logs.aTurns[c] : nullptr) {}
    bool holdsA(int r) const { return (bits_[static_cast<unsigned>(r) / 64] & bit(r)) != 0; }
    // Row r, without "a" in the column, holds it from now on.
    void mark(int r) {
        const std::size_t i = static_cast<unsigned>(r) / 64;
        bits_[i] |= bit(r);
        if (turnAt_ != nullptr) {
            turnAt_[i / 64] = ++allA.turns;
            allA.lastTurn[c_] = allA.turns;
        }
        if (bits_[i] == ~std::uint64_t{0})
            gaps_[i / 64] &= ~bit(static_cast<int>(i % 64));
        ++ab.aCount[c_];
        ++rowa[r];
        noteComplete(r);
    }
    // The rows of word i set in w, none of them with "a" in the column, hold
    // it from now on, as mark leaves them one by one; each is logged.
    void markWord(std::size_t i, std::uint64_t w) {
        const int turned = countOnes(w);
        bits_[i] |= w;
        if (turnAt_ != nullptr) {
            allA.turns += static_cast<std::uint64_t>(turned);
            turnAt_[i / 64] = allA.turns;
            allA.lastTurn[c_] = allA.turns;
        }
        if (bits_[i] == ~std::uint64_t{0})
            gaps_[i / 64] &= ~bit(static_cast<int>(i % 64));
        ab.aCount[c_] += turned;
        for (; w != 0; w &= w - 1) {
            const int r = static_cast<int>(i * 64) + countTrailingZeros(w);
            ++rowa[r];
            noteComplete(r);
            log(r);
        }
    }
    // The turn of row r is logged for the rules that read the column.
    void log(int r) {
        if (log_ != nullptr)
            logTo(*log_, logs.aTurnsBefore[c_], r, false);
    }

  private:
    int c_;
    std::uint64_t *bits_;
    std::uint64_t *gaps_;
    std::uint64_t *turnAt_; // nullptr: no wide left side watches the column
    std::vector<int> *log_; // nullptr: no rule reads the column
};

void markA(int r, int c) { ATurns(c).mark(r); }

// Expects rowa zeroed for rows 0 to dekn-1 and mezon set. Every "b" cell
// starts as a symbol of its own: row r's is r + 1, in every column. The
// chase's books of the tableau and of its rules start anew with it.
void constructTable() {
    tableauBook = TableauBook();
    ruleBook = RuleBook();
    t.assign(mezon, std::vector<int>());
    bs.mergedCount.assign(mezon, 0);
    bs.next.assign(mezon, std::vector<int>());
    ab.aCount.assign(mezon, 0);
    bs.symbols.assign(mezon, dekn);
    ab.words = (static_cast<std::size_t>(dekn) + 63) / 64;
    ab.gapWords = (ab.words + 63) / 64;
    ab.aBits.assign(ab.words * mezon, 0);
    bs.mergedBits.reset(mezon, ab.words);
    ab.gaps.assign(ab.gapWords * mezon, 0);
    allA.turnAt.assign(ab.gapWords * mezon, 0);
    allA.lastTurn.assign(mezon, 0);
    allA.turns = 0;
    allA.watched.assign(mezon, 1); // until the rules are known
    logs.changes.assign(mezon, std::vector<int>());
    logs.changesBefore.assign(mezon, 0);
    logs.aTurns.assign(mezon, std::vector<int>());
    logs.aTurnsBefore.assign(mezon, 0);
    bs.sharedBits.reset(mezon, ab.words);
    bs.sharedRows.assign(mezon, 0);
    bs.linked.assign(mezon, 0);
    bs.whole.assign(mezon, 0);
    logs.bChanges.assign(mezon, std::vector<int>());
    logs.bChangesKept.assign(mezon, 0);
    logs.sharingDropped.assign(mezon, fastPaths.sharingLists ? 0 : 1);
    logs.read.assign(mezon, 1); // until the rules are known
    logs.lastMerge.assign(mezon, 0);
    ab.completeRow = dekn;
    for (int c = 0; c < mezon; ++c) {
        // The bits past the last row count as "a", so that a full word is
        // all ones.
        if (dekn % 64 != 0)
            ab.aBits[word(c, dekn - 1)] = ~std::uint64_t{0} << (dekn % 64);
        for (std::size_t i = 0; i < ab.words; ++i)
            ab.gaps[c * ab.gapWords + i / 64] |= bit(static_cast<int>(i % 64));
    }
    for (int r = 0; r < dekn; ++r) {
        for (int c : dek[r]) {
            if (!holdsA(r, c)) {
                markA(r, c);
                --bs.symbols[c];
            }
        }
        noteComplete(r);
    }
    for (int c = 0; c < mezon; ++c)
        if (ab.aCount[c] > 0)
            ++bs.symbols[c]; // the rows with "a" hold one symbol between them
}

// The steps before the chase: zeroes the a-counts, sets the number of
// columns from the store and builds the tableau.
void buildTable() {
    rowa.assign(dekn, 0);
    mezon = static_cast<int>(tfrom.size());
    constructTable();
}

// Whether the ring of row j in column c, which both hold "b" in, is no
// longer than that of row k. A written-out column has them counted;
// elsewhere both are walked side by side, for twice the smaller ring.
bool smallerRing(int c, int j, int k) {
    if (!t[c].empty())
        return rowsHolding(c, bSymbol(c, j)) <= rowsHolding(c, bSymbol(c, k));
    int p = ringNext(j, c), q = ringNext(k, c);
    while (p != j && q != k) {
        p = ringNext(p, c);
        q = ringNext(q, c);
    }
    return p == j;
}

void logChange(int r, int c) {
    if (!logs.read[c])
        return;
    logTo(logs.changes[c], logs.changesBefore[c], r, true);
    if (!bs.sharedBits.test(c, r)) {
        bs.sharedBits.set(c, r);
        ++bs.sharedRows[c];
    }
}

// Logs that row r now shares a "b" symbol in column c. The log is tidied
// when it has doubled: rows since turned "a", and repeats, go. Once it holds
// more rows than there are words of bits, it is given up for the bits.
void logSharing(int r, int c) {
    if (!logs.read[c] || logs.sharingDropped[c])
        return;
    std::vector<int> &log = logs.bChanges[c];
    log.push_back(r);
    if (log.size() <= 2 * logs.bChangesKept[c] + thresholds::sharingTidyExtra)
        return;
    std::sort(log.begin(), log.end());
    log.erase(std::unique(log.begin(), log.end()), log.end());
    log.erase(std::remove_if(log.begin(), log.end(), [c](int x) { return symbol(x, c) == cellA; }),
              log.end());
    logs.bChangesKept[c] = log.size();
    if (log.size() > ab.words + thresholds::sharingGiveUpExtra) {
        logs.sharingDropped[c] = 1;
        ++chasePlan.stats.sharingDropped;
        std::vector<int>().swap(log);
    }
}

// Word i of the rows that hold "a" or a shared "b" in each column of left,
// but "a" in not all of them: the rows that may agree with another row on
// left outside the group of rows with "a" throughout. No bit past the last
// row: those hold "a" throughout.
std::uint64_t mayAgreeWord(ColumnLists::List left, std::size_t i) {
    std::uint64_t may = ~std::uint64_t{0}, all = ~std::uint64_t{0};
    for (int c : left) {
        const std::uint64_t a = ab.aBits[c * ab.words + i];
        may &= a | bs.sharedBits.word(c, i);
        all &= a;
    }
    return may & ~all;
}

// Calls f with every row that holds a shared "b" in column c, one of left,
// and may agree with another row on left (see mayAgreeWord), from the list
// maybe more than once; f must not merge. A listed row that holds "a" now
// never shares a "b" in c again: it leaves the list as it is met. Where
// the list was given up for the bits, a word of rows at a time.
template <class F> void forEachSharing(int c, ColumnLists::List left, F f) {
    if (!logs.sharingDropped[c]) {
        std::vector<int> &log = logs.bChanges[c];
        std::size_t kept = 0;
        for (const int r : log)
            if (!holdsA(r, c)) {
                log[kept++] = r;
                if ((mayAgreeWord(left, static_cast<unsigned>(r) / 64) & bit(r)) != 0)
                    f(r);
            }
        log.resize(kept);
        logs.bChangesKept[c] = std::min(logs.bChangesKept[c], kept);
        return;
    }
    for (std::size_t i = 0; i < ab.words; ++i) {
        const std::uint64_t sharing = bs.sharedBits.word(c, i) & ~ab.aBits[c * ab.words + i];
        if (sharing == 0)
            continue;
        for (std::uint64_t bits = sharing & mayAgreeWord(left, i); bits != 0; bits &= bits - 1)
            f(static_cast<int>(i * 64) + countTrailingZeros(bits));
    }
}

// The rows of column c that forEachSharing looks at, as many as it costs to
// go through.
std::size_t sharingCost(int c) {
    return logs.sharingDropped[c] ? ab.words + static_cast<std::size_t>(bs.sharedRows[c])
                                  : logs.bChanges[c].size();
}

// By far the commonest merge, and the one that large tableaux make by the
// million: in a written-out column, row from, alone with its "b" symbol,
// joins the "b" ring of row to. The same steps as equateSymbols takes,
// without the walks; returns the symbol kept.
int joinRing(int c, int from, int to) {
    std::vector<int> &next = bs.next[c];
    const bool logged = logs.read[c]; // else neither log takes a row
    if (logged && next[to] == to) {
        logChange(to, c);
        logSharing(to, c);
    }
    const int kept = bSymbol(c, to);
    t[c][from] = kept;
    --t[c][kept - 1]; // one row more holds it
    next[from] = next[to];
    next[to] = from;
    if (watchMerge) // for it alone
        relabelled.assign(1, from);
    if (logged) {
        logChange(from, c);
        logSharing(from, c);
    }
    --bs.symbols[c];
    logs.lastMerge[c] = ++logs.mergesMade;
    return kept;
}

// In a written-out column that no rule has on its left side, two "b"
// symbols merge without relabelling the rows of the one given way: its
// cell leads on to the one kept (see t), and the two rings become one.
// Such a column logs nothing, and merges with no watcher.
int linkSymbols(int c, int from, int to, int kept) {
    std::vector<int> &held = t[c];
    const int dropped = bSymbol(c, from);
    held[kept - 1] += held[dropped - 1]; // both count minus their rows
    held[dropped - 1] = kept;
    std::swap(bs.next[c][from], bs.next[c][to]);
    bs.linked[c] = 1;
    --bs.symbols[c];
    logs.lastMerge[c] = ++logs.mergesMade;
    return kept;
}

// Makes the symbols of rows j and k in column c one, throughout the column,
// and returns the symbol kept. "a" wins over any "b"; of two "b" symbols the
// one held by fewer rows gives way, so that a row is relabelled only a few
// times. Every row relabelled is logged, and so is a row that held its
// symbol alone until now: from now on it may agree with another row.
int equateSymbols(int c, int j, int k) {
    if (!t[c].empty() && !holdsA(j, c) && !holdsA(k, c)) {
        const std::vector<int> &next = bs.next[c];
        if (next[j] == j)
            return joinRing(c, j, k);
        if (next[k] == k)
            return joinRing(c, k, j);
    }
    int from = k, to = j;
    const bool toA = symbol(j, c) == cellA || symbol(k, c) == cellA;
    if (toA) {
        if (symbol(k, c) == cellA)
            std::swap(from, to);
    } else {
        if (smallerRing(c, j, k))
            std::swap(from, to);
        if (ringNext(to, c) == to) {
            logChange(to, c);
            logSharing(to, c);
        }
    }
    const int kept = symbol(to, c);
    if (!toA && !t[c].empty() && !logs.read[c] && !watchMerge && fastPaths.linkSymbols)
        return linkSymbols(c, from, to, kept);
    // The rows of the ring given way, before any is relabelled.
    std::vector<int> &ring = relabelled;
    ring.clear();
    int r = from;
    if (!bs.next[c].empty()) {
        const std::vector<int> &next = bs.next[c];
        do {
            ring.push_back(r);
            r = next[r];
        } while (r != from);
    } else {
        do {
            ring.push_back(r);
            r = ringNext(r, c);
        } while (r != from);
    }
    if (toA) {
        ATurns turns(c);
        for (int x : ring) {
            if (!t[c].empty())
                t[c][x] = kept;
            else
                forgetMerged(x, c);
            turns.mark(x);
            turns.log(x);
        }
        bs.whole[c] = 0; // its rows all hold "a" now
    } else {
        // One ring of the two: "to" is followed by the rows given way, then
        // by its old next row.
        const int after = ringNext(to, c);
        setShared(to, c, kept, ring[0]);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const int x = ring[i];
            setShared(x, c, kept, i + 1 < ring.size() ? ring[i + 1] : after);
            logChange(x, c);
            logSharing(x, c);
        }
        if (!t[c].empty())
            t[c][kept - 1] -= static_cast<int>(ring.size());
        // A cell kept apart costs some forty bytes and a lookup in the map,
        // a written-out column eight bytes a row: a column goes out once a
        // sixty-fourth of its rows are kept apart, where the map would cost
        // less than a byte a row, and a column that many rules merge row by
        // row soon leaves the map.
        if (t[c].empty() && (!fastPaths.keepApart ||
                             static_cast<std::size_t>(bs.mergedCount[c]) >
                                 static_cast<std::size_t>(dekn) / thresholds::writeOutShare +
                                     thresholds::writeOutExtra))
            writeOut(c);
    }
    --bs.symbols[c];
    logs.lastMerge[c] = ++logs.mergesMade;
    return kept;
}

// A column with one symbol throughout agrees in every pair of rows: wide
// left sides often hold many such columns, and the rows are not looked at.
bool rowsAgree(ColumnLists::List columns, int j, int k) {
    for (int c : columns)
        if (bs.symbols[c] > 1 && symbol(j, c) != symbol(k, c))
            return false;
    return true;
}

// Makes the symbols of rows j and k in column c one, as dependency d does;
// returns 1 when a cell changed.
int mergeColumn(int d, int c, int j, int k) {
    const int x = symbol(j, c), y = symbol(k, c);
    if (x == y)
        return 0;
    const int kept = equateSymbols(c, j, k);
    if (watchMerge)
        watchMerge(d, j, k, c, kept, kept == x ? y : x);
    return 1;
}

// Makes the symbols of rows j and k one in each of the columns given, the
// right side of dependency d; returns 1 when a cell changed.
int mergeRightSides(int d, ColumnLists::List right, int j, int k) {
    int changed = 0;
    for (int c : right)
        changed |= mergeColumn(d, c, j, k);
    return changed;
}

// Rows j and k agree on the left side of the rule being swept, as
// dependency d, whose right side is given: they are to agree on it; returns
// 1 when a cell changed. Over a right side of several columns, and with no
// watcher, the pair is held back for mergePairs, which merges a column at a
// time: a long tableau's column takes a few hundred kilobytes, and a pair
// merged across all columns at once reads a cache line from each, where
// one column at a time stays within a few. The merges make the same
// symbols one either way; a watcher hears them pair by pair, as a chase by
// hand makes them.
inline int joinPair(int d, ColumnLists::List right, int j, int k) {
    if (right.size() > 1 && watchMerge == nullptr && fastPaths.pairsByColumn) {
        sweep.pairs.emplace_back(j, k);
        return 0;
    }
    return mergeRightSides(d, right, j, k);
}

// Merges the pairs joinPair held back, a column at a time, as dependency d
// with the right side given; returns 1 when a cell changed.
int mergePairs(int d, ColumnLists::List right) {
    int changed = 0;
    if (!sweep.pairs.empty())
        for (int c : right)
            for (std::size_t i = 0; i < sweep.pairs.size() && bs.symbols[c] > 1; ++i)
                changed |= mergeColumn(d, c, sweep.pairs[i].first, sweep.pairs[i].second);
    sweep.pairs.clear();
    return changed;
}

void spreadClassCells(); // with the end of a chase of twins, below

// Applies dependency d to rows j and k; returns 1 when a cell changed.
int updateRows(int d, int j, int k) {
    spreadClassCells();
    if (!rowsAgree(fuggbal[d], j, k))
        return 0;
    return mergeRightSides(d, fuggjobb[d], j, k);
}

// Fills rules.coveredBy. A few rules of each left-side column are looked
// at, so that the search stays linear in the rules whatever the file holds.
void findCoveringRules() {
    const std::size_t count = rules.ruleLeft.size();
    std::vector<std::vector<int>> byColumn(static_cast<std::size_t>(mezon));
    for (std::size_t v = 0; v < count; ++v)
        if (rules.ruleLeft[v].size() == 1 &&
            byColumn[rules.ruleLeft[v][0]].size() < thresholds::coversPerColumn)
            byColumn[rules.ruleLeft[v][0]].push_back(static_cast<int>(v));
    rules.coveredBy.assign(count, {-1, -1});
    for (std::size_t u = 0; u < count; ++u) {
        const ColumnLists::List right = rules.ruleRight[u]; // sorted, as every rule's
        std::size_t found = 0;
        for (auto c = rules.ruleLeft[u].begin(); c != rules.ruleLeft[u].end() && found < 2; ++c)
            for (int v : byColumn[*c]) {
                const ColumnLists::List over = rules.ruleRight[v];
                if (static_cast<std::size_t>(v) != u &&
                    std::includes(over.begin(), over.end(), right.begin(), right.end())) {
                    rules.coveredBy[u][found++] = v;
                    break;
                }
            }
    }
}

std::size_t columnCount(const ColumnSet &columns) {
    std::size_t count = 0;
    for (std::uint64_t word : columns)
        count += std::bitset<64>(word).count();
    return count;
}

// Fills agreement for the left sides given. Each left side with at least
// four right-side columns among its rules (one rule will do: a run of lines
// with one left side is one rule, see Rules) gets a set that holds those
// columns, and at most a few more (its missing columns): sets of columns
// that differ in a few are taken together, so that left sides
// whose rules reach nearly the same columns share what they learn. The four
// sets with the most rules are kept. The sets looked at are bounded, so
// that memory stays within a few bytes a rule.
void findAgreementSets(std::size_t leftSides) {
    constexpr std::size_t fewColumns = thresholds::agreementFewColumns;
    agreement.rulesOf.assign(leftSides, 0);
    agreement.settledOf.assign(leftSides, 0);
    agreement.setOf.assign(leftSides, -1);
    agreement.missing.clear();
    agreement.parent.clear();
    std::vector<int> byLeft(rules.ruleLeft.size());
    std::iota(byLeft.begin(), byLeft.end(), 0);
    std::stable_sort(byLeft.begin(), byLeft.end(),
                     [](int u, int v) { return rules.leftOf[u] < rules.leftOf[v]; });
    std::unordered_map<std::string, int> ids; // the distinct sets of columns, as bytes
    std::vector<ColumnSet> distinct;
    std::vector<std::size_t> distinctRules; // distinctRules[i]: rules that reach distinct[i]
    for (std::size_t at = 0; at < byLeft.size();) {
        const int l = rules.leftOf[byLeft[at]];
        ColumnSet columns{};
        for (; at < byLeft.size() && rules.leftOf[byLeft[at]] == l; ++at) {
            ++agreement.rulesOf[l];
            for (int c : rules.ruleRight[byLeft[at]])
                columns[c / 64] |= bit(c);
        }
        if (columnCount(columns) < thresholds::agreementMinColumns)
            continue;
        const std::string key(reinterpret_cast<const char *>(columns.data()), sizeof columns);
        const auto entry = ids.find(key);
        if (entry == ids.end() && ids.size() >= thresholds::agreementDistinctSets)
            continue;
        const int id =
            entry != ids.end() ? entry->second : ids.emplace(key, ids.size()).first->second;
        if (distinct.size() < ids.size()) {
            distinct.push_back(columns);
            distinctRules.push_back(0);
        }
        distinctRules[id] += agreement.rulesOf[l];
        agreement.setOf[l] = id;
    }
    // The commonest first: each joins a set it differs from in few columns,
    // or starts one.
    std::vector<int> order(distinct.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&distinctRules](int x, int y) {
        return distinctRules[x] > distinctRules[y];
    });
    std::vector<ColumnSet> sets;
    std::vector<int> setOfDistinct(distinct.size(), -1);
    for (int id : order) {
        for (std::size_t k = 0; k < sets.size() && setOfDistinct[id] == -1; ++k) {
            ColumnSet differ;
            for (std::size_t i = 0; i < 4; ++i)
                differ[i] = sets[k][i] ^ distinct[id][i];
            if (columnCount(differ) <= fewColumns) {
                for (std::size_t i = 0; i < 4; ++i)
                    sets[k][i] |= distinct[id][i];
                setOfDistinct[id] = static_cast<int>(k);
            }
        }
        if (setOfDistinct[id] == -1 && sets.size() < thresholds::agreementSetsKept) {
            setOfDistinct[id] = static_cast<int>(sets.size());
            sets.push_back(distinct[id]);
        }
    }
    for (std::size_t l = 0; l < leftSides; ++l) {
        agreement.missing.addList();
        int &set = agreement.setOf[l];
        if (set == -1)
            continue;
        const ColumnSet &own = distinct[set];
        set = setOfDistinct[set];
        if (set == -1)
            continue;
        ColumnSet missing;
        for (std::size_t i = 0; i < 4; ++i)
            missing[i] = sets[set][i] & ~own[i];
        if (columnCount(missing) > fewColumns) {
            set = -1;
            continue;
        }
        for (int c = 0; c < 256; ++c)
            if (missing[c / 64] & bit(c))
                agreement.missing.addToLast(c);
    }
    agreement.parent.resize(sets.size());
    agreement.implied.resize(sets.size());
}

// Rules, or their left sides, found by their columns while the rules are
// made: an open hash table of rule numbers, each standing for its columns,
// so that a file of a million lines costs no string and no node a line. It
// doubles when half full, and so costs a few ints a rule.
class RuleLookup {
  public:
    // The rule filed under hash h for which same(rule) holds; when none
    // does, files rule u and returns -1.
    template <class Same> int findOrFile(std::uint64_t h, int u, Same same) {
        if (2 * (count_ + 1) > slots_.size())
            grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = h & mask;; i = (i + 1) & mask) {
            if (slots_[i].rule == -1) {
                slots_[i] = {u, static_cast<std::uint32_t>(h)};
                ++count_;
                return -1;
            }
            if (slots_[i].hash == static_cast<std::uint32_t>(h) && same(slots_[i].rule))
                return slots_[i].rule;
        }
    }

  private:
    struct Slot {
        int rule = -1;          // -1: free
        std::uint32_t hash = 0; // the low bits of its hash
    };
    void grow() {
        std::vector<Slot> old(std::max<std::size_t>(16, 2 * slots_.size()));
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot &slot : old) {
            if (slot.rule == -1)
                continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].rule != -1)
                i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

// h with the columns given, then their count, mixed in.
std::uint64_t hashColumns(std::uint64_t h, const std::vector<int> &columns) {
    for (int c : columns) {
        h ^= static_cast<std::uint64_t>(c) + 1;
        h *= 0xFF51AFD7ED558CCDu;
        h ^= h >> 32;
    }
    h ^= columns.size();
    h *= 0xC4CEB9FE1A85EC53u;
    return h ^ (h >> 29);
}

// The distinct columns of a list, in order.
void distinctColumns(ColumnLists::List list, std::vector<int> &columns) {
    columns.assign(list.begin(), list.end());
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
}

// Turns the dependencies into rules; a dependency whose right side holds
// nothing but left-side columns changes nothing and gets none.
//
// Returns the number of distinct left sides. Its lookups go before the
// rules' other arrays are made, so that the two never take memory at once.
std::size_t makeRules() {
    rules.ruleLeft.clear();
    rules.ruleRight.clear();
    rules.ruleOf.assign(fuggn, -1);
    rules.leftOf.clear();
    // The hashes of the lookups below and of the group tables start from
    // the file's own bytes: lines or rows laid out so that they crowd into
    // one run of a table would, by being so laid out, move the table's
    // places. Every platform hashes alike.
    rules.hashStart = 0xCBF29CE484222325u;
    for (char b : problemText) {
        rules.hashStart ^= static_cast<unsigned char>(b);
        rules.hashStart *= 0x100000001B3u;
    }
    RuleLookup known, leftSides;
    std::size_t leftCount = 0;
    const auto same = [](ColumnLists::List list, const std::vector<int> &columns) {
        return std::equal(list.begin(), list.end(), columns.begin(), columns.end());
    };
    // The rule of line d, of the columns given; twins share one.
    const auto addRule = [&](int d, const std::vector<int> &left, const std::vector<int> &right) {
        const int u = static_cast<int>(rules.ruleLeft.size());
        const std::uint64_t leftHash = hashColumns(rules.hashStart, left);
        const int twin = known.findOrFile(hashColumns(leftHash, right), u, [&](int v) {
            return same(rules.ruleLeft[v], left) && same(rules.ruleRight[v], right);
        });
        if (twin != -1) {
            rules.ruleOf[d] = twin;
            return;
        }
        rules.ruleLeft.addList();
        for (int c : left)
            rules.ruleLeft.addToLast(c);
        rules.ruleRight.addList();
        for (int c : right)
            rules.ruleRight.addToLast(c);
        const int sameLeft =
            leftSides.findOrFile(leftHash, u, [&](int v) { return same(rules.ruleLeft[v], left); });
        rules.leftOf.push_back(sameLeft != -1 ? rules.leftOf[sameLeft]
                                              : static_cast<int>(leftCount++));
        rules.ruleOf[d] = u;
    };
    const bool joinRuns = fastPaths.joinLineRuns && watchMerge == nullptr;
    // The run under way: its first line, its left side and the right-side
    // columns of its lines so far.
    int runStart = -1;
    std::vector<int> runLeft, runRight;
    ColumnSet runColumns{};
    const auto endRun = [&] {
        if (runStart == -1)
            return;
        runRight.clear();
        for (std::size_t i = 0; i < runColumns.size(); ++i)
            for (std::uint64_t w = runColumns[i]; w != 0; w &= w - 1)
                runRight.push_back(static_cast<int>(i * 64) + countTrailingZeros(w));
        addRule(runStart, runLeft, runRight);
        runStart = -1;
    };
    std::vector<int> left, right;
    for (int d = 0; d < fuggn; ++d) {
        // A repeated line, the commonest twin: in a run, part of it. (One
        // that writes what writtenOnly chases may end a run, see below.)
        if (d > 0 && fuggbal[d] == fuggbal[d - 1] && fuggjobb[d] == fuggjobb[d - 1] &&
            !std::binary_search(writtenOnly.lines.begin(), writtenOnly.lines.end(), d)) {
            if (!joinRuns)
                rules.ruleOf[d] = rules.ruleOf[d - 1];
            continue;
        }
        distinctColumns(fuggbal[d], left);
        distinctColumns(fuggjobb[d], right);
        right.erase(std::remove_if(
                        right.begin(), right.end(),
                        [&left](int c) { return std::binary_search(left.begin(), left.end(), c); }),
                    right.end());
        if (right.empty()) {
            // Nor does it end a run: it changes nothing. But a line that
            // writes what writtenOnly chases looks at the rows as they are
            // after the lines before it, and not yet after the lines below.
            if (runStart != -1 && left != runLeft &&
                std::binary_search(writtenOnly.lines.begin(), writtenOnly.lines.end(), d))
                endRun();
            continue;
        }
        if (!joinRuns) {
            addRule(d, left, right);
            continue;
        }
        if (runStart == -1 || left != runLeft) {
            endRun();
            runStart = d;
            runLeft = left;
            runColumns = ColumnSet{};
        }
        for (int c : right)
            runColumns[static_cast<std::size_t>(c) / 64] |= bit(c);
    }
    endRun();
    return leftCount;
}

// Every rule is due, at its first line.
void prepareRevisits() {
    const std::size_t count = rules.ruleLeft.size();
    revisits.linesStart.assign(count + 1, 0);
    for (int d = 0; d < fuggn; ++d)
        if (rules.ruleOf[d] != -1)
            ++revisits.linesStart[static_cast<std::size_t>(rules.ruleOf[d]) + 1];
    std::partial_sum(revisits.linesStart.begin(), revisits.linesStart.end(),
                     revisits.linesStart.begin());
    revisits.lines.assign(static_cast<std::size_t>(revisits.linesStart[count]), 0);
    std::vector<int> filled(revisits.linesStart.begin(), revisits.linesStart.end() - 1);
    for (int d = 0; d < fuggn; ++d)
        if (rules.ruleOf[d] != -1)
            revisits.lines[static_cast<std::size_t>(filled[rules.ruleOf[d]]++)] = d;
    revisits.due.assign(count, 1);
    revisits.nextVisit.assign(static_cast<std::size_t>(fuggn) / 64 + 1, 0);
    for (std::size_t u = 0; u < count; ++u) {
        const int d = revisits.lines[static_cast<std::size_t>(revisits.linesStart[u])];
        revisits.nextVisit[static_cast<std::size_t>(d) / 64] |= bit(d);
    }
    revisits.listed.assign(rules.ruleLeft.totalColumns(), 0);
    revisits.unmarked.assign(mezon, std::vector<int>());
}

// A tableau chased before, by rules that did not read column c or watch
// it on a wide left side (a chase of the rows kept, whose right sides lack
// the columns written and not read, or of another problem's rules), is
// chased now by rules that do. What the books kept of c only for those that
// read or watch it is made up from the cells.
//
// Watched from now on: every block of c counts as turned now, so that the
// rows with "a" throughout a wide left side over c are ANDed anew.
void watchFromNow(int c) {
    ++allA.turns;
    std::fill(allA.turnAt.begin() + static_cast<std::ptrdiff_t>(c) * ab.gapWords,
              allA.turnAt.begin() + static_cast<std::ptrdiff_t>(c + 1) * ab.gapWords, allA.turns);
    allA.lastTurn[c] = allA.turns;
}

// Read from now on: the rows that share a "b" there are found from
// sharedBits, set for each, as the log of them was never kept. (Such a
// column holds no links: a column is read anew only after a chase of the
// rows kept, whose tableau is built again after it, and there rows that
// share a "b" join a ring one at a time.)
void readFromNow(int c) {
    for (int r = 0; r < dekn; ++r)
        if (!holdsA(r, c) && !aloneWithB(r, c) && !bs.sharedBits.test(c, r)) {
            bs.sharedBits.set(c, r);
            ++bs.sharedRows[c];
        }
    logs.sharingDropped[c] = 1;
    std::vector<int>().swap(logs.bChanges[c]);
}

void prepareRules() {
    ruleBook = RuleBook();
    sweep.turnedMark.assign(ab.gapWords, 0);
    sweep.turnedRows.assign(ab.words, 0);
    const std::size_t leftCount = makeRules();
    const std::size_t count = rules.ruleLeft.size();
    rules.allAGroups.assign(leftCount, AllAGroupRecord());
    allASlots.slotOf.assign(leftCount, -1);
    std::vector<char> watched(static_cast<std::size_t>(mezon), 0);
    for (std::size_t u = 0; u < rules.ruleLeft.size(); ++u)
        if (rules.ruleLeft[u].size() > 2)
            for (int c : rules.ruleLeft[u])
                watched[c] = 1;
    rules.swept.assign(count, 0);
    rules.readUpToAll.assign(rules.ruleLeft.totalColumns(), 0);
    rules.readAToAll.assign(rules.ruleLeft.totalColumns(), 0);
    rules.groups.assign(count, noTable);
    rules.groupsVersion.assign(count, 0);
    rules.allAGroup.assign(count, -1);
    rules.tookRecord.assign(count, 0);
    prepareRevisits();
    findCoveringRules();
    findAgreementSets(leftCount);
    implications.implied.assign(static_cast<std::size_t>(mezon), ColumnSet{});
    implications.since.assign(static_cast<std::size_t>(mezon), ~std::uint64_t{0});
    implications.followedAt.assign(static_cast<std::size_t>(mezon), ~std::uint64_t{0});
    implications.oneLeft.assign(count, 0);
    for (std::size_t u = 0; u < count; ++u)
        implications.oneLeft[u] = rules.ruleLeft[u].size() == 1;
    // Nothing is logged yet: the chase starts after this.
    std::vector<char> read(static_cast<std::size_t>(mezon), 0);
    for (std::size_t u = 0; u < rules.ruleLeft.size(); ++u)
        for (int c : rules.ruleLeft[u])
            read[c] = 1;
    for (int c = 0; c < mezon; ++c) {
        if (watched[c] && !allA.watched[c])
            watchFromNow(c);
        if (read[c] && !logs.read[c])
            readFromNow(c);
    }
    allA.watched = std::move(watched);
    logs.read = std::move(read);
}

// What column c holding symbol s adds to the hash of a row. The parts are
// summed: a column where every row holds one symbol adds the same to each
// row, and wide left sides often hold many such columns, so the rule's
// joinWaiting adds those once (Sweep::oneHash) and each row only the rest.
// A row's hash stays what its symbols make it, whichever columns vary.
std::uint64_t hashPart(int c, int s) {
    std::uint64_t h =
        rules.hashStart ^ (static_cast<std::uint64_t>(c) << 32) ^ static_cast<std::uint32_t>(s);
    h *= 0xFF51AFD7ED558CCDu;
    return h ^ (h >> 32);
}

// The hash of row r's left-side symbols, for the rule whose waiting rows
// join their groups. The sum is mixed through before it picks a slot: with
// its halves only folded together, the symbols of rows of a few letter
// patterns, which step by the number of patterns, filled runs of slots, at
// seven probes a lookup where one or two will do.
inline std::uint64_t hashRow(int r) {
    std::uint64_t h = sweep.oneHash;
    for (int c : sweep.varied)
        h += hashPart(c, symbol(r, c));
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDu;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53u;
    return h ^ (h >> 33);
}

// Whether row r shares its symbol with some other row in each of the
// columns given: only then can it agree with another row on them.
bool sharesEvery(ColumnLists::List columns, int r) {
    for (int c : columns)
        if (!holdsA(r, c) && aloneWithB(r, c))
            return false;
    return true;
}

bool holdsAEvery(ColumnLists::List columns, int r) {
    for (int c : columns)
        if (!holdsA(r, c))
            return false;
    return true;
}

// The left-side columns where rows differ, of the rule whose waiting rows
// join their groups: rows agree on the others.
ColumnLists::List variedLeft() {
    return ColumnLists::List(sweep.varied.data(), sweep.varied.data() + sweep.varied.size());
}

// Looks up in rule u's groups a row that agrees with row y on the left side
// and is not waiting, and returns it; else a row that agrees and is still
// waiting; without either, y enters the table and the result is -1.
//
// A row waiting that agrees with y now is of y's group: symbols on the
// left side only ever join, and none changes during a sweep. It may be the
// row that stands in the table for rows that did not change and do not
// wait (see Sweep::surplus), which then none of the rows looked up would
// find: y, filed apart from them, would leave the sweep unmerged with
// them, and a table grown after would keep one of the two for the group.
// Joined to the row waiting, y joins its group when that row does.
int findGroup(int u, int y) {
    GroupTable &groups = rules.tables[rules.groups[u]];
    std::vector<int> &table = groups.slots;
    const std::size_t mask = table.size() - 1;
    bool present = false;
    int waiting = -1; // a row waiting that agrees with y, the first met
    for (std::size_t i = hashRow(y) & mask;; i = (i + 1) & mask) {
        const int x = table[i];
        if (x == -1) {
            if (waiting != -1)
                return waiting;
            if (!present) {
                table[i] = y;
                ++groups.count;
                sweep.filed = true;
            }
            return -1;
        }
        if (x == y)
            present = true;
        else if (sweep.rowMark[x] != sweep.markNow) {
            if (rowsAgree(variedLeft(), x, y))
                return x;
        } else if (waiting == -1 && rowsAgree(variedLeft(), x, y)) {
            waiting = x;
        }
    }
}

// Rebuilds rule u's table at twice the size with one row per group, filed
// under the symbols it holds now. Rows still waiting are left out: each is
// looked up, and filed again where its group has no row, when its turn
// comes. So every row kept is one that findGroup may return, and no group
// is kept only by a row that the lookups pass over.
void growGroups(int u) {
    GroupTable &groups = rules.tables[rules.groups[u]];
    std::vector<int> old = std::move(groups.slots);
    groups.slots.assign(std::max<std::size_t>(16, old.size() * 2), -1);
    groups.count = 0;
    sweep.filed = true;
    const std::size_t mask = groups.slots.size() - 1;
    for (int x : old) {
        if (x == -1 || sweep.rowMark[x] == sweep.markNow)
            continue;
        for (std::size_t i = hashRow(x) & mask;; i = (i + 1) & mask) {
            int &held = groups.slots[i];
            if (held == -1) {
                held = x;
                ++groups.count;
                break;
            }
            if (rowsAgree(variedLeft(), held, x))
                break;
        }
    }
}

// The version of a table; a table not made yet, which is empty and no
// rule's but one, has none.
std::uint64_t versionOf(int table) { return table != noTable ? rules.tables[table].version : 0; }

// A row of waiting row y's group in rule u's table that is not waiting, or
// foundNone: then y is filed.
int findInGroups(int u, int y) {
    if (rules.groups[u] == noTable)
        rules.tables.makeFor(rules.groups[u], ++rules.versions);
    const GroupTable &groups = rules.tables[rules.groups[u]];
    if ((groups.count + 1) * 2 > groups.slots.size())
        growGroups(u);
    return findGroup(u, y);
}

// The row where the "b" symbol that row r holds in column c started, a
// column that some rule has on its left side. A symbol that gives way is
// gone for good, and a merge there relabels the rows of the one that gives
// way: that row has held the symbol from the start, and holds it while any
// row does. So the rows that hold a "b" there need no table of groups: a
// rule with that column alone on its left side joins each waiting row to
// this one, waiting or not.
int startOfSymbol(int c, int r) { return symbol(r, c) - 1; }

// Joins waiting row y to its group in rule u's table, as dependency d.
int joinGroup(int u, int d, int y) {
    const int x = findInGroups(u, y);
    return x != foundNone ? joinPair(d, rules.ruleRight[u], y, x) : 0;
}

void addWaiting(int r) {
    if (sweep.rowMark[r] != sweep.markNow) {
        sweep.rowMark[r] = sweep.markNow;
        sweep.waiting.push_back(r);
    }
}

// The word i of the rows that hold "a" in every column given (every row,
// with none given).
std::uint64_t aWord(ColumnLists::List columns, std::size_t i) {
    const std::uint64_t *at = ab.aBits.data() + i;
    std::uint64_t bits = ~std::uint64_t{0};
    if (columns.size() == 1) // the common case, on every word of a column
        bits = at[static_cast<std::size_t>(columns[0]) * ab.words];
    else
        // A wide left side: most words are empty after a few columns.
        for (auto c = columns.begin(); c != columns.end() && bits != 0; ++c)
            bits &= at[static_cast<std::size_t>(*c) * ab.words];
    if (i + 1 == ab.words && dekn % 64 != 0)
        bits &= ~(~std::uint64_t{0} << (dekn % 64));
    return bits;
}

void addBits(std::uint64_t bits, std::size_t i) {
    for (; bits != 0; bits &= bits - 1)
        sweep.found.push_back(static_cast<int>(i * 64) + countTrailingZeros(bits));
}

// Scans the words of column c that hold a row without "a" (64 words at a
// time, as the gap bits tell), eight words to a block that the compiler can
// keep in vector registers, and looks closer only at the blocks that have
// something: fills found with the rows that hold "a" in every column of
// left but not in c, and returns a row of those words that holds "a" in
// every column of left and in c, or -1 (always -1 unless wanted). allA(i)
// is the word i of the rows with "a" throughout left.
template <class AllA> int scanForPromotion(int c, bool wantHolder, AllA allA) {
    sweep.found.clear();
    const std::uint64_t *inC = &ab.aBits[static_cast<std::size_t>(c) * ab.words];
    int holder = wantHolder ? -1 : -2; // -2: not wanted
    // found is kept longer than the rows in it, by room for eight more words
    // of rows: most words hold none or one, and the first is written
    // whether or not it is there, without a branch to guess.
    std::vector<int> &found = sweep.found;
    std::size_t count = 0;
    const auto take = [&](std::size_t from, std::size_t n) {
        if (found.size() < count + 8 * 64)
            found.resize(std::max(found.size() * 2, count + 8 * 64));
        int *rows = found.data();
        for (std::size_t i = from; i < from + n; ++i) {
            const std::uint64_t all = allA(i);
            std::uint64_t bits = all & ~inC[i];
            const int base = static_cast<int>(i * 64);
            rows[count] = base + countTrailingZeros(bits | std::uint64_t{1} << 63);
            count += bits != 0;
            for (bits &= bits - 1; bits != 0; bits &= bits - 1)
                rows[count++] = base + countTrailingZeros(bits);
            if (holder != -1)
                continue; // found, or not wanted
            std::uint64_t held = all & inC[i];
            if (i + 1 == ab.words && dekn % 64 != 0)
                held &= ~(~std::uint64_t{0} << (dekn % 64)); // not the rows past the last
            if (held != 0)
                holder = static_cast<int>(i * 64) + countTrailingZeros(held);
        }
    };
    for (std::size_t g = 0; g < ab.gapWords; ++g) {
        if (ab.gaps[c * ab.gapWords + g] == 0)
            continue;
        std::size_t from = g * 64;
        const std::size_t end = std::min(ab.words, from + 64);
        for (; from + 8 <= end; from += 8) {
            // Rows to promote, and while a holder is wanted, rows that hold.
            const std::uint64_t alsoHeld = holder == -1 ? ~std::uint64_t{0} : 0;
            std::uint64_t any = 0;
            for (std::size_t k = 0; k < 8; ++k)
                any |= allA(from + k) & (~inC[from + k] | alsoHeld);
            if (any != 0)
                take(from, 8);
        }
        take(from, end - from);
    }
    found.resize(count);
    return std::max(holder, -1);
}

// The left-side columns of the rule being swept, to AND for the rows with
// "a" throughout: one or two as they are; of more, Sweep::aOrder, set on
// its first use in the sweep (many sweeps end before).
ColumnLists::List aOrder() {
    const ColumnLists::List left = rules.ruleLeft[sweep.rule];
    if (left.size() <= 2)
        return left;
    std::vector<int> &order = sweep.aOrder;
    if (!sweep.aOrderSet) {
        order.clear();
        for (int c : left)
            if (ab.aCount[c] < dekn)
                order.push_back(c);
        std::sort(order.begin(), order.end(),
                  [](int x, int y) { return ab.aCount[x] < ab.aCount[y]; });
        sweep.aOrderSet = true;
    }
    return ColumnLists::List(order.data(), order.data() + order.size());
}

// Brings the words of left side l, whose columns are given, up to date, and
// returns them; nullptr when it has no slot and none is left. In the blocks
// where a column turned "a" since, the rows not yet known to hold "a"
// throughout are ANDed again (rows only ever gain "a"), a column at a time
// over the words where some row is left. The sparsest column goes first;
// then the columns that fewest of the rows left hold, as a few of their
// words tell: rows left after the sparsest column often hold "a" in the
// next sparsest ones too. The next time, the first two columns of that
// order are ANDed as the words are listed, and only the words where they
// leave rows are kept: a wide left side whose rows turn "a" in every block
// each pass is otherwise listed word by word, and most words hold no row
// with "a" in both. A column that was filled since counts among those
// turned, though aOrder leaves it out.
const std::uint64_t *allAWordsOf(int l, ColumnLists::List left) {
    int &slot = allASlots.slotOf[static_cast<std::size_t>(l)];
    if (slot == -1) {
        if (allASlots.words.size() >= static_cast<std::size_t>(mezon))
            return nullptr;
        slot = static_cast<int>(allASlots.words.size());
        // Where no row turned "a" in a column, it holds none but the bits
        // past the last row, which every column holds.
        allASlots.words.emplace_back(ab.words, 0);
        if (dekn % 64 != 0)
            allASlots.words.back().back() = ~std::uint64_t{0} << (dekn % 64);
        allASlots.when.push_back(0);
        allASlots.orderOf.emplace_back();
    }
    std::vector<std::uint64_t> &words = allASlots.words[static_cast<std::size_t>(slot)];
    std::uint64_t &when = allASlots.when[static_cast<std::size_t>(slot)];
    if (std::none_of(left.begin(), left.end(), [when](int c) { return allA.lastTurn[c] > when; }))
        return words.data();
    std::vector<std::size_t> &live = allASlots.live;
    std::vector<std::uint64_t> &rows = allASlots.rows;
    live.clear();
    rows.clear();
    // The order the last time, where there was one: its first two columns
    // left few rows then, and are taken together as the words are listed,
    // so that the words they leave no row in are never listed. Columns only
    // fill, and aOrder only loses them, so the order holds every column of
    // aOrder now.
    std::vector<int> &order = allASlots.orderOf[static_cast<std::size_t>(slot)];
    const bool remembered = order.size() > 2;
    if (!remembered) {
        const ColumnLists::List sparsest = aOrder();
        order.assign(sparsest.begin(), sparsest.end());
    }
    const std::uint64_t *first =
        remembered ? &ab.aBits[static_cast<std::size_t>(order[0]) * ab.words] : nullptr;
    const std::uint64_t *second =
        remembered ? &ab.aBits[static_cast<std::size_t>(order[1]) * ab.words] : nullptr;
    std::size_t listed = 0;
    for (std::size_t g = 0; g < ab.gapWords; ++g) {
        if (std::none_of(left.begin(), left.end(),
                         [g, w = when](int c) { return allA.turnAt[c * ab.gapWords + g] > w; }))
            continue;
        for (std::size_t i = g * 64; i < std::min(ab.words, g * 64 + 64); ++i) {
            if (~words[i] == 0)
                continue;
            ++listed;
            const std::uint64_t more = remembered ? ~words[i] & first[i] & second[i] : ~words[i];
            if (more != 0) {
                live.push_back(i);
                rows.push_back(more);
            }
        }
    }
    // Where the two left rows in more than half the words, another order
    // is looked for the next time.
    const bool stale = remembered && 2 * live.size() > listed;
    // Orders the columns from `from` on by how many of the rows left in a
    // few of their words each holds, fewest first.
    const auto reorder = [&](std::size_t from) {
        if (order.size() <= from + 1 || live.empty())
            return;
        std::vector<std::pair<int, int>> &held = allASlots.held;
        held.clear();
        const std::size_t step = std::max<std::size_t>(1, live.size() / 16);
        for (std::size_t m = from; m < order.size(); ++m) {
            int count = 0;
            for (std::size_t j = 0; j < live.size(); j += step)
                count += countOnes(
                    rows[j] & ab.aBits[static_cast<std::size_t>(order[m]) * ab.words + live[j]]);
            held.emplace_back(count, order[m]);
        }
        std::stable_sort(held.begin(), held.end(),
                         [](const auto &x, const auto &y) { return x.first < y.first; });
        for (std::size_t m = from; m < order.size(); ++m)
            order[m] = held[m - from].second;
    };
    if (remembered)
        reorder(2);
    for (std::size_t k = remembered ? 2 : 0; k < order.size() && !live.empty(); ++k) {
        const std::uint64_t *bits = &ab.aBits[static_cast<std::size_t>(order[k]) * ab.words];
        std::size_t kept = 0;
        for (std::size_t j = 0; j < live.size(); ++j) {
            const std::uint64_t more = rows[j] & bits[live[j]];
            if (more != 0) {
                live[kept] = live[j];
                rows[kept++] = more;
            }
        }
        live.resize(kept);
        rows.resize(kept);
        // Rows left after the sparsest column often hold "a" in the next
        // sparsest ones too.
        if (k == 0)
            reorder(1);
    }
    if (stale)
        order.clear();
    for (std::size_t j = 0; j < live.size(); ++j)
        words[live[j]] |= rows[j];
    when = allA.turns;
    return words.data();
}

// Word i of the rows that hold "a" in every left-side column of the rule
// being swept; no bit past the last row.
std::uint64_t allAWord(std::size_t i) {
    if (sweep.allA == nullptr)
        return aWord(aOrder(), i);
    std::uint64_t bits = sweep.allA[i];
    if (i + 1 == ab.words && dekn % 64 != 0)
        bits &= ~(~std::uint64_t{0} << (dekn % 64));
    return bits;
}

// Rows alone with their "b" that turn "a" in column c, gathered a word at a
// time: a word turns when another is begun, and before any other row's
// merge, so that no merge meets a row found before it still unturned.
// finish turns the last, counts them, and returns 1 when a cell turned.
class WordTurns {
  public:
    explicit WordTurns(ATurns &turns) : turns_(turns) {}
    bool holds(int r) const {
        return static_cast<unsigned>(r) / 64 == at_ && (rows_ & bit(r)) != 0;
    }
    void add(std::size_t i, std::uint64_t rows) {
        if (i != at_) {
            flush();
            at_ = i;
        }
        rows_ |= rows;
    }
    void flush() {
        if (rows_ != 0) {
            turns_.markWord(at_, rows_);
            turned_ += countOnes(rows_);
            rows_ = 0;
        }
    }
    int finish(int c) {
        flush();
        if (turned_ == 0)
            return 0;
        bs.symbols[c] -= turned_;
        logs.mergesMade += static_cast<std::uint64_t>(turned_);
        logs.lastMerge[c] = logs.mergesMade;
        return 1;
    }

  private:
    ATurns &turns_;
    std::size_t at_ = 0;
    std::uint64_t rows_ = 0;
    int turned_ = 0;
};

// Row r of column c, found by a rule whose target holds "a" there, turns:
// alone with its "b", in pending; else with its ring, through mergeColumn.
// Returns 1 when a merge changed a cell.
int turnRowFound(int d, int c, int r, int target, WordTurns &pending) {
    if (!aloneWithB(r, c)) {
        pending.flush();
        return mergeColumn(d, c, r, target);
    }
    if (!t[c].empty())
        t[c][static_cast<std::size_t>(r)] = cellA;
    pending.add(static_cast<unsigned>(r) / 64, bit(r));
    return 0;
}

// Calls use(allA) with allA(i), word i of the rows with "a" in every
// left-side column of the rule being swept. One or two columns without "a"
// throughout are the common case, and the scans run over every word of a
// column: their words are read directly.
template <class Use> int withAllAWords(Use use) {
    const ColumnLists::List left = aOrder();
    if (left.size() == 1) {
        const std::uint64_t *first = &ab.aBits[left[0] * ab.words];
        return use([first](std::size_t i) { return first[i]; });
    }
    if (left.size() == 2) {
        const std::uint64_t *first = &ab.aBits[left[0] * ab.words];
        const std::uint64_t *second = &ab.aBits[left[1] * ab.words];
        return use([first, second](std::size_t i) { return first[i] & second[i]; });
    }
    return use([](std::size_t i) { return allAWord(i); });
}

// Fills found with the rows that hold "a" in every left-side column of the
// rule being swept but not in column c, looking only at the words that hold
// a row without "a" in c; returns, when wanted, a row of those words with
// "a" throughout the left side and in c, or -1.
int findRowsToPromote(int c, bool wantHolder) {
    return withAllAWords(
        [c, wantHolder](auto allA) { return scanForPromotion(c, wantHolder, allA); });
}

// The lowest row with "a" in every left-side column of the rule being
// swept and in column c, or -1.
int lowestAllAHolder(int c) {
    return withAllAWords([c](auto allA) {
        const std::uint64_t *inC = &ab.aBits[static_cast<std::size_t>(c) * ab.words];
        for (std::size_t i = 0; i < ab.words; ++i) {
            std::uint64_t held = allA(i) & inC[i];
            if (i + 1 == ab.words && dekn % 64 != 0)
                held &= ~(~std::uint64_t{0} << (dekn % 64)); // not the rows past the last
            if (held != 0)
                return static_cast<int>(i * 64) + countTrailingZeros(held);
        }
        return -1;
    });
}

// The rows findRowsToPromote would find take "a" in column c from target,
// which holds it, as turnFoundA would turn them, a word at a time and
// without a list of them; no watcher hears each. Only the words that hold
// a row without "a" in c are looked at. Returns 1 when a cell changed.
int promoteRows(int d, int c, int target) {
    return withAllAWords([d, c, target](auto allA) {
        ATurns turns(c);
        WordTurns pending(turns);
        const std::uint64_t *inC = &ab.aBits[static_cast<std::size_t>(c) * ab.words];
        int changed = 0;
        for (std::size_t g = 0; g < ab.gapWords; ++g)
            for (std::uint64_t gap = ab.gaps[c * ab.gapWords + g]; gap != 0; gap &= gap - 1) {
                const std::size_t i = g * 64 + static_cast<std::size_t>(countTrailingZeros(gap));
                std::uint64_t rows = allA(i) & ~inC[i];
                if (t[c].empty() && bs.whole[c] == 0) {
                    // The rows alone with their "b" turn at once: with no
                    // column written out, a ring's merge touches no other.
                    const std::uint64_t inRings = bs.mergedBits.word(c, i);
                    pending.add(i, rows & ~inRings);
                    rows &= inRings;
                }
                for (std::uint64_t w = rows; w != 0; w &= w - 1) {
                    const int r = static_cast<int>(i * 64) + countTrailingZeros(w);
                    if (!turns.holdsA(r)) // else turned with its ring
                        changed |= turnRowFound(d, c, r, target, pending);
                }
            }
        return pending.finish(c) | changed;
    });
}

// When so many rows found are to share target's "b" in column c that the
// map of merged cells would overflow with them, the column goes out as
// arrays at once, where each row takes it directly.
inline void writeOutForFound(int c, int target) {
    if (t[c].empty() && bs.whole[c] == 0 && !holdsA(target, c) &&
        (!fastPaths.keepApart ||
         sweep.found.size() > static_cast<std::size_t>(dekn) / thresholds::writeOutFoundShare +
                                  thresholds::writeOutFoundExtra)) {
        ++chasePlan.stats.writtenOutForFound;
        writeOut(c);
    }
}

// When the rows found, target among them, are every row without "a" in
// column c, each alone with its "b", they come to hold target's, and the
// column need not be written out: it keeps that one symbol as whole[c]
// (a file of a million rows and an empty left side over 250 columns would
// otherwise write out two gigabytes). The same as mergeFound would do, row
// by row, where nothing is logged and no watcher hears each merge; returns
// whether it did so.
bool joinWhole(int c, int target) {
    const std::vector<int> &found = sweep.found;
    if (!fastPaths.wholeColumns || !t[c].empty() || bs.whole[c] != 0 || bs.mergedCount[c] != 0 ||
        logs.read[c] || watchMerge || holdsA(target, c) || found.size() < 2 ||
        found.size() != static_cast<std::size_t>(dekn - ab.aCount[c]) ||
        std::find(found.begin(), found.end(), target) == found.end())
        return false;
    const int merges = static_cast<int>(found.size()) - 1;
    ++chasePlan.stats.wholeColumns;
    bs.whole[c] = target + 1; // alone, with the symbol it started with
    bs.symbols[c] -= merges;
    logs.mergesMade += static_cast<std::uint64_t>(merges);
    logs.lastMerge[c] = logs.mergesMade;
    return true;
}

// turnFoundA where no watcher hears each turn: the rows found that are
// alone with their "b" turn a word at a time (see WordTurns). Returns 1
// when a cell changed.
int turnFoundAByWords(int d, int c, int target, ATurns &turns) {
    WordTurns pending(turns);
    int changed = 0;
    for (int r : sweep.found)
        if (!turns.holdsA(r) && !pending.holds(r)) // else found twice, or in a ring that turned
            changed |= turnRowFound(d, c, r, target, pending);
    return pending.finish(c) | changed;
}

// mergeFound where target holds "a" in column c: each row found takes it,
// in the order found. A row alone with its "b" turns here, as equateSymbols
// would turn it, without its symbols looked up again: a tableau that ends
// all "a" turns nearly every cell this way. A row of a ring takes the rest
// of its ring along, through mergeColumn. Returns 1 when a cell changed.
int turnFoundA(int d, int c, int target) {
    std::vector<int> &held = t[c];
    const bool allAlone = held.empty() && bs.mergedCount[c] == 0 && bs.whole[c] == 0;
    ATurns turns(c);
    if (!watchMerge && fastPaths.wordTurns)
        return turnFoundAByWords(d, c, target, turns);
    int changed = 0;
    for (int r : sweep.found) {
        if (turns.holdsA(r))
            continue; // found twice, or in a ring that turned
        if (!allAlone && !aloneWithB(r, c)) {
            changed |= mergeColumn(d, c, r, target);
            continue;
        }
        if (!held.empty())
            held[static_cast<std::size_t>(r)] = cellA;
        turns.mark(r);
        turns.log(r);
        --bs.symbols[c];
        logs.lastMerge[c] = ++logs.mergesMade;
        if (watchMerge) {
            relabelled.assign(1, r);
            watchMerge(d, r, target, c, cellA, r + 1); // alone, with the symbol it started with
        }
        changed = 1;
    }
    return changed;
}

// Merges each row found with target in column c, as dependency d; returns 1
// when a cell changed. Most of them often hold target's "b" already: in a
// written-out column that is seen from the array alone.
int mergeFound(int d, int c, int target) {
    if (sweep.found.empty())
        return 0; // as most sweeps of a pass find
    if (holdsA(target, c))
        return turnFoundA(d, c, target);
    int changed = 0;
    std::vector<int> &held = t[c];
    // target's "b" in a written-out column, while it keeps it: a row alone
    // that joins its ring leaves it as it is.
    int targetSymbol = !held.empty() ? bSymbol(c, target) : cellA;
    for (int r : sweep.found) {
        if (targetSymbol != cellA && held[r] != cellA && bSymbol(c, r) == targetSymbol)
            continue; // the same "b"
        if (!held.empty() && bs.next[c][r] == r) {
            const int dropped = r + 1; // alone, with the symbol it started with
            const int kept = joinRing(c, r, target);
            if (watchMerge)
                watchMerge(d, r, target, c, kept, dropped);
            changed = 1;
            continue;
        }
        changed |= mergeColumn(d, c, r, target);
        if (targetSymbol != cellA)
            targetSymbol = bSymbol(c, target);
    }
    return changed;
}

// The lowest row whose bits are set in words(i), or -1; eight words to a
// block, as above. The bits past the last row do not count.
template <class Words> int lowestRow(Words words) {
    std::size_t from = 0;
    for (; from + 8 <= ab.words; from += 8) {
        std::uint64_t any = 0;
        for (std::size_t k = 0; k < 8; ++k)
            any |= words(from + k);
        if (any != 0)
            break;
    }
    for (std::size_t i = from; i < ab.words; ++i) {
        std::uint64_t w = words(i);
        if (i + 1 == ab.words && dekn % 64 != 0)
            w &= ~(~std::uint64_t{0} << (dekn % 64));
        if (w != 0)
            return static_cast<int>(i * 64) + countTrailingZeros(w);
    }
    return -1;
}

// The lowest row that holds "a" in every column of left, the rule being
// swept's aOrder, or -1.
int lowestAllA(ColumnLists::List left) {
    if (left.size() == 1)
        return lowestRow(
            [first = &ab.aBits[left[0] * ab.words]](std::size_t i) { return first[i]; });
    if (left.size() == 2)
        return lowestRow([first = &ab.aBits[left[0] * ab.words],
                          second = &ab.aBits[left[1] * ab.words]](std::size_t i) {
            return first[i] & second[i];
        });
    return lowestRow([](std::size_t i) { return allAWord(i); });
}

// A row that holds "a" in every left-side column of the rule being swept,
// or -1. Two columns often hold "a" in no row alike, and then every rule of
// their left side would read both to the end: the first says so in its
// AllAGroupRecord, for the rest until one of the columns gains "a".
int findAllA() {
    const ColumnLists::List left = aOrder();
    for (int x : left)
        if (ab.aCount[x] == 0)
            return -1;
    AllAGroupRecord &known = rules.allAGroups[rules.leftOf[sweep.rule]];
    std::uint64_t counts = 1;
    for (int c : rules.ruleLeft[sweep.rule])
        counts += static_cast<std::uint64_t>(ab.aCount[c]);
    if (fastPaths.noneAllARecord && known.noneAt == counts)
        return -1;
    const int row = lowestAllA(left);
    known.noneAt = row == -1 ? counts : 0;
    return row;
}

// The lowest row with "a" in every left-side column of the rule being swept
// and in column c, given seen, what findRowsToPromote returned: the lowest
// such row of the words it looked at. Only the words it passed over, where
// every row holds "a" in c, are left to look at, and only up to seen.
int lowestHolder(int c, int seen) {
    const std::size_t last = seen == -1 ? ab.words : static_cast<std::size_t>(seen) / 64;
    for (std::size_t g = 0; g < ab.gapWords && g * 64 <= last; ++g) {
        if (ab.gaps[c * ab.gapWords + g] != 0)
            continue;
        for (std::size_t i = g * 64; i < std::min(ab.words, g * 64 + 64); ++i) {
            const std::uint64_t bits = allAWord(i); // "a" in c throughout
            if (bits != 0)
                return static_cast<int>(i * 64) + countTrailingZeros(bits);
        }
    }
    return seen;
}

// The group of rows that hold "a" in every left-side column of rule u: in
// each right-side column, its rows take "a" where one of them holds it, and
// one symbol anyway. rules.allAGroup[u] is what findAllA has just found.
int sweepAllAGroup(int u, int d) {
    const ColumnLists::List left = rules.ruleLeft[u];
    AllAGroupRecord &known = rules.allAGroups[rules.leftOf[u]];
    if (!std::all_of(left.begin(), left.end(),
                     [&known](int c) { return logs.lastMerge[c] <= known.when; }))
        known.one.reset();
    int changed = 0;
    for (int c : rules.ruleRight[u]) {
        if (bs.symbols[c] == 1 || known.one[c])
            continue;
        known.one.set(c); // once merged below
        const int rep = rules.allAGroup[u];
        if (rep == -1)
            continue; // findAllA found no row with "a" throughout the left side
        const bool repHolds = holdsA(rep, c);
        if (!watchMerge && fastPaths.wordTurns) {
            if (const int holder = repHolds ? rep : lowestAllAHolder(c); holder != -1) {
                changed |= promoteRows(d, c, holder);
                continue;
            }
        }
        const int seen = findRowsToPromote(c, !repHolds);
        if (sweep.found.empty())
            continue;
        const int holder = repHolds ? rep : lowestHolder(c, seen);
        const int target = holder != -1 ? holder : rep;
        if (joinWhole(c, target)) {
            changed = 1;
            continue;
        }
        writeOutForFound(c, target);
        changed |= mergeFound(d, c, target);
    }
    known.when = logs.mergesMade; // its own merges touch no left-side column
    return changed;
}

// Rule u has read every log of its left-side columns to the end.
void markReadToEnd(int u) {
    const ColumnLists::List left = rules.ruleLeft[u];
    for (std::size_t i = 0; i < left.size(); ++i) {
        rules.readUpTo(u)[i] = logs.changesBefore[left[i]] + logs.changes[left[i]].size();
        rules.readATo(u)[i] = logs.aTurnsBefore[left[i]] + logs.aTurns[left[i]].size();
    }
}

// Rule u's sweep over all rows, as dependency d, with a table of groups
// built anew: the rows that hold "a" in every left-side column first; then
// every row that shares a "b" in a left-side column, and may so agree with
// another row, waits.
int sweepAllRows(int u, int d) {
    const ColumnLists::List left = rules.ruleLeft[u];
    rules.swept[u] = 1;
    markReadToEnd(u);
    sweep.readFrom.assign(2 * left.size(), 0);
    rules.tables.hold(rules.groups[u], noTable); // a new table, made when a row is first filed
    sweep.ownTable = true;
    sweep.allRows = true;
    rules.allAGroup[u] = findAllA();
    const int changed = sweepAllAGroup(u, d);
    sweep.waiting.clear();
    sweep.surplus = false; // a new table: no row stands for a group in it yet
    ++sweep.markNow;
    // Only the rows that may agree with another: a row alone with its "b"
    // in another left-side column would be passed over when its turn came,
    // at a cost to each rule of the left side that takes the sweep up.
    for (int c : left) {
        forEachSharing(c, left, [](int r) { addWaiting(r); });
        // Every row waits, or no row holds "a" in c: then each row that may
        // agree, holding "a" or a shared "b" in every left-side column,
        // shares a "b" in c, and has waited in c's walk.
        if (sweep.waiting.size() == static_cast<std::size_t>(dekn) || ab.aCount[c] == 0)
            break;
    }
    return changed;
}

// Adds to waiting the rows of the logs given, from what rule u has read of
// them (read[i] for column left[i]), and marks them read.
void collectFrom(const std::vector<std::vector<int>> &logs, const std::vector<std::size_t> &before,
                 ColumnLists::List left, std::size_t *read) {
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::vector<int> &log = logs[left[i]];
        const std::size_t dropped = before[left[i]];
        if (read[i] >= dropped)
            for (std::size_t at = read[i] - dropped; at < log.size(); ++at)
                addWaiting(log[at]);
        read[i] = dropped + log.size();
    }
}

// The rows turned "a" in rule u's left-side columns since it last looked,
// as the log counts them; past the rows, when a log it needs was dropped.
std::size_t aTurnsUnread(int u) {
    const ColumnLists::List left = rules.ruleLeft[u];
    std::size_t count = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (rules.readATo(u)[i] < logs.aTurnsBefore[left[i]])
            return static_cast<std::size_t>(dekn) + 1;
        count += logs.aTurnsBefore[left[i]] + logs.aTurns[left[i]].size() - rules.readATo(u)[i];
    }
    return count;
}

// Adds to waiting every row of the words listed that has "a" or a shared
// "b" in each column of left but "a" in not all of them: the rows that may
// agree with another row on left outside the group of rows with "a"
// throughout. False, with some added, when there are more than limit.
bool addMayAgree(ColumnLists::List left, const std::vector<std::size_t> &list, std::size_t limit) {
    // A row that may agree but lacks "a" somewhere shares a "b" there.
    if (std::none_of(left.begin(), left.end(), [](int c) { return bs.sharedRows[c] > 0; }))
        return true;
    // Such a row is among those that came to share a "b" in a left-side
    // column; when they are fewer than the words to look at, they wait.
    std::size_t sharing = 0;
    for (int c : left)
        sharing += sharingCost(c);
    if (sharing <= std::min(limit, sweep.turnedEvery ? ab.words : list.size())) {
        // Most of them hold "a" since, or are alone with their "b" in another
        // left-side column: the bits tell, as below, before they wait.
        sweep.surplus = true;
        for (int c : left)
            forEachSharing(c, left, [](int r) { addWaiting(r); });
        return true;
    }
    std::size_t count = 0;
    const std::size_t end = sweep.turnedEvery ? ab.words : list.size();
    for (std::size_t k = 0; k < end; ++k) {
        const std::size_t i = sweep.turnedEvery ? k : list[k];
        const std::uint64_t may = mayAgreeWord(left, i);
        // Of a listed word, only the rows that turned "a" since the rule last
        // looked: the others agreed then as they do now, and were merged.
        const std::uint64_t turned = sweep.turnedEvery ? ~std::uint64_t{0} : sweep.turnedRows[i];
        sweep.surplus = sweep.surplus || (sweep.turnedEvery && may != 0);
        for (std::uint64_t bits = may & turned; bits != 0; bits &= bits - 1) {
            if (++count > limit)
                return false;
            addWaiting(static_cast<int>(i * 64) + countTrailingZeros(bits));
        }
    }
    return true;
}

// The words of bits that hold a row turned "a" in one of rule u's left-side
// columns since it last looked, each once; every word when the logs are
// long (reading them would cost more than looking at every word, and more
// than a few rows) or a log it needs was dropped. Marks the logs read.
void listTurnedWords(int u, bool every) {
    const ColumnLists::List left = rules.ruleLeft[u];
    for (std::size_t i : sweep.turnedWords)
        sweep.turnedRows[i] = 0;
    sweep.turnedWords.clear();
    sweep.turnedEvery = every;
    if (!every) {
        for (std::size_t k = 0; k < left.size(); ++k) {
            const std::vector<int> &log = logs.aTurns[left[k]];
            for (std::size_t at = rules.readATo(u)[k] - logs.aTurnsBefore[left[k]]; at < log.size();
                 ++at) {
                const std::size_t i = static_cast<std::size_t>(log[at]) / 64;
                sweep.turnedRows[i] |= bit(log[at]);
                if (!(sweep.turnedMark[i / 64] & bit(static_cast<int>(i % 64)))) {
                    sweep.turnedMark[i / 64] |= bit(static_cast<int>(i % 64));
                    sweep.turnedWords.push_back(i);
                }
            }
        }
        for (std::size_t i : sweep.turnedWords)
            sweep.turnedMark[i / 64] = 0;
    }
    for (std::size_t k = 0; k < left.size(); ++k)
        rules.readATo(u)[k] = logs.aTurnsBefore[left[k]] + logs.aTurns[left[k]].size();
}

// Whether a left-side column of rule u is known to imply column c (see
// ColumnImplications): then the rows with "a" throughout the left side,
// which agree there, agree on c already. A rule made of a run of lines
// with one left side (see Rules) has more right-side columns than any line
// of it, and its other lines' columns are often known so.
bool impliedByALeftColumn(int u, int c) {
    if (!fastPaths.columnImplications)
        return false;
    for (int x : rules.ruleLeft[u])
        if (const ColumnSet *known = impliedStill(x);
            known != nullptr && ((*known)[static_cast<std::size_t>(c) / 64] & bit(c)) != 0)
            return true;
    return false;
}

// The rows with "a" in every left-side column of rule u, in the words
// listed, join the rest of that group (which agrees on the right side
// already): in each right-side column they take "a" where one of the group
// holds it, else the symbol of the row that stands for the group.
int joinAllAGroup(int u, int d) {
    int &rep = rules.allAGroup[u];
    if (rep == -1 && sweep.turnedEvery)
        rep = findAllA();
    for (std::size_t k = 0; rep == -1 && k < sweep.turnedWords.size(); ++k) {
        const std::uint64_t all = allAWord(sweep.turnedWords[k]);
        if (all != 0)
            rep = static_cast<int>(sweep.turnedWords[k] * 64) + countTrailingZeros(all);
    }
    if (rep == -1)
        return 0;
    int changed = 0;
    for (int c : rules.ruleRight[u]) {
        if (bs.symbols[c] == 1 || impliedByALeftColumn(u, c))
            continue;
        sweep.found.clear();
        int holder = holdsA(rep, c) ? rep : -1;
        if (sweep.turnedEvery && !watchMerge && fastPaths.wordTurns) {
            if (holder == -1)
                holder = lowestAllAHolder(c);
            if (holder != -1) {
                changed |= promoteRows(d, c, holder);
                continue;
            }
        }
        if (sweep.turnedEvery) {
            // Only the words with a row without "a" in c.
            const int seen = findRowsToPromote(c, holder == -1);
            if (holder == -1 && !sweep.found.empty())
                holder = lowestHolder(c, seen);
        } else {
            for (std::size_t i : sweep.turnedWords) {
                const std::uint64_t all = allAWord(i), a = ab.aBits[c * ab.words + i];
                if (holder == -1 && (all & a) != 0)
                    holder = static_cast<int>(i * 64) + countTrailingZeros(all & a);
                addBits(all & ~a & sweep.turnedRows[i], i);
            }
            // The rows that did not turn "a" in a left-side column since the
            // rule last looked, and have "a" throughout it now, had so then:
            // they hold the symbol rep holds. A new holder of "a" takes them
            // along.
            if (holder != -1 && holder != rep && !holdsA(rep, c))
                sweep.found.push_back(rep);
        }
        const int target = holder != -1 ? holder : rep;
        writeOutForFound(c, target);
        changed |= mergeFound(d, c, target);
    }
    return changed;
}

// Collects in waiting, each once and marked, the rows whose symbols changed
// in one of rule u's left-side columns since it last looked; returns 1 when
// it merged rows itself, as dependency d, and -1 when a log of "b"
// relabellings it needs was dropped. Of the rows turned "a", those with "a"
// throughout the left side join their group a word at a time, here; of the
// rest, only those that may agree with another row wait.
int collectWaiting(int u, int d) {
    sweep.waiting.clear();
    sweep.surplus = false;
    sweep.noneTurnedAllA = false;
    ++sweep.markNow;
    const ColumnLists::List left = rules.ruleLeft[u];
    for (std::size_t i = 0; i < left.size(); ++i)
        if (rules.readUpTo(u)[i] < logs.changesBefore[left[i]])
            return -1;
    collectFrom(logs.changes, logs.changesBefore, left, rules.readUpTo(u));
    const std::size_t unread = aTurnsUnread(u);
    if (unread == 0) {
        sweep.noneTurnedAllA = true;
        return 0;
    }
    const bool dropped = unread > static_cast<std::size_t>(dekn);
    sweep.readBefore.resize(left.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        sweep.readBefore[i] = rules.readATo(u)[i];
    // A short log is read, whatever the words, while the group with "a"
    // throughout holds a "b" on the right side: every word would find all
    // of its rows there, the log only those that turned.
    const int rep = rules.allAGroup[u];
    const bool groupHoldsB =
        rep != -1 && std::any_of(rules.ruleRight[u].begin(), rules.ruleRight[u].end(),
                                 [rep](int c) { return !holdsA(rep, c); });
    listTurnedWords(u, dropped || (unread * thresholds::turnedWordsShare > ab.words &&
                                   (unread > thresholds::turnedFewRows || !groupHoldsB)));
    sweep.noneTurnedAllA =
        !sweep.turnedEvery &&
        std::none_of(sweep.turnedWords.begin(), sweep.turnedWords.end(),
                     [](std::size_t i) { return (allAWord(i) & sweep.turnedRows[i]) != 0; });
    const int changed = joinAllAGroup(u, d);
    // With one left-side column, every row turned "a" there has joined the
    // group above. With more, the log's rows wait when they are fewer than
    // the rows that may agree (the surplus added waits too, to no harm).
    if (left.size() > 1 &&
        !addMayAgree(left, sweep.turnedWords, dropped ? static_cast<std::size_t>(dekn) : unread))
        collectFrom(logs.aTurns, logs.aTurnsBefore, left, sweep.readBefore.data());
    return changed;
}

// Whether every row holds the same symbol in each of the columns given.
bool oneSymbolEach(ColumnLists::List columns) {
    for (int c : columns)
        if (bs.symbols[c] > 1)
            return false;
    return true;
}

// The latest merge in a left-side column of rule u.
std::uint64_t leftEpoch(int u) {
    std::uint64_t latest = 0;
    for (int c : rules.ruleLeft[u])
        latest = std::max(latest, logs.lastMerge[c]);
    return latest;
}

// The class of row r in a union-find of KnownAgreement.
int agreementClass(std::vector<int> &parent, int r) {
    while (parent[r] != r) {
        parent[r] = parent[parent[r]];
        r = parent[r];
    }
    return r;
}

// Whether rows j and k are known to agree on every right-side column of
// rule u's left side.
bool knownToAgree(int u, int j, int k) {
    if (!fastPaths.knownAgreement)
        return false;
    const int s = agreement.setOf[rules.leftOf[u]];
    if (s == -1 || agreement.parent[s].empty())
        return false;
    std::vector<int> &parent = agreement.parent[s];
    return agreementClass(parent, j) == agreementClass(parent, k);
}

// Whether every pair of record (a waiting row and the row it joined) is
// known to agree on the right-side columns of set s; checked again only
// after a join.
bool pairsKnownToAgree(FoundRecord &record, int s) {
    if (!fastPaths.knownAgreement)
        return false;
    if (record.checkedAt == agreement.unions)
        return record.allKnown;
    record.checkedAt = agreement.unions;
    record.allKnown = false;
    std::vector<int> &parent = agreement.parent[s];
    for (std::size_t k = 0; k < record.waiting.size(); ++k) {
        const int x = record.partner[k];
        if (x >= 0 && (parent.empty() ||
                       agreementClass(parent, record.waiting[k]) != agreementClass(parent, x)))
            return false;
    }
    record.allKnown = true;
    return true;
}

// Once every rule of record's left side that is not settled has taken it
// up, each of its pairs agrees on every right-side column of the left side:
// they are joined.
void joinOnceAllTookUp(FoundRecord &record) {
    const int l = record.leftSide;
    const int s = agreement.setOf[l];
    if (s == -1 || record.joined || record.tookUp + agreement.settledOf[l] < agreement.rulesOf[l])
        return;
    record.joined = true;
    std::vector<int> &parent = agreement.parent[s];
    if (parent.empty()) {
        parent.resize(static_cast<std::size_t>(dekn));
        std::iota(parent.begin(), parent.end(), 0);
    }
    const ColumnLists::List missing = agreement.missing[static_cast<std::size_t>(l)];
    const auto join = [&](std::size_t k) {
        if (record.partner[k] < 0 || !rowsAgree(missing, record.waiting[k], record.partner[k]))
            return;
        const int j = agreementClass(parent, record.waiting[k]);
        const int i = agreementClass(parent, record.partner[k]);
        if (i != j) {
            parent[std::max(i, j)] = std::min(i, j);
            ++agreement.unions;
        }
    };
    // A pair left out of a list of the pairs not known to agree was joined
    // already, and joining it again would change nothing: where a replay
    // made the list, only its pairs are looked at.
    if (record.unknownAt != ~std::uint64_t{0}) {
        for (int k : record.unknown)
            join(static_cast<std::size_t>(k));
    } else {
        for (std::size_t k = 0; k < record.waiting.size(); ++k)
            join(k);
    }
}

// Rule u took record up: counted once, however many of its lines do.
void tookUpRecord(int u, FoundRecord &record) {
    if (rules.tookRecord[u] != record.id) {
        rules.tookRecord[u] = record.id;
        ++record.tookUp;
    }
}

// Whether a rule that began to read at `from` had read at least as far as
// one that began at `than` (see FoundRecord::readFrom).
bool readAtLeast(const std::vector<std::size_t> &from, const std::vector<std::size_t> &than) {
    for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i] < than[i])
            return false;
    return true;
}

// Asks for the memory at p to be fetched, where the compiler can.
inline void prefetch(const void *p) {
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// The pairs of record, a record of rule u's left side, that are not known
// to agree on the right-side columns of its set, as FoundRecord::unknown.
const std::vector<int> &unknownPairs(int u, FoundRecord &record) {
    if (record.unknownAt == agreement.unions)
        return record.unknown;
    record.unknownAt = agreement.unions;
    record.unknown.clear();
    for (std::size_t k = 0; k < record.waiting.size(); ++k)
        if (record.partner[k] >= 0 && !knownToAgree(u, record.waiting[k], record.partner[k]))
            record.unknown.push_back(static_cast<int>(k));
    return record.unknown;
}

// A replay of record by rule u, as dependency d, where no waiting row is to
// be looked up: each pair not known to agree is merged on the right side,
// in order. The waiting rows' cells lie far apart in a long column, and
// each costs a wait for memory: the cell and ring of the row a few pairs
// ahead are asked for while this one merges.
int replayUnknown(int u, int d, FoundRecord &record) {
    const ColumnLists::List right = rules.ruleRight[u];
    const std::vector<int> &unknown = unknownPairs(u, record);
    const bool ahead = right.size() == 1 && !t[right[0]].empty();
    int changed = 0;
    for (std::size_t j = 0; j < unknown.size(); ++j) {
        if (ahead && j + 8 < unknown.size()) {
            const int later = record.waiting[static_cast<std::size_t>(unknown[j + 8])];
            prefetch(t[right[0]].data() + later);
            prefetch(bs.next[right[0]].data() + later);
        }
        const std::size_t k = static_cast<std::size_t>(unknown[j]);
        changed |= joinPair(d, right, record.waiting[k], record.partner[k]);
    }
    return changed | mergePairs(d, right);
}

// joinEach where rule u has one left-side column and its sweep is no
// replay: each waiting row joins the row where its symbol started, and is
// noted in record. A loop of its own: rules of one column may sweep all
// rows by the thousand, and there joinEach's loop, with its other cases,
// cost a fifth more time.
int joinEachToStart(int u, int d, FoundRecord &record) {
    const int c = rules.ruleLeft[u][0];
    const ColumnLists::List right = rules.ruleRight[u];
    // After a sweep of all rows, each row waiting shares a "b" in c.
    const bool mayPassOver = !sweep.allRows;
    const bool varies = bs.symbols[c] > 1;
    const bool hold = right.size() > 1 && watchMerge == nullptr && fastPaths.pairsByColumn;
    // Where rows are known to agree (see knownToAgree), looked up once.
    const int set = agreement.setOf[rules.leftOf[u]];
    std::vector<int> *known =
        fastPaths.knownAgreement && set != -1 && !agreement.parent[set].empty()
            ? &agreement.parent[set]
            : nullptr;
    int changed = 0;
    record.partner.resize(sweep.waiting.size());
    for (std::size_t k = 0; k < sweep.waiting.size(); ++k) {
        const int y = sweep.waiting[k];
        sweep.rowMark[y] = 0;
        if (mayPassOver && (holdsA(y, c) || (varies && aloneWithB(y, c)))) {
            record.partner[k] = passedOver;
            continue;
        }
        const int x = startOfSymbol(c, y);
        record.partner[k] = x != y ? x : passedOver;
        if (x != y &&
            (known == nullptr || agreementClass(*known, y) != agreementClass(*known, x))) {
            // joinPair, decided once for the loop: it runs by the million.
            if (hold)
                sweep.pairs.emplace_back(y, x);
            else
                changed |= mergeRightSides(d, right, y, x);
        }
    }
    return changed | mergePairs(d, right);
}

// joinEach where a sweep of all rows is no replay, the left side varies in
// one column or two and no watcher hears the merges. Each waiting row joins the
// first waiting row of its group, as in joinEach, and the first row of
// each group is filed, but the groups are found without the table: the
// rows are taken bucket by bucket of their symbol in the first column, in
// order, and in each a row's symbol in the second column is looked up in
// an array by its number. A sweep of all rows looks up every row that may
// agree, where rules by the thousand sweep thousands of rows each pass, and
// nearly every row finds its group: an array costs a read where the table
// costs a hash, a probe and the symbols of the row it finds. The merges
// come in another order than the rows', and end the same.
int joinEachInBuckets(int u, int d, FoundRecord &record) {
    ++chasePlan.stats.bucketSweeps;
    Buckets &b = sweep.buckets;
    // With one column varied, a bucket is a group.
    const int x = sweep.varied[0], z = sweep.varied.size() > 1 ? sweep.varied[1] : -1;
    const std::size_t symbols = static_cast<std::size_t>(dekn) + 1, n = sweep.waiting.size();
    if (b.head.size() < symbols) {
        b.head.assign(symbols, -1);
        b.tail.assign(symbols, -1);
        b.seen.assign(symbols, -1);
        b.seenAt.assign(symbols, 0);
        b.stamp = 0;
    }
    b.next.resize(n);
    b.second.resize(n);
    b.firsts.clear();
    for (std::size_t k = 0; k < n; ++k) {
        const int y = sweep.waiting[k];
        sweep.rowMark[y] = 0; // only the first of a group is filed: none finds another
        const int s = symbol(y, x);
        b.second[k] = z != -1 ? symbol(y, z) : cellA;
        b.next[k] = -1;
        if (b.head[s] == -1) {
            b.head[s] = static_cast<int>(k);
            b.firsts.push_back(s);
        } else {
            b.next[b.tail[s]] = static_cast<int>(k);
        }
        b.tail[s] = static_cast<int>(k);
    }
    record.partner.assign(n, foundNone);
    const ColumnLists::List right = rules.ruleRight[u];
    int changed = 0;
    for (int s : b.firsts) {
        if (++b.stamp == 0) {
            std::fill(b.seenAt.begin(), b.seenAt.end(), 0);
            b.stamp = 1;
        }
        for (int k = b.head[s]; k != -1; k = b.next[static_cast<std::size_t>(k)]) {
            const int y = sweep.waiting[static_cast<std::size_t>(k)];
            const int t2 = b.second[static_cast<std::size_t>(k)];
            if (b.seenAt[t2] != b.stamp) {
                b.seenAt[t2] = b.stamp;
                b.seen[t2] = y;
                // The first of its group: the table, new for a sweep of
                // all rows, holds none of it, and files it.
                record.filed = true;
                findInGroups(u, y);
                continue;
            }
            const int first = b.seen[t2];
            record.partner[static_cast<std::size_t>(k)] = first;
            if (!knownToAgree(u, y, first))
                changed |= joinPair(d, right, y, first);
        }
        b.head[s] = -1;
    }
    return changed | mergePairs(d, right);
}

// Takes up each waiting row of rule u in order, as dependency d: in a
// replay of record, as the pairs there say, looking up the rows that found
// none unless the table is taken; else looked up, and noted in record.
int joinEach(int u, int d, FoundRecord &record, bool replay, bool takeTable) {
    const ColumnLists::List left = rules.ruleLeft[u];
    if (!replay && left.size() == 1)
        return joinEachToStart(u, d, record);
    if (fastPaths.buckets && !replay && sweep.allRows && !sweep.varied.empty() &&
        sweep.varied.size() <= 2 && watchMerge == nullptr &&
        sweep.waiting.size() * thresholds::bucketsShare >= static_cast<std::size_t>(dekn))
        return joinEachInBuckets(u, d, record);
    int changed = 0;
    // The waiting rows' cells lie far apart in a long column, and each costs
    // a wait for memory: a replay asks for what it reads of the row a few
    // rows ahead (its cell and ring, and where it is known to agree) while
    // it merges this one.
    const ColumnLists::List right = rules.ruleRight[u];
    const bool ahead = replay && right.size() == 1 && !t[right[0]].empty();
    const int known = agreement.setOf[rules.leftOf[u]];
    const int *knownAhead = replay && known != -1 && !agreement.parent[known].empty()
                                ? agreement.parent[known].data()
                                : nullptr;
    // After a sweep of all rows, only rows that may agree wait, and the
    // merges since touched no left-side column: none is passed over.
    const bool mayPassOver = !sweep.allRows;
    for (std::size_t k = 0; k < sweep.waiting.size(); ++k) {
        const int y = sweep.waiting[k];
        if (k + 8 < sweep.waiting.size()) {
            const int later = sweep.waiting[k + 8];
            if (ahead) {
                prefetch(t[right[0]].data() + later);
                prefetch(bs.next[right[0]].data() + later);
            }
            if (knownAhead)
                prefetch(knownAhead + later);
        }
        if (replay) {
            const int x = record.partner[k];
            if (x >= 0 && !knownToAgree(u, y, x))
                changed |= joinPair(d, right, y, x);
            else if (x == foundNone && !takeTable)
                changed |= joinGroup(u, d, y); // none then: looked up, and filed
        } else if (mayPassOver && (holdsAEvery(left, y) || !sharesEvery(variedLeft(), y))) {
            record.partner.push_back(passedOver);
        } else {
            const int x = findInGroups(u, y);
            record.partner.push_back(x);
            record.filed = record.filed || x == foundNone;
            if (x != foundNone && !knownToAgree(u, y, x))
                changed |= joinPair(d, right, y, x);
        }
        sweep.rowMark[y] = 0;
    }
    return changed | mergePairs(d, right);
}

// Each waiting row of rule u joins its group, as dependency d, or starts
// one; from what the last sweep of its left side found, when that had the
// same rows waiting (see FoundRecord). Returns 1 when a cell changed.
int joinWaiting(int u, int d) {
    if (sweep.waiting.empty() && !sweep.allRows)
        return 0; // a table not its own stays so, and is seen to the next time
    const ColumnLists::List left = rules.ruleLeft[u];
    sweep.varied.clear();
    sweep.oneHash = 0;
    for (int c : left) {
        if (bs.symbols[c] == 1 && dekn > 1)
            sweep.oneHash += hashPart(c, symbol(0, c));
        else
            sweep.varied.push_back(c);
    }
    FoundRecord &record =
        rules.found[static_cast<std::size_t>(rules.leftOf[u]) % rules.found.size()];
    const std::uint64_t epoch = leftEpoch(u);
    const auto sameStart = [&] {
        return record.leftSide == rules.leftOf[u] && record.epoch == epoch &&
               record.waiting == sweep.waiting;
    };
    const auto tableAsLeft = [&record] {
        return versionOf(record.after) == record.afterVersion &&
               (!record.surplus || readAtLeast(sweep.readFrom, record.readFrom));
    };
    int changed = 0;
    bool replay = fastPaths.foundRecords && sameStart();
    if (!sweep.ownTable && !(replay && tableAsLeft())) {
        // Another rule of its left side filed rows in its table since: the
        // table no longer tells what this rule has seen, and it starts anew.
        changed = sweepAllRows(u, d);
        replay = fastPaths.foundRecords && sameStart();
    }
    const bool takeTable = replay && tableAsLeft();
    if (takeTable)
        rules.tables.hold(rules.groups[u], record.after);
    if (replay) {
        tookUpRecord(u, record);
    } else {
        record.leftSide = rules.leftOf[u];
        record.epoch = epoch;
        record.waiting = sweep.waiting;
        record.partner.clear();
        record.filed = false;
        record.surplus = sweep.surplus;
        record.allAGroup = rules.allAGroup[u];
        record.readFrom = sweep.readFrom;
        record.tookUp = 1;
        record.id = ++rules.recordsMade;
        rules.tookRecord[u] = record.id;
        record.joined = false;
        record.checkedAt = ~std::uint64_t{0};
        record.unknownAt = ~std::uint64_t{0};
    }
    sweep.filed = false;
    if (replay && (takeTable || !record.filed)) {
        // No row is looked up in a table, so none needs its mark taken off:
        // only the pairs not known to agree are visited.
        changed |= replayUnknown(u, d, record);
    } else {
        changed |= joinEach(u, d, record, replay, takeTable);
    }
    if (sweep.filed)
        rules.tables[rules.groups[u]].version = ++rules.versions;
    rules.groupsVersion[u] = versionOf(rules.groups[u]);
    if (!replay) {
        rules.tables.hold(record.after, rules.groups[u]);
        record.afterVersion = versionOf(rules.groups[u]);
    }
    joinOnceAllTookUp(record);
    return changed;
}

// Whether rule u, swept before, has nothing to do by its left side's
// QuietRecord; if so, it has read the logs to their ends.
bool quietByRecord(int u) {
    if (!fastPaths.quietRecords)
        return false;
    const int l = rules.leftOf[u];
    const QuietRecord &record = rules.quiet[static_cast<std::size_t>(l) % rules.quiet.size()];
    if (record.leftSide != l || record.epoch != leftEpoch(u))
        return false;
    const ColumnLists::List left = rules.ruleLeft[u];
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::size_t upTo = rules.readUpTo(u)[i], aTo = rules.readATo(u)[i];
        // A log dropped where it has not read is swept as it always is.
        if (upTo < record.from[i] || aTo < record.from[left.size() + i] ||
            upTo < logs.changesBefore[left[i]] || aTo < logs.aTurnsBefore[left[i]])
            return false;
    }
    markReadToEnd(u);
    return true;
}

// Rule u's visit, just made, found nothing to take up: the other rules of
// its left side need not look again (see QuietRecord).
void noteQuiet(int u) {
    const int l = rules.leftOf[u];
    QuietRecord &record = rules.quiet[static_cast<std::size_t>(l) % rules.quiet.size()];
    record.leftSide = l;
    record.epoch = leftEpoch(u);
    record.from = sweep.readFrom;
}

// Whether rule u has nothing to do, by the latest record of its left side
// (see KnownAgreement): no merge touched a left-side column since it was
// made, and no row with "a" throughout the left side was there to join; u
// has read at least as far as that sweep had when it began (a rule not
// swept yet has read nothing, and needs a sweep that looked at all rows),
// so each row u would take up waited in it; and each pair of it is known to
// agree on u's right side. u then takes the table that sweep left, or keeps
// its own when that sweep filed no row; and reads on from the logs' end.
bool agreesByRecord(int u) {
    if (!fastPaths.foundRecords)
        return false;
    const int l = rules.leftOf[u];
    const int s = agreement.setOf[l];
    FoundRecord &record = rules.found[static_cast<std::size_t>(l) % rules.found.size()];
    if (s == -1 || record.leftSide != l || record.epoch != leftEpoch(u) || record.allAGroup != -1)
        return false;
    const ColumnLists::List left = rules.ruleLeft[u];
    const bool swept = rules.swept[u];
    for (std::size_t i = 0; i < left.size(); ++i)
        if ((swept ? rules.readUpTo(u)[i] : 0) < record.readFrom[i] ||
            (swept ? rules.readATo(u)[i] : 0) < record.readFrom[left.size() + i])
            return false;
    const bool takeTable = versionOf(record.after) == record.afterVersion;
    if (!takeTable &&
        (!swept || record.filed || versionOf(rules.groups[u]) != rules.groupsVersion[u]))
        return false;
    if (!pairsKnownToAgree(record, s))
        return false;
    if (takeTable)
        rules.tables.hold(rules.groups[u], record.after);
    rules.groupsVersion[u] = versionOf(rules.groups[u]);
    rules.swept[u] = 1;
    markReadToEnd(u);
    tookUpRecord(u, record);
    // Every pair is known to agree already: joining them would change nothing.
    record.joined = true;
    return true;
}

// Whether any two rows that agree on column c are known to agree on every
// column of set s (see KnownAgreement::implied). Looks at every row when
// what is known does not tell.
bool columnImplies(int c, int s) {
    std::vector<int> &parent = agreement.parent[static_cast<std::size_t>(s)];
    if (parent.empty())
        return false;
    std::vector<KnownAgreement::Implied> &of = agreement.implied[static_cast<std::size_t>(s)];
    if (of.empty())
        of.resize(static_cast<std::size_t>(mezon));
    KnownAgreement::Implied &known = of[static_cast<std::size_t>(c)];
    if (known.holds && known.merge == logs.lastMerge[c])
        return true;
    if (!known.holds && known.j != -1 &&
        agreementClass(parent, known.j) != agreementClass(parent, known.k))
        return false;
    std::vector<int> &first = agreement.firstWith;
    first.assign(static_cast<std::size_t>(dekn) + 1, -1); // symbols run from cellA to dekn
    known.holds = false;
    // A row alone with its "b" agrees with no other: only rows with "a" or
    // a shared "b" are looked at, a word at a time.
    for (std::size_t i = 0; i < ab.words; ++i) {
        std::uint64_t rows = ab.aBits[c * ab.words + i] | bs.sharedBits.word(c, i);
        for (; rows != 0; rows &= rows - 1) {
            const int r = static_cast<int>(i * 64) + countTrailingZeros(rows);
            if (r >= dekn)
                break; // the bits past the last row
            int &x = first[static_cast<std::size_t>(symbol(r, c))];
            if (x == -1) {
                x = r;
            } else if (agreementClass(parent, x) != agreementClass(parent, r)) {
                known.j = x;
                known.k = r;
                return false;
            }
        }
    }
    known.holds = true;
    known.merge = logs.lastMerge[c];
    return true;
}

// Whether rows that agree on one of rule u's left-side columns are known to
// agree on its right side: then so are rows that agree on its left side,
// and it has nothing to do. Where the rules of many left sides share a
// column and reach the same columns (left sides that differ only in columns
// that hold one symbol throughout, say), the rules of the first often make
// the rows agree, and the others need not sweep all rows to find it so.
// Only a few columns are looked at, and each not again while what it found
// stands.
bool impliedByColumn(int u) {
    if (!fastPaths.knownAgreement)
        return false;
    const int s = agreement.setOf[rules.leftOf[u]];
    if (s == -1)
        return false;
    int looked = 0;
    for (int c : rules.ruleLeft[u]) {
        if (bs.symbols[c] == 1)
            continue; // every row agrees there
        if (columnImplies(c, s))
            return true;
        if (++looked == thresholds::impliedColumnsAsked)
            break;
    }
    return false;
}

// What column x is known to imply now (see ColumnImplications).
ColumnSet &impliedBy(int x) {
    const std::size_t c = static_cast<std::size_t>(x);
    if (implications.since[c] != logs.lastMerge[c]) {
        implications.since[c] = logs.lastMerge[c];
        implications.implied[c] = ColumnSet{};
        implications.followedAt[c] = ~std::uint64_t{0};
    }
    return implications.implied[c];
}

// What column x implies, found by following what is known from column to
// column, and kept as what x is known to imply: it stays so while that
// does. Followed again only once something new was learned.
const ColumnSet &followImplied(int x) {
    ColumnSet &reach = impliedBy(x);
    if (implications.followedAt[static_cast<std::size_t>(x)] == implications.learned)
        return reach;
    ColumnSet followed{};
    followed[static_cast<std::size_t>(x) / 64] |= bit(x);
    for (;;) {
        int z = -1;
        for (std::size_t i = 0; i < followed.size() && z == -1; ++i)
            if (const std::uint64_t open = reach[i] & ~followed[i]; open != 0)
                z = static_cast<int>(i * 64) + countTrailingZeros(open);
        if (z == -1)
            break;
        followed[static_cast<std::size_t>(z) / 64] |= bit(z);
        const ColumnSet &more = impliedBy(z);
        for (std::size_t i = 0; i < reach.size(); ++i)
            reach[i] |= more[i];
    }
    implications.followedAt[static_cast<std::size_t>(x)] = implications.learned;
    return reach;
}

// After a visit of rule u, whose left side is one column, rows that agree
// there agree on its right side.
void learnImplied(int u) {
    ColumnSet &known = impliedBy(rules.ruleLeft[u][0]);
    for (int c : rules.ruleRight[u]) {
        if ((known[static_cast<std::size_t>(c) / 64] & bit(c)) == 0) {
            known[static_cast<std::size_t>(c) / 64] |= bit(c);
            ++implications.learned;
        }
    }
}

// Whether rule u's right side is among the columns that its left-side
// columns are known to imply (see ColumnImplications): then rows that agree
// on its left side agree on its right side, and it has nothing to do. With
// follow, what the first few columns that vary imply is followed from
// column to column, at up to a step for each column of the tableau: only
// where the rule would otherwise sweep all rows, and only from a column
// where more than 16 rows for each column of the tableau hold "a" or share
// a "b", rows that the sweep would look at. What a column that merged since
// implied is passed over, not emptied.
bool impliedByLeft(int u, bool follow) {
    if (!fastPaths.columnImplications)
        return false;
    ColumnSet need{};
    for (int c : rules.ruleRight[u])
        need[static_cast<std::size_t>(c) / 64] |= bit(c);
    int followed = 0;
    for (int c : rules.ruleLeft[u]) {
        const ColumnSet *known = nullptr;
        const std::size_t rowsToSweep =
            static_cast<std::size_t>(ab.aCount[c]) + static_cast<std::size_t>(bs.sharedRows[c]);
        if (follow && followed < thresholds::impliedColumnsFollowed && bs.symbols[c] > 1 &&
            rowsToSweep > thresholds::followRowsPerColumn * static_cast<std::size_t>(mezon)) {
            ++followed;
            known = &followImplied(c);
        } else if ((known = impliedStill(c)) == nullptr) {
            continue;
        }
        std::uint64_t rest = 0;
        for (std::size_t i = 0; i < need.size(); ++i) {
            need[i] &= ~(*known)[i];
            rest |= need[i];
        }
        if (rest == 0)
            return true;
    }
    return false;
}

// Whether a rule that covers rule u has had its sweep, and no merge touched
// its left-side column since (see Rules::coveredBy).
bool coveredNow(int u) {
    for (int v : rules.coveredBy[u]) {
        if (v == -1)
            return false;
        if (rules.swept[v] == settled ||
            (rules.swept[v] && !revisits.due[static_cast<std::size_t>(v)]))
            return true;
    }
    return false;
}

// Rule u's part of a pass, as dependency d; returns 1 when a cell changed.
// Rows that are not waiting and agree with each other are merged already;
// each waiting row joins its group, or starts one.
//
// Only a due rule has a visit (see Revisits): merges in columns off its
// left side only ever join symbols, and rows that agree on the right side
// keep agreeing; its own merges touch no left-side column.
int sweepRule(int u, int d) {
    // Counted once among the settled rules of its left side: a pass that
    // visits every line visits a settled rule again.
    if (rules.swept[u] == settled)
        return 0;
    if (fastPaths.settleRules && oneSymbolEach(rules.ruleRight[u])) {
        rules.swept[u] = settled; // its right side agrees in every row, now and from now on
        const int l = rules.leftOf[u];
        ++agreement.settledOf[l];
        // Counted among the settled now, no longer among those that took
        // its left side's record up (see joinOnceAllTookUp).
        FoundRecord &record = rules.found[static_cast<std::size_t>(l) % rules.found.size()];
        if (record.leftSide == l && rules.tookRecord[u] == record.id && record.tookUp > 0)
            --record.tookUp;
        return 0;
    }
    // Its invariant holds through the rule that covers it. The logs it has
    // not read stay unread: its next sweep takes up every row changed since
    // its last, or sweeps all rows once they are gone.
    if (fastPaths.coveringRules && rules.swept[u] && coveredNow(u))
        return 0;
    if (agreesByRecord(u))
        return 0;
    if (rules.swept[u] && quietByRecord(u))
        return 0;
    // The same where its left-side column is known to imply its right side
    // (asked of rules with one left-side column: of others, at every visit,
    // it would cost more than it saves). One not swept stays so, and has its
    // first sweep at a later visit.
    if (implications.oneLeft[static_cast<std::size_t>(u)] && impliedByLeft(u, false))
        return 0;
    sweep.ownTable = rules.swept[u] && versionOf(rules.groups[u]) == rules.groupsVersion[u];
    sweep.rule = u;
    sweep.allRows = false;
    sweep.aOrderSet = false;
    sweep.allA = rules.ruleLeft[u].size() > 2 && fastPaths.allAWords
                     ? allAWordsOf(rules.leftOf[u], rules.ruleLeft[u])
                     : nullptr;
    const std::size_t width = rules.ruleLeft[u].size();
    // A few entries, copied a visit of every rule: a loop, where a copy
    // would call into the library for each.
    sweep.readFrom.resize(2 * width);
    for (std::size_t i = 0; i < width; ++i) {
        sweep.readFrom[i] = rules.readUpTo(u)[i];
        sweep.readFrom[width + i] = rules.readATo(u)[i];
    }
    int changed = rules.swept[u] && fastPaths.incrementalSweeps ? collectWaiting(u, d) : -1;
    // It would sweep all rows: it has not had its first sweep, or a log it
    // needs was dropped. A rule not swept stays so, and has its first sweep
    // at a later visit; the logs of one swept stay unread, as above. A rule
    // of one left-side column has asked what is known already.
    if (changed == -1 &&
        (impliedByColumn(u) ||
         (!implications.oneLeft[static_cast<std::size_t>(u)] && impliedByLeft(u, false)) ||
         impliedByLeft(u, true)))
        return 0;
    // With no row with "a" throughout, none turned into it.
    if (changed == 0 && sweep.waiting.empty() &&
        (sweep.noneTurnedAllA || rules.allAGroup[u] == -1)) {
        noteQuiet(u);
        return 0;
    }
    if (changed == -1)
        changed = sweepAllRows(u, d);
    changed |= joinWaiting(u, d);
    return changed;
}

// The first line at or after d where a due rule is to be visited, or fuggn.
int nextLineDue(int d) {
    if (!fastPaths.revisits) { // every line with a rule
        while (d < fuggn && rules.ruleOf[d] == -1)
            ++d;
        return d;
    }
    std::size_t i = static_cast<std::size_t>(d) / 64;
    if (i >= revisits.nextVisit.size())
        return fuggn;
    std::uint64_t w =
        revisits.nextVisit[i] & (~std::uint64_t{0} << (static_cast<unsigned>(d) % 64));
    while (w == 0) {
        if (++i == revisits.nextVisit.size())
            return fuggn;
        w = revisits.nextVisit[i];
    }
    return std::min(fuggn, static_cast<int>(i * 64) + countTrailingZeros(w));
}

// Rule u had its visit, and is not due: a merge in one of its left-side
// columns is to make it due again.
void listAsVisited(int u) {
    const ColumnLists::List left = rules.ruleLeft[u];
    const std::size_t start = rules.ruleLeft.start(static_cast<std::size_t>(u));
    for (std::size_t i = 0; i < left.size(); ++i)
        if (!revisits.listed[start + i]) {
            revisits.listed[start + i] = 1;
            revisits.unmarked[left[i]].push_back(u);
        }
}

// A merge touched column c while line d was visited: the rules with c on
// the left side are due.
void markDue(int c, int d) {
    for (int v : revisits.unmarked[c]) {
        const ColumnLists::List left = rules.ruleLeft[v];
        const std::size_t i =
            static_cast<std::size_t>(std::find(left.begin(), left.end(), c) - left.begin());
        revisits.listed[rules.ruleLeft.start(static_cast<std::size_t>(v)) + i] = 0;
        if (rules.swept[v] == settled || revisits.due[static_cast<std::size_t>(v)])
            continue;
        revisits.due[static_cast<std::size_t>(v)] = 1;
        const auto first =
            revisits.lines.begin() + revisits.linesStart[static_cast<std::size_t>(v)];
        const auto last =
            revisits.lines.begin() + revisits.linesStart[static_cast<std::size_t>(v) + 1];
        const auto after = std::upper_bound(first, last, d);
        const int line = after != last ? *after : *first;
        revisits.nextVisit[static_cast<std::size_t>(line) / 64] |= bit(line);
    }
    revisits.unmarked[c].clear();
}

// The root of node x's set in a union-find, halving the path to it.
int rootOf(std::vector<int> &parent, int x) {
    while (parent[static_cast<std::size_t>(x)] != x) {
        const int up = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
        parent[static_cast<std::size_t>(x)] = up;
        x = up;
    }
    return x;
}

// Joins the sets of nodes x and y under the larger root; returns whether
// they were apart.
bool joinSets(std::vector<int> &parent, int x, int y) {
    x = rootOf(parent, x);
    y = rootOf(parent, y);
    if (x == y)
        return false;
    parent[static_cast<std::size_t>(std::min(x, y))] = std::max(x, y);
    return true;
}

// Whether the rows of class i agree on the columns given (see Twins).
bool classAgrees(std::size_t i, ColumnLists::List columns) {
    const int first = twins.first[i], second = twins.second[i];
    return second == -1 || std::all_of(columns.begin(), columns.end(), [&](int c) {
               return symbol(first, c) == symbol(second, c);
           });
}

// Line lines[i] of writtenOnly, visited: in each column written and not
// read, the rows that agree on its left side come to hold one symbol.
void takeWrittenLine(std::size_t i) {
    WrittenOnly &w = writtenOnly;
    const ColumnLists::List left = fuggbal[static_cast<std::size_t>(w.lines[i])];
    const std::uint64_t lookedAt = w.lookedAt[i];
    if (lookedAt != WrittenOnly::unseen && std::all_of(left.begin(), left.end(), [lookedAt](int c) {
            return logs.lastMerge[c] <= lookedAt;
        }))
        return; // its groups are as it left them
    w.lookedAt[i] = logs.mergesMade;
    const ColumnLists::List writes = w.writes[i];
    // The rows kept, by their symbols on the left side, a column at a time;
    // a row alone in its group is dropped, as it joins none of them.
    const std::size_t kept = static_cast<std::size_t>(dekn);
    w.live.resize(kept);
    std::iota(w.live.begin(), w.live.end(), 0);
    w.groupOf.assign(kept, 0);
    for (int c : left) {
        if (w.live.size() < 2)
            break;
        w.lineWork += WrittenOnly::lookUpCost * w.live.size();
        w.refined.clear();
        w.sizes.clear();
        for (int k : w.live) {
            const std::uint64_t key = static_cast<std::uint64_t>(w.groupOf[k]) << 32 |
                                      static_cast<std::uint32_t>(symbol(k, c));
            const auto found = w.refined.emplace(key, static_cast<int>(w.sizes.size()));
            if (found.second)
                w.sizes.push_back(0);
            w.groupOf[k] = found.first->second;
            ++w.sizes[static_cast<std::size_t>(w.groupOf[k])];
        }
        w.live.erase(std::remove_if(w.live.begin(), w.live.end(),
                                    [](int k) {
                                        const WrittenOnly &of = writtenOnly;
                                        return of.sizes[of.groupOf[k]] == 1;
                                    }),
                     w.live.end());
    }
    w.lineWork += w.live.size() * writes.size();
    w.firstOf.assign(w.live.empty() ? 0 : kept, -1);
    for (int k : w.live) {
        int &first = w.firstOf[static_cast<std::size_t>(w.groupOf[k])];
        const int r = twins.kept[static_cast<std::size_t>(k)];
        if (first == -1) {
            first = r;
            continue;
        }
        for (int x : writes)
            if (joinSets(w.parent[static_cast<std::size_t>(x)], r, first))
                w.changed = true;
    }
    for (std::size_t j = 0; j < twins.first.size(); ++j) {
        const int from = twins.outStart[j], to = twins.outStart[j + 1];
        if (from == to || !classAgrees(j, left))
            continue;
        const int first = twins.kept[static_cast<std::size_t>(twins.first[j])];
        for (int x : writes) {
            char &joined = w.classJoined[static_cast<std::size_t>(x)][j];
            if (joined)
                continue;
            joined = 1;
            std::vector<int> &parent = w.parent[static_cast<std::size_t>(x)];
            for (int e = from; e < to; ++e)
                if (joinSets(parent, twins.leftOut[static_cast<std::size_t>(e)], first))
                    w.changed = true;
        }
    }
}

// The lines of writtenOnly before line upTo, not yet taken in this pass,
// unless the work is given up.
void takeWrittenLines(int upTo) {
    WrittenOnly &w = writtenOnly;
    while (!w.givenUp && w.next < w.lines.size() && w.lines[w.next] < upTo) {
        takeWrittenLine(w.next++);
        w.givenUp = w.lineWork > w.lineBudget;
    }
}

// The lowest row complete at the end of a pass, or -1, as every row stands
// while writtenOnly is on. All rows of a class hold "a" in the columns read
// where its first does; those of classes that hold it in all of them, and
// every column none names, are looked at.
int writtenOnlyComplete() {
    WrittenOnly &w = writtenOnly;
    const int others = mezon - static_cast<int>(w.columns.size());
    int lowest = w.rows;
    const auto look = [&lowest](int r) {
        WrittenOnly &of = writtenOnly;
        if (r > lowest)
            return;
        of.rowWork += of.columns.size();
        for (std::vector<int> &parent : of.parent)
            if (rootOf(parent, r) != of.rows)
                return;
        lowest = r;
    };
    for (std::size_t j = 0; j < twins.first.size(); ++j) {
        const int k = twins.first[j];
        if (rowa[k] - w.heldHere[static_cast<std::size_t>(k)] != others)
            continue;
        look(twins.kept[static_cast<std::size_t>(k)]);
        if (twins.second[j] != -1)
            look(twins.kept[static_cast<std::size_t>(twins.second[j])]);
        for (int e = twins.outStart[j]; e < twins.outStart[j + 1]; ++e)
            look(twins.leftOut[static_cast<std::size_t>(e)]);
    }
    w.givenUp = w.givenUp || w.rowWork > w.rowBudget;
    return lowest < w.rows ? lowest : -1;
}

int heldSymbol(int r, int c); // with the end of a chase of twins, below
#include "chase_invariants.h"

// One pass over the dependencies, in order; returns 1 when a cell changed.
// The lines of rules not due are passed over: their visits would change
// nothing (see Revisits).
int sweepPass() {
    int changed = 0;
    for (int d = nextLineDue(0); d < fuggn; d = nextLineDue(d + 1)) {
        if (writtenOnly.on)
            takeWrittenLines(d + 1);
        revisits.nextVisit[static_cast<std::size_t>(d) / 64] &= ~bit(d);
        const int u = rules.ruleOf[d];
        const std::uint64_t before = logs.mergesMade;
        changed |= sweepRule(u, d);
        if (implications.oneLeft[static_cast<std::size_t>(u)])
            learnImplied(u);
        revisits.due[static_cast<std::size_t>(u)] = 0;
        if (rules.swept[u] != settled)
            listAsVisited(u);
        if (logs.mergesMade != before)
            for (int c : rules.ruleRight[u])
                if (logs.lastMerge[c] > before)
                    markDue(c, d);
        checkAfterSweep(u);
    }
    if (writtenOnly.on)
        takeWrittenLines(fuggn);
    return changed;
}

// At the end of a pass every rule has looked at what was logged before the
// pass began; those entries go.
void forgetChanges(std::vector<std::vector<int>> &logs, std::vector<std::size_t> &before,
                   const std::vector<std::size_t> &passStart) {
    for (int c = 0; c < mezon; ++c) {
        if (passStart[c] <= before[c])
            continue;
        std::vector<int> &log = logs[c];
        log.erase(log.begin(), log.begin() + (passStart[c] - before[c]));
        before[c] = passStart[c];
    }
}

// The lowest complete row, or -1.
int checkRowA() { return ab.completeRow < dekn ? ab.completeRow : -1; }

// Passes over every dependency until a pass ends with a complete row (its
// number is returned) or changes nothing (-1).
int chasePasses() {
    prepareRules();
    chasePlan.stats.rowsChased = dekn;
    sweep.rowMark.assign(dekn, 0);
    std::vector<std::size_t> passStart(mezon), aPassStart(mezon);
    for (int pass = 1;; ++pass) {
        chasePlan.passes = pass;
        if (watchPass)
            watchPass(pass);
        for (int c = 0; c < mezon; ++c) {
            passStart[c] = logs.changesBefore[c] + logs.changes[c].size();
            aPassStart[c] = logs.aTurnsBefore[c] + logs.aTurns[c].size();
        }
        writtenOnly.next = 0;
        writtenOnly.changed = false;
        int changed = 0;
        changed |= sweepPass();
        forgetChanges(logs.changes, logs.changesBefore, passStart);
        forgetChanges(logs.aTurns, logs.aTurnsBefore, aPassStart);
        if (writtenOnly.changed)
            changed = 1;
        // Given up in the pass, its columns are not all chased to its end.
        const int complete = writtenOnly.givenUp ? -1
                             : writtenOnly.on    ? writtenOnlyComplete()
                                                 : checkRowA();
        checkAfterPass(complete != -1 || writtenOnly.givenUp || !changed);
        if (complete != -1 || writtenOnly.givenUp)
            return complete;
        if (!changed)
            return -1;
    }
}

// What sorts a row into its class: its key, the named columns of its
// component, each once, in the order there, with whether it holds every
// column none names; and its mark, the key mixed so that the order does not
// count. Rows of one class have the same mark, rows of two classes mostly
// not; where two marks are alike, the keys tell. The columns written and
// not read may be passed over (see WrittenOnly).
struct TwinMarks {
    std::vector<char> named;         // named[c]: 1, a dependency names column c; 2, it is
                                     //   passed over; 0, none names it
    std::size_t unnamed = 0;         // how many columns none names
    std::vector<std::uint32_t> seen; // seen[c] == stamp: column c is in the key being made
                                     //   or the key being compared
    std::uint32_t stamp = 0;
    std::vector<int> key; // the key of the row taken last
    bool all = false;     //   and whether that row holds every column none names

    explicit TwinMarks(const std::vector<int> &passedOver)
        : named(static_cast<std::size_t>(mezon), 0), seen(named.size(), 0) {
        for (int d = 0; d < fuggn; ++d) {
            for (int c : fuggbal[d])
                named[c] = 1;
            for (int c : fuggjobb[d])
                named[c] = 1;
        }
        unnamed = static_cast<std::size_t>(std::count(named.begin(), named.end(), 0));
        for (int c : passedOver)
            named[c] = 2;
    }

    void nextStamp() {
        if (++stamp == 0) {
            std::fill(seen.begin(), seen.end(), 0);
            stamp = 1;
        }
    }

    // Takes row r's key, and returns its mark.
    std::uint64_t take(int r) {
        nextStamp();
        key.clear();
        std::uint64_t sum = 0;
        std::size_t others = 0;
        for (int c : dek[r]) {
            if (seen[c] == stamp)
                continue; // the same column twice
            seen[c] = stamp;
            if (named[c] == 1) {
                key.push_back(c);
                sum += twinMix(static_cast<std::uint64_t>(c) + 1);
            } else if (named[c] == 0) {
                ++others;
            }
        }
        all = others == unnamed;
        return twinMix(sum ^ (all ? 1u : 2u));
    }

    // Whether the row taken last has the key given, in any order.
    bool hasKey(const int *of, std::size_t length, bool ofAll) {
        if (length != key.size() || ofAll != all)
            return false;
        nextStamp();
        for (std::size_t i = 0; i < length; ++i)
            seen[of[i]] = stamp;
        return std::all_of(key.begin(), key.end(), [this](int c) { return seen[c] == stamp; });
    }
};

// Sorts the rows into their classes (see Twins), and keeps the first two
// of each. Returns whether the chase is to run on the rows kept: when it
// leaves rows out, and the tableau is small or it keeps a quarter of its
// rows at most. The tableau is then built twice, the rows kept are given
// each cell the chase changed, and the rows left out hold what their
// class's first row holds (see ClassCells); with more than a quarter kept,
// chasing every row, which turns them "a" a word at a time, was as fast.
// The columns passedOver are left out of the keys.
bool findTwins(const std::vector<int> &passedOver) {
    const std::size_t rows = static_cast<std::size_t>(dekn);
    TwinMarks marks(passedOver);
    // The classes by mark, in a table of open addressing that doubles when
    // half full: slots[i] is a class or -1, and a class lies at the first
    // free slot from its mark on. Class k's key lies in keys from
    // keyStart[k] to keyStart[k + 1].
    std::vector<int> slots(64, -1), keys, keyStart{0};
    std::vector<std::uint64_t> markOf;
    std::vector<char> allOf;
    const auto slotFor = [&](std::uint64_t mark) { return mark & (slots.size() - 1); };
    twins = Twins();
    twins.keptAs.assign(rows, -1);
    twins.classOf.assign(rows, -1);
    for (std::size_t r = 0; r < rows; ++r) {
        const std::uint64_t mark = marks.take(static_cast<int>(r));
        std::size_t at = slotFor(mark);
        int k = slots[at];
        for (; k != -1; at = (at + 1) & (slots.size() - 1), k = slots[at])
            if (markOf[k] == mark &&
                marks.hasKey(keys.data() + keyStart[k],
                             static_cast<std::size_t>(keyStart[k + 1] - keyStart[k]), allOf[k]))
                break;
        if (k == -1) {
            k = static_cast<int>(markOf.size());
            markOf.push_back(mark);
            allOf.push_back(marks.all);
            keys.insert(keys.end(), marks.key.begin(), marks.key.end());
            keyStart.push_back(static_cast<int>(keys.size()));
            twins.first.push_back(static_cast<int>(twins.kept.size()));
            twins.second.push_back(-1);
            slots[at] = k;
            if (markOf.size() * 2 > slots.size()) {
                slots.assign(slots.size() * 2, -1);
                for (std::size_t i = 0; i < markOf.size(); ++i) {
                    std::size_t to = slotFor(markOf[i]);
                    while (slots[to] != -1)
                        to = (to + 1) & (slots.size() - 1);
                    slots[to] = static_cast<int>(i);
                }
            }
        } else if (twins.second[k] == -1) {
            twins.second[k] = static_cast<int>(twins.kept.size());
        } else {
            twins.classOf[r] = k;
            continue; // left out
        }
        twins.classOf[r] = k;
        twins.keptAs[r] = static_cast<int>(twins.kept.size());
        twins.kept.push_back(static_cast<int>(r));
        if (rows > thresholds::twinsSmallTableau &&
            twins.kept.size() * thresholds::twinsKeptShare > rows)
            return false; // too few rows left out to be worth it
    }
    const std::size_t kept = twins.kept.size();
    if (kept == rows ||
        (rows > thresholds::twinsSmallTableau && kept * thresholds::twinsKeptShare > rows))
        return false;
    const std::size_t classCount = twins.first.size();
    twins.outStart.assign(classCount + 1, 0);
    twins.leftOut.resize(rows - kept);
    for (std::size_t r = 0; r < rows; ++r)
        if (twins.keptAs[r] == -1)
            ++twins.outStart[static_cast<std::size_t>(twins.classOf[r]) + 1];
    std::partial_sum(twins.outStart.begin(), twins.outStart.end(), twins.outStart.begin());
    std::vector<int> at(twins.outStart.begin(), twins.outStart.end() - 1);
    for (std::size_t r = 0; r < rows; ++r)
        if (twins.keptAs[r] == -1)
            twins.leftOut[static_cast<std::size_t>(at[twins.classOf[r]]++)] = static_cast<int>(r);
    return true;
}

// What the chase on the rows kept changed: the "a" bits of its tableau as
// built and as left, and in shared[c] {k, symbol} for each row k that
// shares a "b" in column c, in the order of k. Every other cell of a row
// kept holds what it was built with.
struct ChasedCells {
    std::vector<std::uint64_t> builtA, leftA;
    std::vector<std::vector<std::pair<int, int>>> shared;
    std::size_t words = 0;

    ChasedCells(std::vector<std::uint64_t> built)
        : builtA(std::move(built)), leftA(ab.aBits), shared(mezon), words(ab.words) {
        const int rows = dekn;
        for (int c = 0; c < mezon; ++c) {
            std::vector<std::pair<int, int>> &of = shared[static_cast<std::size_t>(c)];
            if (!t[c].empty()) { // written out: a row shares when its ring holds another
                for (int k = 0; k < rows; ++k)
                    if (!holdsA(k, c) && bs.next[c][k] != k)
                        of.emplace_back(k, symbol(k, c));
                continue;
            }
            if (bs.whole[c] == 0 && bs.mergedCount[c] == 0)
                continue;
            for (std::size_t i = 0; i < words; ++i) {
                const std::uint64_t a = ab.aBits[c * words + i];
                std::uint64_t sharing = bs.whole[c] != 0 ? ~a : bs.mergedBits.word(c, i) & ~a;
                if (i + 1 == words && rows % 64 != 0)
                    sharing &= ~(~std::uint64_t{0} << (rows % 64)); // not the rows past the last
                for (; sharing != 0; sharing &= sharing - 1) {
                    const int k = static_cast<int>(i * 64) + countTrailingZeros(sharing);
                    of.emplace_back(k, symbol(k, c));
                }
            }
        }
    }

    // Word i of the rows kept that turned "a" in column c.
    std::uint64_t turned(int c, std::size_t i) const {
        return leftA[c * words + i] & ~builtA[c * words + i]; // past the last row: set in both
    }
};

// The columns some right side holds and no left side does, each with its
// place in the list, in writtenOnly.
void findWrittenOnly() {
    WrittenOnly &w = writtenOnly;
    std::vector<char> read(static_cast<std::size_t>(mezon), 0);
    for (int d = 0; d < fuggn; ++d)
        for (int c : fuggbal[d])
            read[c] = 1;
    w.indexOf.assign(static_cast<std::size_t>(mezon), -1);
    for (int d = 0; d < fuggn; ++d)
        for (int c : fuggjobb[d])
            if (!read[c] && w.indexOf[c] == -1) {
                w.indexOf[c] = static_cast<int>(w.columns.size());
                w.columns.push_back(c);
            }
}

// The budget of writtenOnly's lines for the rows findTwins kept: they may
// group those rows by each column 16 times over.
std::uint64_t lineBudget() {
    return static_cast<std::uint64_t>(twins.kept.size()) * static_cast<std::uint64_t>(mezon) *
               thresholds::lineBudgetPerCell +
           thresholds::budgetExtra;
}

// Whether a pass of writtenOnly's lines, each grouping all rows kept by
// every column of its left side, stays within their budget: else they
// would be given up early, their cost wasted.
bool linesCostLittle() {
    const std::uint64_t budget = lineBudget(), kept = twins.kept.size();
    std::uint64_t cost = 0;
    for (int d = 0; d < fuggn && cost <= budget; ++d) {
        const ColumnLists::List right = fuggjobb[d];
        if (std::any_of(right.begin(), right.end(),
                        [](int c) { return writtenOnly.indexOf[c] != -1; }))
            cost += WrittenOnly::lookUpCost * kept * std::max<std::uint64_t>(1, fuggbal[d].size());
    }
    return cost <= budget;
}

// Sets writtenOnly on for the chase of the rows findTwins kept with its
// columns passed over.
void planWrittenOnly() {
    WrittenOnly &w = writtenOnly;
    const std::size_t rows = static_cast<std::size_t>(dekn), kept = twins.kept.size();
    for (int d = 0; d < fuggn; ++d) {
        bool listed = false;
        for (int c : fuggjobb[d]) {
            const int x = w.indexOf[c];
            if (x == -1)
                continue;
            if (!listed) {
                w.lines.push_back(d);
                w.writes.addList();
                listed = true;
            }
            const ColumnLists::List writes = w.writes[w.lines.size() - 1];
            if (std::find(writes.begin(), writes.end(), x) == writes.end())
                w.writes.addToLast(x);
        }
    }
    w.rows = dekn;
    w.lookedAt.assign(w.lines.size(), WrittenOnly::unseen);
    w.parent.assign(w.columns.size(), std::vector<int>(rows + 1));
    for (std::vector<int> &parent : w.parent)
        std::iota(parent.begin(), parent.end(), 0);
    for (std::size_t r = 0; r < rows; ++r)
        for (int c : dek[r])
            if (w.indexOf[c] != -1)
                w.parent[static_cast<std::size_t>(w.indexOf[c])][r] = w.rows;
    w.classJoined.assign(w.columns.size(), std::vector<char>(twins.first.size(), 0));
    w.heldHere.assign(kept, 0);
    for (std::size_t k = 0; k < kept; ++k)
        for (const std::vector<int> &parent : w.parent)
            w.heldHere[k] += parent[static_cast<std::size_t>(twins.kept[k])] == w.rows ? 1 : 0;
    // The lines may group the rows kept by each column 16 times over, the
    // look for a complete row take a quarter of all cells: more than the rows
    // told apart by such columns alone take, and less than chasing every
    // row, or every class by the full key, costs where it is given up. The
    // rows left out join their first row once in each column: at most a
    // look at each such cell.
    const std::uint64_t columns = static_cast<std::uint64_t>(mezon);
    w.lineBudget = lineBudget();
    w.rowBudget = static_cast<std::uint64_t>(rows) * columns / thresholds::rowBudgetShare +
                  thresholds::budgetExtra;
    w.on = true;
    chasePlan.stats.writtenOnly = true;
}

// Whether the chase is to run on the rows kept (see Twins), and with which
// classes: with the columns written and not read passed over (see
// WrittenOnly) where that keeps fewer rows than the full key does, at most
// a quarter of them in a tableau of over 4,096 rows, else by the full key.
bool leaveRowsOut() {
    const bool byFullKey = findTwins({});
    const std::size_t rows = static_cast<std::size_t>(dekn);
    const std::size_t fullyKept = byFullKey ? twins.kept.size() : rows;
    // Where the full key keeps a few hundred rows, and at most one in 64,
    // passing columns over would save little, and cost a look at every line;
    // with two rows, none can be left out.
    if ((fullyKept <= thresholds::fewKeptRows && fullyKept * thresholds::fewKeptShare <= rows) ||
        rows <= 2 || !fastPaths.writtenOnly)
        return byFullKey;
    findWrittenOnly();
    if (writtenOnly.columns.empty())
        return byFullKey;
    Twins full = std::move(twins); // findTwins starts twins anew
    if (findTwins(writtenOnly.columns) &&
        (rows <= thresholds::twinsSmallTableau
             ? twins.kept.size() < fullyKept
             : twins.kept.size() * thresholds::twinsKeptShare <= fullyKept) &&
        linesCostLittle()) {
        planWrittenOnly();
        writtenOnly.fullKeyKept = byFullKey;
        writtenOnly.fullKey = std::move(full);
        return true;
    }
    twins = std::move(full);
    return byFullKey;
}

// Items filed under keys, each key's in the order filed, and the keys in
// the order first filed under. Invariant: first[key] is -1 for every key
// not in keys; emptied, it is ready for the next round.
struct ListsByKey {
    std::vector<int> first, last, next, keys;
    explicit ListsByKey(std::size_t keyCount) : first(keyCount, -1), last(keyCount, -1) {}
    // Starts a round of items 0 to items - 1.
    void start(std::size_t items) {
        next.assign(items, -1);
        keys.clear();
    }
    void file(int key, int item) {
        if (first[key] == -1) {
            first[key] = item;
            keys.push_back(key);
        } else {
            next[last[key]] = item;
        }
        last[key] = item;
    }
    // Calls take(item) for each item of each key, in order, and empties
    // the lists; after each key, done().
    template <class Take, class Done> void takeAll(Take take, Done done) {
        for (int key : keys) {
            for (int item = first[key]; item != -1; item = next[item])
                take(item);
            first[key] = -1;
            done();
        }
    }
};

// Turns "a" the rows of column c set in toTurn, and clears it. The column
// is as built, each row alone with its "b": the rows turn a word at a time,
// as turnFoundA would turn them one by one.
void turnRowsA(int c, std::vector<std::uint64_t> &toTurn) {
    ATurns turn(c);
    for (std::size_t i = 0; i < ab.words; ++i)
        if (toTurn[i] != 0) {
            const int turned = countOnes(toTurn[i]);
            turn.markWord(i, toTurn[i]);
            bs.symbols[c] -= turned;
            logs.mergesMade += static_cast<std::uint64_t>(turned);
            logs.lastMerge[c] = logs.mergesMade;
            toTurn[i] = 0;
        }
}

// The rows found come to hold one "b" in column c, that of the first of
// them, the lowest, as a rule's group does.
void mergeRowsFound(int c) {
    if (sweep.found.size() < 2)
        return; // alone with its symbol
    const int joined = sweep.found.front();
    if (joinWhole(c, joined))
        return;
    writeOutForFound(c, joined);
    mergeFound(-1, c, joined);
}

// Every row of the whole tableau takes what writtenOnly left in the
// columns written and not read, which the chase of the rows kept did not
// touch: "a" where its set holds it, else its set's symbol, through
// classCells. toTurn is clear, and is left so.
void giveWrittenOnly(std::vector<std::uint64_t> &toTurn) {
    WrittenOnly &w = writtenOnly;
    ClassCells &cells = classCells;
    const std::size_t rows = static_cast<std::size_t>(w.rows);
    cells.columns = w.columns;
    cells.indexOf = w.indexOf;
    cells.setOf.resize(w.columns.size());
    for (std::size_t x = 0; x < w.columns.size(); ++x) {
        const int c = w.columns[x];
        std::vector<int> &parent = w.parent[x];
        bool turns = false;
        for (std::size_t r = 0; r < rows; ++r) {
            const int root = rootOf(parent, static_cast<int>(r));
            parent[r] = root;
            if (root == w.rows && !holdsA(static_cast<int>(r), c)) {
                toTurn[r / 64] |= bit(static_cast<int>(r));
                turns = true;
            }
        }
        if (turns)
            turnRowsA(c, toTurn);
        parent.pop_back(); // the node of "a"
        cells.setOf[x] = std::move(parent);
    }
}

// Runs the chase on the rows findTwins kept, then builds the whole tableau
// from what it left: each row kept holds the symbols it was given, and
// every other row the first row's of its class where that changed, its
// "b" symbols through classCells. Returns the lowest complete row, or -1.
int chaseKeptRows() {
    twins.components = std::move(dek);
    const int rows = dekn;
    dek.clear();
    for (int r : twins.kept)
        dek.push_back(twins.components[static_cast<std::size_t>(r)]);
    dekn = static_cast<int>(twins.kept.size());
    // The right sides without the columns writtenOnly chases.
    ColumnLists rightSides;
    if (writtenOnly.on) {
        rightSides.reserve(static_cast<std::size_t>(fuggn));
        for (int d = 0; d < fuggn; ++d) {
            rightSides.addList();
            for (int c : fuggjobb[d])
                if (writtenOnly.indexOf[c] == -1)
                    rightSides.addToLast(c);
        }
        std::swap(fuggjobb, rightSides);
    }
    buildTable();
    std::vector<std::uint64_t> builtA = ab.aBits;
    const int complete = chasePasses();
    if (writtenOnly.on)
        std::swap(fuggjobb, rightSides);
    // Given up, the chase starts again, by the full key's classes or of
    // every row.
    if (writtenOnly.givenUp && complete == -1) {
        ++chasePlan.stats.restarts;
        dek = std::move(twins.components);
        twins.components.clear();
        dekn = rows;
        const bool fullKeyKept = writtenOnly.fullKeyKept;
        twins = std::move(writtenOnly.fullKey);
        writtenOnly = WrittenOnly();
        buildTable();
        return fullKeyKept ? chaseKeptRows() : chasePasses();
    }
    ChasedCells chased(std::move(builtA));
    // What the rules read and watch, as the chase knew them.
    const std::vector<char> read = logs.read, watched = allA.watched;
    dek = std::move(twins.components);
    twins.components.clear();
    dekn = rows;
    buildTable();
    logs.read = read;
    allA.watched = watched;
    // leavesOut[k] is the class of which row k is the first kept, where rows
    // of it were left out, or -1.
    const std::size_t kept = twins.kept.size(), classCount = twins.first.size();
    const std::vector<int> &leftOut = twins.leftOut, &outStart = twins.outStart;
    std::vector<int> leavesOut(kept, -1);
    for (std::size_t j = 0; j < classCount; ++j)
        if (outStart[j + 1] > outStart[j])
            leavesOut[static_cast<std::size_t>(twins.first[j])] = static_cast<int>(j);
    // Column by column, the rows kept that the chase left with "a" turn, a
    // word at a time, and those of each "b" merge at once, as a rule's
    // group does, by the first of them, the lowest. The rows left out hold
    // their class's first row's through classCells: a class agrees
    // throughout a column or each of its rows holds a symbol of its own (see
    // Twins), so where the first row's symbol changed, the second's is the
    // same. Cells that did not change are not looked at.
    ClassCells &view = classCells;
    view.named.assign(static_cast<std::size_t>(mezon), 0);
    for (int d = 0; d < fuggn; ++d) {
        for (int c : fuggbal[d])
            view.named[c] = 1;
        for (int c : fuggjobb[d])
            view.named[c] = 1;
    }
    view.turned.assign(classCount, 0);
    std::vector<std::uint64_t> toTurn(ab.words, 0);
    ListsByKey bySymbol(kept + 1);
    for (int c = 0; c < mezon; ++c) {
        bool turns = false;
        for (std::size_t i = 0; i < chased.words; ++i)
            for (std::uint64_t w = chased.turned(c, i); w != 0; w &= w - 1) {
                const int k = static_cast<int>(i * 64) + countTrailingZeros(w);
                const int r = twins.kept[static_cast<std::size_t>(k)];
                toTurn[static_cast<unsigned>(r) / 64] |= bit(r);
                turns = true;
                const int j = leavesOut[static_cast<std::size_t>(k)];
                if (j != -1)
                    ++view.turned[static_cast<std::size_t>(j)];
            }
        if (turns)
            turnRowsA(c, toTurn);
        std::vector<std::pair<int, int>> &cells = chased.shared[static_cast<std::size_t>(c)];
        bySymbol.start(cells.size());
        for (std::size_t e = 0; e < cells.size(); ++e)
            bySymbol.file(cells[e].second, static_cast<int>(e));
        sweep.found.clear();
        bySymbol.takeAll(
            [&cells](int e) {
                sweep.found.push_back(twins.kept[static_cast<std::size_t>(cells[e].first)]);
            },
            [c] {
                mergeRowsFound(c);
                sweep.found.clear();
            });
        std::vector<std::pair<int, int>>().swap(cells);
    }
    for (std::size_t j = 0; j < classCount; ++j)
        for (int e = outStart[j]; e < outStart[j + 1]; ++e) {
            const int r = leftOut[static_cast<std::size_t>(e)];
            rowa[r] += view.turned[j];
            noteComplete(r);
        }
    view.on = true;
    // With the columns written and not read, the complete row was looked
    // for among all rows.
    int found = complete;
    if (writtenOnly.on) {
        giveWrittenOnly(toTurn);
        writtenOnly = WrittenOnly();
    } else if (complete != -1) {
        found = twins.kept[static_cast<std::size_t>(complete)];
    }
    if (!fastPaths.classCells)
        spreadClassCells();
    return found;
}

// The first row of the class of row r, which is left out of the chase.
int firstOfClass(int r) {
    return twins.kept[static_cast<std::size_t>(
        twins.first[static_cast<std::size_t>(twins.classOf[static_cast<std::size_t>(r)])])];
}

// Whether the first row of a class shares its "b" in column c.
bool sharesB(int first, int c) { return !holdsA(first, c) && ringNext(first, c) != first; }

// The symbol of row r in column c as the tableau holds it, read through
// classCells where it is on; what the dump, the tests, the fuzzer and the
// companion programs read.
int heldSymbol(int r, int c) {
    const ClassCells &cells = classCells;
    if (!cells.on || holdsA(r, c))
        return symbol(r, c);
    if (!cells.indexOf.empty() && cells.indexOf[c] != -1)
        return symbol(cells.setOf[static_cast<std::size_t>(cells.indexOf[c])][r], c);
    if (twins.keptAs[static_cast<std::size_t>(r)] != -1 || !cells.named[c])
        return symbol(r, c);
    const int first = firstOfClass(r);
    if (holdsA(first, c))
        return cellA;
    return sharesB(first, c) ? symbol(first, c) : symbol(r, c);
}

// Makes the turns and merges classCells stands for, and sets it off: each
// row left out comes to hold its class's first row's "a" and "b" where it
// holds them, and the rows of each set of its columns one "b" each, the
// lowest row's, as a rule's group does.
void spreadClassCells() {
    if (!classCells.on)
        return;
    ClassCells cells = std::move(classCells);
    classCells = ClassCells();
    const int rows = dekn;
    // The a-counts of the rows left out go back to the cells the tableau
    // holds; each turn below counts again.
    for (std::size_t j = 0; j < twins.first.size(); ++j)
        for (int e = twins.outStart[j]; e < twins.outStart[j + 1]; ++e)
            rowa[twins.leftOut[static_cast<std::size_t>(e)]] -= cells.turned[j];
    std::vector<std::uint64_t> toTurn(ab.words, 0);
    ListsByKey byRoot(static_cast<std::size_t>(rows));
    for (std::size_t x = 0; x < cells.columns.size(); ++x) {
        const int c = cells.columns[x];
        const std::vector<int> &setOf = cells.setOf[x];
        byRoot.start(static_cast<std::size_t>(rows));
        for (int r = 0; r < rows; ++r)
            if (!holdsA(r, c))
                byRoot.file(setOf[static_cast<std::size_t>(r)], r);
        sweep.found.clear();
        byRoot.takeAll([](int r) { sweep.found.push_back(r); },
                       [c] {
                           mergeRowsFound(c);
                           sweep.found.clear();
                       });
    }
    for (int c = 0; c < mezon; ++c) {
        if (!cells.named[c] || (!cells.indexOf.empty() && cells.indexOf[c] != -1))
            continue;
        bool turns = false;
        for (std::size_t j = 0; j < twins.first.size(); ++j) {
            const int first = twins.kept[static_cast<std::size_t>(twins.first[j])];
            if (!holdsA(first, c))
                continue;
            for (int e = twins.outStart[j]; e < twins.outStart[j + 1]; ++e) {
                const int r = twins.leftOut[static_cast<std::size_t>(e)];
                if (!holdsA(r, c)) {
                    toTurn[static_cast<unsigned>(r) / 64] |= bit(r);
                    turns = true;
                }
            }
        }
        if (turns)
            turnRowsA(c, toTurn);
        for (std::size_t j = 0; j < twins.first.size(); ++j) {
            const int from = twins.outStart[j], to = twins.outStart[j + 1];
            const int first = twins.kept[static_cast<std::size_t>(twins.first[j])];
            if (from == to || !sharesB(first, c))
                continue;
            sweep.found.assign(1, first);
            sweep.found.insert(sweep.found.end(), twins.leftOut.begin() + from,
                               twins.leftOut.begin() + to);
            mergeRowsFound(c);
        }
        sweep.found.clear();
    }
}

// Chases the tableau as it is: one as built may leave twin rows out, one
// merged since (by updateRows, or a chase before) is chased row by row.
int doMainLoop() {
    spreadClassCells();
    chasePlan = ChasePlan();
    int result;
    if (fastPaths.leaveTwinsOut && watchPass == nullptr && watchMerge == nullptr &&
        logs.mergesMade == 0 && leaveRowsOut()) {
        result = chaseKeptRows();
        checkAfterChase();
    } else {
        chasePlan = ChasePlan();
        result = chasePasses();
    }
    return result;
}

// ---------------------------------------------------------------------------
// Diagnostics: dumps of the store and the tableau to standard output, for
// developers. A normal run calls none of them.

void debugPrintDek() {
    std::cout << "debug:dekn" << std::endl;
    for (int r = 0; r < dekn; ++r) {
        for (int c : dek[r])
            std::cout << c << ' ';
        std::cout << std::endl;
    }
}

void debugPrintFugg() {
    std::cout << "debug:fugg" << std::endl;
    for (int d = 0; d < fuggn; ++d) {
        for (int c : fuggbal[d])
            std::cout << c << ' ';
        std::cout << " -> ";
        for (int c : fuggjobb[d])
            std::cout << c << ' ';
        std::cout << std::endl;
    }
}

// Every "b" symbol prints as "b".
void debugPrintTable() {
    std::cout << "debug: table" << std::endl;
    for (int r = 0; r < dekn; ++r) {
        for (int c = 0; c < mezon; ++c)
            std::cout << (heldSymbol(r, c) == cellA ? 'a' : 'b');
        std::cout << std::endl;
    }
}

// ---------------------------------------------------------------------------
// Entry point

// The verdicts are written in ISO 8859-2: "é" is the single byte 0xE9.
const char *const verdictLossless = "vesztes"
                                    "\xE9"
                                    "gmentes";
const char *const verdictLossy = "nem vesztes"
                                 "\xE9"
                                 "gmentes";

// What a person who runs the tool without its two file names meets. The
// help is ASCII, so that it reads right on any console.
const char *const usageLine = "usage: lossless PROBLEM REPORT; lossless --help tells more";
const char *const helpText =
    "usage: lossless PROBLEM REPORT\n"
    "\n"
    "Decides by the tableau test (the chase) whether a decomposition of a\n"
    "relation schema is lossless-join, and writes the file REPORT: the file\n"
    "PROBLEM copied, an empty line, and the verdict in Hungarian, one line:\n"
    "\"nem vesztesegmentes\" (not lossless) or \"vesztesegmentes\" (lossless),\n"
    "where the e after \"vesztes\" is accented: the single byte 0xE9 (ISO 8859-2).\n"
    "A normal run prints nothing.\n"
    "\n"
    "PROBLEM holds one line per component of the decomposition, listing its\n"
    "attributes (single characters: A,B), an empty line, then one line per\n"
    "functional dependency (A,B->C; a space is an attribute there).\n"
    "\n"
    "Exit status: 0 when the report was written; 1 when a file could not be\n"
    "read or written, with one line on standard error saying why; -1 (255)\n"
    "when fewer than two file names were given.\n"
    "\n"
    "  lossless --help     shows this text\n"
    "  lossless --version  shows the version\n"
    "\n"
    "lossless-explain PROBLEM shows how the verdict comes about. The manual\n"
    "page (man lossless) and README.md tell more.\n";

#ifndef LOSSLESS_VERSION
#define LOSSLESS_VERSION "unknown"
#endif

// The verdict for what doMainLoop returned: a complete row, or -1.
const char *verdictFor(int result) { return result == -1 ? verdictLossy : verdictLossless; }

// What went wrong, with the system's reason when it gave one. Call it
// straight after the failed step, with errno cleared before that step.
std::string because(const char *what) {
    std::string reason = what;
    if (errno != 0)
        reason += std::string(": ") + std::strerror(errno);
    return reason;
}

int fail(const std::string &name, const std::string &reason) {
    std::cerr << "lossless: " << name << ": " << reason << std::endl;
    return 1;
}

// True when both names lead to one file: the same path, another path to
// it, or a link of either kind. A missing file is nobody's twin.
bool sameFile(const std::string &a, const std::string &b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

// Writes the report: every line of the problem file as read, each with a
// line end, an empty line and the verdict. Lines are not written one by
// one: between two CR LF pairs the copy is the file's bytes as they are.
void writeReport(std::ostream &report, const char *verdict) {
    const std::string &text = problemText;
    std::size_t from = 0;
    for (std::size_t crlf; (crlf = text.find("\r\n", from)) != std::string::npos; from = crlf + 2)
        report.write(text.data() + from, static_cast<std::streamsize>(crlf - from)) << '\n';
    report.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
    if (!text.empty() && text.back() != '\n')
        report << '\n'; // a last line without a line break gets one
    report << '\n' << verdict << '\n' << std::flush;
}

// The message for a problem file that could not be read.
std::string readFailure(ReadResult result) {
    switch (result) {
    case ReadResult::cannotOpen:
        return because("cannot open the problem file");
    case ReadResult::utf16:
        return "the problem file is UTF-16 text; save it as ANSI or UTF-8";
    default:
        return because("cannot read the problem file");
    }
}

// The tests and the fuzzer drive the steps above directly and bring an
// entry point of their own.
#ifndef LOSSLESS_NO_MAIN

// Everything is read and decided before the report is created, so a problem
// file that cannot be read or decided, or that the report would overwrite,
// leaves no report and loses nothing.
int main(int argc, char *argv[]) {
    // Alone, --help and --version are asked for; beside another name they
    // are file names like any other.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << helpText << std::flush;
        return std::cout ? 0 : fail("standard output", "cannot write the help");
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::cout << "lossless " LOSSLESS_VERSION "\n" << std::flush;
        return std::cout ? 0 : fail("standard output", "cannot write the version");
    }
    if (argc < 3) {
        std::cerr << usageLine << std::endl;
        return -1;
    }
    const std::string problemName = argv[1];
    const std::string reportName = argv[2];
    try {
        if (sameFile(problemName, reportName))
            return fail(reportName, "is the problem file itself; "
                                    "the report must go to another file");
        errno = 0;
        const ReadResult read = processInput(problemName);
        if (read != ReadResult::whole)
            return fail(problemName, readFailure(read));

        buildTable();
        const char *verdict = verdictFor(doMainLoop());

        // A text file: its line ends are the platform's.
        errno = 0;
        std::ofstream report(reportName);
        if (!report)
            return fail(reportName, because("cannot create the report"));
        errno = 0;
        writeReport(report, verdict);
        report.close();
        if (report.fail())
            return fail(reportName, because("cannot write the report"));
        return 0;
    } catch (const std::bad_alloc &) {
        return fail(problemName, "not enough memory for this problem");
    } catch (const std::length_error &) {
        return fail(problemName, "not enough memory for this problem");
    }
}

#endif
