set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Painting must give the same bytes on every processor, so multiplications and additions are never fused.
add_compile_options(-Wall -Wextra -Wpedantic -Woverloaded-virtual -Wno-missing-field-initializers -Wno-range-loop-construct
                    -ffp-contract=off)
# The fuzzing build is clang's, whose warnings differ from those that the game's own compiler keeps clean.
set(GLIMMORA_FUZZ OFF CACHE BOOL "Build the readers' fuzzing harnesses, with clang's libFuzzer")
if(NOT GLIMMORA_FUZZ)
  add_compile_options(-Werror)
endif()
# g++ 12 sees overlapping copies in plain string concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

set(GLIMMORA_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
if(GLIMMORA_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
  add_compile_options(-fsanitize=${GLIMMORA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=${GLIMMORA_SANITIZE})
  add_library(sanitizer_settings OBJECT ${PROJECT_SOURCE_DIR}/tools/SanitizerSettings.cpp)
  link_libraries(sanitizer_settings)
endif()

if(GLIMMORA_FUZZ)
  # clang 14 cannot lay out the function-type check beside the coverage counters of some sources.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
