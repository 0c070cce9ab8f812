#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
# the unit and headless tests, the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the real-window test under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DEXAM_SANITIZE=ON -DEXAM_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

if [ -x scripts/window-test.sh ]; then
  bash scripts/window-test.sh build/exam-app
fi
