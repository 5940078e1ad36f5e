// qor-desktop: the game in a desktop window, or offscreen for a screenshot.

#include <cstdio>
#include <string>
#include <vector>

#include "DesktopHost.h"
#include "HostOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is answered here only when it is the sole argument; in a longer list it goes to the
    // parser like the rest.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::puts(HostOptions::usage());
        return 0;
    }
    HostOptions options;
    std::string error;
    if (!HostOptions::parse(args, &options, &error)) {
        std::fprintf(stderr, "qor-desktop: %s\n%s\n", error.c_str(), HostOptions::usage());
        // Status 2 marks a rejected command line.
        return 2;
    }
    DesktopHost host(options);
    return host.run();
}
