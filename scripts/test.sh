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
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
