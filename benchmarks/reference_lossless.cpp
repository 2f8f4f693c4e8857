// The tool with the plain chase in place of its own: same reader, same
// report. The benchmarks run it beside the tool to measure the difference.

#include "lossless_core.h"
#include "reference_chase.h"

#include <fstream>

int main(int argc, char *argv[]) {
    if (argc < 3)
        return -1;
    const ReadResult read = processInput(argv[1]);
    if (read != ReadResult::whole)
        return fail(argv[1], readFailure(read));
    const ReferenceOutcome outcome =
        referenceChase(dek, fuggbal.copies(), fuggjobb.copies(), static_cast<int>(tfrom.size()));
    std::ofstream report(argv[2]);
    writeReport(report, verdictFor(outcome.row));
    report.close();
    return report ? 0 : fail(argv[2], "cannot write the report");
}
