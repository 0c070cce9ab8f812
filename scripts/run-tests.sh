#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
# the unit and headless tests, the same under AddressSanitizer and
# UndefinedBehaviorSanitizer, the real-window test under Xvfb and the window
# test's self-check, then the install: into a prefix, and as a Debian package
# installed on this machine and started under Xvfb (scripts/package-test.sh).
# Both builds treat compiler warnings as errors.
#
# It prints one line as each phase starts, with the time since the start; the
# tools' own output goes to build/run-tests.log, whose last lines a failure
# prints. It ends with one line that says what ran and passed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
mkdir -p build
log=build/run-tests.log
: >"$log"
started=$(date +%s)
phase=

elapsed() {
  local s=$(($(date +%s) - started))
  printf '%d:%02d' $((s / 60)) $((s % 60))
}

# Starts a phase: one line on the terminal, a heading in the log.
begin() {
  phase=$1
  echo "run-tests: [$(elapsed)] $phase"
  echo "=== $phase" >>"$log"
}

on_exit() {
  local status=$?
  [ "$status" = 0 ] && return
  {
    echo "run-tests: FAILED in the phase '$phase' after $(elapsed) (status $status); the last lines of $log:"
    tail -n 80 "$log" | sed 's/^/  | /'
    echo "run-tests: FAILED in the phase '$phase'; the whole output is in $log"
  } >&2
}
trap on_exit EXIT

# Runs ctest in a build folder and prints how many tests passed.
run_ctest() {
  local dir=$1
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" >>"$log" 2>&1 || return 1
  tail -n 30 "$log" | sed -n 's/^100% tests passed, 0 tests failed out of \([0-9]*\)$/\1/p' | tail -n 1
}

begin "setup: the Debian packages"
bash scripts/setup.sh >>"$log" 2>&1 </dev/null

begin "build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEXAM_WERROR=ON >>"$log" 2>&1
cmake --build build -j"$jobs" >>"$log" 2>&1

begin "tests"
plain=$(run_ctest build)

begin "sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DEXAM_SANITIZE=ON -DEXAM_BENCH=OFF -DEXAM_WERROR=ON >>"$log" 2>&1
cmake --build build-asan -j"$jobs" >>"$log" 2>&1

begin "sanitizer tests"
sanitized=$(ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest build-asan)

begin "window test"
bash scripts/window-test.sh build/exam-app >build/window-test.log 2>&1 || { cat build/window-test.log >>"$log"; exit 1; }
cat build/window-test.log >>"$log"
window=$(sed -n 's/^window-test: passed: //p' build/window-test.log)
bash scripts/window-test.sh --self-check build/exam-app >>"$log" 2>&1

begin "install and Debian package"
bash scripts/package-test.sh build >>"$log" 2>&1

echo "run-tests: $((plain + sanitized)) passed, 0 failed"
echo "run-tests: [$(elapsed)] all passed: $plain unit and headless tests; the same $sanitized under ASan/UBSan;" \
  "window test: $window; its self-check failed on the broken step as it must;" \
  "installed into a prefix with the menu entry validated; the .deb installed and started"
