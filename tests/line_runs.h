// Both ways the tool chases consecutive dependency lines with one left
// side: as one rule, as a run of the tool does, and line by line, as it does
// for a watcher. Each way must end as the chase by hand does.
#pragma once

#include "lossless_core.h"

#include <string>

// joinLineRuns as given while it lives, then as it was.
class LineRuns {
  public:
    explicit LineRuns(bool join) : was_(joinLineRuns) { joinLineRuns = join; }
    ~LineRuns() { joinLineRuns = was_; }
    LineRuns(const LineRuns &) = delete;
    LineRuns &operator=(const LineRuns &) = delete;

  private:
    bool was_;
};

// Loads the problem and chases it each way; check(way, result) looks at the
// state each chase leaves, way naming it for a failure's message.
template <class Check> void chaseBothWays(const std::string &problem, Check check) {
    for (const bool join : {true, false}) {
        const LineRuns runs(join);
        loadProblem(problem);
        check(join ? "runs of lines joined" : "line by line", runChase());
    }
}
