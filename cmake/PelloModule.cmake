# The standard headers nearly every file of ours includes, compiled once per target: a third of a
# small file's build time is spent reading them (PELLO_PCH=OFF builds without).
set(PELLO_COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <cstring>
    <functional> <limits> <map> <memory> <mutex> <optional> <string> <unordered_map> <utility> <vector>)
function(pello_precompile target)
  if(PELLO_PCH)
    target_precompile_headers(${target} PRIVATE ${PELLO_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()

# Files whose file-local names would meet a neighbour's in one batch compile on their own (paths
# from the top of the tree).
set(PELLO_UNITY_ALONE)
include(${CMAKE_CURRENT_LIST_DIR}/UnityAlone.cmake OPTIONAL)
function(pello_unity_alone sources)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST PELLO_UNITY_ALONE)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# A folder's path as the fixed part of a glob: the clone may lie under a folder whose name holds
# "[", "*" or "?", which file(GLOB) would otherwise read as a pattern.
function(pello_glob_folder variable folder)
  string(REGEX REPLACE "([][*?])" "[\\1]" escaped "${folder}")
  set(${variable} "${escaped}" PARENT_SCOPE)
endfunction()

# Every source folder is one library: its .cpp files, its headers beside them.
# Sources are globbed so that adding a file never touches a CMakeLists.
# EXCLUDE names files of the folder that belong to something else (a program's main); PCH adds
# heavy headers most of its files read (nlohmann/json costs a file several seconds to parse).
function(pello_module name dir)
  cmake_parse_arguments(M "" "" "LINK;EXCLUDE;PCH" ${ARGN})
  pello_glob_folder(folder "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.c)
  foreach(excluded ${M_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    pello_unity_alone("${sources}")
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_LINK})
    pello_precompile(${name} ${M_PCH})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_LINK})
  endif()
endfunction()

# One GoogleTest program per test folder: build/bin/test-<name>. SOURCES adds shared test support
# files (paths from tests/); PCH as for pello_module. Its main (tests/support/TestMain.cpp) puts shared state back after
# every test through the resets of the layers named by RESETS (tests/support/resets/<Layer>Resets.cpp).
function(pello_test_folder name dir)
  cmake_parse_arguments(T "" "" "LINK;SOURCES;RESETS;PCH" ${ARGN})
  pello_glob_folder(folder "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  list(TRANSFORM T_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
  foreach(layer ${T_RESETS})
    list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/resets/${layer}Resets.cpp)
  endforeach()
  add_executable(test-${name} ${sources} ${T_SOURCES})
  pello_unity_alone("${sources};${T_SOURCES}")
  target_link_libraries(test-${name} PRIVATE ${T_LINK} GTest::gtest GTest::gmock)
  pello_precompile(test-${name} <gtest/gtest.h> ${T_PCH})
  if(PELLO_TEST_OPTIMIZE)
    target_compile_options(test-${name} PRIVATE ${PELLO_TEST_OPTIMIZE})
  endif()
  # Test files are mostly the same headers and GoogleTest's macros: twice the usual batch.
  set_target_properties(test-${name} PROPERTIES UNITY_BUILD_BATCH_SIZE 16)
  pello_link_with_lld(test-${name})
  # Paths from tests/ ("support/...", "quibell/..."); the folder's own shared fixtures by name from
  # any of its sub-folders.
  target_include_directories(test-${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  target_compile_definitions(test-${name} PRIVATE PELLO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${dir}"
                                                  PELLO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                                  PELLO_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES LABELS ${name})
endfunction()

# A fuzz target: a file defining LLVMFuzzerTestOneInput. With g++ it links a small driver that
# replays its seed corpus (tests/fuzz/corpus/<name>); with clang and PELLO_LIBFUZZER it is a real fuzzer.
function(pello_fuzz_target name source)
  cmake_parse_arguments(F "" "" "LINK" ${ARGN})
  add_executable(fuzz-${name} ${source})
  target_link_libraries(fuzz-${name} PRIVATE ${F_LINK})
  target_include_directories(fuzz-${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  pello_link_with_lld(fuzz-${name})
  if(PELLO_LIBFUZZER)
    target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(fuzz-${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayDriver.cpp)
  endif()
  set(corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  add_test(NAME fuzz-replay-${name} COMMAND fuzz-${name} ${corpus})
  set_tests_properties(fuzz-replay-${name} PROPERTIES LABELS fuzz)
endfunction()
