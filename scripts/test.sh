#!/usr/bin/env bash
# Sets up and builds Mirelo if needed, runs each file reader's fuzzing target for a few seconds
# (a build of its own with clang's sanitizers), the tests of the work done on several cores
# under the thread sanitizer (another build of their own), the whole test suite under the
# address and undefined-behaviour sanitizers (a third build), then the whole test suite with
# ctest. Every one of these builds stops on a compiler warning, and the run stops first on a
# source file laid out otherwise than .clang-format says. Tests that open the 3D view
# start their own virtual X server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
MIRELO_WERROR=ON bash "$root/scripts/setup.sh"

# Every source file keeps the layout .clang-format states: a file it would change stops the
# run (clang-format -i on the file mends it).
find "$root" \( -path "$root/build*" -o -path "$root/.git" \) -prune -o \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

# Configures a build folder of its own, or brings one made before to these options.
configure() {
  local folder=$1
  shift
  cmake -S "$root" -B "$folder" -DMIRELO_WERROR=ON "$@" >/dev/null
}

fuzz="$root/build-fuzz"
configure "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DMIRELO_FUZZ=ON
cmake --build "$fuzz" -j"$(nproc)"
(cd "$fuzz" && ctest --output-on-failure -j"$(nproc)")

# Sampling long paths and formatting long files run on several threads: any data race among
# them stops the run here.
threads="$root/build-threads"
configure "$threads" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
cmake --build "$threads" -j"$(nproc)" --target core_test path_test files_test
TSAN_OPTIONS=halt_on_error=1 "$threads/tests/core/core_test" --gtest_filter='ParallelBlocks.*'
TSAN_OPTIONS=halt_on_error=1 "$threads/tests/path/path_test" --gtest_filter='Discretisation.*'
TSAN_OPTIONS=halt_on_error=1 "$threads/tests/files/files_test" --gtest_filter='ResultFiles.*'

# Every test once more with every invalid access, leak and undefined behaviour it reaches
# stopping it; the benchmarks are left out of this build.
asan="$root/build-asan"
configure "$asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRELO_SANITIZE=ON -DMIRELO_BUILD_BENCH=OFF
cmake --build "$asan" -j"$(nproc)"
(cd "$asan" && ctest --output-on-failure -j"$(nproc)")

cd "$root/build"
ctest --output-on-failure -j"$(nproc)" "$@"
