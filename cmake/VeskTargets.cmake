# Every folder of engine/ and src/ is one static library built from the sources it holds; every
# folder of tests/ is one test executable. New folders are found by their CMakeLists.txt, so adding
# one never touches a shared list.

function(vesk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(VESK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vesk_library(<target> [DEPS <libs>...] [PRIVATE_DEPS <libs>...])
function(vesk_library target)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${target} STATIC ${sources} ${headers})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    vesk_warnings(${target})
  else()
    add_library(${target} INTERFACE ${headers})
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# What every test runs with: where the sources are, and a data home of its own, so that tests never
# write into the data folder of the user who runs them. Two properties of one value each, as the
# discovered tests' properties cannot carry a list.
set(VESK_TEST_PROPERTIES
    ENVIRONMENT "VESK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    ENVIRONMENT_MODIFICATION "XDG_DATA_HOME=set:${CMAKE_BINARY_DIR}/test-data-home")

# vesk_test(<target> LIBS <libs>...)
function(vesk_test target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} vesk_test_support vesk_test_data_home
                                          GTest::gtest GTest::gmock GTest::gtest_main)
  vesk_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ${VESK_TEST_PROPERTIES})
endfunction()

# vesk_bench(<target> LIBS <libs>...)
function(vesk_bench target)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} vesk_bench_main)
  vesk_warnings(${target})
  # Every benchmark once, as briefly as it can run, so that the suite sees them still working;
  # their figures come from running them by hand.
  add_test(NAME ${target}_smoke COMMAND ${target} --benchmark_min_time=0.001)
  set_tests_properties(${target}_smoke PROPERTIES ${VESK_TEST_PROPERTIES})
endfunction()

# vesk_fuzz(<target> LIBS <libs>... [DICT <file in fuzz/>]): a libFuzzer target from the folder's
# sources, seeded from the folder's corpus/, and a five-second smoke run of it as a test. New inputs
# go to a corpus in the build folder, never into the sources.
function(vesk_fuzz target)
  cmake_parse_arguments(ARG "" "DICT" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  vesk_warnings(${target})
  set(found_corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus)
  file(MAKE_DIRECTORY ${found_corpus})
  set(options -max_total_time=5 -seed=1 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/)
  if(ARG_DICT)
    list(APPEND options -dict=${PROJECT_SOURCE_DIR}/fuzz/${ARG_DICT})
  endif()
  add_test(NAME ${target}_smoke
           COMMAND ${target} ${options} ${found_corpus} ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  set_tests_properties(${target}_smoke PROPERTIES ${VESK_TEST_PROPERTIES})
endfunction()

# Adds every direct or nested subfolder of the current folder that has a CMakeLists.txt.
function(vesk_add_subfolders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()
