#!/usr/bin/env bash
# The real-window test: starts the app under Xvfb, drives it with real mouse and
# keyboard events through xdotool and compares screenshots of the window with
# what the headless painter draws after the same steps (build/window-probe).
# Every item a step needs must be there and every step must be done: anything
# else fails the test, naming the step.
#
#   bash scripts/window-test.sh [build/exam-app]               every pass
#   bash scripts/window-test.sh --self-check [build/exam-app]  the test itself:
#        run against a probe with one broken step, it must fail at that step
set -euo pipefail

self_check=
if [ "${1:-}" = --self-check ]; then
  self_check=1
  shift
fi
app=$(realpath "${1:-build/exam-app}")
probe="$(dirname "$app")/window-probe"
here="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"

if [ "${2:-}" != "--inside" ]; then
  for tool in "$app" "$probe" "$(dirname "$app")/close-window"; do
    [ -x "$tool" ] || { echo "window-test: $tool missing" >&2; exit 1; }
  done

  if [ -n "$self_check" ]; then
    # The submit button is needed halfway through the whole session; a probe
    # that cannot find it must make the test fail there, and say so.
    log=$(mktemp)
    status=0
    WINDOW_PROBE_BROKEN=LocBtn xvfb-run -a -s "-screen 0 1280x768x24" bash "$here" "$app" --inside 1280x768 full \
      >"$log" 2>&1 || status=$?
    if [ "$status" = 0 ] || ! grep -q "FAIL: submit: no LocBtn" "$log"; then
      cat "$log" >&2
      rm -f "$log"
      echo "window-test self-check: FAIL: the test did not fail at the broken step (status $status)" >&2
      exit 1
    fi
    echo "window-test self-check: the broken step made it fail: $(grep -m1 -o 'FAIL:.*' "$log")"
    rm -f "$log"
    echo "window-test self-check: passed (the test fails when a step it needs is broken)"
    exit 0
  fi

  # Without a display the app says so in one line and ends at once with status 2.
  out=$(mktemp)
  status=0
  start=$(date +%s%N)
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$(dirname "$out")" timeout 5 "$app" >"$out" 2>&1 || status=$?
  ms=$((($(date +%s%N) - start) / 1000000))
  lines=$(wc -l <"$out")
  if [ "$status" != 2 ] || [ "$lines" != 1 ] || [ "$ms" -gt 1000 ]; then
    cat "$out" >&2
    rm -f "$out"
    echo "window-test (no display): FAIL: status $status, $lines lines, $ms ms (want 2, one line, at once)" >&2
    exit 1
  fi
  echo "window-test (no display): $(cat "$out")"
  rm -f "$out"
  echo "window-test (no display): passed (status 2 after $ms ms)"

  # Once on a screen of the scene's own size, then larger and letterboxed (bars
  # at the sides, then above and below): the window paints the scene at its
  # own resolution, and pointer positions are mapped back through the scaling.
  xvfb-run -a -s "-screen 0 1280x768x24" bash "$here" "$app" --inside 1280x768 full
  xvfb-run -a -s "-screen 0 1920x1080x24" bash "$here" "$app" --inside 1920x1080 full
  xvfb-run -a -s "-screen 0 1600x1200x24" bash "$here" "$app" --inside 1600x1200 short
  # Runs a pass that ends by taking the display away, on an X server of its
  # own of depth $1, which the pass ends; the rest are the pass's arguments.
  on_own_server() {
    local depth=$1 numfile server status=0
    shift
    numfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "1280x768x$depth" -nolisten tcp 3>"$numfile" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
      [ -s "$numfile" ] && break
      sleep 0.05
    done
    [ -s "$numfile" ] || { echo "window-test: Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(cat "$numfile")" WINDOW_TEST_X_SERVER=$server bash "$here" "$app" --inside "$@" || status=$?
    rm -f "$numfile"
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    [ "$status" = 0 ] || exit "$status"
  }
  # A 16-bit display: the window's framebuffer has another pixel format. This
  # pass ends by taking the display away in the middle of writing a picture.
  on_own_server 16 1280x768 lost 16-bit
  # The display taken away while the app sleeps at home, waiting for events.
  on_own_server 24 1280x768 idle-lost
  # What a first start prints, and settings files that cannot be read as such,
  # which must not hold the start back.
  xvfb-run -a -s "-screen 0 1280x768x24" bash "$here" "$app" --inside 1280x768 odd-settings
  echo "window-test: passed: no display; 1280x768 and 1920x1080 whole sessions; 1600x1200 sign-in;" \
    "1280x768 16-bit session up to a save, display lost while writing it; display lost at home;" \
    "first start and odd settings files"
  exit 0
fi

screen=$3
depth=$4
label=$screen${5:+ $5}
sw=${screen%x*}
sh=${screen#*x}
tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  # bench/speed.sh reads the app's timing marks from here.
  if [ -n "${EXAM_APP_LOG:-}" ]; then cp "$tmp/app.log" "$EXAM_APP_LOG" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
  echo "window-test ($label): FAIL: $*" >&2
  echo "--- app output ---" >&2
  cat "$tmp/app.log" >&2 || true
  if [ -f "$tmp/shot.rgb" ]; then
    convert -size "${sw}x${sh}" -depth 8 "rgb:$tmp/shot.rgb" "/tmp/window-test-failure-${label// /-}.png" 2>/dev/null &&
      echo "screenshot: /tmp/window-test-failure-${label// /-}.png" >&2
  fi
  exit 1
}

# Waits until the screen shows what the probe draws after the given steps.
expect_screen() {
  local what=$1 tries=$2
  shift 2
  local out= status
  for _ in $(seq "$tries"); do
    import -window root -depth 8 "rgb:$tmp/shot.rgb" 2>/dev/null || true
    status=0
    out=$("$probe" --screen="$screen" "$@" 2>&1) || status=$?
    if [ "$status" = 0 ]; then
      echo "window-test ($label): $what: ok (${out##*: })"
      return 0
    fi
    # 3: a step cannot be done, which no waiting mends.
    [ "$status" = 3 ] && fail "$what: the steps cannot be done: $out"
    sleep 0.25
  done
  echo "$out" >&2
  fail "$what: the window does not show what the painter draws"
}

# Screen position of an item after the steps; the test fails, naming the step,
# when the steps cannot be replayed or the item is not shown. Use it as an
# assignment (at=$(need ...)), so that its failure ends the test.
need() {
  local what=$1 path=$2
  shift 2
  local out at
  out=$("$probe" --screen="$screen" "$@" "where:$path" 2>&1) || fail "$what: the steps before it cannot be done: $out"
  at=$(awk -v p="$path" '$1 == p && $2 != "none" { print $2, $3 }' <<<"$out")
  [ -n "$at" ] || fail "$what: no $path on the screen"
  echo "$at"
}

click() {
  # shellcheck disable=SC2086
  xdotool mousemove $1 click 1
  sleep 0.15
}

# Starts the app and waits for its window (in $wid), at most $1 tenths of a
# second. The sound goes to SDL's dummy driver unless $audio is empty.
audio=dummy
start_app() {
  local tenths=$1
  if [ -n "$audio" ]; then
    SDL_AUDIODRIVER=$audio "$app" >"$tmp/app.log" 2>&1 &
  else
    env -u SDL_AUDIODRIVER "$app" >"$tmp/app.log" 2>&1 &
  fi
  pid=$!
  wid=
  for _ in $(seq "$tenths"); do
    wid=$(xdotool search --onlyvisible --name '^Exam App$' 2>/dev/null | head -n1) && [ -n "$wid" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the app ended at start-up"
    sleep 0.1
  done
  fail "no window appeared"
}

# Waits up to `$2` tenths of a second for the app to end, failing with `$1`
# when it does not; leaves its exit status in $status.
await_end() {
  for _ in $(seq "$2"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$1"
  status=0
  wait "$pid" || status=$?
  pid=
}

# Closes the window and expects the app to end at once with status 0.
close_app() {
  "$(dirname "$app")/close-window" "$wid" || fail "could not ask the window to close"
  await_end "closing the window did not end the app" 50
  [ "$status" = 0 ] || fail "closing the window ended the app with status $status"
}

export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_PICTURES_DIR="$tmp/pictures"
mkdir -p "$HOME"

if [ "$depth" = odd-settings ]; then
  # A first start with the machine's own sound: nothing on the terminal, or the
  # one line that says the app runs silent.
  audio=
  start_app 100
  close_app
  said=$(cat "$tmp/app.log")
  if [ -n "$said" ] && ! [[ "$said" =~ ^"exam-app: no sound device, running silent ("[^$'\n']*")"$ ]]; then
    fail "the first start printed more than the one line about the sound: $said"
  fi
  echo "window-test ($label): a first start printed: ${said:-nothing}"
  audio=dummy

  # The pictures folder comes from the settings file only when it is a small
  # regular file; a pipe, an endless device, a huge file or a folder in its
  # place leave the default folder and one line in the trace.
  unset XDG_PICTURES_DIR
  settings="$XDG_CONFIG_HOME/user-dirs.dirs"
  for kind in "a pipe" "a link to /dev/zero" "a 50 MB file" "a folder"; do
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME"
    case $kind in
      *pipe) mkfifo "$settings" ;;
      *zero) ln -s /dev/zero "$settings" ;;
      *file) head -c 50000000 /dev/zero | tr '\0' '#' >"$settings" ;;
      *folder) mkdir "$settings" ;;
    esac
    started=$(date +%s%N)
    # Within a second.
    start_app 10
    ms=$((($(date +%s%N) - started) / 1000000))
    [ "$ms" -lt 1000 ] || fail "settings file is $kind: the window took $ms ms"
    grep -q "pictures: .*user-dirs.dirs not read" "$tmp/app.log" || fail "$kind settings file: no line in the trace"
    close_app
    echo "window-test ($label): settings file is $kind: window after $ms ms; $(grep -m1 -o 'not read.*' "$tmp/app.log")"
  done
  echo "window-test ($label): passed"
  exit 0
fi

if [ "$depth" = idle-lost ]; then
  # Once the intro is over nothing moves at home, and the loop waits for
  # events until the next tick; the display going away must end that wait.
  start_app 100
  sleep 6
  kill "$WINDOW_TEST_X_SERVER"
  started=$(date +%s%N)
  await_end "the app did not end when its display went away at home" 100
  ms=$((($(date +%s%N) - started) / 1000000))
  [ "$status" = 1 ] || fail "the app ended with status $status when its display went away, not 1"
  [ "$ms" -lt 2000 ] || fail "the app ended $ms ms after its display went away"
  echo "window-test ($label): display lost at home: the app ended with status 1 within $ms ms"
  echo "window-test ($label): passed"
  exit 0
fi

if [ "$depth" = lost ]; then
  # Long enough to take the display away while the picture is being written.
  export EXAM_APP_SLOW_SAVE_MS=1500
fi
start_app 100
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$WIDTH" = "$sw" ] && [ "$HEIGHT" = "$sh" ] && [ "$X" = 0 ] && [ "$Y" = 0 ] ||
  fail "window is ${WIDTH}x${HEIGHT}+$X+$Y, not full screen"
echo "window-test ($label): full-screen window"

home=(home)
expect_screen "home screen" 60 "${home[@]}" "check:$tmp/shot.rgb"

student="سارة أحمد"
teacher="Omar"
# Keys answer the dialogs: Enter the one button of a message, Escape the name
# dialog's cancel.
at=$(need "exam button before signing in" btn1 "${home[@]}")
click "$at"
home+=(tap:btn1)
expect_screen "sign in first" 12 "${home[@]}" "check:$tmp/shot.rgb:logNameMsg"
xdotool key Return
home+=(key:enter)
expect_screen "Enter answered the message" 12 "${home[@]}" "check:$tmp/shot.rgb"
at=$(need "sign-in button" login_mc "${home[@]}")
click "$at"
xdotool key Escape
home+=(tap:login_mc key:escape)
expect_screen "Escape cancelled the name dialog" 12 "${home[@]}" "check:$tmp/shot.rgb"

at=$(need "sign-in button" login_mc "${home[@]}")
click "$at"
signin=("${home[@]}" tap:login_mc)
expect_screen "name dialog" 12 "${signin[@]}" "check:$tmp/shot.rgb:msgLogin"

if [ "$depth" = short ]; then
  # The short passes end by closing the window, which quits at once.
  close_app
  echo "window-test ($label): closing the window quit with status 0"
  echo "window-test ($label): passed"
  exit 0
fi

at=$(need "student name" msgLogin/txt_name "${signin[@]}")

click "$at"
xdotool type --delay 40 "$student"
at=$(need "teacher name" msgLogin/txt_tech "${signin[@]}")
click "$at"
xdotool type --delay 40 "$teacher"
# A digit is outside the names' characters and must not arrive.
xdotool type --delay 40 "7"
signin+=("type:msgLogin/txt_name:$student" "type:msgLogin/txt_tech:$teacher")
# Enter in the name dialog signs in, as its sign-in button does.
xdotool key Return
signin+=(key:enter)
expect_screen "Enter signed in with the typed names" 12 "${signin[@]}" "check:$tmp/shot.rgb"

at=$(need "exam 1 button" btn1 "${signin[@]}")

click "$at"
exam=("${signin[@]}" tap:btn1 frames:2)
expect_screen "exam 1 screen" 12 "${exam[@]}" "check:$tmp/shot.rgb"

at=$(need "question 1 button" bt1 "${exam[@]}")

click "$at"
exam+=(tap:bt1 frames:4)
expect_screen "question 1 open" 12 "${exam[@]}" "check:$tmp/shot.rgb:ex1_msg"

# A quick drag to the right is a swipe of +1: the next page.
at=$(need "swipe" ex1_msg "${exam[@]}")
read -r qx qy <<<"$at"
xdotool mousemove $((qx - 150)) "$qy" mousedown 1 mousemove $((qx - 50)) "$qy" mousemove $((qx + 50)) $((qy + 5)) \
  mousemove $((qx + 150)) $((qy + 8)) mouseup 1
exam+=(swipe:1 "mouse:$((qx + 150)):$((qy + 8))" frames:2)
expect_screen "swiped to question 2" 12 "${exam[@]}" "check:$tmp/shot.rgb:ex1_msg"

# Answer, close and ask to submit. Enter in the confirmation decides nothing;
# Escape answers no.
for step in "answer:ex1_msg/b2" "close the question:ex1_msg/exit_mc" "submit:LocBtn"; do
  at=$(need "${step%%:*}" "${step#*:}" "${exam[@]}")
  click "$at"
  exam+=("tap:${step#*:}")
done
xdotool key Return
exam+=(key:enter:none)
expect_screen "Enter left the submit confirmation open" 12 "${exam[@]}" mask:TimeExam1 "check:$tmp/shot.rgb"
xdotool key Escape
exam+=(key:escape)
expect_screen "Escape answered no" 12 "${exam[@]}" mask:TimeExam1 "check:$tmp/shot.rgb"
# Submit and confirm: the report is shown.
for step in "submit:LocBtn" "confirm the submission:EexamMsg/qYes"; do
  at=$(need "${step%%:*}" "${step#*:}" "${exam[@]}")
  click "$at"
  exam+=("tap:${step#*:}")
done
exam+=(frames:12)
# The stopped countdown shows the real time of the submission, not the probe's.
expect_screen "submitted with the report" 20 "${exam[@]}" mask:TimeExam1 "check:$tmp/shot.rgb"

# Save the report: a whole 1280x768 PNG lands in the Pictures folder.
for step in "save the picture:printReport" "confirm the save:save_image/q_Yes"; do
  at=$(need "${step%%:*}" "${step#*:}" "${exam[@]}")
  click "$at"
  exam+=("tap:${step#*:}")
done
if [ "$depth" = lost ]; then
  # The X server ends while the picture is being written: the app finishes the
  # picture, then ends with status 1, leaving no temporary file behind.
  for _ in $(seq 40); do
    [ -n "$(find "$XDG_PICTURES_DIR/Exam App" -maxdepth 1 -name '.saving-*' 2>/dev/null)" ] && break
    sleep 0.05
  done
  [ -n "$(find "$XDG_PICTURES_DIR/Exam App" -maxdepth 1 -name '.saving-*' 2>/dev/null)" ] || fail "no picture being written"
  [ -n "${WINDOW_TEST_X_SERVER:-}" ] || fail "no X server of its own to end"
  kill "$WINDOW_TEST_X_SERVER"
  echo "window-test ($label): X server ended while the picture was being written"
  await_end "the app did not end when its display went away" 100
  [ "$status" = 1 ] || fail "the app ended with status $status when its display went away, not 1"
  left=$(cd "$XDG_PICTURES_DIR/Exam App" && ls -A)
  [ "$(wc -l <<<"$left")" = 1 ] && [[ "$left" == Exam*.png ]] || fail "the folder holds: $left"
  [ "$(identify -format '%wx%h' "$XDG_PICTURES_DIR/Exam App/$left")" = 1280x768 ] || fail "$left is not a whole 1280x768 picture"
  echo "window-test ($label): the app ended with status 1; the folder holds exactly $left, 1280x768, and no temporary file"
  echo "window-test ($label): passed"
  exit 0
fi
picture=
for _ in $(seq 40); do
  picture=$(find "$XDG_PICTURES_DIR/Exam App" -maxdepth 1 -name '*.png' 2>/dev/null | head -n1)
  [ -n "$picture" ] && break
  sleep 0.1
done
[ -n "$picture" ] || fail "no picture in $XDG_PICTURES_DIR/Exam App"
[ "$(identify -format '%wx%h' "$picture")" = 1280x768 ] || fail "$picture is not 1280x768"
echo "window-test ($label): picture saved: $(basename "$picture")"

# Leave, quit and let the exit clip end the app.
for step in "leave the exam:iconHome" "confirm leaving:homeMsg/quite_Yes"; do
  at=$(need "${step%%:*}" "${step#*:}" "${exam[@]}")
  click "$at"
  exam+=("tap:${step#*:}")
done
quit=("${signin[@]}")
# Escape in the quit confirmation answers no: the app goes on.
at=$(need "quit" exitButton_mc "${quit[@]}")
click "$at"
xdotool key Escape
# Escape with no dialog shown does nothing at all.
xdotool key Escape
quit+=(tap:exitButton_mc key:escape key:escape:none)
expect_screen "Escape kept the app running" 12 "${quit[@]}" "check:$tmp/shot.rgb"
for step in "quit:exitButton_mc" "confirm quitting:quite_msg/quiteYes"; do
  at=$(need "${step%%:*}" "${step#*:}" "${quit[@]}")
  click "$at"
  quit+=("tap:${step#*:}")
done
await_end "the app did not end after the exit clip" 100
[ "$status" = 0 ] || fail "the app ended with status $status"
echo "window-test ($label): quit through the exit clip with status 0"
echo "window-test ($label): passed"
