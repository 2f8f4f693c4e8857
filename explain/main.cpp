// lossless-explain: shows how lossless comes to its verdict on a problem
// file: the file as read, hints about likely mistakes, the tableau, the
// chase step by step, the verdict and, for a lossy decomposition, a
// counterexample; as text, HTML or JSON.

#include "explanation.h"
#include "render.h"
#include "sink.h"

#include "lossless_core.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

const char *const program = "lossless-explain";

int fail(const std::string &name, const std::string &reason) {
    std::cerr << program << ": " << name << ": " << reason << std::endl;
    return 1;
}

std::string withErrno(const char *what) {
    return errno != 0 ? std::string(what) + ": " + std::strerror(errno) : std::string(what);
}

// Standard input is read as bytes, as a problem file is: on Windows the
// stream would otherwise turn CR LF into LF and stop at a Ctrl-Z.
ReadResult readStandardInput() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::string bytes(std::istreambuf_iterator<char>(std::cin), {});
    if (std::cin.bad())
        return ReadResult::cannotRead;
    return processBytes(std::move(bytes));
}

bool sameFile(const std::string &a, const std::string &b) {
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

// True when the file named output is the one standard input reads, as in
// "-o p.txt - <p.txt": writing it would destroy the problem before it is
// read. A missing output is nobody's twin.
bool isStandardInput(const std::string &output) {
#ifdef _WIN32
    const HANDLE in = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdin)));
    BY_HANDLE_FILE_INFORMATION inInfo;
    if (in == INVALID_HANDLE_VALUE || GetFileType(in) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(in, &inInfo))
        return false;
    const HANDLE out = CreateFileW(std::filesystem::path(output).c_str(), 0,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION outInfo;
    const bool known = GetFileInformationByHandle(out, &outInfo);
    CloseHandle(out);
    return known && inInfo.dwVolumeSerialNumber == outInfo.dwVolumeSerialNumber &&
           inInfo.nFileIndexHigh == outInfo.nFileIndexHigh &&
           inInfo.nFileIndexLow == outInfo.nFileIndexLow;
#else
    struct stat in, out;
    return fstat(fileno(stdin), &in) == 0 && stat(output.c_str(), &out) == 0 &&
           in.st_dev == out.st_dev && in.st_ino == out.st_ino;
#endif
}

// Writes through write to standard output, or to the file output, created
// only now; a failure is one line and status 1.
int deliver(const std::string &output, bool toStdout,
            const std::function<void(std::ostream &)> &write) {
    if (toStdout) {
        try {
            write(std::cout);
            std::cout.flush();
        } catch (const explain::OutputFailed &) {
        }
        return std::cout ? 0 : fail("standard output", "cannot write the output");
    }
    errno = 0;
    std::ofstream out(output);
    if (!out)
        return fail(output, withErrno("cannot create the output"));
    errno = 0;
    try {
        write(out);
    } catch (const explain::OutputFailed &) {
    }
    out.close();
    if (out.fail())
        return fail(output, withErrno("cannot write the output"));
    return 0;
}

// Everything is read and explained before the output is created, so a
// problem that cannot be read leaves an earlier output as it was.
int run(const std::string &problem, const std::string &format, const std::string &output,
        explain::Detail detail) {
    const bool fromStdin = problem == "-";
    const std::string problemName = fromStdin ? "standard input" : problem;
    // "-o -" is standard output, as "-" for the problem is standard input.
    const bool toStdout = output.empty() || output == "-";
    try {
        if (!toStdout && (fromStdin ? isStandardInput(output) : sameFile(problem, output)))
            return fail(output, "is the problem file itself; the output must go to another file");
        errno = 0;
        const ReadResult read = fromStdin ? readStandardInput() : processInput(problem);
        if (read != ReadResult::whole)
            return fail(problemName, readFailure(read));

        // Every step is written as the chase makes it, so that it needs no
        // more memory than a sized explanation and a reader that stops early
        // stops the run.
        if (detail == explain::Detail::everything) {
            const explain::Explanation e =
                explain::explainLoadedProblem(problemName, explain::Detail::replayed);
            const auto stream = format == "json"   ? explain::streamJson
                                : format == "html" ? explain::streamHtml
                                                   : explain::streamText;
            return deliver(output, toStdout, [&](std::ostream &to) { stream(e, to); });
        }
        const explain::Explanation e = explain::explainLoadedProblem(problemName, detail);
        const std::string text = format == "html"   ? explain::renderHtml(e)
                                 : format == "json" ? explain::renderJson(e)
                                                    : explain::renderText(e);
        return deliver(output, toStdout, [&](std::ostream &to) { to << text; });
    } catch (const std::bad_alloc &) {
        return fail(problemName, "not enough memory for this problem");
    } catch (const std::length_error &) {
        return fail(problemName, "not enough memory for this problem");
    }
}

// What the command line says, in the tool's own words. The help fits 80
// columns and is ASCII, for any console.
const char *const helpText =
    "usage: lossless-explain [--format text|html|json] [--steps first|all] [-o FILE]\n"
    "                        PROBLEM\n"
    "\n"
    "Shows how lossless decides a problem file: the file as read, hints about\n"
    "likely mistakes, the tableau, the chase step by step, the verdict and, when\n"
    "the decomposition is not lossless, a counterexample. The verdict comes first.\n"
    "Beyond 12 rows or 12 columns, only the first rows of each tableau and list\n"
    "and the first steps are shown, with counts of the rest.\n"
    "\n"
    "PROBLEM is the problem file, or - for standard input.\n"
    "\n"
    "Options:\n"
    "  --format FORMAT    text (the default), html or json\n"
    "  --steps first|all  first (the default): the first steps and rows of a large\n"
    "                     problem and counts of the rest; all: every step and row\n"
    "  -o, --output FILE  write to FILE instead of standard output\n"
    "  -h, --help         show this help\n"
    "  --version          show the version\n"
    "\n"
    "Exit status: 0 when the explanation was written, 1 when a file could not be\n"
    "read or written, 2 for a mistake on the command line. The manual page\n"
    "(man lossless-explain) and README.md tell more.\n";

// Mistakes on the command line; "{}" stands for the word at fault.
struct UsageMessages {
    const char *noProblem = "no problem file given";
    const char *twoProblems = "one problem file at a time: {} is one too many";
    const char *unknownOption = "unknown option {}";
    const char *unknownFormat = "unknown format {}: --format takes text, html or json";
    const char *needsFormat = "--format needs a format: text, html or json";
    const char *unknownSteps = "unknown choice {}: --steps takes first or all";
    const char *needsSteps = "--steps needs a choice: first or all";
    const char *needsFile = "{} needs a file name";
    const char *unreadable = "cannot make sense of the command line: {}";
};
const UsageMessages usageMessages;

// The message with "{}" replaced by word, quoted.
std::string filled(const char *message, const std::string &word) {
    std::string text = message;
    const std::size_t at = text.find("{}");
    if (at != std::string::npos)
        text.replace(at, 2, "'" + word + "'");
    return text;
}

int usageError(const std::string &what) {
    std::cerr << program << ": " << what << " (see " << program << " --help)" << std::endl;
    return 2;
}

// The help is the tool's own text, not one laid out from the options.
class HelpText : public CLI::FormatterBase {
  public:
    std::string make_help(const CLI::App *, std::string, CLI::AppFormatMode) const override {
        return helpText;
    }
};

} // namespace

int main(int argc, char *argv[]) {
    CLI::App app{"", program};
    app.formatter(std::make_shared<HelpText>());
    app.set_help_flag("-h,--help");
    std::string format = "text";
    std::string output;
    std::vector<std::string> problems;
    app.add_option("--format", format);
    std::string steps = "first";
    app.add_option("--steps", steps);
    app.add_option("-o,--output", output);
    app.add_option("PROBLEM", problems);
    app.set_version_flag("--version", std::string(program) + " " + LOSSLESS_VERSION);
    // Unknown words are left over rather than refused, so that the message
    // can name them.
    app.allow_extras();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion &e) {
        return app.exit(e);
    } catch (const CLI::ArgumentMismatch &) {
        // An option that takes a value came last, with none after it.
        const std::string last = argv[argc - 1];
        if (last == "--format")
            return usageError(usageMessages.needsFormat);
        if (last == "--steps")
            return usageError(usageMessages.needsSteps);
        return usageError(filled(usageMessages.needsFile, last));
    } catch (const CLI::ParseError &e) {
        return usageError(filled(usageMessages.unreadable, e.what()));
    }
    // After "--" every word is a problem file, even one that starts with "-".
    bool optionsEnded = false;
    for (const std::string &extra : app.remaining()) {
        if (!optionsEnded && extra == "--")
            optionsEnded = true;
        else if (!optionsEnded && extra.size() > 1 && extra[0] == '-')
            return usageError(filled(usageMessages.unknownOption, extra));
        else
            problems.push_back(extra);
    }
    if (problems.empty())
        return usageError(usageMessages.noProblem);
    if (problems.size() > 1)
        return usageError(filled(usageMessages.twoProblems, problems[1]));
    if (format != "text" && format != "html" && format != "json")
        return usageError(filled(usageMessages.unknownFormat, format));
    if (steps != "first" && steps != "all")
        return usageError(filled(usageMessages.unknownSteps, steps));
    return run(problems.front(), format, output,
               steps == "all" ? explain::Detail::everything : explain::Detail::sized);
}
