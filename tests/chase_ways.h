// Each way the tool may chase a problem: as a run of the tool does, with
// consecutive dependency lines of one left side as one rule and twin rows
// left out of the passes; with every row chased; and line by line, as it
// does for a watcher. Each way must end as the chase by hand does.
#pragma once

#include "lossless_core.h"

#include <string>

// joinLineRuns and leaveTwinsOut as given while it lives, then as they were.
class ChaseSettings {
  public:
    ChaseSettings(bool joinRuns, bool twinsLeftOut) : join_(joinLineRuns), twins_(leaveTwinsOut) {
        joinLineRuns = joinRuns;
        leaveTwinsOut = twinsLeftOut;
    }
    ~ChaseSettings() {
        joinLineRuns = join_;
        leaveTwinsOut = twins_;
    }
    ChaseSettings(const ChaseSettings &) = delete;
    ChaseSettings &operator=(const ChaseSettings &) = delete;

  private:
    bool join_, twins_;
};

// Loads the problem and chases it each way; check(way, result) looks at the
// state each chase leaves, way naming it for a failure's message.
template <class Check> void chaseEachWay(const std::string &problem, Check check) {
    struct Way {
        const char *name;
        bool joinRuns, twinsLeftOut;
    };
    for (const Way &way :
         {Way{"as a run of the tool", true, true}, Way{"every row chased", true, false},
          Way{"line by line", false, false}}) {
        const ChaseSettings settings(way.joinRuns, way.twinsLeftOut);
        loadProblem(problem);
        check(way.name, runChase());
    }
}
