# Installs the build into PREFIX and checks what a user gets there.
# Arguments: BUILD_DIR, SOURCE_DIR, PREFIX, VERSION.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file
    bin/tessarune
    share/tessarune/icone64.png
    share/tessarune/Loupegris.png
    "share/tessarune/Textes/Aide à Tessarune.html"
    "share/tessarune/Textes/Tessarune Help.html"
    share/applications/tessarune.desktop
    share/mime/packages/tessarune.xml
    share/icons/hicolor/64x64/apps/tessarune.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The program reads its data beside itself, and nowhere else: started from
# the prefix (offscreen, for a few seconds), it opens its pictures there;
# with the prefix's data gone, it still never turns to the source tree.
function(trace_start label out_var)
  set(home "${PREFIX}/home-${label}")
  file(MAKE_DIRECTORY "${home}/config" "${home}/runtime")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "XDG_CONFIG_HOME=${home}/config"
            "XDG_RUNTIME_DIR=${home}/runtime"
            "${STRACE}" -f -e trace=file -o "${home}/trace" timeout -s TERM 5 "${PREFIX}/bin/tessarune"
    WORKING_DIRECTORY "${home}" OUTPUT_QUIET ERROR_QUIET)
  file(READ "${home}/trace" trace)
  set(${out_var} "${trace}" PARENT_SCOPE)
endfunction()

find_program(STRACE strace REQUIRED)
trace_start(installed trace)
string(FIND "${trace}" "${PREFIX}/share/tessarune/icone64.png" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed program did not read its pictures from ${PREFIX}/share/tessarune")
endif()
file(RENAME "${PREFIX}/share/tessarune" "${PREFIX}/share/tessarune.away")
trace_start(without-data trace)
file(RENAME "${PREFIX}/share/tessarune.away" "${PREFIX}/share/tessarune")
string(FIND "${trace}" "${SOURCE_DIR}/data" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the installed program looked for its data in the source tree (${SOURCE_DIR}/data)")
endif()

# It answers from the prefix, without a display.
execute_process(COMMAND "${PREFIX}/bin/tessarune" --version
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT out STREQUAL "Tessarune ${VERSION}\n")
  message(FATAL_ERROR "--version from the prefix: status ${result}, output '${out}', errors '${err}'")
endif()
message(STATUS "installed into ${PREFIX}: files, no source path, --version")
