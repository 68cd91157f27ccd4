#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the file list,
# the desktop entries (desktop-file-validate) and the AppStream data (appstreamcli).
# Usage: check-install.sh <build-dir>
set -euo pipefail

build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build" --prefix "$root/usr" >/dev/null

source "$(dirname "$0")/installed-files.sh"

status=0
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(installed_files usr usr/etc/xdg/autostart | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  echo "The installed files differ from the expected list:"
  diff <(echo "$wanted") <(echo "$actual") || true
  status=1
fi

# Each PNG has the size its folder names.
for size in 16 22 24 32 48 64 128 256; do
  for icon in lexmera lexmera-assistant; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || continue
    # Width and height stand big-endian at bytes 16 to 23 of a PNG file.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    if [ "$dims" != "${size}x${size}" ]; then
      echo "$png is $dims"
      status=1
    fi
  done
done

# Both programs name themselves and end, without a display or a data folder.
for program in "lexmera:Corvane's Lexmera " "lexmera-assistant:Corvane's Lexmera Assistant "; do
  name=${program%%:*}
  title=${program#*:}
  out=$(HOME="$root/home" QT_QPA_PLATFORM=offscreen timeout 20 "$root/usr/bin/$name" --version) || status=1
  case "$out" in
    "$title"[0-9]*) ;;
    *) echo "$name --version printed: $out"; status=1 ;;
  esac
done
if [ -e "$root/home" ]; then
  echo "--version wrote into the home folder"
  status=1
fi

for entry in "$root"/usr/share/applications/*.desktop "$root"/usr/etc/xdg/autostart/*.desktop; do
  desktop-file-validate "$entry" || status=1
done
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml || status=1
exit $status
