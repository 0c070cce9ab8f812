#!/usr/bin/env bash
# Prints which folder includes which (with the number of #include lines) and
# fails when a folder includes from its own layer or one above it. Layers, from
# the bottom: platform; exams; artwork; shell; question; screens; assembly;
# harness, desktop and the build's tools; the window probe; tests and benchmarks (whose folders
# may share their helpers with each other).
set -euo pipefail
cd "$(dirname "$0")/.."

layer() {
    case "$1" in
    platform) echo 0 ;;
    exams) echo 1 ;;
    artwork) echo 2 ;;
    shell) echo 3 ;;
    question) echo 4 ;;
    screens) echo 5 ;;
    assembly) echo 6 ;;
    harness | desktop | tools) echo 7 ;;
    desktop/probe) echo 8 ;;
    tests/* | bench | bench/*) echo 9 ;;
    *) echo "unknown folder: $1" >&2; echo 99 ;;
    esac
}

edges=$(find platform artwork exams shell question screens assembly harness desktop tools tests bench \
    \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | while read -r file; do
    { grep -o '^#include "[^"]*"' "$file" || true; } | sed 's/^#include "//; s/"$//' | while read -r inc; do
        echo "$(dirname "$file") $(dirname "$inc")"
    done
done | sort | uniq -c)

status=0
while read -r count from to; do
    [ "$from" = "$to" ] && continue
    mark=""
    if [ "$(layer "$to")" -ge "$(layer "$from")" ] && [ "$(layer "$from")" -lt 9 ]; then
        mark="  <- not below"
        status=1
    fi
    echo "$from -> $to ($count)$mark"
done <<<"$edges"
exit $status
