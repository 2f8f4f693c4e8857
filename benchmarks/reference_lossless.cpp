// The tool with the plain chase in place of its own: same reader, same
// report. The benchmarks run it beside the tool to measure the difference.

#define LOSSLESS_NO_MAIN
#include "../src/main.cpp"

#include "reference_chase.h"

int main(int argc, char *argv[]) {
    if (argc < 3)
        return -1;
    if (!processInput(argv[1]))
        return fail(argv[1], "cannot read the problem file");
    const ReferenceOutcome outcome =
        referenceChase(dek, fuggbal, fuggjobb, static_cast<int>(tfrom.size()));
    std::ifstream problem(argv[1], std::ios::binary);
    std::ofstream report(argv[2]);
    std::string line;
    while (readLine(problem, line))
        report << line << '\n';
    report << '\n' << (outcome.row == -1 ? verdictLossy : verdictLossless) << '\n';
    report.close();
    return report ? 0 : fail(argv[2], "cannot write the report");
}
