#!/usr/bin/env bash
# The installed app: installs a build into a fresh prefix and checks what lands
# there (the program, its menu entry, which desktop-file-validate must pass,
# and its icons), then makes the Debian package, checks that its Depends name
# the libraries and font packages the app needs, installs it on this machine
# (as root or through sudo) and starts the installed program under Xvfb: its
# window must show the home screen the painter draws, its first start must
# leave a compiled Compose table in the user's cache directory, and started
# again the lam-alef key must still type لا. The package is removed again
# unless it was installed before.
#
#   bash scripts/package-test.sh [build]
set -euo pipefail
build=$(realpath "${1:-build}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "package-test: FAIL: $*" >&2
  exit 1
}

if [ "${2:-}" = "--inside" ]; then
  # Under Xvfb: the installed program, started from a folder that holds
  # nothing of the build, with a home of its own, as a user (libX11 keeps no
  # compiled Compose table for root, so root runs it as nobody).
  probe="$build/window-probe"
  chmod 755 "$tmp"
  export HOME="$tmp/home"
  mkdir -p "$HOME"
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$HOME"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  cd "$tmp"
  pid=
  trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
  start() {
    "${as_user[@]}" env -u LC_ALL -u XCOMPOSECACHE -u XDG_CACHE_HOME LANG=C.UTF-8 SDL_AUDIODRIVER=dummy \
      /usr/bin/exam-app >"$tmp/app.log" 2>&1 &
    pid=$!
  }
  # Waits until the window shows what the probe draws after the steps.
  shows() {
    local what=$1
    shift
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || { cat "$tmp/app.log" >&2; fail "the installed program ended"; }
      if import -window root -depth 8 "rgb:$tmp/shot.rgb" 2>/dev/null &&
        "$probe" --screen=1280x768 "$@" >"$tmp/probe.log" 2>&1; then
        echo "package-test: $what: $(grep -o '[0-9]* of [0-9]* points match' "$tmp/probe.log")"
        return 0
      fi
      sleep 0.1
    done
    cat "$tmp/probe.log" "$tmp/app.log" >&2
    fail "$what: the installed program's window does not show it"
  }
  click() {
    local at
    at=$("$probe" --screen=1280x768 "${@:2}" "where:$1" | awk -v p="$1" '$1 == p && $2 != "none" { print $2, $3 }')
    [ -n "$at" ] || fail "no $1 on the screen"
    # shellcheck disable=SC2086
    xdotool mousemove $at click 1
  }
  close() {
    local wid status=0
    wid=$(xdotool search --onlyvisible --name '^Exam App$' | head -n1)
    "$build/close-window" "$wid" || fail "could not ask the window to close"
    wait "$pid" || status=$?
    pid=
    [ "$status" = 0 ] || fail "closing the window ended the installed program with status $status"
  }

  start
  shows "the installed program's home screen" home "check:$tmp/shot.rgb"
  close
  cache="$HOME/.cache/exam-app/compose"
  [ -n "$(ls -A "$cache" 2>/dev/null)" ] || fail "no compiled Compose table in $cache after the first start"
  echo "package-test: the first start left the compiled Compose table $(ls "$cache") in ~/.cache/exam-app/compose"

  # Started again, it maps that table; the lam-alef key (U+FEFB) must still
  # type its two letters.
  start
  shows "home screen, started again" home "check:$tmp/shot.rgb"
  click login_mc home
  shows "name dialog" home tap:login_mc "check:$tmp/shot.rgb:msgLogin"
  click msgLogin/txt_name home tap:login_mc
  xdotool type --delay 40 "عﻻ"
  shows "the lam-alef key typed لا" home tap:login_mc "type:msgLogin/txt_name:علا" "check:$tmp/shot.rgb:msgLogin/txt_name"
  close
  echo "package-test: the installed program closed with status 0"
  exit 0
fi

# Into a prefix of its own.
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/exam-app share/applications/exam-app.desktop share/icons/hicolor/scalable/apps/exam-app.svg \
  share/icons/hicolor/48x48/apps/exam-app.png share/icons/hicolor/256x256/apps/exam-app.png; do
  [ -f "$prefix/$file" ] || fail "the install put no $file into the prefix"
done
[ -x "$prefix/bin/exam-app" ] || fail "the installed program cannot be run"
for size in 48 256; do
  got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/exam-app.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
entry="$prefix/share/applications/exam-app.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the menu entry"
for key in 'Name' 'Name\[ar\]' 'Comment' 'Comment\[ar\]'; do
  grep -q "^$key=." "$entry" || fail "the menu entry has no $key"
done
grep -qx 'Categories=Education;' "$entry" || fail "the menu entry is not in Education"
grep -qx 'Icon=exam-app' "$entry" || fail "the menu entry does not name the icon"
echo "package-test: cmake --install put the program, the menu entry (validated) and the icons (SVG, 48 and 256 PNG) into a prefix"

# The Debian package.
rm -f "$build"/exam-app_*.deb
(cd "$build" && cpack -G DEB >"$tmp/cpack.log" 2>&1) || {
  cat "$tmp/cpack.log" >&2
  fail "cpack -G DEB failed"
}
deb=$(find "$build" -maxdepth 1 -name 'exam-app_*.deb' | head -n1)
[ -n "$deb" ] || fail "cpack made no exam-app package"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libcairo2 libpango-1.0-0 libpangocairo-1.0-0 libpng16-16 fonts-noto-core fonts-dejavu-core; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "the package's Depends do not name $package: $depends"
done
echo "package-test: $(basename "$deb"), Depends: $depends"

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
# One installed copy on the machine at a time, whoever else runs this.
exec 9>/tmp/exam-app-package-test.lock
flock 9
was_installed=
if [ "$(dpkg-query -W -f='${Status}' exam-app 2>/dev/null || true)" = "install ok installed" ]; then was_installed=1; fi
remove() {
  [ -n "$was_installed" ] || $sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq -o DPkg::Lock::Timeout=300 exam-app >/dev/null 2>&1 || true
}
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends --reinstall \
  -o DPkg::Lock::Timeout=300 "$deb" >"$tmp/apt.log" 2>&1 || {
  cat "$tmp/apt.log" >&2
  fail "the package did not install"
}
trap 'remove; rm -rf "$tmp"' EXIT
[ -x /usr/bin/exam-app ] && [ -f /usr/share/applications/exam-app.desktop ] &&
  [ -f /usr/share/icons/hicolor/scalable/apps/exam-app.svg ] || fail "the installed package lacks its files"

# Open to every local client, for the user the program runs as.
xvfb-run -a -s "-screen 0 1280x768x24 -ac" bash "$0" "$build" --inside
echo "package-test: passed: the package installs; the installed program starts, keeps its Compose table and types لا from the lam-alef key"
