// The page's way into the tool: its reader, chase, report and explanation,
// called from JavaScript with a problem's bytes. Each call leaves its result
// in one buffer that the caller copies out before the next call. Every
// sentence of the explanation comes from lossless-explain's catalogue, in the
// language the page asks for.

#include "explanation.h"
#include "messages.h"
#include "render.h"

#include "lossless_core.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <sstream>
#include <string>

namespace {

std::string result;
std::optional<explain::Explanation> explanation;

// The verdict codes the page reads.
constexpr int lossless = 0;
constexpr int lossy = 1;
constexpr int unreadable = 2;

// The page's language codes: 0 English, 1 Hungarian.
explain::Language languageOf(int code) {
    return code == 1 ? explain::Language::hungarian : explain::Language::english;
}

// Why lossless refuses a problem, as lossless-explain says it. In English
// that is the sentence lossless writes; from bytes, UTF-16 is the one
// refusal there is.
std::string refusal(ReadResult read, int language) {
    return explain::message(read == ReadResult::utf16 ? explain::Msg::problemIsUtf16
                                                      : explain::Msg::cannotReadProblem,
                            languageOf(language));
}

} // namespace

extern "C" {

// Decides the problem as lossless does and leaves the report, exactly as
// lossless writes it with LF line ends, in the buffer; or, for a problem
// lossless refuses, its one-line reason as lossless-explain words it in
// language (0 English, 1 Hungarian).
EMSCRIPTEN_KEEPALIVE int losslessDecide(const char *bytes, std::size_t size, int language) {
    const ReadResult read = processBytes(std::string(bytes, size));
    if (read != ReadResult::whole) {
        result = refusal(read, language);
        return unreadable;
    }
    const int complete = runChase();
    std::ostringstream report;
    writeReport(report, verdictFor(complete));
    result = report.str();
    return complete == -1 ? lossy : lossless;
}

// Leaves the verdict in words, as lossless-explain words it in language (0
// English, 1 Hungarian): "lossless" or "not lossless" for verdict 0 or 1.
EMSCRIPTEN_KEEPALIVE void losslessVerdictWords(int verdict, int language) {
    result = explain::message(verdict == lossless ? explain::Msg::verdictLossless
                                                  : explain::Msg::verdictLossy,
                              languageOf(language));
}

// Explains the problem as lossless-explain --lang does for a problem file
// called name, in language (0 English, 1 Hungarian), keeping the explanation
// for losslessRender; or leaves, for a problem lossless refuses, its
// one-line reason in the buffer.
EMSCRIPTEN_KEEPALIVE int losslessExplain(const char *bytes, std::size_t size, const char *name,
                                         int language) {
    explanation.reset();
    const ReadResult read = processBytes(std::string(bytes, size));
    if (read != ReadResult::whole) {
        result = refusal(read, language);
        return unreadable;
    }
    explanation = explain::explainLoadedProblem(name, explain::Detail::sized, languageOf(language));
    return explanation->lossless ? lossless : lossy;
}

// Leaves the kept explanation in the buffer as lossless-explain --format
// html (format 0) or --format json (format 1) writes it in language (0
// English, 1 Hungarian): one chase for both. The language is the one the
// explanation was made in, since its hints are worded then.
EMSCRIPTEN_KEEPALIVE void losslessRender(int format, int language) {
    result = !explanation  ? std::string()
             : format == 0 ? explain::renderHtml(*explanation, languageOf(language))
                           : explain::renderJson(*explanation, languageOf(language));
}

EMSCRIPTEN_KEEPALIVE const char *losslessResult() { return result.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t losslessResultSize() { return result.size(); }

// Gives the memory of a large result back between runs.
EMSCRIPTEN_KEEPALIVE void losslessReleaseResult() { std::string().swap(result); }
EMSCRIPTEN_KEEPALIVE void losslessReleaseExplanation() { explanation.reset(); }
}
