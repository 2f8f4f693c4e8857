// Likely mistakes in a problem file. A hint never changes how the file is
// read; it says how a line was read when that is probably not what its
// author meant, and, where the slip has one clear repair, what the line
// probably meant (repair.h).
//
// Kinds, each with the line it is about:
//   byte-order-mark            a UTF-8 byte-order mark was skipped (line 1)
//   space-in-dependency        a space in a dependency line is an attribute
//   typed-arrow                an arrow typed as a character outside ASCII
//   not-ascii-in-dependency    another byte that is not printable ASCII in a dependency line
//   no-arrow                   a dependency line with no "-": all of it is the left side
//   wrong-arrow                "=>" in a dependency line
//   single-dash                "B-C": the character after the first "-" is skipped
//   arrow-in-component         an arrow in a component line: the empty line is missing
//   blank-separator            a line that looks empty but is not ends no section
//   separator-in-component     a tab, a no-break space or ";" in a component line
//   stray-carriage-return      a CR at a line's end that is not part of its line end
//   carriage-return-line-ends  CRs with text after them: lines that end in CR alone
//   letter-case                one letter in both cases, two attributes
//   attribute-in-no-component  an attribute no component holds, where it first occurs
#pragma once

#include "explanation.h"
#include "problem_lines.h"

#include <vector>

namespace explain {

std::vector<Hint> findHints(const Explanation &e, const ProblemLines &lines);

} // namespace explain
