#!/usr/bin/env bash
# Sets up and builds Mirelo if needed, runs each file reader's fuzzing target for a few seconds
# (a build of its own with clang's sanitizers), the tests of the work done on several cores
# under the thread sanitizer (another build of their own), then the whole test suite with
# ctest. Tests that open the 3D view start their own virtual X server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"

fuzz="$root/build-fuzz"
if [ ! -f "$fuzz/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DMIRELO_FUZZ=ON
fi
cmake --build "$fuzz" -j"$(nproc)"
(cd "$fuzz" && ctest --output-on-failure -j"$(nproc)")

# Sampling long paths and formatting long files run on several threads: any data race among
# them stops the run here.
threads="$root/build-threads"
if [ ! -f "$threads/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$threads" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
fi
cmake --build "$threads" -j"$(nproc)" --target core_test path_test files_test
TSAN_OPTIONS=halt_on_error=1 "$threads/tests/core/core_test" --gtest_filter='ParallelBlocks.*'
TSAN_OPTIONS=halt_on_error=1 "$threads/tests/path/path_test" --gtest_filter='Discretisation.*'
TSAN_OPTIONS=halt_on_error=1 "$threads/tests/files/files_test" --gtest_filter='ResultFiles.*'

cd "$root/build"
ctest --output-on-failure -j"$(nproc)" "$@"
