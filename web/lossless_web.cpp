// The page's way into the tool: its reader, chase, report and explanation,
// called from JavaScript with a problem's bytes. Each call leaves its result
// in one buffer that the caller copies out before the next call.

#include "explanation.h"
#include "render.h"

#include "lossless_core.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <sstream>
#include <string>

namespace {

std::string result;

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

// Leaves the explanation, as lossless-explain --format html (format 0) or
// --format json (format 1) writes it for a problem file called name, in
// the buffer; or, for a problem lossless refuses, its one-line reason.
EMSCRIPTEN_KEEPALIVE int losslessExplain(const char *bytes, std::size_t size, const char *name,
                                         int format) {
    const ReadResult read = processBytes(std::string(bytes, size));
    if (read != ReadResult::whole) {
        result = readFailure(read);
        return unreadable;
    }
    const explain::Explanation e = explain::explainLoadedProblem(name);
    result = format == 0 ? explain::renderHtml(e) : explain::renderJson(e);
    return e.lossless ? lossless : lossy;
}

EMSCRIPTEN_KEEPALIVE const char *losslessResult() { return result.data(); }
EMSCRIPTEN_KEEPALIVE std::size_t losslessResultSize() { return result.size(); }

// Gives the memory of a large result back between runs.
EMSCRIPTEN_KEEPALIVE void losslessReleaseResult() { std::string().swap(result); }
}
