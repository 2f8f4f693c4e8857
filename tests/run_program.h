// Starting a built program from a test, through the shell, with its
// standard output, standard error and exit status captured.
#pragma once

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

inline std::string readFile(const std::string &name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string &name, const std::string &bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string quoted(const std::string &arg) {
#ifdef _WIN32
    return "\"" + arg + "\"";
#else
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
#endif
}

// Goes in front of a command line to run it in folder.
inline std::string inFolder(const TempDir &folder) {
#ifdef _WIN32
    return "cd /d " + quoted(folder.path().string()) + " && ";
#else
    return "cd " + quoted(folder.path().string()) + " && ";
#endif
}

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs program with args; shellBefore goes in front of the command line, as
// in "ulimit -v 1000; " or "cat FILE | "; shellAfter after the arguments, as
// in "<FILE".
inline RunResult runProgram(const std::string &program, const std::vector<std::string> &args,
                            const std::string &shellBefore = "",
                            const std::string &shellAfter = "") {
    TempDir capture;
    std::string command = shellBefore + quoted(program);
    for (const std::string &arg : args)
        command += " " + quoted(arg);
    command += shellAfter + " >" + quoted(capture / "out") + " 2>" + quoted(capture / "err");
#ifdef _WIN32
    command = "\"" + command + "\""; // cmd /c strips one pair of quotes
#endif
    int status = std::system(command.c_str());
#ifdef _WIN32
    // Under Wine, cmd now and then fails to start at all (no capture file
    // exists), or starts but fails to start the program, which it reports
    // as a command it cannot find, with its status 9009 (the programs run
    // here never end with it). Either way the program never ran, and
    // running the line again is safe; a program truly missing still fails.
    auto startedNothing = [&] {
        return status == 9009 || (!std::filesystem::exists(capture / "out") &&
                                  !std::filesystem::exists(capture / "err"));
    };
    for (int retry = 1; retry <= 3 && startedNothing(); ++retry) {
        std::cerr << "cmd started nothing (status " << status << "); running again: " << command
                  << "\n";
        std::this_thread::sleep_for(std::chrono::milliseconds(250 * retry));
        status = std::system(command.c_str());
    }
#else
    status = WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
#endif
    // The shell creates both capture files before it starts the program.
    // Without them the command never ran, and on Windows a status of -1
    // would be system()'s own failure, indistinguishable from the program's.
    EXPECT_TRUE(std::filesystem::exists(capture / "out") &&
                std::filesystem::exists(capture / "err"))
        << command;
    return {status, readFile(capture / "out"), readFile(capture / "err")};
}
