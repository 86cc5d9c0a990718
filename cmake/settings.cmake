# Compiler and linker settings that hold for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The build tree has the shape of an installation, so the programs find their content in the same way in both.
set(JIAYE_SHARE_DIR ${PROJECT_BINARY_DIR}/share/jiaye)
file(MAKE_DIRECTORY ${JIAYE_SHARE_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEV "-O0 -g1 -D_GLIBCXX_ASSERTIONS")

# Fused multiply-adds would make the single-precision rules differ from one machine to the next.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 raises these inside std::string and std::optional when it optimises sound code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

# Saves written with one key cannot be read with another, and 3 is the only key that every save text survives.
set(JIAYE_SCRAMBLE_KEY 3 CACHE STRING "The byte that scrambles save files and bundles")

set(JIAYE_SANITIZE "" CACHE STRING "Sanitizers to build with, as given to -fsanitize")
if(JIAYE_SANITIZE)
  add_compile_options(-fsanitize=${JIAYE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer -Og)
  add_link_options(-fsanitize=${JIAYE_SANITIZE})
endif()

# The fuzz targets need clang's libFuzzer, and everything that they link is built for it.
option(JIAYE_FUZZ "Build the fuzz targets for libFuzzer, with clang" OFF)
if(JIAYE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(JIAYE_CCACHE ccache)
if(JIAYE_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${JIAYE_CCACHE})
endif()

find_program(JIAYE_MOLD mold)
if(JIAYE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
