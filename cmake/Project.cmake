# Helpers shared by the module CMake files.

# Our own code builds without warnings in all three builds.
function(project_code target)
  target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
endfunction()

# Code that neither throws nor catches: our window framework, the language table and the
# whole installer. It builds without exception support, and in the 32-bit Windows build,
# whose calling convention needs no unwind tables, without those too. An exception from the
# runtime (out of memory) that reaches such code ends the program, as an uncaught one would.
function(project_without_exceptions target)
  target_compile_options(${target} PRIVATE -fno-exceptions)
  if(WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 4)
    target_compile_options(${target} PRIVATE -fno-asynchronous-unwind-tables)
  endif()
endfunction()

# A native unit test program, or under Windows one run through Wine.
function(project_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  project_code(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(WIN32)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
    add_test(NAME win.${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(win.${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
  else()
    add_test(NAME native.${name} COMMAND ${name} --gtest_brief=1)
  endif()
endfunction()

# A whole-program scenario: a Python script of tests/scenarios run against the x86_64 build.
function(project_scenario name script)
  add_test(NAME scenario.${name}
           COMMAND python3 "${CMAKE_SOURCE_DIR}/tests/scenarios/${script}"
           WORKING_DIRECTORY "${CMAKE_BINARY_DIR}")
  set_tests_properties(scenario.${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300
    ENVIRONMENT "WQ_BUILD=${CMAKE_BINARY_DIR};WQ_SOURCE=${CMAKE_SOURCE_DIR};WQ_WINE_STATE=${WINE_STATE_DIR};PYTHONDONTWRITEBYTECODE=1")
endfunction()

# The manifest's processor architecture for this Windows build.
function(project_manifest_arch var)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(${var} amd64 PARENT_SCOPE)
  else()
    set(${var} X86 PARENT_SCOPE)
  endif()
endfunction()

# A LAN_TEXT resource file (UTF-16LE, BOM, CR LF) made at build time from a UTF-8 table.
function(project_lan_text source output)
  add_custom_command(OUTPUT "${output}"
    COMMAND python3 "${CMAKE_SOURCE_DIR}/tools/lantext.py" "${source}" "${output}"
    DEPENDS "${source}" "${CMAKE_SOURCE_DIR}/tools/lantext.py")
endfunction()
