// The shapes of problem that benchmarks/generate_problem writes, for the
// benchmarks and for the tests that chase the same shapes small.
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
// wide-rules-told-apart: as wide-rules, but each row also holds one of the
// attributes the wide rules determine, which no left side holds: the rows of
// one link are told apart by these alone.
// idle-lines: a chain of 245 links listed backward, then LINES short
// dependencies over attributes no component holds, which never apply.
// wide-twins: a chain of 200 links listed backward, then LINES copies of
// one dependency whose left side holds 199 attributes.
// empty-left-wide: COMPONENTS rows of attribute A, then one dependency with
// an empty left side and 250 attributes found only there on the right.
// shared-column: a chain of 100 links listed backward over COMPONENTS rows,
// the chain's middle attribute determining a new attribute Z, then every
// rule Z,Y -> W with Y an attribute of the chain and W one of the 148 left:
// each pass some rows come to share Z's symbol, and each of the 14,948 rules
// with Z on its left side takes every one of them up.
// scattered-sets: as shared-column, but the rules of each Y leave out one W,
// a different one for each Y: no two left sides' rules reach the same set
// of attributes, only nearly the same.
// rebuilt-groups: a chain of 7 links listed backward over COMPONENTS rows, a
// dependency with an empty left side that gives every row one symbol in 120
// attributes S, the chain's middle attribute determining Z, then every rule
// Z,S -> W with S among those 120 and W one of the 121 left: each pass more
// than an eighth of the rows come to share Z's symbol, the log is dropped,
// and each of the 14,520 rules builds its groups from every row again.
// wide-groups: as rebuilt-groups, but each rule's left side holds Z and
// 119 of the 120 attributes S, and its right side one of 10 attributes: 1,200
// rules, each of which hashes and compares 120 columns per row.
// group-tables: SIDE^3 rows, row r holding A(r mod SIDE), B(r / SIDE mod
// SIDE) and C(r / SIDE^2 mod SIDE); each of these 3 x SIDE attributes
// determines P, Q or R after its letter, an empty left side determines 20
// attributes S, then the 600 rules P,Q,R,S -> W with W one of 30: every row
// is a group of its own for every rule, and every rule keeps its table.
// distinct-rules: a chain of 200 links listed backward over 200 rows, then
// LINES distinct dependencies Ai,Aj -> W over the chain's attributes i > j
// and the 49 left over, drawn at random and listed from the highest i down:
// the chase makes 200 passes, and each pass looks at every rule.
// same-left: COMPONENTS rows of attribute A and one of B, then dependencies
// A -> all of 248 further attributes but one, a different one each line (up
// to 248 distinct rules): every rule visits every row in each column on its
// right side, though the rules before it have already made them agree.
// clustered-groups: 4,950 groups of two rows, one for each pair i < j of
// 100 attributes A, whose first rows stand where the chase's hash of a
// row's symbol (that of lossless as this shape was found) falls into the
// lowest 64th of a table of up to 65,536 places; the rows between them hold
// one attribute Q. Dependencies Ai,Aj -> P give each group one symbol in P,
// then RULES dependencies P -> W1,W2, over the pairs of 148 attributes W,
// each build a table of the groups in which they all crowd together.
// twin-classes: COMPONENTS rows in classes of SIZE alike rows, each class a
// component of 2 to 4 of 220 attributes, the rows in random order, then
// 3,000 dependencies Ai -> Aj drawn at random: most cells turn "a" within a
// few passes, so that what is saved by chasing two rows of each class is
// spent again in giving the others their symbols.
// told-apart: the rows and rules of two-column-rules, then A0 -> the 50
// attributes no rule named: the rows of a pattern are told apart, and each
// of the 20,000 rules takes up every row.
// Attributes are bytes: every byte but the line ends and the separators.

#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace shapes {

inline std::vector<char> usableBytes() {
    std::vector<char> bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\n' && b != '\r' && b != ',' && b != ' ' && b != '-')
            bytes.push_back(static_cast<char>(b));
    return bytes;
}

inline std::string chain(int components, int dependencies, const std::vector<char> &attribute) {
    const int links = static_cast<int>(attribute.size()) - 1;
    std::string text;
    for (int i = 0; i < components; ++i)
        text += std::string{attribute[i % links], ',', attribute[i % links + 1], '\n'};
    text += '\n';
    for (int j = dependencies - 1; j >= 0; --j)
        text += std::string{attribute[j % links], '-', '>', attribute[j % links + 1], '\n'};
    return text;
}

inline std::string random(int components, int dependencies, const std::vector<char> &attribute,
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

inline std::string backward(int components, int dependencies, const std::vector<char> &attribute,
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
inline std::string backwardChain(long rows, int links, const std::vector<char> &attribute) {
    std::string text;
    for (long r = 0; r < rows; ++r)
        text += std::string{attribute[r % links], ',', attribute[r % links + 1], '\n'};
    text += '\n';
    for (int j = links - 1; j >= 0; --j)
        text += std::string{attribute[j], '-', '>', attribute[j + 1], '\n'};
    return text;
}

inline std::string repeat(const std::string &line, long times);

// One dependency line: the attributes listed on each side.
inline std::string dependency(const std::vector<int> &left, const std::vector<int> &right,
                              const std::vector<char> &attribute) {
    auto side = [&attribute](const std::vector<int> &columns) {
        std::string text;
        for (int c : columns) {
            if (!text.empty())
                text += ',';
            text += attribute[c];
        }
        return text;
    };
    return side(left) + "->" + side(right) + '\n';
}

// Many rules that share the column Z on their left side; see the header.
inline std::string sharing(const std::string &kind, long rows, const std::vector<char> &attribute) {
    const bool column = kind == "shared-column" || kind == "scattered-sets";
    const int links = column ? 100 : 7;
    const int z = links + 1;
    std::string text = backwardChain(rows, links, attribute);
    std::vector<int> others, spare;
    if (column) {
        for (int c = 0; c <= links; ++c)
            others.push_back(c);
    } else {
        for (int c = z + 1; c <= z + 120; ++c)
            others.push_back(c);
        // An empty left side: every row agrees on it.
        text += dependency({}, others, attribute);
    }
    for (int c = std::max(others.back(), z) + 1; c < 250; ++c)
        spare.push_back(c);
    if (kind == "wide-groups")
        spare.resize(10);
    text += dependency({links / 2}, {z}, attribute);
    for (int y : others)
        for (int w : spare) {
            if (kind == "scattered-sets" && w == spare[y % spare.size()])
                continue; // each left side's rules reach a set of their own
            std::vector<int> left{z};
            if (kind == "wide-groups") {
                for (int x : others)
                    if (x != y)
                        left.push_back(x);
            } else {
                left.push_back(y);
            }
            text += dependency(left, {w}, attribute);
        }
    return text;
}

inline std::string groupTables(int side, const std::vector<char> &attribute) {
    const int p = 3 * side, s = p + 3, w = s + 20;
    std::string text;
    for (long r = 0; r < static_cast<long>(side) * side * side; ++r)
        text += std::string{attribute[r % side],
                            ',',
                            attribute[side + r / side % side],
                            ',',
                            attribute[2 * side + r / side / side % side],
                            '\n'};
    std::vector<int> shared;
    for (int c = s; c < w; ++c)
        shared.push_back(c);
    text += '\n' + dependency({}, shared, attribute);
    for (int c = 0; c < p; ++c)
        text += dependency({c}, {p + c / side}, attribute);
    for (int x = s; x < w; ++x)
        for (int y = w; y < w + 30; ++y)
            text += dependency({p, p + 1, p + 2, x}, {y}, attribute);
    return text;
}

// Rows of 200 letter patterns, then lines Ai -> Aj drawn at random. A row
// of pattern p (its number mod 200) holds Ap and A(7p + 3 mod 200), and one
// of 50 attributes that no dependency names, so that no row is ever
// complete and the chase runs to its end. The rows of a pattern agree where
// they hold "a", and soon share "b" symbols in every column: each rule has
// one left-side column, which merges often and where most rows share a
// symbol.
inline std::string fewPatternRows(long rows, const std::vector<char> &attribute) {
    const int patterns = 200, idle = 50;
    std::string text;
    for (long r = 0; r < rows; ++r) {
        const long p = r % patterns;
        text += std::string{attribute[p],
                            ',',
                            attribute[(7 * p + 3) % patterns],
                            ',',
                            attribute[patterns + r / patterns % idle],
                            '\n'};
    }
    return text + '\n';
}

inline std::string oneColumnRules(long rows, long lines, const std::vector<char> &attribute) {
    const int patterns = 200;
    std::string text = fewPatternRows(rows, attribute);
    std::mt19937 engine(1);
    auto pick = [&] { return std::uniform_int_distribution<int>(0, patterns - 1)(engine); };
    for (long n = 0; n < lines; ++n) {
        const int x = pick(), y = (x + 1 + pick() % (patterns - 1)) % patterns;
        text += dependency({x}, {y}, attribute);
    }
    return text;
}

// The same rows, then lines Ai,Aj -> Ak drawn at random: no rule has one
// left-side column, so none learns what a column implies, and every rule
// looks its rows up in a table of groups, sweeping all rows at its first
// visit and again whenever a log it needs was dropped.
inline std::string twoColumnRules(long rows, long lines, const std::vector<char> &attribute) {
    const int patterns = 200;
    std::string text = fewPatternRows(rows, attribute);
    std::mt19937 engine(1);
    auto pick = [&] { return std::uniform_int_distribution<int>(0, patterns - 1)(engine); };
    for (long n = 0; n < lines; ++n) {
        const int x = pick(), z = (x + 1 + pick() % (patterns - 1)) % patterns;
        int y = pick();
        while (y == x || y == z)
            y = pick();
        text += dependency({x, z}, {y}, attribute);
    }
    return text;
}

inline std::string toldApart(long rows, long lines, const std::vector<char> &attribute) {
    std::vector<int> idle;
    for (int c = 200; c < 250; ++c)
        idle.push_back(c);
    return twoColumnRules(rows, lines, attribute) + dependency({0}, idle, attribute);
}

inline std::string twinClasses(long rows, long size, const std::vector<char> &attribute) {
    const int attributes = 220;
    std::mt19937 engine(2);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    std::vector<std::string> classes;
    for (long k = 0; k < rows / size; ++k) {
        std::set<int> held;
        for (int n = pick(2, 4); static_cast<int>(held.size()) < n;)
            held.insert(pick(0, attributes - 1));
        std::string component;
        for (int c : held)
            component += std::string{attribute[c], ','};
        component.back() = '\n';
        classes.push_back(component);
    }
    std::vector<long> order;
    for (long r = 0; r < rows / size * size; ++r)
        order.push_back(r / size);
    std::shuffle(order.begin(), order.end(), engine);
    std::string text;
    for (long k : order)
        text += classes[static_cast<std::size_t>(k)];
    text += '\n';
    for (int n = 0; n < 3000; ++n) {
        const int x = pick(0, attributes - 1);
        int y = pick(0, attributes - 1);
        while (y == x)
            y = pick(0, attributes - 1);
        text += dependency({x}, {y}, attribute);
    }
    return text;
}

inline std::string distinctRules(long lines, const std::vector<char> &attribute) {
    const int links = 200;
    std::string text = backwardChain(links, links, attribute);
    std::mt19937 engine(1);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    // Highest left attribute first: i is negated.
    std::set<std::vector<int>> drawn;
    const long most = 49L * links * (links + 1) / 2;
    while (static_cast<long>(drawn.size()) < std::min(lines, most)) {
        const int i = pick(1, links), j = pick(0, i - 1);
        drawn.insert({-i, j, pick(links + 1, 249)});
    }
    for (const std::vector<int> &d : drawn)
        text += dependency({-d[0], d[1]}, {d[2]}, attribute);
    return text;
}

inline std::string clusteredGroups(long rules, const std::vector<char> &attribute) {
    const int letters = 100, p = letters, q = letters + 1;
    std::vector<std::vector<int>> pairs;
    for (int i = 0; i < letters; ++i)
        for (int j = i + 1; j < letters; ++j)
            pairs.push_back({i, j});
    // Row r starts with the symbol r + 1; the first row of a group gives
    // the group its symbol.
    const auto crowded = [](long symbol) {
        std::uint64_t h = 0x9E3779B97F4A7C15u;
        h ^= static_cast<std::uint32_t>(symbol);
        h *= 0xFF51AFD7ED558CCDu;
        h ^= h >> 32;
        return (h & 0xFFFF) < 1024;
    };
    std::string text;
    for (std::size_t k = 0, r = 0; k < pairs.size(); ++r)
        if (crowded(static_cast<long>(r) + 1)) {
            text += std::string{attribute[pairs[k][0]], ',', attribute[pairs[k][1]], '\n'};
            ++k;
        } else {
            text += std::string{attribute[q], '\n'};
        }
    for (const std::vector<int> &pair : pairs)
        text += std::string{attribute[pair[0]], ',', attribute[pair[1]], '\n'};
    text += '\n';
    for (const std::vector<int> &pair : pairs)
        text += dependency(pair, {p}, attribute);
    long made = 0;
    for (int a = q + 1; a < 250 && made < rules; ++a)
        for (int b = a + 1; b < 250 && made < rules; ++b, ++made)
            text += dependency({p}, {a, b}, attribute);
    return text;
}

inline std::string shaped(const std::string &kind, long count, const std::vector<char> &attribute) {
    if (kind == "wide-rules") {
        std::string text = backwardChain(count, 200, attribute);
        for (int k = 0; k < 100; ++k) {
            for (int c = 0; c < 150; ++c)
                text += attribute[(k + c) % 200];
            text += std::string("->") + attribute[201 + k % 49] + '\n';
        }
        return text;
    }
    if (kind == "wide-rules-told-apart") {
        // The rows of wide-rules, each block of 200 also holding one of the
        // 49 attributes on the rules' right sides, in turn.
        std::string rows = backwardChain(count, 200, attribute), text;
        std::size_t at = 0;
        for (long r = 0; r < count; ++r) {
            const std::size_t end = rows.find('\n', at);
            text += rows.substr(at, end - at) + ',' + attribute[201 + r / 200 % 49] + '\n';
            at = end + 1;
        }
        text += rows.substr(at);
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

inline std::string repeat(const std::string &line, long times) {
    std::string text;
    text.reserve(line.size() * times);
    for (long i = 0; i < times; ++i)
        text += line;
    return text;
}

inline std::string alternating(long components, const std::string &even, const std::string &odd) {
    std::string text;
    for (long i = 0; i < components; ++i)
        text += i % 2 ? odd : even;
    return text + '\n';
}

inline std::string hostile(const std::string &kind, long count, long more,
                           const std::vector<char> &attribute) {
    if (kind == "twins")
        return alternating(count, "A,B\n", "A,C\n") + repeat("A->B\n", more);
    if (kind == "empty-left")
        return alternating(count, "A\n", "B\n") + repeat("->C\n", more);
    if (kind == "empty-lines")
        return repeat("A,B\n", count) + repeat("\n", more);
    if (kind == "long-left")
        return alternating(count, "A,B\n", "A,C\n") + repeat("A", more) + "->D\n";
    if (kind == "same-left") {
        std::string text =
            repeat(std::string{attribute[0], '\n'}, count) + std::string{attribute[1], '\n', '\n'};
        for (long d = 0; d < more; ++d) {
            std::vector<int> right;
            for (int c = 2; c < 250; ++c)
                if (c != 2 + d % 248)
                    right.push_back(c);
            text += dependency({0}, right, attribute);
        }
        return text;
    }
    if (kind == "wide")
        return repeat("A\n", count) + std::string(attribute.begin(), attribute.begin() + 250) +
               "\n\nA->B\nB->C\n";
    return repeat("\n", count); // blank
}

} // namespace shapes
