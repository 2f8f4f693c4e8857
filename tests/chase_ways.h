// Each way the tool may chase a problem: with every fast path on, as a run
// of the tool does; with each off alone; with all off; and line by line
// with every row chased, as it does for a watcher. Each way must end as the
// chase by hand does: same row, same letters, same cells agreeing, same
// number of passes.
#pragma once

#include "lossless_core.h"
#include "reference_chase.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// fastPaths as given while it lives, then as they were.
class ChaseSettings {
  public:
    explicit ChaseSettings(const FastPaths &paths) : saved_(fastPaths) { fastPaths = paths; }
    ~ChaseSettings() { fastPaths = saved_; }
    ChaseSettings(const ChaseSettings &) = delete;
    ChaseSettings &operator=(const ChaseSettings &) = delete;

  private:
    FastPaths saved_;
};

struct ChaseWay {
    std::string name;
    FastPaths paths;
};

inline ChaseWay allOn() { return {"as a run of the tool", FastPaths()}; }

inline ChaseWay allOff() {
    ChaseWay way{"every fast path off", FastPaths()};
    for (const FastPathSwitch &path : fastPathSwitches)
        way.paths.*path.on = false;
    return way;
}

inline ChaseWay oneOff(std::size_t i) {
    ChaseWay way{std::string(fastPathSwitches[i].name) + " off", FastPaths()};
    way.paths.*fastPathSwitches[i].on = false;
    return way;
}

// As for a watcher: consecutive lines of one left side apart, every row
// chased.
inline ChaseWay lineByLine() {
    ChaseWay way{"line by line", FastPaths()};
    way.paths.joinLineRuns = false;
    way.paths.leaveTwinsOut = false;
    return way;
}

// Every way: all on, each off alone, all off, line by line.
inline std::vector<ChaseWay> everyWay() {
    std::vector<ChaseWay> ways{allOn()};
    for (std::size_t i = 0; i < fastPathCount; ++i)
        ways.push_back(oneOff(i));
    ways.push_back(allOff());
    ways.push_back(lineByLine());
    return ways;
}

// The ways for the i-th of a long series of problems: all on, all off,
// line by line, and one path off alone, each in turn, so that a series
// takes every path off many times.
inline std::vector<ChaseWay> someWays(std::size_t i) {
    return {allOn(), oneOff(i % fastPathCount), allOff(), lineByLine()};
}

// Loads the problem and chases it each way given; check(way, result) looks
// at the state each chase leaves, way naming it for a failure's message.
template <class Check>
void chaseWays(const std::string &problem, const std::vector<ChaseWay> &ways, Check check) {
    for (const ChaseWay &way : ways) {
        const ChaseSettings settings(way.paths);
        loadProblem(problem);
        check(way.name.c_str(), runChase());
    }
}

template <class Check> void chaseEachWay(const std::string &problem, Check check) {
    chaseWays(problem, everyWay(), check);
}

// Which cells of each column hold one symbol, named in the order first met
// down the column, "a" as 0: two tableaux whose symbols are named apart
// compare equal when their cells agree alike.
inline std::vector<std::vector<int>> agreementOf(const std::vector<std::vector<int>> &symbols) {
    std::vector<std::vector<int>> named(symbols.size());
    const std::size_t columns = symbols.empty() ? 0 : symbols[0].size();
    for (std::size_t c = 0; c < columns; ++c) {
        std::map<int, int> name{{0, 0}};
        for (std::size_t r = 0; r < symbols.size(); ++r)
            named[r].push_back(
                name.emplace(symbols[r][c], static_cast<int>(name.size())).first->second);
    }
    return named;
}

// The chase by groups of the problem loaded.
inline ReferenceOutcome chaseByGroupsOfLoaded() {
    return referenceChaseByGroups(dek, fuggbal.copies(), fuggjobb.copies(),
                                  static_cast<int>(tfrom.size()));
}
