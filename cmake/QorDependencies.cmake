# Finds every system package the build uses. A missing one stops the configure step with
# the Debian package to install, so the error says what to do.
find_package(PkgConfig)

function(qor_require found package)
    if(NOT ${found})
        message(FATAL_ERROR "Missing dependency: install the Debian package '${package}' "
                            "(scripts/setup installs everything).")
    endif()
endfunction()

qor_require(PKG_CONFIG_FOUND pkg-config)

pkg_check_modules(TINYXML2 IMPORTED_TARGET tinyxml2)
qor_require(TINYXML2_FOUND libtinyxml2-dev)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h)
qor_require(RAPIDJSON_INCLUDE_DIR rapidjson-dev)
add_library(qor_rapidjson INTERFACE)
target_include_directories(qor_rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})

find_package(CURL)
qor_require(CURL_FOUND libcurl4-openssl-dev)

pkg_check_modules(SODIUM IMPORTED_TARGET libsodium)
qor_require(SODIUM_FOUND libsodium-dev)

pkg_check_modules(SDL2 IMPORTED_TARGET sdl2)
qor_require(SDL2_FOUND libsdl2-dev)
pkg_check_modules(SDL2_TTF IMPORTED_TARGET SDL2_ttf)
qor_require(SDL2_TTF_FOUND libsdl2-ttf-dev)
pkg_check_modules(SDL2_IMAGE IMPORTED_TARGET SDL2_image)
qor_require(SDL2_IMAGE_FOUND libsdl2-image-dev)
pkg_check_modules(SDL2_MIXER IMPORTED_TARGET SDL2_mixer)
qor_require(SDL2_MIXER_FOUND libsdl2-mixer-dev)

find_package(Protobuf)
qor_require(Protobuf_FOUND libprotobuf-dev)
qor_require(Protobuf_PROTOC_EXECUTABLE protobuf-compiler)

find_package(Threads REQUIRED)

if(QOR_BUILD_TESTS)
    find_package(GTest)
    qor_require(GTest_FOUND "googletest libgtest-dev libgmock-dev")
    # Debian's cpp-httplib is a compiled library: take it with the options it was built with.
    pkg_check_modules(CPP_HTTPLIB IMPORTED_TARGET cpp-httplib)
    qor_require(CPP_HTTPLIB_FOUND libcpp-httplib-dev)
    add_library(qor_httplib INTERFACE)
    target_link_libraries(qor_httplib INTERFACE PkgConfig::CPP_HTTPLIB)
endif()

if(QOR_BUILD_BENCHMARKS)
    find_package(benchmark)
    qor_require(benchmark_FOUND libbenchmark-dev)
endif()
