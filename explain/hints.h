// Likely mistakes in a problem file. A hint never changes how the file is
// read; it says how a line was read when that is probably not what its
// author meant.
//
// Kinds, each with the line it is about:
//   byte-order-mark            a UTF-8 byte-order mark was skipped (line 1)
//   space-in-dependency        a space in a dependency line is an attribute
//   not-ascii-in-dependency    a byte that is not printable ASCII in a dependency line
//   no-arrow                   a dependency line with no "-": all of it is the left side
//   wrong-arrow                "=>" in a dependency line
//   arrow-in-component         "->" in a component line: the empty line is missing
//   attribute-in-no-component  an attribute no component holds, where it first occurs
#pragma once

#include "explanation.h"
#include "problem_lines.h"

#include <vector>

namespace explain {

std::vector<Hint> findHints(const Explanation &e, const ProblemLines &lines);

} // namespace explain
