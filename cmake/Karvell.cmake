# One shape for every area of the program: a folder's *calc.h/.cpp files form
# the pure calculation target <target>_calc (kit and Qt Core only); the rest of
# the folder (windows, .ui files, reports, records) forms the window target.
# DEPS lists the lower areas (window targets) this one builds on.
function(karvell_area target)
  cmake_parse_arguments(A "" "" "DIRS;DEPS" ${ARGN})
  set(all)
  foreach(d IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.ui
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.qrc)
    list(APPEND all ${found})
  endforeach()
  set(calc ${all})
  list(FILTER calc INCLUDE REGEX "calc\\.(h|cpp)$")
  set(ui ${all})
  list(FILTER ui EXCLUDE REGEX "calc\\.(h|cpp)$")

  # A calculation builds on the calculations of the areas below it only.
  set(dep_calcs)
  foreach(d IN LISTS A_DEPS)
    list(APPEND dep_calcs ${d}_calc)
  endforeach()

  set(calc_cpp ${calc})
  list(FILTER calc_cpp INCLUDE REGEX "\\.cpp$")
  if(calc_cpp)
    add_library(${target}_calc STATIC ${calc})
    target_link_libraries(${target}_calc PUBLIC karvell_kit Qt6::Core ${dep_calcs})
    target_include_directories(${target}_calc PUBLIC ${CMAKE_SOURCE_DIR}/src)
  else()
    add_library(${target}_calc INTERFACE)
    target_link_libraries(${target}_calc INTERFACE karvell_kit Qt6::Core ${dep_calcs})
  endif()

  set(ui_cpp ${ui})
  list(FILTER ui_cpp INCLUDE REGEX "\\.cpp$")
  if(ui_cpp)
    add_library(${target} STATIC ${ui})
    target_link_libraries(${target} PUBLIC ${target}_calc karvell_kit_ui karvell_kit_gui ${A_DEPS}
      Qt6::Widgets Qt6::PrintSupport)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${target}_calc karvell_kit_ui karvell_kit_gui ${A_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY KARVELL_AREAS ${target})
endfunction()

# A GoogleTest executable for one top folder of tests/, headless. Test names
# carry the parameter's index, not its printed bytes, so they stay the same from
# run to run; tests with "Pictures" in their name write pictures for a person to
# look at and carry the label `pictures` (the test main checks the name).
function(karvell_test_folder name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE karvell_testkit)
  # The test sources of a folder compile in batches: each batch parses the
  # Qt, QTest and GoogleTest headers once instead of once per file.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  gtest_discover_tests(${name} TEST_FILTER "-*Pictures*" NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
  gtest_discover_tests(${name} TEST_FILTER "*Pictures*" NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS pictures
    DISCOVERY_TIMEOUT 60)
endfunction()
