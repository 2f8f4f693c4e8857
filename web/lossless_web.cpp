// The page's way into the tool: its reader, chase, report and explanation,
// called from JavaScript with a problem's bytes. Each call leaves its result
// in one buffer that the caller copies out before the next call.

#include "explanation.h"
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

} // namespace

extern "C" {

// Decides the problem as lossless does and leaves the report, exactly as
// lossless writes it with LF line ends, in the buffer; or, for a problem
// lossless refuses, its one-line reason.
EMSCRIPTEN_KEEPALIVE int losslessDecide(const char *bytes, std::size_t size) {
    const ReadResult read = processBytes(std::string(bytes, size));
    if (read != ReadResult::whole) {
        result = readFailure(read);
        return unreadable;
    }
    const int complete = runChase();
    std::ostringstream report;
    writeReport(report, verdictFor(complete));
    result = report.str();
    return complete == -1 ? lossy : lossless;
}

// Explains the problem as lossless-explain does for a problem file called
// name, keeping the explanation for losslessRender; or leaves, for a problem
// lossless refuses, its one-line reason in the buffer.
EMSCRIPTEN_KEEPALIVE int losslessExplain(const char *bytes, std::size_t size, const char *name) {
    explanation.reset();
    const ReadResult read = processBytes(std::string(bytes, size));
    if (read != ReadResult::whole) {
        result = readFailure(read);
        return unreadable;
    }
    explanation = explain::explainLoadedProblem(name);
    return explanation->lossless ? lossless : lossy;
}

// Leaves the kept explanation in the buffer as lossless-explain --format
// html (format 0) or --format json (format 1) writes it: one chase for both.
EMSCRIPTEN_KEEPALIVE void losslessRender(int format) {
    result = !explanation  ? std::string()
             : format == 0 ? explain::renderHtml(*explanation)
                           : explain::renderJson(*explanation);
}

EMSCRIPTEN_KEEPALIVE const char *losslessResult() { return result.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t losslessResultSize() { return result.size(); }

// Gives the memory of a large result back between runs.
EMSCRIPTEN_KEEPALIVE void losslessReleaseResult() { std::string().swap(result); }
EMSCRIPTEN_KEEPALIVE void losslessReleaseExplanation() { explanation.reset(); }
}
