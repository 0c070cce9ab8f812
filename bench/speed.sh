#!/usr/bin/env bash
# Measures the desktop app and the plain SDL2 + cairo + pango program
# (bench/plain/plain_app.cpp) side by side under Xvfb with the dummy audio
# driver, in pairs, and prints the medians as rows for the README's Speed table.
#
#   bash bench/speed.sh [build-dir] [runs] [idle-seconds]
#
# PLAIN_APP and WINDOW_TEST may name another plain program and window test
# (to measure an older build of the app against the same plain program).
#
# start:    `date +%s%6N` just before exec, against the wall time of the
#           "first frame on screen" mark; as an ordinary user (nobody, when
#           run as root), with a home of its own that the first start fills
# idle:     CPU time over the idle seconds (perf's task clock, or utime + stime
#           from /proc/PID/stat without perf), from 6 s after start (home), or
#           from 3 s after opening exam 1 (exam)
# session:  the window test's whole session at 1280x768 (the plain program:
#           home, exam, save, quit): the "peak memory" mark (VmHWM) and the
#           "picture on disk after the tap" mark of its first save
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
build=$(realpath "${1:-build}")
runs=${2:-5}
idle=${3:-30}
app="$build/exam-app"
plain=$(realpath "${PLAIN_APP:-$build/plain-app}")
window_test=$(realpath "${WINDOW_TEST:-$here/../scripts/window-test.sh}")
probe="$build/window-probe"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

if [ "${4:-}" = "--inside" ]; then
  what=$5
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_PICTURES_DIR="$tmp/pictures" SDL_AUDIODRIVER=dummy
  mkdir -p "$HOME" "$XDG_PICTURES_DIR"
  # The starts run as an ordinary user, as on a desktop: libX11 keeps no
  # compiled Compose table for root, so root runs them as nobody.
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$tmp"
    chown nobody:nogroup "$HOME"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  # Microseconds from exec to the first frame: $1 is the program, the rest its arguments.
  first_frame() {
    local log="$tmp/ff.log" start pid line=
    start=$(date +%s%6N)
    EXAM_APP_TIMING=1 "${as_user[@]}" "$@" 2>"$log" >/dev/null &
    pid=$!
    for _ in $(seq 400); do
      line=$(grep -m1 'first frame on screen' "$log" 2>/dev/null) && break
      sleep 0.01
    done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
    echo "$line" | sed 's/.*wall \([0-9]*\) us.*/\1/' | awk -v s="$start" '{ printf "%.1f\n", ($1 - s) / 1000 }'
  }
  ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
  # Percent of one core over the idle seconds, for the process $1: exact with
  # perf's task clock where perf works, else from the scheduler's 10 ms ticks
  # (which a thread waking in step with them can be charged too much for).
  cpu_of() {
    local pid=$1 t0 t1 hz ms
    if ms=$(perf stat -x, -e task-clock -p "$pid" -- sleep "$idle" 2>&1 >/dev/null | awk -F, '/task-clock/ { print $1 }') &&
      [ -n "$ms" ]; then
      awk -v ms="$ms" -v s="$idle" 'BEGIN { printf "%.3f\n", ms / 10 / s }'
      return
    fi
    hz=$(getconf CLK_TCK)
    t0=$(ticks "$pid")
    sleep "$idle"
    t1=$(ticks "$pid")
    awk -v a="$t0" -v b="$t1" -v s="$idle" -v hz="$hz" 'BEGIN { printf "%.3f\n", (b - a) * 100 / hz / s }'
  }
  where() { "$probe" "$@" | awk '$2 != "none" { print $2, $3 }'; }
  click() { xdotool mousemove $1 click 1; sleep 0.2; }
  case $what in
    start)
      for _ in $(seq "$runs"); do
        echo "app $(first_frame "$app")"
        echo "plain $(first_frame "$plain" home)"
      done
      ;;
    idle)
      for _ in $(seq "$runs"); do
        "$app" >/dev/null 2>&1 & pid=$!
        sleep 6
        echo "app-home $(cpu_of "$pid")"
        home=(home)
        click "$(where "${home[@]}" "where:login_mc")"
        signin=("${home[@]}" tap:login_mc)
        click "$(where "${signin[@]}" "where:msgLogin/txt_name")"
        xdotool type --delay 40 "Sara"
        click "$(where "${signin[@]}" "where:msgLogin/txt_tech")"
        xdotool type --delay 40 "Omar"
        signin+=("type:msgLogin/txt_name:Sara" "type:msgLogin/txt_tech:Omar")
        click "$(where "${signin[@]}" "where:msgLogin/btnLogin")"
        signin+=(tap:msgLogin/btnLogin)
        click "$(where "${signin[@]}" "where:btn1")"
        xdotool mousemove 2 2
        sleep 3
        echo "app-exam $(cpu_of "$pid")"
        kill "$pid"; wait "$pid" 2>/dev/null || true

        "$plain" home >/dev/null 2>&1 & pid=$!
        sleep 6
        echo "plain-home $(cpu_of "$pid")"
        kill "$pid"; wait "$pid" 2>/dev/null || true
        "$plain" exam >/dev/null 2>&1 & pid=$!
        sleep 6
        echo "plain-exam $(cpu_of "$pid")"
        kill "$pid"; wait "$pid" 2>/dev/null || true
      done
      ;;
  esac
  exit 0
fi

[ -x "$app" ] && [ -x "$plain" ] && [ -x "$probe" ] || { echo "speed: build $build first" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for screen in 1280x768 1920x1080; do
  # Open to every local client, for the user the starts run as.
  xvfb-run -a -s "-screen 0 ${screen}x24 -ac" bash "$0" "$build" "$runs" "$idle" --inside start >"$out/start-$screen"
done
xvfb-run -a -s "-screen 0 1280x768x24" bash "$0" "$build" "$runs" "$idle" --inside idle >"$out/idle"

for i in $(seq "$runs"); do
  EXAM_APP_TIMING=1 EXAM_APP_LOG="$out/session-$i.log" xvfb-run -a -s "-screen 0 1280x768x24" \
    bash "$window_test" "$app" --inside 1280x768 full >/dev/null 2>&1 || echo "speed: window test run $i failed" >&2
  mkdir -p "$out/pics"
  EXAM_APP_TIMING=1 SDL_AUDIODRIVER=dummy XDG_PICTURES_DIR="$out/pics" \
    xvfb-run -a -s "-screen 0 1280x768x24" "$plain" session 2>>"$out/plain-session.log" >/dev/null || true
done

pick() { grep "^$1 " "$2" | awk '{ print $2 }' | median; }
mark() { cat "$@" 2>/dev/null | grep "$MARK" | sed "s/.*$MARK \([0-9.]*\) .*/\1/" | median; }

echo "| What | App | Plain program |"
echo "|---|---|---|"
for screen in 1280x768 1920x1080; do
  echo "| First frame on screen after exec, $screen (ms) | $(pick app "$out/start-$screen") | $(pick plain "$out/start-$screen") |"
done
echo "| CPU idle at home (% of a core) | $(pick app-home "$out/idle") | $(pick plain-home "$out/idle") |"
echo "| CPU on an exam screen, nothing touched (% of a core) | $(pick app-exam "$out/idle") | $(pick plain-exam "$out/idle") |"
MARK="peak memory"
echo "| Peak RSS over the session (MiB) | $(mark "$out"/session-*.log) | $(mark "$out/plain-session.log") |"
MARK="picture on disk after the tap:"
echo "| Tap to the renamed PNG, first save (ms) | $(mark "$out"/session-*.log) | $(mark "$out/plain-session.log") |"
