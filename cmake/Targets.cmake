# How a target finds its sources and gets the precompiled header.

# Sets `out` to every source under the given folders; a new file is picked up by the next build.
function(fizz_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard and third-party headers that nearly every source needs, and any further ones given.
function(fizz_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
        <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp>
        <tsl/ordered_map.h> ${ARGN})
endfunction()

# A library made of the sources under some folders: fizz_library(name FOLDERS ... [EXCEPT regex] [USES ...] [HIDES ...]).
# What it USES, its users see too; what it HIDES stays out of its headers.
function(fizz_library name)
    cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;USES;HIDES" ${ARGN})
    fizz_sources(sources ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    fizz_precompile(${name})
endfunction()

# A test program made of the sources under some folders: fizz_tests(name FOLDERS ... [EXCEPT regex] USES ...).
# Every test runs in a process of its own.
function(fizz_tests name)
    cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;USES" ${ARGN})
    fizz_sources(sources ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "${arg_EXCEPT}")
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE fizz-test-support ${arg_USES})
    target_compile_options(${name} PRIVATE -O0) # The time goes into what they call, and they compile twice as fast.
    fizz_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)

    # A suite whose name begins with LongRun has the label "long".
    set(discovery DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
    gtest_discover_tests(${name} ${discovery} TEST_FILTER "-LongRun*")
    gtest_discover_tests(${name} ${discovery} TEST_FILTER "LongRun*" PROPERTIES LABELS long)
endfunction()
