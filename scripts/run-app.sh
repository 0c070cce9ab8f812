#!/usr/bin/env bash
# Starts the app full screen. On a fresh Debian machine it first installs the
# packages it needs and builds it; once built, and while no source is newer
# than that build, it starts the app at once.
set -euo pipefail
cd "$(dirname "$0")/.."
app=build/exam-app
stamp=build/exam-app.up-to-date
if [ -x "$app" ] && [ -f "$stamp" ] &&
  [ -z "$(find CMakeLists.txt cmake platform artwork shell question screens exams assembly desktop -newer "$stamp" -print -quit)" ]; then
  exec "$app" "$@"
fi
bash scripts/setup.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target exam-app
touch "$stamp"
exec "$app" "$@"
