"""Writes the line coverage report of one source file from gcov's JSON.

    python3 coverage/unreached_lines.py SOURCE REPORT GCOV_JSON...

Each GCOV_JSON is what `gcov --json-format --stdout` wrote for one object
that compiles SOURCE. A line is executable when some object has code on it
and reached when some object ran it: a template's instantiations and the
objects add up. REPORT gets the share of executable lines reached, then
every line never reached as "NAME:LINE: text", under the outermost function
around it, in source order. The summary goes to standard output.
"""

import json
import os
import sys


def source_entries(gcov_json, source):
    """The entry of `source` in one gcov JSON document, or None."""
    base = gcov_json.get("current_working_directory", "")
    for entry in gcov_json["files"]:
        if os.path.realpath(os.path.join(base, entry["file"])) == source:
            return entry
    return None


def main(argv):
    if len(argv) < 4:
        sys.exit("usage: unreached_lines.py SOURCE REPORT GCOV_JSON...")
    source_path, report_path, json_paths = argv[1], argv[2], argv[3:]
    source = os.path.realpath(source_path)
    name = os.path.basename(source)

    counts = {}  # line number -> times run, summed over objects and instantiations
    functions = {}  # (first line, last line) -> shortest demangled name
    data_files = []
    for path in json_paths:
        with open(path, encoding="utf-8") as f:
            document = json.load(f)
        entry = source_entries(document, source)
        if entry is None:
            sys.exit(f"unreached_lines.py: {path} has no counts for {source_path}")
        data_files.append(os.path.relpath(document.get("data_file", path)))
        for line in entry["lines"]:
            number = line["line_number"]
            counts[number] = counts.get(number, 0) + line["count"]
        for function in entry["functions"]:
            span = (function["start_line"], function["end_line"])
            shown = function["demangled_name"]
            if span not in functions or len(shown) < len(functions[span]):
                functions[span] = shown
    if not counts:
        sys.exit(f"unreached_lines.py: no executable line of {source_path}")

    # Kept byte for byte: a byte that is not UTF-8 is written back as it was.
    with open(source, encoding="latin-1") as f:
        text = f.read().split("\n")

    def enclosing(number):
        around = [span for span in functions if span[0] <= number <= span[1]]
        if not around:
            return None
        # The outermost: a lambda's lines go with the function that holds it.
        return min(around, key=lambda span: (span[0], -span[1]))

    unreached = sorted(number for number, count in counts.items() if count == 0)
    groups = {}
    for number in unreached:
        groups.setdefault(enclosing(number), []).append(number)

    total = len(counts)
    reached = total - len(unreached)
    # Rounded down, so that a line never reached never shows as 100%.
    percent = f"{reached * 10000 // total / 100:.2f}%"

    out = [
        f"Line coverage of {source_path} by the test suite",
        "",
        f"{percent} of executable lines reached: {reached} of {total};"
        f" {len(unreached)} never reached.",
        "",
        "Counts from these objects, a line reached when any of them reached it:",
    ]
    out += [f"    {data_file}" for data_file in data_files]
    out += [
        "A function that no object compiles (an inline function or a template",
        "never used) has no executable lines here.",
        "",
        "Never reached, by function, in source order:",
    ]
    for span in sorted(groups, key=lambda span: span or (0, 0)):
        numbers = groups[span]
        lines = "line" if len(numbers) == 1 else "lines"
        if span is None:
            heading = f"outside any function: {len(numbers)} {lines}"
        else:
            heading = f"{functions[span]} ({name}:{span[0]}-{span[1]}): {len(numbers)} {lines}"
        out += ["", heading]
        out += [f"{name}:{number}: {text[number - 1].strip()}" for number in numbers]

    with open(report_path, "w", encoding="latin-1") as f:
        f.write("\n".join(out) + "\n")

    named = len([span for span in groups if span is not None])
    where = f"in {named} function" + ("" if named == 1 else "s")
    if None in groups:
        where += " and outside any"
    print(
        f"{source_path}: {percent} of {total} executable lines reached;"
        f" {len(unreached)} never reached, {where} ({report_path})"
    )


if __name__ == "__main__":
    main(sys.argv)
