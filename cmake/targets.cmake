# One target a folder. Each takes every source file beneath its folder.

include(GoogleTest)

# Adds those of the named folders, or patterns, that have a CMakeLists.txt.
function(add_subdirectories)
  foreach(pattern ${ARGN})
    file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
    foreach(list ${lists})
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

# folder_library(<name> [PUBLIC <libraries>] [PRIVATE <libraries>]): everything but main.cpp.
function(folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} ${ARGN})
  use_precompiled(${name} common)
endfunction()

# folder_program(<name> <libraries>): the folder's main.cpp.
function(folder_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  use_precompiled(${name} common)
  add_dependencies(programs ${name})
endfunction()

# folder_tests(<name> <libraries>): the program <name>_tests, whose tests CTest knows as <name>.<Suite>.<Test>.
function(folder_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} test_support lib::gtest)
  use_precompiled(${name}_tests test)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
