// A growing string to render into. A rendering of a large problem runs to
// tens of megabytes, which a std::ostringstream builds several times slower.
// Given a stream, the text goes there in pieces as it grows, so that every
// step of a large problem is never held at once.
#pragma once

#include <ostream>
#include <string>

namespace explain {

// Thrown when the stream a Sink writes to fails.
struct OutputFailed {};

struct Sink {
    std::string text;
    std::ostream *stream = nullptr;

    // Writes out what has gathered once there is enough of it, or all of it.
    void spill(bool all = false) {
        if (!stream || (!all && text.size() < 65536))
            return;
        stream->write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
        if (all)
            stream->flush();
        if (!*stream)
            throw OutputFailed{};
    }

    Sink &operator<<(const std::string &s) {
        text += s;
        spill();
        return *this;
    }
    Sink &operator<<(const char *s) {
        text += s;
        spill();
        return *this;
    }
    Sink &operator<<(char c) {
        text += c;
        spill();
        return *this;
    }
    Sink &operator<<(int n) { return *this << std::to_string(n); }
    Sink &operator<<(std::size_t n) { return *this << std::to_string(n); }
    void write(const char *s, std::size_t n) { text.append(s, n); }
};

} // namespace explain
