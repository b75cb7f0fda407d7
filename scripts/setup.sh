#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs (only those missing), then configures and
# builds Mirelo into build/: the targets named as arguments, or everything (the program, its
# tests, benchmarks and tools) when none is named. Safe to run again: it does only what changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

# fonts-liberation2 gives the program's "helvetica" a font of Helvetica's widths, which the
# dialogs' fixed layouts are drawn for.
packages=(
  cmake g++ make
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libocct-visualization-dev libocct-data-exchange-dev libtbb-dev libfontconfig-dev
  libgl1-mesa-dri fonts-dejavu-core fonts-liberation2 libfcl-dev
  qt6-charts-dev qt6-svg-dev clang clang-format libclang-rt-14-dev
  libgtest-dev libbenchmark-dev xvfb xauth
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
if ((${#missing[@]})); then
  # Only the install needs root: as another user it goes through sudo.
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Missing packages: ${missing[*]}; run this as root or install sudo." >&2; exit 1; }
    sudo=sudo
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# MIRELO_WERROR=ON in the environment (as the test script sets it) makes every compiler warning
# an error, from then on; otherwise a build keeps the choice it was configured with.
werror=()
if [ -n "${MIRELO_WERROR:-}" ]; then
  werror=(-DMIRELO_WERROR="$MIRELO_WERROR")
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DMIRELO_BUILD_TESTS=ON \
    -DMIRELO_BUILD_BENCH=ON "${werror[@]}"
elif ((${#werror[@]})); then
  cmake -S "$root" -B "$build" "${werror[@]}" >/dev/null
fi
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
