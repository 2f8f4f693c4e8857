#include "design.h"

#include "explanation.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <unordered_map>

namespace explain {

namespace {

// A set of columns: a problem has at most 256 attributes, one per byte.
using Columns = std::bitset<256>;

Columns asSet(const std::vector<int> &columns) {
    Columns set;
    for (int c : columns)
        set.set(static_cast<std::size_t>(c));
    return set;
}

std::vector<int> asList(const Columns &set) {
    std::vector<int> list;
    for (std::size_t c = 0; c < set.size(); ++c)
        if (set.test(c))
            list.push_back(static_cast<int>(c));
    return list;
}

// Closures under every dependency of the problem, in time linear in the
// dependencies they use: each dependency counts the attributes of its left
// side not yet reached, and fires when the count reaches 0.
//
// The counters are reset lazily (a dependency whose stamp is not this
// closure's starts from its left side's size), so that a closure costs what
// it reaches, not the number of dependencies. work counts dependency visits
// over all closures: the searches stop when it passes their limit.
class Closures {
  public:
    explicit Closures(const Explanation &e) {
        byLeftColumn_.resize(e.columns.size());
        for (const Dependency &dep : e.dependencies) {
            const Columns left = asSet(dep.left), right = asSet(dep.right) & ~left;
            if (right.none())
                continue; // adds nothing to any closure
            const int d = static_cast<int>(right_.size());
            right_.push_back(asList(right));
            leftSize_.push_back(static_cast<int>(left.count()));
            if (left.none())
                emptyLeft_.push_back(d);
            for (int c : asList(left))
                byLeftColumn_[c].push_back(d);
        }
        missing_.assign(right_.size(), 0);
        stamp_.assign(right_.size(), 0);
    }

    Columns of(const Columns &start) {
        ++epoch_;
        Columns reached = start;
        std::vector<int> &queue = queue_;
        queue = asList(start);
        auto fire = [&](int d) {
            for (int c : right_[d])
                if (!reached.test(static_cast<std::size_t>(c))) {
                    reached.set(static_cast<std::size_t>(c));
                    queue.push_back(c);
                }
        };
        for (int d : emptyLeft_)
            fire(d);
        work += emptyLeft_.size() + 1;
        while (!queue.empty()) {
            const int c = queue.back();
            queue.pop_back();
            work += byLeftColumn_[c].size();
            for (int d : byLeftColumn_[c]) {
                if (stamp_[d] != epoch_) {
                    stamp_[d] = epoch_;
                    missing_[d] = leftSize_[d];
                }
                if (--missing_[d] == 0)
                    fire(d);
            }
        }
        return reached;
    }

    std::size_t work = 0;

  private:
    std::vector<std::vector<int>> right_;        // [d]: right side less the left, distinct
    std::vector<int> leftSize_;                  // [d]: distinct left-side columns
    std::vector<int> emptyLeft_;                 // dependencies with an empty left side
    std::vector<std::vector<int>> byLeftColumn_; // [c]: dependencies with c on the left
    std::vector<int> missing_;                   // [d]: left-side columns not reached
    std::vector<std::uint64_t> stamp_;           // [d]: the closure missing_[d] counts for
    std::uint64_t epoch_ = 0;
    std::vector<int> queue_;
};

// Closures already taken, by where they started: the test for one
// dependency after another meets the same small parts of components again
// and again. Bounded: when full, it is emptied and fills anew.
class RememberedClosures {
  public:
    explicit RememberedClosures(Closures &closures) : closures_(closures) {}

    const Columns &of(const Columns &start) {
        closures_.work += lookupWork;
        const auto found = known_.find(start);
        if (found != known_.end())
            return found->second;
        if (known_.size() >= capacity)
            known_.clear();
        return known_.emplace(start, closures_.of(start)).first->second;
    }

  private:
    static constexpr std::size_t capacity = 1 << 16;
    static constexpr std::size_t lookupWork = 8; // a hash of 256 bits, counted as visits
    Closures &closures_;
    std::unordered_map<Columns, Columns> known_;
};

Preservation preservationOf(const Explanation &e, const std::vector<Columns> &components,
                            Closures &closures) {
    const std::size_t limit = closures.work + designWorkLimit;
    Preservation result;
    RememberedClosures remembered(closures);
    // What any part of a component reaches: the closure of nothing.
    Columns covered;
    for (const Columns &r : components)
        covered |= r;
    const Columns always = closures.of(Columns()) & covered;
    std::vector<Columns> seen(components.size()); // Z * R when last closed
    std::vector<char> closed(components.size());
    for (int d = 0; d < static_cast<int>(e.dependencies.size()); ++d) {
        const Dependency &dep = e.dependencies[d];
        if (dep.line == 0)
            continue; // the empty text after the last line break
        PreservationCheck check{d, true, true, {}, {}, {}};
        const Columns wanted = asSet(dep.right);
        Columns z = asSet(dep.left);
        if (closures.work > limit) {
            check.decided = false;
            result.undecided.push_back(check);
            continue;
        }
        closures.work += components.size();
        // A dependency within one component holds on it.
        const bool within =
            std::any_of(components.begin(), components.end(),
                        [&](const Columns &r) { return ((z | wanted) & ~r).none(); });
        if (!within && (wanted & ~z).any()) {
            std::fill(closed.begin(), closed.end(), 0);
            if ((always & ~z).any()) {
                check.steps.push_back({-1, asList(always & ~z)});
                z |= always;
            }
            for (bool grew = true; grew && (wanted & ~z).any() && closures.work <= limit;) {
                grew = false;
                closures.work += components.size();
                for (std::size_t i = 0; i < components.size() && closures.work <= limit; ++i) {
                    const Columns part = z & components[i];
                    // Z * R only grows, and what it adds depends on it
                    // alone; what nothing reaches was added above.
                    if ((closed[i] && part == seen[i]) || part.none())
                        continue;
                    closed[i] = 1;
                    seen[i] = part;
                    const Columns added = remembered.of(part) & components[i] & ~z;
                    if (added.any()) {
                        z |= added;
                        check.steps.push_back({static_cast<int>(i), asList(added)});
                        grew = true;
                    }
                }
            }
            check.preserved = (wanted & ~z).none();
        }
        if (check.preserved) {
            ++result.checked;
            continue;
        }
        if (closures.work > limit) {
            // The test may have stopped short of what it needed.
            check.decided = false;
            check.steps.clear();
            result.undecided.push_back(check);
            continue;
        }
        check.reached = asList(z);
        check.missing = asList(wanted & ~z);
        ++result.checked;
        result.lost.push_back(std::move(check));
    }
    return result;
}

// The smallest subset of s whose closure holds all: drops each column in
// turn, in column order, when the rest still reaches everything.
Columns minimized(Closures &closures, Columns s, const Columns &all) {
    for (int c : asList(s)) {
        s.reset(static_cast<std::size_t>(c));
        if ((all & ~closures.of(s)).any())
            s.set(static_cast<std::size_t>(c));
    }
    return s;
}

bool keyOrder(const std::vector<int> &a, const std::vector<int> &b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// Every key of the schema: from one key, each dependency X -> Y gives the
// candidate X + (K - Y) for each key K found; a candidate that holds no
// known key is minimized into a new one. This finds them all, at a cost
// polynomial in the number of keys.
bool keysOf(const Explanation &e, Closures &closures, std::vector<std::vector<int>> &keys,
            bool &tooMany) {
    const std::size_t limit = closures.work + designWorkLimit;
    Columns all;
    for (std::size_t c = 0; c < e.columns.size(); ++c)
        all.set(c);
    std::vector<std::pair<Columns, Columns>> sides; // left, right
    for (const Dependency &dep : e.dependencies)
        sides.emplace_back(asSet(dep.left), asSet(dep.right));
    std::vector<Columns> found{minimized(closures, all, all)};
    for (std::size_t k = 0; k < found.size(); ++k)
        for (const auto &[left, right] : sides) {
            if (closures.work > limit)
                return false;
            ++closures.work;
            // A candidate that holds the key it came from is no new key.
            if ((found[k] & right).none())
                continue;
            const Columns candidate = left | (found[k] & ~right);
            closures.work += found.size();
            if (std::any_of(found.begin(), found.end(),
                            [&](const Columns &key) { return (key & ~candidate).none(); }))
                continue;
            found.push_back(minimized(closures, candidate, all));
            if (found.size() > keysLimit) {
                tooMany = true;
                return false;
            }
        }
    for (const Columns &key : found)
        keys.push_back(asList(key));
    std::sort(keys.begin(), keys.end(), keyOrder);
    return true;
}

// The normal form of one component under the dependencies that hold on it,
// by closing every subset of its columns: subsets by size, then in column
// order, so that a violation found has a smallest left side.
void formOf(Closures &closures, std::size_t limit, const Columns &component, ComponentDesign &out) {
    const std::vector<int> columns = asList(component);
    const std::size_t n = columns.size();
    out.attributes = n;
    if (n > componentAttributesLimit)
        return;
    const std::uint32_t subsets = 1u << n, whole = subsets - 1;
    auto local = [&](const Columns &set) {
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (set.test(static_cast<std::size_t>(columns[i])))
                mask |= 1u << i;
        return mask;
    };
    auto global = [&](std::uint32_t mask) {
        std::vector<int> list;
        for (std::size_t i = 0; i < n; ++i)
            if (mask >> i & 1u)
                list.push_back(columns[i]);
        return list;
    };
    std::vector<std::uint32_t> reach(subsets); // closure within the component
    for (std::uint32_t mask = 0; mask < subsets; ++mask) {
        Columns start;
        for (std::size_t i = 0; i < n; ++i)
            if (mask >> i & 1u)
                start.set(static_cast<std::size_t>(columns[i]));
        reach[mask] = local(closures.of(start));
        if (closures.work > limit)
            return;
    }
    std::vector<std::uint32_t> order(subsets);
    for (std::uint32_t mask = 0; mask < subsets; ++mask)
        order[mask] = mask;
    // Subsets by size, then by their columns in column order: of two of
    // one size, the first is the one holding the lowest column they differ
    // in.
    std::sort(order.begin(), order.end(), [](std::uint32_t a, std::uint32_t b) {
        const std::size_t ca = std::bitset<32>(a).count(), cb = std::bitset<32>(b).count();
        if (ca != cb)
            return ca < cb;
        const std::uint32_t differ = a ^ b;
        return (a & differ & (~differ + 1)) != 0;
    });
    std::uint32_t prime = 0;
    for (std::uint32_t mask : order) {
        if (reach[mask] != whole)
            continue;
        bool minimal = true;
        for (std::size_t i = 0; i < n && minimal; ++i)
            if (mask >> i & 1u)
                minimal = reach[mask & ~(1u << i)] != whole;
        if (minimal) {
            out.keys.push_back(global(mask));
            prime |= mask;
        }
    }
    bool bcnf = true, third = true;
    for (std::uint32_t mask : order) {
        if (reach[mask] == whole)
            continue; // a superkey
        const std::uint32_t beyond = reach[mask] & ~mask;
        if (beyond == 0)
            continue;
        auto firstOf = [&](std::uint32_t bits) {
            for (std::size_t i = 0; i < n; ++i)
                if (bits >> i & 1u)
                    return columns[i];
            return -1;
        };
        if (bcnf) {
            bcnf = false;
            out.bcnf = {global(mask), firstOf(beyond)};
        }
        if (third && (beyond & ~prime) != 0) {
            third = false;
            out.third = {global(mask), firstOf(beyond & ~prime)};
            break;
        }
    }
    out.form = bcnf ? NormalForm::bcnf : third ? NormalForm::third : NormalForm::neither;
}

} // namespace

Design designOf(const Explanation &e) {
    Design design;
    const std::size_t written = std::count_if(e.dependencies.begin(), e.dependencies.end(),
                                              [](const Dependency &dep) { return dep.line != 0; });
    if (e.components.size() > designLinesLimit || written > designLinesLimit)
        return design;
    design.computed = true;
    std::vector<Columns> components;
    for (const Component &component : e.components)
        components.push_back(asSet(component.columns));
    // Each question may do designWorkLimit of work, whatever the others did.
    Closures closures(e);
    design.preservation = preservationOf(e, components, closures);
    design.keysComputed = keysOf(e, closures, design.keys, design.tooManyKeys);
    const std::size_t limit = closures.work + designWorkLimit;
    const std::size_t shown = shownOf(e, components.size());
    for (std::size_t r = 0; r < shown; ++r) {
        ComponentDesign form;
        form.component = static_cast<int>(r);
        if (closures.work <= limit)
            formOf(closures, limit, components[r], form);
        else
            form.attributes = components[r].count();
        design.components.push_back(std::move(form));
    }
    return design;
}

} // namespace explain
