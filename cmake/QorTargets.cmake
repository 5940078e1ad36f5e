# qor_library(NAME DIRS d... [EXCLUDE d...] [DEPS t...])
# A static library of every source below DIRS (minus EXCLUDE).
function(qor_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.cc)
        list(APPEND sources ${found})
    endforeach()
    foreach(dir IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC qor_project_options ${ARG_DEPS})
endfunction()

# qor_test_suite(NAME [WHOLE] [LIBS t...])
# One test program from the .cpp files of the calling folder; every TEST runs in its own
# process, because the game's services are singletons that live for the process. Its tests
# carry NAME as their label, so that one build can run a few suites (ctest -L). A WHOLE
# suite (the engine's own, whose tests reset the engine when they end) also runs as one
# process with its tests shuffled; the seed is printed at the start of its output.
function(qor_test_suite name)
    cmake_parse_arguments(ARG "WHOLE" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} qor_test_support GTest::gmock GTest::gtest
                                          GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        QOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        QOR_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300 LABELS ${name})
    if(ARG_WHOLE)
        add_test(NAME ${name}.whole_shuffled COMMAND ${name} --gtest_shuffle)
        set_tests_properties(${name}.whole_shuffled PROPERTIES TIMEOUT 900 LABELS ${name})
    endif()
endfunction()
