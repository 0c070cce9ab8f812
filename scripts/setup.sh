#!/usr/bin/env bash
# Installs the Debian packages the app and its tests need (only the missing ones).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libasound2-dev libx11-dev libcairo2-dev libpango1.0-dev libfontconfig-dev libpng-dev
  libgtest-dev libbenchmark-dev
  fonts-noto-core fonts-dejavu-core
  xvfb xauth xdotool imagemagick
  librsvg2-bin desktop-file-utils
)

# One query for all of them: a package that is not installed prints nothing or
# another status.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '$NF == "installed" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
