// What a design exercise asks beside the lossless join: whether the
// decomposition preserves the dependencies, the keys of the schema, and the
// normal form of each component. Attributes are the tableau's columns.
//
// Preservation is polynomial; keys and the dependencies that hold on a
// component can be exponential in the number of attributes. Each answer is
// exact or says that it was not computed, and each search stops after a
// fixed amount of work, so that no problem makes the program hang.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace explain {

struct Explanation;

// One round of the preservation test for one dependency: what the closure
// under the dependencies that hold on a component added to Z.
struct PreservationStep {
    int component;          // -1: what dependencies with an empty left side add in any component
    std::vector<int> added; // columns, in column order
};

// The test for dependency X -> Y: Z := X, then for each component R,
// Z := Z + ((Z * R)+ * R) until Z stops growing; preserved when Y is in Z.
struct PreservationCheck {
    int dependency;
    bool decided = true; // false when the work allowed ran out first
    bool preserved = true;
    std::vector<PreservationStep> steps; // those that added something
    std::vector<int> reached;            // Z at the end
    std::vector<int> missing;            // of Y, what Z lacks
};

struct Preservation {
    std::vector<PreservationCheck> lost;      // not preserved, in line order
    std::vector<PreservationCheck> undecided; // the work allowed ran out
    std::size_t checked = 0;                  // dependencies decided
};

enum class NormalForm { bcnf, third, neither, notComputed };

// A dependency that holds on a component and breaks a normal form: its left
// side is no superkey of the component; for 3NF also, the right-side
// attribute is in no key of the component.
struct Violation {
    std::vector<int> left; // columns
    int right = -1;        // a column, or -1 when there is none
};

struct ComponentDesign {
    int component = 0;
    NormalForm form = NormalForm::notComputed;
    std::vector<std::vector<int>> keys; // of the component, each in column order
    Violation bcnf, third;              // the first found, when broken
    std::size_t attributes = 0;         // distinct columns of the component
};

struct Design {
    bool computed = false; // false for a problem past designLinesLimit
    Preservation preservation;
    bool keysComputed = false;
    bool tooManyKeys = false;           // why keys were not computed: too many, or too long
    std::vector<std::vector<int>> keys; // of the whole schema
    std::vector<ComponentDesign> components;
};

// The limits past which an answer says it was not computed.
constexpr std::size_t componentAttributesLimit = 16; // normal form: subsets enumerated
constexpr std::size_t keysLimit = 1000;              // keys of the schema listed
// Work is counted in dependency visits (a few nanoseconds each): each of
// the three answers may do this much, about a fifth of a second here.
constexpr std::size_t designWorkLimit = 30'000'000;
// Past this many components or dependencies nothing of the three is
// computed: a closure there alone visits too many dependencies.
constexpr std::size_t designLinesLimit = 10'000;

// Answers the three questions for the problem e holds (columns,
// components, dependencies).
Design designOf(const Explanation &e);

} // namespace explain
