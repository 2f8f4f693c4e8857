// lossless-explain: shows how lossless comes to its verdict on a problem
// file: the file as read, hints about likely mistakes, the tableau, the
// chase step by step, the verdict and, for a lossy decomposition, a
// counterexample; as text, HTML or JSON.

#include "explanation.h"
#include "messages.h"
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

using explain::message;
using explain::Msg;

const char *const program = "lossless-explain";

#ifdef _WIN32
// A console shows UTF-8 bytes right only under the UTF-8 code page; as wide
// text, it shows the accented letters under any. Handle is
// STD_OUTPUT_HANDLE or STD_ERROR_HANDLE; null when it is a file or a pipe.
HANDLE consoleOf(DWORD handle) {
    const HANDLE h = GetStdHandle(handle);
    DWORD mode;
    return h != INVALID_HANDLE_VALUE && h != nullptr && GetConsoleMode(h, &mode) ? h : nullptr;
}

bool writeWide(HANDLE console, const char *bytes, std::size_t size) {
    if (size == 0)
        return true;
    const int n = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), wide.data(), n);
    for (std::size_t at = 0; at < wide.size();) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - at, 8192));
        if (!WriteConsoleW(console, wide.data() + at, chunk, &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}

// Standard output as a console: UTF-8 in, wide text out, a character split
// between two writes kept until its last byte comes.
class ConsoleBuffer : public std::streambuf {
  public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}
    ~ConsoleBuffer() override { flushWhole(true); }

  protected:
    int overflow(int ch) override {
        if (ch == traits_type::eof())
            return flushWhole(false) ? 0 : traits_type::eof();
        pending_ += static_cast<char>(ch);
        if (pending_.size() >= 4096 && !flushWhole(false))
            return traits_type::eof();
        return ch;
    }
    std::streamsize xsputn(const char *bytes, std::streamsize n) override {
        pending_.append(bytes, static_cast<std::size_t>(n));
        if (pending_.size() >= 4096 && !flushWhole(false))
            return 0;
        return n;
    }
    int sync() override { return flushWhole(false) ? 0 : -1; }

  private:
    bool flushWhole(bool all) {
        std::size_t end = pending_.size();
        if (!all) {
            // Back to the start of the last character; keep it if cut short.
            std::size_t start = end;
            while (start > 0 && (static_cast<unsigned char>(pending_[start - 1]) & 0xC0) == 0x80)
                --start;
            if (start > 0) {
                const unsigned char lead = static_cast<unsigned char>(pending_[start - 1]);
                const std::size_t length = lead >= 0xF0   ? 4
                                           : lead >= 0xE0 ? 3
                                           : lead >= 0xC0 ? 2
                                                          : 1;
                if (end - (start - 1) < length)
                    end = start - 1;
            }
        }
        const bool ok = writeWide(console_, pending_.data(), end);
        pending_.erase(0, end);
        return ok;
    }
    HANDLE console_;
    std::string pending_;
};
#endif

// Writes a whole text for people to standard output or standard error: as
// wide text to a Windows console, else as its UTF-8 bytes.
bool writeText(std::ostream &stream, const std::string &text) {
#ifdef _WIN32
    if (const HANDLE console =
            consoleOf(&stream == &std::cerr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
        stream.flush();
        return writeWide(console, text.data(), text.size());
    }
#endif
    stream << text << std::flush;
    return static_cast<bool>(stream);
}

int failed(const std::string &name, const std::string &reason) {
    writeText(std::cerr, std::string(program) + ": " + name + ": " + reason + "\n");
    return 1;
}

std::string withErrno(Msg what) {
    return errno != 0 ? std::string(message(what)) + ": " + std::strerror(errno)
                      : std::string(message(what));
}

// The tool's reading failures, in the language of the explanation.
std::string readProblemFailure(ReadResult result) {
    switch (result) {
    case ReadResult::cannotOpen:
        return withErrno(Msg::cannotOpenProblem);
    case ReadResult::utf16:
        return message(Msg::problemIsUtf16);
    default:
        return withErrno(Msg::cannotReadProblem);
    }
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
#ifdef _WIN32
        if (const HANDLE console = consoleOf(STD_OUTPUT_HANDLE)) {
            ConsoleBuffer buffer(console);
            std::ostream to(&buffer);
            try {
                write(to);
                to.flush();
            } catch (const explain::OutputFailed &) {
            }
            return to ? 0 : failed(message(Msg::standardOutput), message(Msg::cannotWriteOutput));
        }
#endif
        try {
            write(std::cout);
            std::cout.flush();
        } catch (const explain::OutputFailed &) {
        }
        return std::cout ? 0
                         : failed(message(Msg::standardOutput), message(Msg::cannotWriteOutput));
    }
    errno = 0;
    std::ofstream out(output);
    if (!out)
        return failed(output, withErrno(Msg::cannotCreateOutput));
    errno = 0;
    try {
        write(out);
    } catch (const explain::OutputFailed &) {
    }
    out.close();
    if (out.fail())
        return failed(output, withErrno(Msg::cannotWriteOutput));
    return 0;
}

// Everything is read and explained before the output is created, so a
// problem that cannot be read leaves an earlier output as it was.
int run(const std::string &problem, const std::string &format, const std::string &output,
        explain::Detail detail) {
    const bool fromStdin = problem == "-";
    const std::string problemName = fromStdin ? message(Msg::standardInput) : problem;
    // "-o -" is standard output, as "-" for the problem is standard input.
    const bool toStdout = output.empty() || output == "-";
    try {
        if (!toStdout && (fromStdin ? isStandardInput(output) : sameFile(problem, output)))
            return failed(output, message(Msg::outputIsProblem));
        errno = 0;
        const ReadResult read = fromStdin ? readStandardInput() : processInput(problem);
        if (read != ReadResult::whole)
            return failed(problemName, readProblemFailure(read));

        // Every step is written as the chase makes it, so that it needs no
        // more memory than a sized explanation and a reader that stops early
        // stops the run.
        if (detail == explain::Detail::everything) {
            const explain::Explanation e =
                explain::explainLoadedProblem(problemName, explain::Detail::replayed);
            const auto stream = format == "json"   ? explain::streamJson
                                : format == "html" ? explain::streamHtml
                                                   : explain::streamText;
            return deliver(output, toStdout,
                           [&](std::ostream &to) { stream(e, to, explain::currentLanguage()); });
        }
        const explain::Explanation e = explain::explainLoadedProblem(problemName, detail);
        const std::string text = format == "html"   ? explain::renderHtml(e)
                                 : format == "json" ? explain::renderJson(e)
                                                    : explain::renderText(e);
        return deliver(output, toStdout, [&](std::ostream &to) { to << text; });
    } catch (const std::bad_alloc &) {
        return failed(problemName, message(Msg::notEnoughMemory));
    } catch (const std::length_error &) {
        return failed(problemName, message(Msg::notEnoughMemory));
    }
}

// The help is the catalogue's, with how the language was chosen; it fits 80
// columns.
std::string helpText(const explain::LanguageChoice &choice) {
    std::string chosen;
    switch (choice.source) {
    case explain::LanguageSource::option:
        chosen = message(Msg::helpLanguageFromOption);
        break;
    case explain::LanguageSource::variable:
        chosen = explain::filled(Msg::helpLanguageFromVariable, {choice.setting});
        break;
    case explain::LanguageSource::windows:
        chosen = message(Msg::helpLanguageFromWindows);
        break;
    case explain::LanguageSource::none:
        chosen = message(Msg::helpLanguageDefault);
        break;
    }
    return explain::filled(Msg::help, {chosen});
}

// The message with "{}" replaced by word, quoted.
std::string filled(Msg id, const std::string &word) {
    return explain::filled(id, {"'" + word + "'"});
}

int usageError(const std::string &what) {
    writeText(std::cerr,
              std::string(program) + ": " + explain::filled(Msg::seeHelp, {what}) + "\n");
    return 2;
}

// The language asked for with --lang, in the arguments as they are: the
// help and the messages about the other options are in it.
std::string languageOption(int argc, char *argv[]) {
    std::string value;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--lang" && i + 1 < argc)
            value = argv[++i];
        else if (arg.rfind("--lang=", 0) == 0)
            value = arg.substr(7);
    }
    return value;
}

} // namespace

int main(int argc, char *argv[]) {
    const std::string lang = languageOption(argc, argv);
    const explain::LanguageChoice choice = explain::chooseLanguage(
        lang, [](const char *name) { return std::getenv(name); }, explain::systemLanguage());
    const explain::LanguageScope scope(choice.language);
    CLI::App app{"", program};
    app.set_help_flag("-h,--help");
    std::string format = "text";
    std::string output;
    std::vector<std::string> problems;
    app.add_option("--format", format);
    std::string steps = "first";
    app.add_option("--steps", steps);
    std::string language;
    app.add_option("--lang", language);
    app.add_option("-o,--output", output);
    app.add_option("PROBLEM", problems);
    app.set_version_flag("--version", std::string(program) + " " + LOSSLESS_VERSION);
    // Unknown words are left over rather than refused, so that the message
    // can name them.
    app.allow_extras();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        return writeText(std::cout, helpText(choice))
                   ? 0
                   : failed(message(Msg::standardOutput), message(Msg::cannotWriteOutput));
    } catch (const CLI::CallForVersion &e) {
        return app.exit(e);
    } catch (const CLI::ArgumentMismatch &) {
        // An option that takes a value came last, with none after it.
        const std::string last = argv[argc - 1];
        if (last == "--format")
            return usageError(message(Msg::needsFormat));
        if (last == "--steps")
            return usageError(message(Msg::needsSteps));
        if (last == "--lang")
            return usageError(message(Msg::needsLanguage));
        return usageError(filled(Msg::needsFile, last));
    } catch (const CLI::ParseError &e) {
        return usageError(filled(Msg::unreadable, e.what()));
    }
    // After "--" every word is a problem file, even one that starts with "-".
    bool optionsEnded = false;
    for (const std::string &extra : app.remaining()) {
        if (!optionsEnded && extra == "--")
            optionsEnded = true;
        else if (!optionsEnded && extra.size() > 1 && extra[0] == '-')
            return usageError(filled(Msg::unknownOption, extra));
        else
            problems.push_back(extra);
    }
    if (!language.empty() && language != "hu" && language != "en")
        return usageError(filled(Msg::unknownLanguage, language));
    if (problems.empty())
        return usageError(message(Msg::noProblem));
    if (problems.size() > 1)
        return usageError(filled(Msg::twoProblems, problems[1]));
    if (format != "text" && format != "html" && format != "json")
        return usageError(filled(Msg::unknownFormat, format));
    if (steps != "first" && steps != "all")
        return usageError(filled(Msg::unknownSteps, steps));
    return run(problems.front(), format, output,
               steps == "all" ? explain::Detail::everything : explain::Detail::sized);
}
