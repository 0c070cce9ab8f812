#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
# the unit and headless tests, the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, the real-window test under Xvfb and the window
# test's self-check. Ends with one line that says what ran and passed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

# Runs ctest in a build folder and prints how many tests passed.
run_ctest() {
  local dir=$1 log
  log="$dir/ctest-summary.log"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" | tee "$log" >&2 || return 1
  sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' "$log"
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEXAM_WERROR=ON
cmake --build build -j"$jobs"
plain=$(run_ctest build)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DEXAM_SANITIZE=ON -DEXAM_BENCH=OFF -DEXAM_WERROR=ON
cmake --build build-asan -j"$jobs"
sanitized=$(ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan)

bash scripts/window-test.sh build/exam-app | tee build/window-test.log
window=$(sed -n 's/^window-test: passed: //p' build/window-test.log)
bash scripts/window-test.sh --self-check build/exam-app

echo "run-tests: all passed: $plain unit and headless tests; the same $sanitized under ASan/UBSan;" \
  "window test: $window; its self-check failed on the broken step as it must"
