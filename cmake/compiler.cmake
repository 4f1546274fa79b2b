# The compiler, its flags, the compiler cache and the precompiled headers.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Clang 19 or newer is needed: GCC 12 frees temporaries inside co_await twice.")
endif()

set(BILLIARDS_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Contraction is off so that a shot gives the same bytes on every processor.
set(code_flags -std=c++20 -pthread -fPIE -ffp-contract=off -gline-tables-only -gdwarf-4 -fdebug-compilation-dir=.
    -D_GLIBCXX_ASSERTIONS -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED -DFMT_SHARED -DGTEST_HAS_PTHREAD=1)
add_link_options(-pthread -fuse-ld=lld-19 -Wl,--as-needed)
if(BILLIARDS_SANITIZE)
  list(APPEND code_flags -O1 -fsanitize=${BILLIARDS_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${BILLIARDS_SANITIZE})
else()
  list(APPEND code_flags -O2)
endif()
# Deprecation warnings are off because this standard library raises one itself, in std::stable_sort.
add_compile_options(${code_flags} -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
                    -Wno-missing-field-initializers -Wno-range-loop-construct -Wno-deprecated-declarations)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Precompiles system headers into <name>.pch. CMake's own support writes the build folder's path into the result, which
# would keep two checkouts from sharing the compiler cache; so the first of our inputs is a system header too.
function(precompile name)
  find_file(FIRST_PRECOMPILED_HEADER glm/glm.hpp REQUIRED)
  list(TRANSFORM ARGN PREPEND "--include=" OUTPUT_VARIABLE includes)
  add_custom_command(
    OUTPUT ${name}.pch
    COMMAND ${CMAKE_CXX_COMPILER} ${code_flags} -w -fpch-instantiate-templates -Xclang -fno-pch-timestamp ${includes}
            -MD -MF ${name}.pch.d -x c++-header ${FIRST_PRECOMPILED_HEADER} -o ${name}.pch
    DEPFILE ${name}.pch.d
    COMMENT "Precompiling the ${name} headers")
  add_custom_target(${name}_pch DEPENDS ${name}.pch)
endfunction()

function(use_precompiled target name)
  set(file ${PROJECT_BINARY_DIR}/${name}.pch)
  add_dependencies(${target} ${name}_pch)
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${file}")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${file})
endfunction()

set(common_headers algorithm array atomic chrono cmath coroutine deque filesystem functional map memory mutex optional
    set span string thread unordered_map utility variant vector fmt/format.h glm/gtc/quaternion.hpp)
precompile(common ${common_headers})
precompile(test ${common_headers} gmock/gmock.h gtest/gtest.h)
