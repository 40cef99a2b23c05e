# horror_add_test(NAME LABEL label SOURCES ... LIBS ...)
# One GoogleTest executable per source folder; every case becomes a ctest test with the label.
include(GoogleTest)
find_package(GTest REQUIRED)

function(horror_add_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${T_LABEL} ENVIRONMENT "HORROR_CONTENT_DIR=${HORROR_CONTENT_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()
