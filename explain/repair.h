// What a problem file probably meant where a hint's slip has one clear
// repair, and the verdict on the file with every such repair made.
#pragma once

#include "explanation.h"
#include "problem_lines.h"

#include <string>
#include <vector>

namespace explain {

// The arrows that keyboards and editors put in place of "->", as UTF-8:
// U+2192, U+21D2 and U+27F6.
const std::vector<std::string> &typedArrows();

// A no-break space in UTF-8 (U+00A0), which looks like a space.
extern const char *const noBreakSpace;

// The repairs, in the order they apply when a line has several: each
// takes the line's bytes and returns them as probably meant ("\n" ending a
// line), or unchanged when the line gives it nothing clear to repair.
enum class Fix {
    none,
    dropTrailingCr,      // CRs at the end of a line, not part of its line end
    crAsLineEnds,        // CRs that end lines, as in a file saved with CR alone
    arrows,              // a typed arrow or "=>" as "->"
    dash,                // "B-C" as "B->C"
    dependencySpaces,    // "A, B -> C" as "A,B->C"
    componentSeparators, // a tab, a no-break space or ";" between attributes as ","
    emptyLineBefore,     // the empty line that ends the components, before this line
    emptyLine,           // a line that looks empty as empty
};

std::string applied(Fix fix, const std::string &line);

// A file with more lines to repair than this is too far from anything
// meant to guess at, and deciding it would cost a whole second chase of
// another problem: it is not decided.
constexpr std::size_t repairsDecided = 12;

struct RepairedProblem {
    std::vector<int> lines; // the repaired lines, in order; empty when none
    bool decided = false;   // at most repairsDecided lines, and decided
    bool lossless = false;
};

// Runs the tool's reader and chase on the problem with each line that a
// hint repairs replaced by its repair. The store is then filled again from
// the problem as written (problemText), so that it is explained as if the
// repaired problem had never been read.
RepairedProblem decideRepaired(const ProblemLines &lines, const std::vector<Hint> &hints);

} // namespace explain
