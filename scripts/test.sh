#!/bin/sh
# Builds everything and runs every test, headless. Needs root (asked of sudo
# when started by a user): the link tests create their own network namespaces
# and use raw sockets there.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then exec sudo --preserve-env=BUILD_DIR "$0" "$@"; fi
  echo "test: needs root (network namespaces and raw sockets); run it as root" >&2
  exit 1
fi
cd "$(dirname "$0")/.."
./scripts/setup.sh
build=${BUILD_DIR:-build}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
# The tests in network namespaces wait on real time (device timeouts, timers),
# so they run a few at a time after the others, not competing with them.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 -LE netns
ctest --test-dir "$build" --output-on-failure -j 4 --timeout 600 -L netns
