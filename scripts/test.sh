#!/bin/sh
# Builds everything and runs every test, headless. Run as root: the link
# tests create their own network namespaces and use raw sockets there.
set -eu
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
