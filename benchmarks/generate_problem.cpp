// Writes a problem file to standard output, for benchmarks.
//
//   generate_problem chain COMPONENTS DEPENDENCIES ATTRIBUTES
//   generate_problem random COMPONENTS DEPENDENCIES ATTRIBUTES SEED
//
// chain: component i holds attributes i and i+1 and dependency j is
// j -> j+1 (counting modulo ATTRIBUTES-1), the dependencies listed last to
// first, so that the chase needs about one pass per attribute.
// random: components of 2 to 8 attributes, dependencies with 1 to 3
// attributes a side; the sides may share attributes.
// Attributes are bytes: every byte but the line ends and the separators.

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
                 "       generate_problem random COMPONENTS DEPENDENCIES ATTRIBUTES SEED\n";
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
                   unsigned seed) {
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
        text += side(2, 8) + '\n';
    text += '\n';
    for (int j = 0; j < dependencies; ++j)
        text += side(1, 3) + "->" + side(1, 3) + '\n';
    return text;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 5)
        return usage();
    const std::string kind = argv[1];
    const int components = std::atoi(argv[2]);
    const int dependencies = std::atoi(argv[3]);
    const int attributes = std::atoi(argv[4]);
    std::vector<char> attribute = usableBytes();
    if (components < 0 || dependencies < 0 || attributes < 2 ||
        attributes > static_cast<int>(attribute.size()))
        return usage();
    attribute.resize(attributes);
    std::string text;
    if (kind == "chain" && argc == 5)
        text = chain(components, dependencies, attribute);
    else if (kind == "random" && argc == 6)
        text = random(components, dependencies, attribute,
                      static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)));
    else
        return usage();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
