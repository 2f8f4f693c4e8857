// The three renderings of an explanation. Each returns the whole output, so
// that nothing is written before everything is computed.
#pragma once

#include "explanation.h"

#include <ostream>
#include <string>

namespace explain {

// For a terminal: ASCII only, tableaux as aligned columns.
std::string renderText(const Explanation &e);
// The same, written to to as it is made: for a replayed explanation, each
// step as the chase makes it. Throws OutputFailed (sink.h) when to fails.
void streamText(const Explanation &e, std::ostream &to);

// One self-contained UTF-8 page: inline style, no script, nothing fetched.
std::string renderHtml(const Explanation &e);

// For programs; the schema is in the README.
std::string renderJson(const Explanation &e);
// The same, written to to as it is made, as streamText.
void streamJson(const Explanation &e, std::ostream &to);

} // namespace explain
