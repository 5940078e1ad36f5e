# The libFuzzer build: every library of the project is built with coverage instrumentation for
# libFuzzer, AddressSanitizer and UndefinedBehaviourSanitizer; the programs in fuzz/ add
# libFuzzer's own main. Only clang has libFuzzer.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QOR_BUILD_FUZZERS needs clang: configure a separate build folder with "
                        "CC=clang CXX=clang++ (scripts/setup installs clang and its runtime).")
endif()
# The system's rapidjson 1.1.0 offsets a null pointer in its own stack (internal/stack.h) on
# every parse, which clang's UndefinedBehaviourSanitizer reports; the ignore list leaves the
# rapidjson headers out of that sanitizer so that the reports left are the project's own.
set(QOR_UBSAN_IGNORE_LIST ${PROJECT_SOURCE_DIR}/fuzz/ubsan-ignore.txt)
target_compile_options(qor_project_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined -fsanitize-ignorelist=${QOR_UBSAN_IGNORE_LIST})
target_link_options(qor_project_options INTERFACE -fsanitize=address,undefined)
