# tessarune_add_test(NAME name SOURCES ... LIBS ... [GUI] [TIMING] [DISPLAY]
#                    [SHARDS n])
# One GoogleTest program, registered with CTest. A program runs whole, its
# tests in their order, in one process: what a test costs beside its body is
# the start of a process (and, on a display, of a server and a window
# manager), and a run per test paid it a thousand times over. SHARDS splits
# the run into n CTest tests (GoogleTest's own sharding, test i in run
# i mod n), for a program whose whole run would hold one core longest.
# GUI tests run on Qt's offscreen platform with a temporary configuration
# folder. TIMING programs hold wall-clock checks only (how long the event
# loop waits, how long a slice lasts; their test suites are named
# "...WallClock"): each check is a CTest test of its own that runs alone, so
# that other tests running beside it cannot stretch what it measures, and a
# run that failed on its time limits alone (EXPECT_TIME_BELOW of
# tests/support/WallClock.h; a crash or any other failure is final) is run
# once more (tests/support/timing_retry.sh, which writes each retry to
# Testing/wall_clock_retries.log for scripts/test.sh to print). A TIMING
# program has no shuffled run: a shuffled run is never retried. DISPLAY
# programs (GUI implied) run on a private X server with a window manager
# (tests/support/on_display.sh), for what only a window manager shows; each
# run has its own server, home and bus, so they run beside each other and
# beside the other tests.
include(GoogleTest)

# The test code itself is built unoptimised: it builds a quarter faster than
# at -O1, which builds in about half the time of -O3; what the tests exercise
# and measure is the program's code, built as configured. Every target of the
# tests' folders takes it: the test programs, their libraries and the helper
# programs they start.
set(TESSARUNE_TEST_OPTIMIZATION -O0)
add_compile_options(${TESSARUNE_TEST_OPTIMIZATION})
# The compiler of the test code, when it is not the configured one
# (TESSARUNE_TEST_CXX, set beside the tests' option).
if(TESSARUNE_TEST_CXX)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/test_compiler.sh ${TESSARUNE_TEST_CXX})
endif()

# Precompiled headers shared by the test programs: each program's sources
# would otherwise parse GoogleTest, the standard library and, for those that
# use it, the toolkit again. A precompiled header serves only sources
# compiled with the flags and macros it was made with, and the toolkit's
# targets bring theirs (-fPIC, one macro per module): one owner for the
# programs without the toolkit, one for those that link its core only, one
# for those that link its widgets. The two builds, with and without
# TESSARUNE_UNITY_BUILD, use the same headers, so that a source compiles in
# both or in neither.
set(tessarune_test_pch_std
  <gtest/gtest.h> <algorithm> <chrono> <cstdint> <cstdio> <cstdlib> <cstring>
  <filesystem> <fstream> <functional> <memory> <optional> <sstream> <string> <vector>)
# The toolkit's headers the test programs include most. QtTest stays out: its
# headers change with the modules a program links.
set(tessarune_test_pch_core <QCoreApplication> <QDir> <QElapsedTimer> <QEventLoop> <QFile>
  <QProcess> <QString> <QTemporaryDir> <QTimer>)
set(tessarune_test_pch_widgets <QApplication> <QKeyEvent> <QLineEdit> <QWidget>)
function(tessarune_test_pch name)
  add_library(${name} OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(${name} PRIVATE tessarune_flags GTest::gtest ${ARGN})
endfunction()
tessarune_test_pch(tessarune_test_pch)
target_precompile_headers(tessarune_test_pch PRIVATE ${tessarune_test_pch_std})
tessarune_test_pch(tessarune_test_pch_qtcore Qt6::Core)
target_precompile_headers(tessarune_test_pch_qtcore PRIVATE
  ${tessarune_test_pch_std} ${tessarune_test_pch_core})
tessarune_test_pch(tessarune_test_pch_qtwidgets Qt6::Widgets)
target_precompile_headers(tessarune_test_pch_qtwidgets PRIVATE
  ${tessarune_test_pch_std} ${tessarune_test_pch_core} ${tessarune_test_pch_widgets})

function(tessarune_add_test)
  cmake_parse_arguments(T "GUI;TIMING;DISPLAY" "NAME;SHARDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  # In a unity build (TESSARUNE_UNITY_BUILD) the program's test files are
  # compiled together: names private to a test file stay unique within its
  # program.
  # The launcher of every run CTest makes (gtest_discover_tests uses it for
  # the listing of a TIMING program too). Each run is told that CTest makes it
  # (TESSARUNE_UNDER_CTEST): a test that cannot start what it needs, a
  # private X server, fails there, and may skip only when its program is
  # started by hand. The launcher sets it, as the ENVIRONMENT property below
  # holds a single variable.
  set(launcher env TESSARUNE_UNDER_CTEST=1)
  set(platform offscreen)
  if(T_DISPLAY)
    set(T_GUI TRUE)
    list(APPEND launcher ${CMAKE_SOURCE_DIR}/tests/support/on_display.sh)
    set(platform xcb)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} tessarune_flags GTest::gtest)
  target_compile_options(${T_NAME} PRIVATE ${TESSARUNE_TEST_OWN_FLAGS})
  if("Qt6::Widgets" IN_LIST T_LIBS)
    target_precompile_headers(${T_NAME} REUSE_FROM tessarune_test_pch_qtwidgets)
  elseif(T_LIBS MATCHES "Qt6::")
    target_precompile_headers(${T_NAME} REUSE_FROM tessarune_test_pch_qtcore)
  else()
    target_precompile_headers(${T_NAME} REUSE_FROM tessarune_test_pch)
  endif()
  if(T_GUI)
    target_link_libraries(${T_NAME} PRIVATE tessarune_test_main)
  elseif(T_TIMING)
    target_link_libraries(${T_NAME} PRIVATE tessarune_wall_clock_main)
  else()
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main)
  endif()
  set(serial FALSE)
  if(T_TIMING)
    set(serial TRUE)
    if(T_DISPLAY)
      message(FATAL_ERROR "${T_NAME}: a TIMING program runs without a display")
    endif()
    # A wait measured once on a shared machine can be stretched by the host:
    # a run too slow and otherwise right is run once more (a regression fails
    # both).
    list(APPEND launcher ${CMAKE_SOURCE_DIR}/tests/support/timing_retry.sh
         ${CMAKE_BINARY_DIR}/Testing/wall_clock_retries.log)
  endif()
  set_target_properties(${T_NAME} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  # Cases are named by their index or their own name, never by a printout of
  # their value: the names stay the same from build to build.
  # Each property value is a single word: gtest_discover_tests splits a
  # list value into words, which shifts every property after it (a
  # two-variable ENVIRONMENT once swallowed RUN_SERIAL and TIMEOUT).
  # tests/support/check_test_properties.sh checks what CTest received.
  set(properties
    ENVIRONMENT "QT_QPA_PLATFORM=${platform}"
    ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8"
    RUN_SERIAL ${serial}
    TIMEOUT 300)
  if(T_DISPLAY)
    # Started early: a run on a display waits seconds on its window manager
    # in each test, and the short runs fill the cores at the end.
    list(APPEND properties COST 1000)
  endif()
  if(T_TIMING)
    gtest_discover_tests(${T_NAME}
      NO_PRETTY_VALUES
      DISCOVERY_TIMEOUT 60
      PROPERTIES ${properties})
  else()
    # The whole program in its order, in SHARDS runs; GoogleTest takes its
    # shard from the environment, which the launcher's env sets.
    if(NOT T_SHARDS)
      set(T_SHARDS 1)
    endif()
    math(EXPR last "${T_SHARDS} - 1")
    foreach(index RANGE ${last})
      set(run ${T_NAME})
      set(shard "")
      if(T_SHARDS GREATER 1)
        math(EXPR number "${index} + 1")
        set(run ${T_NAME}.${number}of${T_SHARDS})
        set(shard GTEST_TOTAL_SHARDS=${T_SHARDS} GTEST_SHARD_INDEX=${index})
      endif()
      set(command ${launcher})
      if(shard)
        list(INSERT command 2 ${shard})
      endif()
      add_test(NAME ${run} COMMAND ${command} $<TARGET_FILE:${T_NAME}>)
      set_tests_properties(${run} PROPERTIES ${properties})
      set_tests_properties(${run} PROPERTIES TIMEOUT 600)
    endforeach()
  endif()
  if(T_GUI AND NOT T_TIMING)
    # The whole program once more, its tests in a random order twice over
    # (the seed is printed), so that no test depends on what another left.
    # Display tests wait on a window manager: once over is enough there.
    set(repeat 2)
    if(T_DISPLAY)
      set(repeat 1)
    endif()
    add_test(NAME ${T_NAME}.shuffled
      COMMAND ${launcher} $<TARGET_FILE:${T_NAME}> --gtest_shuffle --gtest_repeat=${repeat})
    set_tests_properties(${T_NAME}.shuffled PROPERTIES ${properties})
    # The longest runs of all: started first, so that none is left alone at
    # the end of the run.
    set_tests_properties(${T_NAME}.shuffled PROPERTIES TIMEOUT 600 COST 10000)
  endif()
endfunction()
