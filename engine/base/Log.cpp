/*
 * Sends each line to standard error under one lock and, while a capture runs, keeps a copy in the
 * shared LogState. The other writers end in write, the one place that prints. The mutex is not
 * recursive, so a method must let go of it before calling another that locks.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool capturing = false;
    std::vector<std::string> lines;
    std::set<std::string> writtenOnce;
};

LogState& state() {
    // Never freed, so that a line written while statics are destroyed at exit still finds a live
    // mutex.
    static LogState* s = new LogState();
    return *s;
}

}  // namespace

void Log::write(const std::string& line) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::fprintf(stderr, "%s\n", line.c_str());
    if (s.capturing) {
        s.lines.push_back(line);
    }
}

void Log::writeOnce(const std::string& line) {
    {
        LogState& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.writtenOnce.insert(line).second) {
            return;
        }
    }
    write(line);
}

void Log::forgetWrittenOnce() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.writtenOnce.clear();
}

void Log::format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // The measuring pass uses up a copy, as a va_list cannot be walked twice.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        // For "n=%d" and 12 the length is 4; the fifth byte is the string's own terminator.
        std::vsnprintf(line.data(), line.size() + 1, fmt, args);
    }
    va_end(args);
    write(line);
}

void Log::startCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capturing = true;
    s.lines.clear();
}

void Log::stopCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capturing = false;
}

std::vector<std::string> Log::captured() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lines;
}

bool Log::capturedContains(const std::string& text) {
    for (const std::string& line : captured()) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
