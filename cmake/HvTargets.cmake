# Precompiled headers: the standard headers nearly every file includes (and the test framework's, for the
# tests) are parsed once per build instead of once per file, which was a third of a file's compile time.
# Only headers that change no meaning go in: a file still includes what it uses. A target takes the
# header compiled for a donor of its own kind (same code-generation flags, or the compiler refuses it):
# libraries, plain test programs and test programs with Qt (position-independent as Qt asks). With gcc only
# the libraries use one.
option(HV_PRECOMPILE_HEADERS "Precompile the standard and test framework headers" ON)
set(HV_PCH_STANDARD <algorithm> <array> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <functional> <map> <memory> <mutex> <optional> <set> <string> <string_view> <utility> <vector>)
set(HV_PCH_TESTS ${HV_PCH_STANDARD} <gtest/gtest.h> <gmock/gmock.h>)

# hv_pch_donor(NAME HEADERS...): an object library that only compiles the precompiled header.
function(hv_pch_donor name)
    # The header is compiled for a target's sources, so the donor needs one.
    set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Only the precompiled header is wanted of this target.\n")
    add_library(${name} OBJECT ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# hv_links_qt(OUT lib...): whether any of the libraries brings Qt's compile flags, directly or through
# what it links publicly.
function(hv_links_qt out)
    set(found FALSE)
    foreach(lib IN LISTS ARGN)
        if(lib MATCHES "^Qt6::")
            set(found TRUE)
        elseif(TARGET ${lib} AND NOT lib MATCHES "::")
            get_target_property(next ${lib} INTERFACE_LINK_LIBRARIES)
            if(next)
                hv_links_qt(inner ${next})
                if(inner)
                    set(found TRUE)
                endif()
            endif()
        endif()
        if(found)
            break()
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(hv_use_library_pch name)
    get_target_property(visibility ${name} CXX_VISIBILITY_PRESET)
    if(visibility)
        target_precompile_headers(${name} PRIVATE ${HV_PCH_STANDARD})
        return()
    endif()
    if(NOT TARGET hv_pch_library)
        hv_pch_donor(hv_pch_library ${HV_PCH_STANDARD})
    endif()
    target_precompile_headers(${name} REUSE_FROM hv_pch_library)
endfunction()

# hv_use_pch(TARGET KIND): KIND is library or test; a test's libraries tell whether it is one with Qt.
function(hv_use_pch name kind)
    if(NOT HV_PRECOMPILE_HEADERS)
        return()
    endif()
    if(kind STREQUAL "library")
        # Decided once the folder has set the library's properties: one that hides its symbols compiles
        # the header for itself.
        # (A deferred call's arguments are read when it runs, hence the name written in now.)
        cmake_language(EVAL CODE "cmake_language(DEFER CALL hv_use_library_pch [[${name}]])")
        return()
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # gcc 12 then warns of its own string code inlined into test files (array bounds it misjudges),
        # as it does not when it reads the headers; the test programs, a few units each, gain little.
        return()
    else()
        hv_links_qt(qt ${ARGN})
        if(qt)
            set(donor hv_pch_qt_tests)
        else()
            set(donor hv_pch_tests)
        endif()
        if(NOT TARGET ${donor})
            # Compiled as the test programs are: position-independent executables (and Qt's flags after).
            hv_pch_donor(${donor} ${HV_PCH_TESTS})
            set_target_properties(${donor} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
            target_compile_options(${donor} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
            target_link_libraries(${donor} PRIVATE GTest::gtest GTest::gmock)
            if(qt)
                target_link_libraries(${donor} PRIVATE Qt6::Widgets Qt6::Gui)
            endif()
            if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
                target_compile_options(${donor} PRIVATE -Wno-subobject-linkage)
            endif()
        endif()
    endif()
    target_precompile_headers(${name} REUSE_FROM ${donor})
endfunction()

# hv_add_test(NAME SOURCES src... LIBS lib...)
# One GoogleTest executable; its cases are discovered when CTest runs, and each runs as a process of
# its own. The main of tests/support gives every such process a fresh temporary HOME (and XDG
# folders) so that settings and known folders never touch the user's; temporary folders go under
# HV_TEST_TMP. Each case carries the executable's name as its label (ctest -L). A case is named as
# GoogleTest names it (its index, not the printed value of its parameter, which may hold addresses and
# change between runs).
# With HV_UNITY_TESTS on (the test script's builds) the test files of a program are compiled eight to a
# unit: the headers they share are read once per unit, which halves the test programs' compile time.
# Names in the unnamed namespace of test files compiled together must then differ.
option(HV_UNITY_TESTS "Compile the test files of a program several to a unit" OFF)
function(hv_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} hvtestsupport GTest::gtest GTest::gmock)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE HV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" HV_BINARY_DIR="${CMAKE_BINARY_DIR}")
    if(HV_UNITY_TESTS)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        # gcc takes the files of a unit for headers and warns of every test whose fixture is in the
        # unnamed namespace, which is where a test file's fixtures belong.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
        endif()
    endif()
    hv_use_pch(${name} test ${ARG_LIBS})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 300 LABELS ${name} ENVIRONMENT "HV_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp")
endfunction()

# hv_folder_library(NAME [SHARED] LIBS lib...)
# A library of every .cpp file in the current folder (new files join without editing the list).
function(hv_folder_library name)
    cmake_parse_arguments(ARG "SHARED" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        # A folder without code yet still gives its name to the targets that link it.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
        return()
    endif()
    if(ARG_SHARED)
        add_library(${name} SHARED ${sources})
    else()
        add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    hv_use_pch(${name} library)
endfunction()

# hv_folder_tests(NAME LIBS lib...): one test executable of every *_test.cpp file in the current folder.
function(hv_folder_tests name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(sources)
        hv_add_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
    endif()
endfunction()
