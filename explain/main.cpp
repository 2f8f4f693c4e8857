// lossless-explain: shows how lossless comes to its verdict on a problem
// file: the file as read, hints about likely mistakes, the tableau, the
// chase step by step, the verdict and, for a lossy decomposition, a
// counterexample; as text, HTML or JSON.

#include "explanation.h"
#include "render.h"

#include "lossless_core.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <new>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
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

// Everything is read, explained and rendered before the output is created,
// so a problem that cannot be read leaves an earlier output as it was.
int run(const std::string &problem, const std::string &format, const std::string &output) {
    const bool fromStdin = problem == "-";
    const std::string problemName = fromStdin ? "standard input" : problem;
    try {
        if (!output.empty() && !fromStdin && sameFile(problem, output))
            return fail(output, "is the problem file itself; the output must go to another file");
        errno = 0;
        const ReadResult read = fromStdin ? readStandardInput() : processInput(problem);
        if (read != ReadResult::whole)
            return fail(problemName, readFailure(read));

        const explain::Explanation e = explain::explainLoadedProblem(problemName);
        const std::string text = format == "html"   ? explain::renderHtml(e)
                                 : format == "json" ? explain::renderJson(e)
                                                    : explain::renderText(e);
        if (output.empty()) {
            std::cout << text << std::flush;
            return std::cout ? 0 : fail("standard output", "cannot write the output");
        }
        errno = 0;
        std::ofstream out(output);
        if (!out)
            return fail(output, withErrno("cannot create the output"));
        errno = 0;
        out << text;
        out.close();
        if (out.fail())
            return fail(output, withErrno("cannot write the output"));
        return 0;
    } catch (const std::bad_alloc &) {
        return fail(problemName, "not enough memory for this problem");
    } catch (const std::length_error &) {
        return fail(problemName, "not enough memory for this problem");
    }
}

} // namespace

int main(int argc, char *argv[]) {
    CLI::App app{"Shows how lossless decides a problem file: the file as read, hints about "
                 "likely mistakes, the tableau, the chase step by step, the verdict and, when "
                 "the decomposition is not lossless, a counterexample.",
                 program};
    std::string format = "text";
    std::string output;
    std::string problem;
    app.add_option("--format", format, "text (default), html or json")
        ->check(CLI::IsMember({"text", "html", "json"}));
    app.add_option("-o,--output", output, "write to FILE instead of standard output")
        ->type_name("FILE");
    app.add_option("PROBLEM", problem, "the problem file; - for standard input")->required();
    app.set_version_flag("--version", std::string(program) + " " + LOSSLESS_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion &e) {
        return app.exit(e);
    } catch (const CLI::ParseError &e) {
        std::cerr << program << ": " << e.what() << " (see " << program << " --help)" << std::endl;
        return 2;
    }
    return run(problem, format, output);
}
