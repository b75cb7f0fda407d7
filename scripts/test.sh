#!/usr/bin/env bash
# Sets up and builds Mirelo if needed, then runs the whole test suite with ctest. Tests that
# open the 3D view start their own virtual X server.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
cd "$root/build"
ctest --output-on-failure -j"$(nproc)" "$@"
