// A growing string to render into. A rendering of a large problem runs to
// tens of megabytes, which a std::ostringstream builds several times slower.
#pragma once

#include <string>

namespace explain {

struct Sink {
    std::string text;

    Sink &operator<<(const std::string &s) {
        text += s;
        return *this;
    }
    Sink &operator<<(const char *s) {
        text += s;
        return *this;
    }
    Sink &operator<<(char c) {
        text += c;
        return *this;
    }
    Sink &operator<<(int n) { return *this << std::to_string(n); }
    Sink &operator<<(std::size_t n) { return *this << std::to_string(n); }
    void write(const char *s, std::size_t n) { text.append(s, n); }
};

} // namespace explain
