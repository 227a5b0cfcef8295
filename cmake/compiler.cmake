# Build types: Release is what players get, Quick compiles faster for daily work, Sanitize finds memory errors.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Quick, Sanitize or Debug" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_QUICK "-O1")
# The sanitizers' instrumentation makes this compiler see uninitialised reads inside the standard library's regex.
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized")

# Designated initialisers leave members out on purpose, and this compiler's `restrict` warning misfires on std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)
# Sums must round the same way on every machine, or a seed would not replay.
add_compile_options(-ffp-contract=off)

find_program(ccache ccache)
if(ccache)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ccache})
  add_compile_options(-fpch-preprocess)
endif()

find_program(mold mold)
if(mold)
  add_link_options(-fuse-ld=mold)
endif()
