#include "render.h"
#include "wording.h"

#include <nlohmann/json.hpp>

namespace explain {

namespace {

using nlohmann::json;

// JSON text is UTF-8, and a problem file's bytes need not be: bytes are
// written as the same printable ASCII the text output shows, and each
// attribute also as its byte value.
json tableJson(const Table &table) {
    json rows = json::array();
    for (const std::vector<int> &row : table) {
        json cells = json::array();
        for (int s : row)
            cells.push_back(symbolName(s));
        rows.push_back(std::move(cells));
    }
    return rows;
}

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
    for (const Projection &p : e.counterexample.projections) {
        json item = {{"component", p.component}, {"columns", p.columns}};
        if (textbookSize(e))
            item["tuples"] = tableJson(p.tuples);
        projections.push_back(std::move(item));
    }
    const std::vector<int> &uncovered = e.counterexample.uncovered;
    return {{"instance", tableJson(e.counterexample.instance)},
            {"projections", std::move(projections)},
            {"uncovered", uncovered},
            {"tuple", uncovered.empty()
                          ? tableJson({std::vector<int>(e.columns.size(), symbolA)})[0]
                          : json(nullptr)}};
}

} // namespace

std::string renderJson(const Explanation &e) {
    json doc;
    doc["problem"] = printableLine(e.name);
    doc["byte_order_mark"] = e.byteOrderMark;
    doc["columns"] = json::array();
    for (const std::string &attribute : e.columns)
        doc["columns"].push_back({{"name", attributeName(attribute)},
                                  {"byte", static_cast<unsigned char>(attribute[0])}});
    doc["components"] = json::array();
    for (const Component &comp : e.components)
        doc["components"].push_back(
            {{"line", comp.line}, {"text", printableLine(comp.text)}, {"columns", comp.columns}});
    doc["dependencies"] = json::array();
    for (const Dependency &dep : e.dependencies)
        doc["dependencies"].push_back({{"line", lineJson(dep.line)},
                                       {"text", printableLine(dep.text)},
                                       {"left", dep.left},
                                       {"right", dep.right}});
    doc["hints"] = json::array();
    for (const Hint &hint : e.hints)
        doc["hints"].push_back(
            {{"kind", hint.kind}, {"line", lineJson(hint.line)}, {"text", hint.text}});
    doc["initial"] = tableJson(e.initial);
    doc["steps"] = json::array();
    for (const Step &step : e.steps)
        doc["steps"].push_back({{"pass", step.pass},
                                {"dependency", step.dependency},
                                {"rows", {step.rowJ, step.rowK}},
                                {"column", step.column},
                                {"kept", symbolName(step.kept)},
                                {"dropped", symbolName(step.dropped)},
                                {"changed_rows", step.rowsChanged}});
    doc["passes"] = e.passes;
    doc["final"] = tableJson(e.final);
    doc["complete_row"] = e.lossless ? json(e.completeRow) : json(nullptr);
    doc["stop"] = stopReason(e);
    doc["verdict"] = verdictWords(e);
    doc["report_verdict"] = verdictInUtf8(e.verdictWord);
    doc["reason"] = verdictReason(e);
    doc["counterexample"] = counterexampleJson(e);
    return doc.dump() + "\n";
}

} // namespace explain
