#include "render.h"
#include "sink.h"
#include "wording.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace explain {

namespace {

using nlohmann::json;

// JSON text is UTF-8, and a problem file's bytes need not be: bytes are
// written as the same printable ASCII the text output shows, and each
// attribute also as its byte value. Symbols are numbers, 0 for "a" and k
// for b<k>: a large tableau is written several times faster than as names.
json tableJson(const Table &table) { return table; }

json lineJson(int line) { return line == 0 ? json(nullptr) : json(line); }

// The tool's verdict is ISO 8859-2, where the only byte above ASCII it uses
// is 0xE9, "e" with an acute accent.
std::string verdictInUtf8(const std::string &word) {
    std::string out;
    for (char ch : word)
        out += ch == '\xE9' ? std::string("\xC3\xA9") : std::string(1, ch);
    return out;
}

json counterexampleJson(const Explanation &e) {
    if (e.lossless)
        return nullptr;
    json projections = json::array();
    const std::vector<Projection> &all = e.counterexample.projections;
    for (std::size_t i = 0; i < shownOf(e, all.size()); ++i) {
        const Projection &p = all[i];
        json item = {{"component", p.component}, {"columns", p.columns}};
        if (textbookSize(e))
            item["tuples"] = tableJson(p.tuples);
        projections.push_back(std::move(item));
    }
    const std::vector<int> &uncovered = e.counterexample.uncovered;
    return {{"instance", tableJson(e.counterexample.instance)},
            {"instance_rows", e.counterexample.instanceRows},
            {"projections", std::move(projections)},
            {"uncovered", uncovered},
            {"tuple", uncovered.empty() ? json(std::vector<int>(e.columns.size(), symbolA))
                                        : json(nullptr)}};
}

// The steps hold only numbers. Hundreds of thousands of them as JSON
// values would cost many times the chase itself, so they are written here,
// and so are the tableaux of a replayed explanation, row by row.
void writeNumbers(Sink &out, const std::vector<int> &numbers) {
    out << '[';
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i)
            out << ',';
        out << numbers[i];
    }
    out << ']';
}

void writeStep(Sink &out, const Step &step, bool first) {
    out << (first ? "{\"pass\":" : ",{\"pass\":") << step.pass
        << ",\"dependency\":" << step.dependency << ",\"rows\":[" << step.rowJ << ',' << step.rowK
        << "],\"column\":" << step.column << ",\"kept\":" << step.kept
        << ",\"dropped\":" << step.dropped << ",\"changed_rows\":";
    writeNumbers(out, step.rowsChanged);
    out << '}';
}

void writeRows(Sink &out, std::size_t rows,
               const std::function<std::vector<int>(std::size_t)> &rowOf) {
    out << '[';
    for (std::size_t r = 0; r < rows; ++r) {
        if (r)
            out << ',';
        writeNumbers(out, rowOf(r));
    }
    out << ']';
}

// The steps of a replayed explanation, as the chase makes them; the store
// then holds the final tableau.
void writeReplayedSteps(Sink &out) {
    bool first = true;
    out << '[';
    replayChase([&](const Step &step) {
        writeStep(out, step, first);
        first = false;
    });
    out << ']';
}

// A replayed counterexample: its instance from the store. The members of
// a json object are in name order, "instance" first.
void writeReplayedCounterexample(Sink &out, json counterexample) {
    counterexample.erase("instance");
    std::vector<std::size_t> distinct;
    forEachDistinctRow([&distinct](std::size_t r) { distinct.push_back(r); });
    out << "{\"instance\":";
    writeRows(out, distinct.size(), [&distinct](std::size_t i) { return storedRow(distinct[i]); });
    out << ',' << counterexample.dump().substr(1);
}

json violationJson(const Violation &v) {
    return v.right < 0 ? json(nullptr) : json{{"left", v.left}, {"right", v.right}};
}

// Preservation, keys and normal forms; lists cut as the others are.
json designJson(const Explanation &e) {
    const Design &d = e.design;
    if (!d.computed)
        return nullptr;
    const Preservation &p = d.preservation;
    json lost = json::array();
    for (std::size_t i = 0; i < shownOf(e, p.lost.size()); ++i) {
        const PreservationCheck &check = p.lost[i];
        json steps = json::array();
        for (const PreservationStep &step : check.steps)
            steps.push_back(
                {{"component", step.component < 0 ? json(nullptr) : json(step.component)},
                 {"added", step.added}});
        lost.push_back({{"dependency", check.dependency},
                        {"missing", check.missing},
                        {"reached", check.reached},
                        {"steps", std::move(steps)}});
    }
    json undecided = json::array();
    for (const PreservationCheck &check : p.undecided)
        undecided.push_back(check.dependency);
    const std::size_t keysShown = shownOf(e, d.keys.size());
    json keys =
        d.keysComputed
            ? json(std::vector<std::vector<int>>(d.keys.begin(), d.keys.begin() + keysShown))
            : json(nullptr);
    json forms = json::array();
    for (const ComponentDesign &form : d.components) {
        const char *name = form.form == NormalForm::bcnf      ? "BCNF"
                           : form.form == NormalForm::third   ? "3NF"
                           : form.form == NormalForm::neither ? "neither"
                                                              : nullptr;
        forms.push_back({{"component", form.component},
                         {"form", name ? json(name) : json(nullptr)},
                         {"attributes", form.attributes},
                         {"keys", form.keys},
                         {"bcnf_violation", violationJson(form.bcnf)},
                         {"third_violation", violationJson(form.third)}});
    }
    return {{"preserved", !p.lost.empty()        ? json(false)
                          : !p.undecided.empty() ? json(nullptr)
                                                 : json(true)},
            {"lost_count", p.lost.size()},
            {"lost", std::move(lost)},
            {"unchecked", std::move(undecided)},
            {"key_count", d.keysComputed ? json(d.keys.size()) : json(nullptr)},
            {"keys", std::move(keys)},
            {"keys_not_computed", d.keysComputed  ? json(nullptr)
                                  : d.tooManyKeys ? json("too many")
                                                  : json("too long")},
            {"forms", std::move(forms)}};
}

void writeJson(Sink &out, const Explanation &e) {
    json columns = json::array();
    for (const std::string &attribute : e.columns)
        columns.push_back({{"name", attributeName(attribute)},
                           {"byte", static_cast<unsigned char>(attribute[0])}});
    // The lists of the problem's lines are written item by item: as one
    // json value, a list of 100,000 lines would take several times the
    // memory of the chase.
    const std::size_t componentsShown = shownOf(e, e.components.size());
    const std::size_t dependenciesShown = shownOf(e, e.dependencies.size());
    const std::size_t hintsShown = shownOf(e, e.hints.size());
    const std::map<std::string, std::pair<std::size_t, std::function<json(std::size_t)>>> lists = {
        {"components",
         {componentsShown,
          [&e](std::size_t i) -> json {
              const Component &comp = e.components[i];
              return {{"line", comp.line},
                      {"text", printableLine(comp.text)},
                      {"columns", comp.columns}};
          }}},
        {"dependencies",
         {dependenciesShown,
          [&e](std::size_t i) -> json {
              const Dependency &dep = e.dependencies[i];
              return {{"line", lineJson(dep.line)},
                      {"text", printableLine(dep.text)},
                      {"left", dep.left},
                      {"right", dep.right}};
          }}},
        {"hints", {hintsShown, [&e](std::size_t i) -> json {
                       const Hint &hint = e.hints[i];
                       return {
                           {"kind", hint.kind},
                           {"line", lineJson(hint.line)},
                           {"text", hint.text},
                           {"repaired", hint.repaired ? json(repairedLines(hint)) : json(nullptr)}};
                   }}}};
    // What a sized explanation leaves out of each list, counted.
    json left = nullptr;
    if (leftOut(e)) {
        const Counterexample &ce = e.counterexample;
        left = {{"components", e.components.size() - componentsShown},
                {"dependencies", e.dependencies.size() - dependenciesShown},
                {"hints", e.hints.size() - hintsShown},
                {"initial", e.rowCount - e.initial.size()},
                {"steps", e.stepCount - e.steps.size()},
                {"final", e.rowCount - e.final.size()},
                {"instance", ce.instanceRows - ce.instance.size()},
                {"projections", ce.projections.size() - shownOf(e, ce.projections.size())},
                {"lost",
                 e.design.preservation.lost.size() - shownOf(e, e.design.preservation.lost.size())},
                {"keys", e.design.keys.size() - shownOf(e, e.design.keys.size())},
                {"forms", e.components.size() - e.design.components.size()},
                {"how", message(Msg::jsonLeftOutHow)}};
    }

    // One object, its members in this order, each value but the steps
    // written by the library.
    const std::pair<const char *, json> members[] = {
        {"problem", problemName(e)},
        // How symbols are named: as in a chase by hand (see explanation.h).
        {"symbols", "textbook"},
        // A fixed word for programs, in every language.
        {"verdict", e.lossless ? "lossless" : "not lossless"},
        {"report_verdict", verdictInUtf8(e.verdictWord)},
        {"reason", verdictReason(e)},
        {"left_out", std::move(left)},
        {"byte_order_mark", e.byteOrderMark},
        {"columns", std::move(columns)},
        {"components", nullptr},
        {"dependencies", nullptr},
        {"hints", nullptr},
        {"repaired_lines", e.repairedLines},
        {"repaired_verdict", !e.repairedDecided   ? json(nullptr)
                             : e.repairedLossless ? json("lossless")
                                                  : json("not lossless")},
        {"design", designJson(e)},
        {"rows", e.rowCount},
        {"initial", tableJson(e.initial)},
        {"step_count", e.stepCount},
        {"steps", nullptr},
        {"passes", e.passes},
        {"steps_per_pass", e.stepsPerPass},
        {"steps_per_dependency", e.stepsPerDependency},
        {"final", tableJson(e.final)},
        {"complete_row", e.lossless ? json(e.completeRow) : json(nullptr)},
        {"complete_rows", e.completeRows},
        {"complete_rows_at_start", e.completeRowsAtStart},
        {"stop", stopReason(e)},
        {"counterexample", counterexampleJson(e)},
    };
    out << '{';
    bool first = true;
    for (const auto &member : members) {
        if (!first)
            out << ',';
        first = false;
        out << json(member.first).dump() << ':';
        const std::string name = member.first;
        const auto list = lists.find(name);
        if (list != lists.end()) {
            out << '[';
            for (std::size_t i = 0; i < list->second.first; ++i)
                out << (i ? "," : "") << list->second.second(i).dump();
            out << ']';
            continue;
        }
        if (e.replayed && name == "initial")
            writeRows(out, e.rowCount, [&e](std::size_t r) { return initialRow(e, r); });
        else if (e.replayed && name == "steps")
            writeReplayedSteps(out);
        else if (e.replayed && name == "final")
            writeRows(out, e.rowCount, storedRow);
        else if (e.replayed && name == "counterexample" && !e.lossless)
            writeReplayedCounterexample(out, member.second);
        else if (name == "steps") {
            out << '[';
            for (std::size_t i = 0; i < e.steps.size(); ++i)
                writeStep(out, e.steps[i], i == 0);
            out << ']';
        } else
            out << member.second.dump();
    }
    out << "}\n";
}

} // namespace

std::string renderJson(const Explanation &e, Language language) {
    const LanguageScope scope(language);
    Sink out;
    out.text.reserve(e.steps.size() * 100 + 65536);
    writeJson(out, e);
    return std::move(out.text);
}

void streamJson(const Explanation &e, std::ostream &to, Language language) {
    const LanguageScope scope(language);
    Sink out;
    out.stream = &to;
    writeJson(out, e);
    out.spill(true);
}

} // namespace explain
