#!/usr/bin/env bash
# The real-window test: starts the app under Xvfb, drives it with real mouse and
# keyboard events through xdotool and compares screenshots of the window with
# what the headless painter draws after the same steps (build/window-probe).
# It goes as far as the app has been built: home screen, sign-in, exam 1.
#
#   bash scripts/window-test.sh [build/exam-app]
set -euo pipefail

app=$(realpath "${1:-build/exam-app}")
probe="$(dirname "$app")/window-probe"
here="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"

if [ "${2:-}" != "--inside" ]; then
  [ -x "$app" ] && [ -x "$probe" ] || { echo "window-test: $app or $probe missing" >&2; exit 1; }
  # Once on a screen of the scene's own size, once letterboxed: the second run
  # checks that pointer positions are mapped back through the scaling.
  xvfb-run -a -s "-screen 0 1280x768x24" bash "$here" "$app" --inside 1280x768 full
  xvfb-run -a -s "-screen 0 1600x1200x24" bash "$here" "$app" --inside 1600x1200 short
  # A 16-bit display: the window's framebuffer has another pixel format.
  xvfb-run -a -s "-screen 0 1280x768x16" bash "$here" "$app" --inside 1280x768 short
  exit 0
fi

screen=$3
depth=$4
sw=${screen%x*}
sh=${screen#*x}
tmp=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "window-test ($screen): FAIL: $*" >&2
  echo "--- app output ---" >&2
  cat "$tmp/app.log" >&2 || true
  if [ -f "$tmp/shot.rgb" ]; then
    convert -size "${sw}x${sh}" -depth 8 "rgb:$tmp/shot.rgb" "/tmp/window-test-failure-$screen.png" 2>/dev/null &&
      echo "screenshot: /tmp/window-test-failure-$screen.png" >&2
  fi
  exit 1
}

# Waits until the screen shows what the probe draws after the given steps.
expect_screen() {
  local what=$1 tries=$2
  shift 2
  local out=
  for _ in $(seq "$tries"); do
    import -window root -depth 8 "rgb:$tmp/shot.rgb" 2>/dev/null || true
    if out=$("$probe" --screen="$screen" "$@" 2>&1); then
      echo "window-test ($screen): $what: ok (${out##*: })"
      return 0
    fi
    sleep 0.25
  done
  echo "$out" >&2
  fail "$what: the window does not show what the painter draws"
}

# Screen position of an item after the steps, or nothing when it is not shown.
where() {
  local path=$1
  shift
  "$probe" --screen="$screen" "$@" "where:$path" | awk -v p="$path" '$1 == p && $2 != "none" { print $2, $3 }'
}

click() {
  # shellcheck disable=SC2086
  xdotool mousemove $1 click 1
  sleep 0.15
}

export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_PICTURES_DIR="$tmp/pictures"
mkdir -p "$HOME"
SDL_AUDIODRIVER=dummy "$app" >"$tmp/app.log" 2>&1 &
pid=$!

wid=
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name '^Exam App$' 2>/dev/null | head -n1) && [ -n "$wid" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the app ended at start-up"
  sleep 0.1
done
[ -n "$wid" ] || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = "$sw" ] && [ "$HEIGHT" = "$sh" ] && [ "$X" = 0 ] && [ "$Y" = 0 ] ||
  fail "window is ${WIDTH}x${HEIGHT}+$X+$Y, not full screen"
echo "window-test ($screen): full-screen window"

home=(home)
expect_screen "home screen" 60 "${home[@]}" "check:$tmp/shot.rgb"

login=$(where login_mc "${home[@]}")
if [ -z "$login" ]; then
  echo "window-test ($screen): no sign-in on the home screen yet; checked the home screen only"
  exit 0
fi

student="سارة أحمد"
teacher="Omar"
click "$login"
signin=("${home[@]}" tap:login_mc)
expect_screen "name dialog" 12 "${signin[@]}" "check:$tmp/shot.rgb:msgLogin"
if [ "$depth" = short ]; then exit 0; fi

click "$(where msgLogin/txt_name "${signin[@]}")"
xdotool type --delay 40 "$student"
click "$(where msgLogin/txt_tech "${signin[@]}")"
xdotool type --delay 40 "$teacher"
# A digit is outside the names' characters and must not arrive.
xdotool type --delay 40 "7"
signin+=("type:msgLogin/txt_name:$student" "type:msgLogin/txt_tech:$teacher")
click "$(where msgLogin/btnLogin "${signin[@]}")"
signin+=(tap:msgLogin/btnLogin)
expect_screen "signed in with the typed names" 12 "${signin[@]}" "check:$tmp/shot.rgb"

exam1=$(where btn1 "${signin[@]}")
[ -n "$exam1" ] || { echo "window-test ($screen): no exam buttons yet; stopped after sign-in"; exit 0; }
click "$exam1"
exam=("${signin[@]}" tap:btn1 frames:2)
expect_screen "exam 1 screen" 12 "${exam[@]}" "check:$tmp/shot.rgb"

q1=$(where bt1 "${exam[@]}")
[ -n "$q1" ] || { echo "window-test ($screen): no question grid yet; stopped at the exam screen"; exit 0; }
click "$q1"
exam+=(tap:bt1 frames:4)
expect_screen "question 1 open" 12 "${exam[@]}" "check:$tmp/shot.rgb:ex1_msg"

# A quick drag to the right is a swipe of +1: the next page.
read -r qx qy <<<"$(where ex1_msg "${exam[@]}")"
xdotool mousemove $((qx - 150)) "$qy" mousedown 1 mousemove $((qx - 50)) "$qy" mousemove $((qx + 50)) $((qy + 5)) \
  mousemove $((qx + 150)) $((qy + 8)) mouseup 1
exam+=(swipe:1 frames:2)
expect_screen "swiped to question 2" 12 "${exam[@]}" "check:$tmp/shot.rgb:ex1_msg"

# Answer, close, submit and confirm: the report is shown.
steps=(ex1_msg/b2 ex1_msg/exit_mc LocBtn EexamMsg/qYes)
for s in "${steps[@]}"; do
  at=$(where "$s" "${exam[@]}")
  [ -n "$at" ] || { echo "window-test ($screen): no $s yet; stopped before it"; exit 0; }
  click "$at"
  exam+=("tap:$s")
done
exam+=(frames:12)
# The stopped countdown shows the real time of the submission, not the probe's.
expect_screen "submitted with the report" 20 "${exam[@]}" mask:TimeExam1 "check:$tmp/shot.rgb"

# Save the report: a whole 1280x768 PNG lands in the Pictures folder.
for s in printReport save_image/q_Yes; do
  click "$(where "$s" "${exam[@]}")"
  exam+=("tap:$s")
done
picture=
for _ in $(seq 40); do
  picture=$(find "$XDG_PICTURES_DIR/Exam App" -maxdepth 1 -name '*.png' 2>/dev/null | head -n1)
  [ -n "$picture" ] && break
  sleep 0.1
done
[ -n "$picture" ] || fail "no picture in $XDG_PICTURES_DIR/Exam App"
[ "$(identify -format '%wx%h' "$picture")" = 1280x768 ] || fail "$picture is not 1280x768"
echo "window-test ($screen): picture saved: $(basename "$picture")"

# Leave, quit and let the exit clip end the app.
for s in iconHome homeMsg/quite_Yes; do
  click "$(where "$s" "${exam[@]}")"
  exam+=("tap:$s")
done
quit=("${signin[@]}")
for s in exitButton_mc quite_msg/quiteYes; do
  at=$(where "$s" "${quit[@]}")
  [ -n "$at" ] || fail "no $s on the home screen after leaving the exam"
  click "$at"
  quit+=("tap:$s")
done
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the app did not end after the exit clip"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "the app ended with status $status"
echo "window-test ($screen): quit through the exit clip with status 0"
echo "window-test ($screen): passed"
