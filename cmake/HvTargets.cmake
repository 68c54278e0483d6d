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
endfunction()

# hv_folder_tests(NAME LIBS lib...): one test executable of every *_test.cpp file in the current folder.
function(hv_folder_tests name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    if(sources)
        hv_add_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
    endif()
endfunction()
