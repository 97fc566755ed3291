# Language level, warnings, sanitizers and the tools that make rebuilding quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Every executable lies beside the content that it looks for.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(WICKHOLLOW_WERROR "Treat warnings as errors" OFF)
option(WICKHOLLOW_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(WICKHOLLOW_PCH "Precompile common headers; clang-tidy cannot read GCC's" ON)

# Designated initialisers leave defaults out on purpose; GCC 12 sees overlaps in string
# concatenation that are not there.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Wno-restrict)
if(WICKHOLLOW_WERROR)
  add_compile_options(-Werror)
endif()
if(WICKHOLLOW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  # The sanitizers give every string and global of a program a record that points at it: a test
  # program had three million places to fill in as it started, on each of its many runs, most of
  # a short test's time. Placed where they were linked, they need none.
  add_link_options(-fsanitize=address,undefined -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
