// The three renderings of an explanation: render* returns the whole output;
// stream* writes it as it is made, every step of a replayed explanation as
// the chase makes it. Each is in the language asked for (messages.h): the
// explanation holds the hints in the language it was made in.
#pragma once

#include "explanation.h"
#include "messages.h"

#include <ostream>
#include <string>

namespace explain {

// For a terminal: ASCII only in English, UTF-8 in Hungarian; tableaux as
// aligned columns.
std::string renderText(const Explanation &e, Language language = currentLanguage());
// The same, written to to as it is made: for a replayed explanation, each
// step as the chase makes it. Throws OutputFailed (sink.h) when to fails.
void streamText(const Explanation &e, std::ostream &to, Language language = currentLanguage());

// One self-contained UTF-8 page: inline style, no script, nothing fetched.
std::string renderHtml(const Explanation &e, Language language = currentLanguage());
// The same, written to to as it is made, as streamText.
void streamHtml(const Explanation &e, std::ostream &to, Language language = currentLanguage());

// For programs; the schema is in the README.
std::string renderJson(const Explanation &e, Language language = currentLanguage());
// The same, written to to as it is made, as streamText.
void streamJson(const Explanation &e, std::ostream &to, Language language = currentLanguage());

} // namespace explain
