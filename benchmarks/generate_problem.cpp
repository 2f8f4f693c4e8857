// Writes a problem file to standard output, for benchmarks and tests.
//
//   generate_problem chain COMPONENTS DEPENDENCIES ATTRIBUTES
//   generate_problem random COMPONENTS DEPENDENCIES ATTRIBUTES SEED
//   generate_problem dense COMPONENTS DEPENDENCIES ATTRIBUTES SEED
//   generate_problem twins COMPONENTS DEPENDENCIES
//   generate_problem empty-left COMPONENTS DEPENDENCIES
//   generate_problem empty-lines COMPONENTS LINES
//   generate_problem long-left COMPONENTS REPEATS
//   generate_problem wide COMPONENTS
//   generate_problem blank LINES
//   generate_problem backward COMPONENTS DEPENDENCIES SEED
//   generate_problem one-column-rules|two-column-rules|told-apart COMPONENTS DEPENDENCIES
//   generate_problem twin-classes COMPONENTS SIZE
//   generate_problem wide-rules|wide-rules-told-apart COMPONENTS
//   generate_problem idle-lines LINES
//   generate_problem wide-twins LINES
//   generate_problem empty-left-wide COMPONENTS
//   generate_problem shared-column COMPONENTS
//   generate_problem scattered-sets COMPONENTS
//   generate_problem rebuilt-groups COMPONENTS
//   generate_problem wide-groups COMPONENTS
//   generate_problem group-tables SIDE
//   generate_problem distinct-rules LINES
//   generate_problem same-left COMPONENTS DEPENDENCIES
//   generate_problem clustered-groups RULES
//
// problem_shapes.h describes each shape.

#include "problem_shapes.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace shapes;

namespace {

// Returns the exit status 2, so that main can end with it directly. The text goes to standard
// error, which keeps it out of a redirected problem file.
int usage() {
    std::cerr << "usage: generate_problem chain COMPONENTS DEPENDENCIES ATTRIBUTES\n"
                 "       generate_problem random|dense COMPONENTS DEPENDENCIES ATTRIBUTES SEED\n"
                 "       generate_problem twins|empty-left COMPONENTS DEPENDENCIES\n"
                 "       generate_problem empty-lines COMPONENTS LINES\n"
                 "       generate_problem long-left COMPONENTS REPEATS\n"
                 "       generate_problem wide COMPONENTS\n"
                 "       generate_problem blank LINES\n"
                 "       generate_problem backward COMPONENTS DEPENDENCIES SEED\n"
                 "       generate_problem wide-rules|wide-rules-told-apart|empty-left-wide "
                 "COMPONENTS\n"
                 "       generate_problem idle-lines|wide-twins|distinct-rules LINES\n"
                 "       generate_problem shared-column|scattered-sets|rebuilt-groups|wide-groups "
                 "COMPONENTS\n"
                 "       generate_problem group-tables SIDE\n"
                 "       generate_problem same-left COMPONENTS DEPENDENCIES\n"
                 "       generate_problem clustered-groups RULES\n"
                 "       generate_problem one-column-rules|two-column-rules|told-apart "
                 "COMPONENTS DEPENDENCIES\n"
                 "       generate_problem twin-classes COMPONENTS SIZE\n";
    return 2;
}

} // namespace

// Each branch leaves the whole problem in text and nothing is written before the end, so a call
// refused for its arguments leaves standard output empty. The counts go through atol or atoi,
// which turn text that is not a number into 0: "twins x 5" makes a problem with no components, not
// an error.
int main(int argc, char *argv[]) {
    if (argc < 3)
        return usage();
    const std::string kind = argv[1];
    // Holds 251 bytes, the 256 byte values less the five left out. A column number is an index
    // into it, and idle-lines goes up to index 250, so a branch may shorten it only where its
    // shape takes its width from the size.
    std::vector<char> attribute = usableBytes();
    std::string text;
    if ((kind == "wide-rules" || kind == "wide-rules-told-apart" || kind == "idle-lines" ||
         kind == "wide-twins" || kind == "empty-left-wide") &&
        argc == 3) {
        text = shaped(kind, std::atol(argv[2]), attribute);
    } else if ((kind == "shared-column" || kind == "scattered-sets" || kind == "rebuilt-groups" ||
                kind == "wide-groups") &&
               argc == 3) {
        text = sharing(kind, std::atol(argv[2]), attribute);
    } else if (kind == "group-tables" && argc == 3) {
        const int side = std::atoi(argv[2]);
        // The shape uses 3 * side + 53 columns: the three letters A, B and C, then 3 for P, Q and
        // R, 20 for S and 30 for W. A side of 65 needs 248 of the 251 bytes, while 67 would need
        // 254 and index past the end.
        if (side < 1 || side > 65)
            return usage();
        text = groupTables(side, attribute);
    } else if (kind == "clustered-groups" && argc == 3) {
        text = clusteredGroups(std::atol(argv[2]), attribute);
    } else if (kind == "one-column-rules" && argc == 4) {
        text = oneColumnRules(std::atol(argv[2]), std::atol(argv[3]), attribute);
    } else if (kind == "two-column-rules" && argc == 4) {
        text = twoColumnRules(std::atol(argv[2]), std::atol(argv[3]), attribute);
    } else if (kind == "told-apart" && argc == 4) {
        text = toldApart(std::atol(argv[2]), std::atol(argv[3]), attribute);
    } else if (kind == "twin-classes" && argc == 4) {
        const long size = std::atol(argv[3]);
        // twinClasses divides the rows by size, so 0 must not reach it. Only whole classes are
        // made: 10 rows in classes of 4 give 8 rows.
        if (size < 1)
            return usage();
        text = twinClasses(std::atol(argv[2]), size, attribute);
    } else if (kind == "distinct-rules" && argc == 3) {
        // The count is capped at the 984,900 distinct rules there are (20,100 pairs i > j times 49
        // right sides), as the drawing loop runs until its set is full.
        text = distinctRules(std::atol(argv[2]), attribute);
    } else if (kind == "backward") {
        if (argc != 5)
            return usage();
        // backward takes its highest position from the vector's size, so this fixes it at 249;
        // another size would change the lines a seed gives.
        attribute.resize(250);
        text = backward(std::atoi(argv[2]), std::atoi(argv[3]), attribute,
                        std::strtoul(argv[4], nullptr, 10));
    } else if (kind == "chain" || kind == "random" || kind == "dense") {
        if (argc != (kind == "chain" ? 5 : 6))
            return usage();
        const int components = std::atoi(argv[2]);
        const int dependencies = std::atoi(argv[3]);
        const int attributes = std::atoi(argv[4]);
        // chain counts modulo attributes - 1, so a single attribute would divide by zero; two is
        // the least that gives a link.
        if (components < 0 || dependencies < 0 || attributes < 2 ||
            attributes > static_cast<int>(attribute.size()))
            return usage();
        // chain and random learn the number of attributes from the size alone. With 5 left, chain
        // has 4 links, and its dependency 6 wraps round to link 2.
        attribute.resize(attributes);
        const unsigned seed = kind == "chain" ? 0 : std::strtoul(argv[5], nullptr, 10);
        if (kind == "chain")
            text = chain(components, dependencies, attribute);
        else
            text = random(components, dependencies, attribute, seed,
                          kind == "random" ? 8 : std::max(1, attributes / 2));
    } else if (kind == "twins" || kind == "empty-left" || kind == "empty-lines" ||
               kind == "long-left" || kind == "same-left") {
        if (argc != 4)
            return usage();
        text = hostile(kind, std::atol(argv[2]), std::atol(argv[3]), attribute);
    } else if ((kind == "wide" || kind == "blank") && argc == 3) {
        text = hostile(kind, std::atol(argv[2]), 0, attribute);
    } else {
        return usage();
    }
    // Written by length, since byte 0 is a usable attribute and would end a C string early.
    std::fwrite(text.data(), 1, text.size(), stdout);
    // stdout may be buffered, so a write error can show only at the flush; it then becomes exit
    // status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
