#!/usr/bin/env bash
# Sets up and builds Mirelo if needed, runs each file reader's fuzzing target for a few seconds
# (a build of its own with clang's sanitizers), then the whole test suite with ctest. Tests that
# open the 3D view start their own virtual X server.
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

cd "$root/build"
ctest --output-on-failure -j"$(nproc)" "$@"
