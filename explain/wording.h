// The sentences the text and HTML pages share, with no markup: the HTML
// renderer escapes them like any other text. They are in the current
// language (messages.h): ASCII in English, UTF-8 in Hungarian.
#pragma once

#include "explanation.h"
#include "messages.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace explain {

// "x", "x and y", "x, y and z".
std::string listed(const std::vector<std::string> &items);

// Bytes of a line as printable ASCII: others as \xNN, a backslash as \\.
std::string printableLine(const std::string &bytes);

// The problem's name as printable text: the file name's bytes as
// printableLine shows them, or standard input in the current language.
std::string problemName(const Explanation &e);

// Attribute names of the columns, as "{A, B}".
std::string columnSet(const Explanation &e, const std::vector<int> &columns);

// A dependency written back in attribute names: "{A, B} -> {C}".
std::string dependencyInNames(const Explanation &e, const Dependency &dep);

// "C->D (line 5)", or "the empty dependency after the last line".
std::string dependencyLabel(const Explanation &e, int d);

// Steps in words, without their pass: the rows, the column, which symbol
// replaced which. A problem may have hundreds of thousands of steps, so
// what depends only on the dependency or the column is worded once.
class StepWords {
  public:
    explicit StepWords(const Explanation &e);
    // Names at most rowsShown of the rows changed; counts the rest.
    std::string sentence(const Step &step, std::size_t rowsShown) const;

  private:
    std::vector<std::string> label_;     // of each dependency
    std::vector<std::string> agreement_; // its left side; empty when it is
    std::vector<std::string> columnName_;
};

// A hint's repair as printable lines: the line as probably meant, or the
// lines it stands for ("" for an empty one).
std::vector<std::string> repairedLines(const Hint &hint);

// Whether hint i shows the repair of its line: of the hints of one line
// with a repair (which all show the same), the last one does.
bool showsRepair(const Explanation &e, std::size_t i);

// "probably meant: "A,B->C"", for a hint with a repair.
std::string repairWords(const Hint &hint);

// Beside the verdict when there are hints: that the verdict is for the
// file as written. Empty without hints.
std::string verdictNote(const Explanation &e);

// The verdict on the problem read as probably meant, one sentence; empty
// when no hint has a repair.
std::string repairedVerdict(const Explanation &e);

// Which symbol stays when two become one, as the steps name them.
std::string mergeRule();

// The section beyond the verdict: whether the decomposition preserves the
// dependencies, the keys of the schema and the normal form of each
// component, each a whole sentence or two.
std::string designHeading();
// Instead of the section, past the size it is computed for.
std::string designNotComputed();
std::string preservationSentence(const Explanation &e);
std::string lostSentence(const Explanation &e, const PreservationCheck &check);
std::string undecidedSentence(const Explanation &e); // empty when every one was checked
std::string schemaKeysSentence(const Explanation &e);
std::string formsHeading();
std::string formSentence(const Explanation &e, const ComponentDesign &form);

// Why the chase stopped.
std::string stopReason(const Explanation &e);

// "lossless" or "not lossless".
std::string verdictWords(const Explanation &e);

// The verdict's reason, one sentence.
std::string verdictReason(const Explanation &e);

// What the join of the counterexample's projections holds that the
// instance does not, or why it cannot give the relation back at all.
std::string joinSentence(const Explanation &e);

// When parts were left out: what is shown, and how to get everything, as
// one paragraph. Empty when nothing was.
std::string leftOutNote(const Explanation &e);

// After the steps shown, when some were left out: the chase in numbers, a
// sentence per line (steps in all, per pass, per dependency, rows that
// became all "a").
std::vector<std::string> chaseSummary(const Explanation &e);

// "... and 99988 more rows (100000 in all)", for a list of which shown of
// total appear; what is one of the Msg::more* sentences.
std::string moreOf(std::size_t shown, std::size_t total, Msg what);

// What stands in place of a tableau with no rows.
std::string noTableau();

// A tuple of symbols, as "(a, b2, a)".
std::string tupleText(const std::vector<int> &symbols);

} // namespace explain
