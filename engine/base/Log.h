#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine log: one line per call, written to standard error and, while a capture runs,
// kept for tests to read. Safe to call from any thread.
class Log {
public:
    // Writes one line.
    static void write(const std::string& line);
    // Writes one line unless writeOnce has written the same line before.
    static void writeOnce(const std::string& line);
    // Forgets the lines writeOnce has written, so that each may be written once more.
    static void forgetWrittenOnce();
    // Writes one line formatted as printf does.
    static void format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    // Starts keeping every written line (and forgets the lines kept so far).
    static void startCapture();
    // Stops keeping lines.
    static void stopCapture();
    // The lines kept since the capture started.
    static std::vector<std::string> captured();
    // Whether a kept line contains `text`.
    static bool capturedContains(const std::string& text);
};

}  // namespace engine
