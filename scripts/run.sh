#!/usr/bin/env bash
# Sets up and builds Mirelo if needed, then starts it in its working directory (build/run,
# which holds machine/ and icons/). Only what the run folder holds is built; the tests,
# benchmarks and tools are left to scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" mirelo_programs
cd "$root/build/run"
exec ./mirelo "$@"
