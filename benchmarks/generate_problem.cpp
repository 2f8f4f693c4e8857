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
//   generate_problem wide-rules COMPONENTS
//   generate_problem idle-lines LINES
//   generate_problem wide-twins LINES
//   generate_problem empty-left-wide COMPONENTS
//
// chain: component i holds attributes i and i+1 and dependency j is
// j -> j+1 (counting modulo ATTRIBUTES-1), the dependencies listed last to
// first, so that the chase needs about one pass per attribute.
// random: components of 2 to 8 attributes, dependencies with 1 to 3
// attributes a side; the sides may share attributes.
// dense: as random, but components of 1 to ATTRIBUTES/2 attributes.
// The rest are shapes that once took a chase far longer than their size:
// twins: components alternating A,B and A,C, then A->B over and over.
// empty-left: components alternating A and B, then ->C over and over.
// empty-lines: components A,B, then empty dependency lines.
// long-left: components alternating A,B and A,C, then one dependency whose
// left side is A written REPEATS times, ->D.
// wide: components A, one component of 250 attributes, and A->B, B->C.
// blank: empty lines only.
// backward: components of 2 to 5 attributes near a random position i of
// 250, dependencies Ai -> Aj with j a little above i (half of them with a
// second left-side attribute below i), listed by left-side
// attribute from the highest down, so that what the chase learns moves one
// link per pass.
// wide-rules: a chain of 200 links listed backward over COMPONENTS rows,
// then 100 rules whose left sides hold 150 attributes: every pass turns
// many rows "a" in one column, and every wide rule looks at them again.
// idle-lines: a chain of 245 links listed backward, then LINES short
// dependencies over attributes no component holds, which never apply.
// wide-twins: a chain of 200 links listed backward, then LINES copies of
// one dependency whose left side holds 199 attributes.
// empty-left-wide: COMPONENTS rows of attribute A, then one dependency with
// an empty left side and 250 attributes found only there on the right.
// Attributes are bytes: every byte but the line ends and the separators.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<char> usableBytes() {
    std::vector<char> bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r' && b != ',' && b != ' ' && b != '-')
            bytes.push_back(static_cast<char>(b));
    return bytes;
}

int usage() {
    std::cerr << "usage: generate_problem chain COMPONENTS DEPENDENCIES ATTRIBUTES\n"
                 "       generate_problem random|dense COMPONENTS DEPENDENCIES ATTRIBUTES SEED\n"
                 "       generate_problem twins|empty-left COMPONENTS DEPENDENCIES\n"
                 "       generate_problem empty-lines COMPONENTS LINES\n"
                 "       generate_problem long-left COMPONENTS REPEATS\n"
                 "       generate_problem wide COMPONENTS\n"
                 "       generate_problem blank LINES\n"
                 "       generate_problem backward COMPONENTS DEPENDENCIES SEED\n"
                 "       generate_problem wide-rules|empty-left-wide COMPONENTS\n"
                 "       generate_problem idle-lines|wide-twins LINES\n";
    return 2;
}

std::string chain(int components, int dependencies, const std::vector<char> &attribute) {
    const int links = static_cast<int>(attribute.size()) - 1;
    std::string text;
    for (int i = 0; i < components; ++i)
        text += std::string{attribute[i % links], ',', attribute[i % links + 1], '\n'};
    text += '\n';
    for (int j = dependencies - 1; j >= 0; --j)
        text += std::string{attribute[j % links], '-', '>', attribute[j % links + 1], '\n'};
    return text;
}

std::string random(int components, int dependencies, const std::vector<char> &attribute,
                   unsigned seed, int largest) {
    std::mt19937 engine(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    auto side = [&](int lo, int hi) {
        std::string s;
        for (int n = pick(lo, hi); n > 0; --n) {
            if (!s.empty())
                s += ',';
            s += attribute[pick(0, static_cast<int>(attribute.size()) - 1)];
        }
        return s;
    };
    std::string text;
    for (int i = 0; i < components; ++i)
        text += side(largest == 8 ? 2 : 1, largest) + '\n';
    text += '\n';
    for (int j = 0; j < dependencies; ++j)
        text += side(1, 3) + "->" + side(1, 3) + '\n';
    return text;
}

std::string backward(int components, int dependencies, const std::vector<char> &attribute,
                     unsigned seed) {
    std::mt19937 engine(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    const int last = static_cast<int>(attribute.size()) - 1;
    std::string text;
    for (int r = 0; r < components; ++r) {
        const int at = pick(0, last);
        std::string line;
        for (int n = pick(2, 5); n > 0; --n) {
            if (!line.empty())
                line += ',';
            line += attribute[std::clamp(at + pick(-2, 2), 0, last)];
        }
        text += line + '\n';
    }
    text += '\n';
    // Each line keyed by its first left-side attribute, highest first.
    std::vector<std::pair<int, std::string>> lines;
    for (int d = 0; d < dependencies; ++d) {
        const int i = pick(0, last - 1);
        std::string line(1, attribute[i]);
        if (i > 0 && pick(0, 1) == 0)
            line += std::string(",") + attribute[pick(0, i - 1)];
        line += std::string("->") + attribute[std::min(last, i + pick(1, 8))] + '\n';
        lines.emplace_back(i, std::move(line));
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto &x, const auto &y) { return x.first > y.first; });
    for (const auto &line : lines)
        text += line.second;
    return text;
}

// Components i, i+1 over the first `links` + 1 attributes, `rows` of them,
// and the dependencies i -> i+1 from the last link down.
std::string backwardChain(long rows, int links, const std::vector<char> &attribute) {
    std::string text;
    for (long r = 0; r < rows; ++r)
        text += std::string{attribute[r % links], ',', attribute[r % links + 1], '\n'};
    text += '\n';
    for (int j = links - 1; j >= 0; --j)
        text += std::string{attribute[j], '-', '>', attribute[j + 1], '\n'};
    return text;
}

std::string repeat(const std::string &line, long times);

std::string shaped(const std::string &kind, long count, const std::vector<char> &attribute) {
    if (kind == "wide-rules") {
        std::string text = backwardChain(count, 200, attribute);
        for (int k = 0; k < 100; ++k) {
            for (int c = 0; c < 150; ++c)
                text += attribute[(k + c) % 200];
            text += std::string("->") + attribute[201 + k % 49] + '\n';
        }
        return text;
    }
    if (kind == "idle-lines") {
        std::string text = backwardChain(250, 245, attribute);
        std::mt19937 engine(1);
        auto spare = [&] {
            return attribute[std::uniform_int_distribution<int>(246, 250)(engine)];
        };
        for (long n = 0; n < count; ++n)
            text += std::string{spare(), '-', '>', spare(), '\n'};
        return text;
    }
    if (kind == "wide-twins") {
        std::string line(attribute.begin(), attribute.begin() + 199);
        return backwardChain(200, 200, attribute) +
               repeat(line + "->" + attribute[199] + '\n', count);
    }
    // empty-left-wide
    return repeat("A\n", count) + "\n->" +
           std::string(attribute.begin() + 1, attribute.begin() + 251) + '\n';
}

std::string repeat(const std::string &line, long times) {
    std::string text;
    text.reserve(line.size() * times);
    for (long i = 0; i < times; ++i)
        text += line;
    return text;
}

std::string alternating(long components, const std::string &even, const std::string &odd) {
    std::string text;
    for (long i = 0; i < components; ++i)
        text += i % 2 ? odd : even;
    return text + '\n';
}

std::string hostile(const std::string &kind, long count, long more,
                    const std::vector<char> &attribute) {
    if (kind == "twins")
        return alternating(count, "A,B\n", "A,C\n") + repeat("A->B\n", more);
    if (kind == "empty-left")
        return alternating(count, "A\n", "B\n") + repeat("->C\n", more);
    if (kind == "empty-lines")
        return repeat("A,B\n", count) + repeat("\n", more);
    if (kind == "long-left")
        return alternating(count, "A,B\n", "A,C\n") + repeat("A", more) + "->D\n";
    if (kind == "wide")
        return repeat("A\n", count) + std::string(attribute.begin(), attribute.begin() + 250) +
               "\n\nA->B\nB->C\n";
    return repeat("\n", count); // blank
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3)
        return usage();
    const std::string kind = argv[1];
    std::vector<char> attribute = usableBytes();
    std::string text;
    if ((kind == "wide-rules" || kind == "idle-lines" || kind == "wide-twins" ||
         kind == "empty-left-wide") &&
        argc == 3) {
        text = shaped(kind, std::atol(argv[2]), attribute);
    } else if (kind == "backward") {
        if (argc != 5)
            return usage();
        attribute.resize(250);
        text = backward(std::atoi(argv[2]), std::atoi(argv[3]), attribute,
                        std::strtoul(argv[4], nullptr, 10));
    } else if (kind == "chain" || kind == "random" || kind == "dense") {
        if (argc != (kind == "chain" ? 5 : 6))
            return usage();
        const int components = std::atoi(argv[2]);
        const int dependencies = std::atoi(argv[3]);
        const int attributes = std::atoi(argv[4]);
        if (components < 0 || dependencies < 0 || attributes < 2 ||
            attributes > static_cast<int>(attribute.size()))
            return usage();
        attribute.resize(attributes);
        const unsigned seed = kind == "chain" ? 0 : std::strtoul(argv[5], nullptr, 10);
        if (kind == "chain")
            text = chain(components, dependencies, attribute);
        else
            text = random(components, dependencies, attribute, seed,
                          kind == "random" ? 8 : std::max(1, attributes / 2));
    } else if (kind == "twins" || kind == "empty-left" || kind == "empty-lines" ||
               kind == "long-left") {
        if (argc != 4)
            return usage();
        text = hostile(kind, std::atol(argv[2]), std::atol(argv[3]), attribute);
    } else if ((kind == "wide" || kind == "blank") && argc == 3) {
        text = hostile(kind, std::atol(argv[2]), 0, attribute);
    } else {
        return usage();
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
