#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the app and starts it full screen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target exam-app
exec ./build/exam-app "$@"
