// Random problem files of a given shape, for the tests that compare the
// tool with what must hold on thousands of problems.
#pragma once

#include <random>
#include <string>

struct Shape {
    std::string alphabet;
    int maxComponents, maxAttributes, maxDependencies, maxSide;
};

inline std::string randomProblem(std::mt19937 &random, const Shape &shape = {"ABCDE", 5, 4, 6, 2}) {
    const std::string &alphabet = shape.alphabet;
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto attributes = [&](int lo, int hi) {
        std::string s;
        for (int n = pick(lo, hi); n > 0; --n) {
            if (!s.empty() && pick(0, 1))
                s += ',';
            s += alphabet[pick(0, alphabet.size() - 1)];
        }
        return s;
    };
    std::string text;
    for (int n = pick(0, 1) ? 2 : pick(1, shape.maxComponents); n > 0; --n)
        text += attributes(1, shape.maxAttributes) + "\n";
    text += "\n";
    for (int n = pick(0, shape.maxDependencies); n > 0; --n)
        text += attributes(0, shape.maxSide) + "->" + attributes(1, shape.maxSide) + "\n";
    return text;
}
