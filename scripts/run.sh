#!/usr/bin/env bash
# Sets up and builds Mirelo if needed, then starts it in its working directory (build/run,
# which holds machine/ and icons/).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
cd "$root/build/run"
exec ./mirelo "$@"
