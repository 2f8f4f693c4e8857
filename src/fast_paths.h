// The chase's fast paths, each behind a switch, and every threshold they
// use, in one place. With any set of switches off the chase ends in the
// state the pass-by-pass chase reaches, pass by pass: the same verdict, the
// same complete row, the same cells agreeing, the same number of passes.
// The tests chase problems with every path on, each off alone and all off;
// the fuzzer takes the switches from its input. A normal run has them all
// on, and a watcher turns some off where it must hear every merge.
#pragma once

#include <cstddef>
#include <cstdint>

struct FastPaths {
    // Consecutive lines with one left side are one rule, at the first of
    // them (Rules). Shape: "twins 10000 1000000", A->B a million times.
    bool joinLineRuns = true;
    // Twin rows are left out of the passes, but for two of each class
    // (Twins). Shapes: "twin-classes", "one-column-rules 1000000 20000".
    bool leaveTwinsOut = true;
    // Columns written and never read are chased apart, as a union-find per
    // column, where rows differ in them alone (WrittenOnly). Shape:
    // "told-apart 1600000 20000".
    bool writtenOnly = true;
    // The rows left out of a chase of twins read their cells through their
    // class (ClassCells); off, each cell is turned and merged at once.
    // Shape: "twin-classes 1600000 2".
    bool classCells = true;
    // A rule whose right side holds one symbol per column in every row is
    // settled for good. Shape: "idle-lines 2000000".
    bool settleRules = true;
    // A rule covered by a rule of one of its left-side columns that had its
    // sweep is passed over (Rules::coveredBy). Shape: "shared-column".
    bool coveringRules = true;
    // What the last sweep of a left side found for its waiting rows is
    // replayed by the next rule of that side (FoundRecord), and rules whose
    // record's pairs are known to agree have nothing to do (agreesByRecord).
    // Shape: "rebuilt-groups 400000".
    bool foundRecords = true;
    // Rows known to agree on a set of right-side columns (KnownAgreement):
    // pairs known to agree are not merged again, and a rule whose left-side
    // column is known to imply its set has nothing to do. Shapes:
    // "shared-column 100000", "scattered-sets 100000".
    bool knownAgreement = true;
    // A visit that found nothing to take up tells the other rules of its
    // left side (QuietRecord). Shape: "distinct-rules 800000".
    bool quietRecords = true;
    // What columns are known to imply, learned from rules of one left-side
    // column and followed from column to column (ColumnImplications).
    // Shape: "one-column-rules 100000 20000".
    bool columnImplications = true;
    // A pass visits only the lines of due rules (Revisits). Shape:
    // "idle-lines 2000000".
    bool revisits = true;
    // A swept rule takes up only the rows whose left side changed since,
    // from the logs; off, it sweeps all rows each visit. Shapes: "chain",
    // "backward".
    bool incrementalSweeps = true;
    // A sweep of all rows over a left side that varies in one or two
    // columns finds the groups in arrays by symbol (Buckets). Shape:
    // "two-column-rules 1000000 20000".
    bool buckets = true;
    // Pairs to merge over a right side of several columns are merged a
    // column at a time (joinPair, mergePairs). Shape: "wide-rules 1000000".
    bool pairsByColumn = true;
    // The rows with "a" throughout a wide left side are kept as words from
    // sweep to sweep (AllASlots). Shapes: "wide-rules", "wide-groups".
    bool allAWords = true;
    // A left side whose columns hold "a" in no row alike is known so until
    // one of them gains "a" (AllAGroupRecord::noneAt). Shape:
    // "distinct-rules 200000".
    bool noneAllARecord = true;
    // Rows that turn "a" together turn a word of 64 at a time (WordTurns,
    // promoteRows). Shapes: "empty-left-wide 1000000", "dense".
    bool wordTurns = true;
    // Where every row without "a" in a column comes to share one "b", the
    // column keeps it as one symbol (BSymbols::whole). Shape:
    // "empty-left-wide 1000000".
    bool wholeColumns = true;
    // In a written-out column no rule reads, a merge leads one symbol to
    // the other instead of relabelling its rows (linkSymbols). Shape:
    // "random 500000 500000 250 1".
    bool linkSymbols = true;
    // Shared "b" cells are kept apart until a column has many; off, a
    // column is written out at its first merge of two "b" symbols. Shape:
    // "wide 1000000".
    bool keepApart = true;
    // The rows that came to share a "b" are listed per column while the
    // list is shorter than the column's words of bits (ChangeLogs::bChanges);
    // off, the bits are read from the start. Shape: "rebuilt-groups".
    bool sharingLists = true;
};

// Every switch, by name, for the tests and the fuzzer.
struct FastPathSwitch {
    const char *name;
    bool FastPaths::*on;
};
inline constexpr FastPathSwitch fastPathSwitches[] = {
    {"joinLineRuns", &FastPaths::joinLineRuns},
    {"leaveTwinsOut", &FastPaths::leaveTwinsOut},
    {"writtenOnly", &FastPaths::writtenOnly},
    {"classCells", &FastPaths::classCells},
    {"settleRules", &FastPaths::settleRules},
    {"coveringRules", &FastPaths::coveringRules},
    {"foundRecords", &FastPaths::foundRecords},
    {"knownAgreement", &FastPaths::knownAgreement},
    {"quietRecords", &FastPaths::quietRecords},
    {"columnImplications", &FastPaths::columnImplications},
    {"revisits", &FastPaths::revisits},
    {"incrementalSweeps", &FastPaths::incrementalSweeps},
    {"buckets", &FastPaths::buckets},
    {"pairsByColumn", &FastPaths::pairsByColumn},
    {"allAWords", &FastPaths::allAWords},
    {"noneAllARecord", &FastPaths::noneAllARecord},
    {"wordTurns", &FastPaths::wordTurns},
    {"wholeColumns", &FastPaths::wholeColumns},
    {"linkSymbols", &FastPaths::linkSymbols},
    {"keepApart", &FastPaths::keepApart},
    {"sharingLists", &FastPaths::sharingLists},
};
inline constexpr std::size_t fastPathCount = sizeof fastPathSwitches / sizeof fastPathSwitches[0];

// The thresholds of the fast paths. Each adds a few rows or lines to its
// share, so that small tableaux, the tests' and the fuzzer's, cross it too:
// keep those small.
namespace thresholds {
// A change log is dropped when it outgrows an eighth of the rows, and a few
// more (ChangeLogs, logTo).
constexpr std::size_t logShare = 8, logExtra = 16;
// A list of the rows sharing a "b" is tidied when it has doubled, and a
// few more; it is given up for the bits past the column's words of bits,
// and a few more (logSharing).
constexpr std::size_t sharingTidyExtra = 16, sharingGiveUpExtra = 16;
// A column of shared "b" cells kept apart goes out as arrays past a
// sixty-fourth of its rows, and a few more (equateSymbols).
constexpr std::size_t writeOutShare = 64, writeOutExtra = 4;
// Rows found to join one "b" write the column out at once past a
// sixteenth of the rows, and a few more (writeOutForFound).
constexpr std::size_t writeOutFoundShare = 16, writeOutFoundExtra = 4;
// The rows turned "a" since a rule looked are listed by word while fewer
// than an eighth of the words, or at most 64 where the group with "a"
// throughout holds a "b" on the right side (collectWaiting).
constexpr std::size_t turnedWordsShare = 8, turnedFewRows = 64;
// A sweep of all rows takes the buckets where at least a sixteenth of the
// rows wait (joinEach).
constexpr std::size_t bucketsShare = 16;
// Rules of one left-side column looked at as covers, per column
// (findCoveringRules).
constexpr std::size_t coversPerColumn = 8;
// Sets of known agreement: a left side needs this many right-side columns;
// sets differing in at most fewColumns are one; so many distinct sets are
// looked at, and so many kept (findAgreementSets).
constexpr std::size_t agreementMinColumns = 4, agreementFewColumns = 8,
                      agreementDistinctSets = 4096, agreementSetsKept = 4;
// Left-side columns asked whether they imply a set (impliedByColumn), and
// followed through what they imply (impliedByLeft), where the sweep would
// look at more than this many rows per column of the tableau.
constexpr int impliedColumnsAsked = 4, impliedColumnsFollowed = 4;
constexpr std::size_t followRowsPerColumn = 16;
// Records of what a sweep found, and of quiet visits, by left side.
constexpr std::size_t foundRecords = 4, quietRecords = 256;
// Twins are chased apart where at most a quarter of the rows are kept, or
// anywhere some are left out in a tableau of at most 4,096 rows
// (findTwins).
constexpr std::size_t twinsKeptShare = 4, twinsSmallTableau = 4096;
// Columns written and not read are not looked for where the full key
// keeps at most 256 rows and at most one in 64 (leaveRowsOut).
constexpr std::size_t fewKeptRows = 256, fewKeptShare = 64;
// The budgets of the chase of columns written and not read: a look-up in a
// hash table costs so many looks at a cell; the lines may group the rows
// kept by each column 16 times over, the look for a complete row take a
// quarter of all cells, each and a few more (planWrittenOnly).
constexpr std::uint64_t lookUpCost = 8, lineBudgetPerCell = 16, rowBudgetShare = 4,
                        budgetExtra = 4096;
} // namespace thresholds

// How often the chase took some of its paths, counted for each run of
// doMainLoop (and the steps after it), so that a test can tell on which
// side of a threshold its problem fell.
struct ChaseStats {
    int rowsChased = 0;                   // rows of the tableau the rules were last chased on
    int restarts = 0;                     // chases of the rows kept given up and started again
    bool writtenOnly = false;             // the columns written and not read were chased apart
    std::uint64_t logsDropped = 0;        // change logs dropped, whole or their older half
    std::uint64_t sharingDropped = 0;     // lists of rows sharing a "b" given up for the bits
    std::uint64_t writtenOut = 0;         // columns written out as arrays, in all
    std::uint64_t writtenOutForFound = 0; // of them, at once for the rows a group found
    std::uint64_t bucketSweeps = 0;       // sweeps of all rows that found the groups in buckets
    std::uint64_t wholeColumns = 0;       // columns that came to one "b" held whole
};

// The switches of the chase under way: all on, as a run of the tool has
// them.
extern FastPaths fastPaths;
