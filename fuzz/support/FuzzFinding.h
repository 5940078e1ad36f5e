#pragma once

// Ends a fuzz run on a broken property of the code under test. The message goes to standard
// output, because the runs close standard error for the game's own log lines.
class FuzzFinding {
public:
    // Prints "`target`: `what`" and aborts, so that libFuzzer keeps the input.
    [[noreturn]] static void report(const char* target, const char* what);
};
