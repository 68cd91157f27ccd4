#!/usr/bin/env bash
# Builds the Debian package of the build and checks it: its file list, its Depends and
# Recommends, the desktop entries and AppStream data inside it; then unpacks it into a
# scratch root and starts lexmera from there as a user without rights on that tree, to
# see that the data goes into the per-user data folder and nothing into the tree.
# Usage: check-package.sh <build-dir>
set -euo pipefail

build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
# The unprivileged user must reach the unpacked tree and its home below this folder.
chmod 755 "$tmp"
status=0
fail() { echo "$*"; status=1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; exit 1; }
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "cpack made no single package"; exit 1; }
deb=${debs[0]}

source "$(dirname "$0")/installed-files.sh"
# Regular files only; the folders follow from them.
actual=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(installed_files usr etc/xdg/autostart | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  fail "The package's files differ from the expected list:"
  diff <(echo "$wanted") <(echo "$actual") || true
fi
# Every file is root's.
dpkg-deb -c "$deb" | awk '$2 != "root/root" {print "not root'\''s: " $0; bad=1} END {exit bad}' ||
  status=1
[ "$(dpkg-deb -f "$deb" Package)" = lexmera ] || fail "Package: $(dpkg-deb -f "$deb" Package)"

# Depends: the libraries dpkg-shlibdeps found, with versions (among them the packages of
# the xcb and SVG plugins), and what the programs open at run time; Recommends: the speech
# plugin.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*//; s/ //g' | sort -u)
for p in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6printsupport6 libqt6multimedia6 \
         libsodium23 libqt6gui6 libqt6svg6 qt6-translations-l10n fonts-liberation; do
  grep -qx "$p" <<<"$names" || fail "Depends lacks $p: $depends"
done
grep -q 'libqt6core6 (>=' <<<"$depends" || fail "Depends carries no library versions: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -qw qt6-speech-speechd-plugin <<<"$recommends" || fail "Recommends: $recommends"
conffiles=$(dpkg-deb -I "$deb" conffiles 2>/dev/null || true)
[ "$conffiles" = /etc/xdg/autostart/lexmera-assistant.desktop ] || fail "conffiles: $conffiles"

root=$tmp/root
dpkg -x "$deb" "$root"
for entry in "$root"/usr/share/applications/*.desktop "$root"/etc/xdg/autostart/*.desktop; do
  desktop-file-validate "$entry" || status=1
done
# The programs carry no symbols, as Debian's packages do not.
for program in lexmera lexmera-assistant; do
  file -b "$root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
grep -qx 'Hidden=true' "$root/etc/xdg/autostart/lexmera-assistant.desktop" ||
  fail "The autostart entry is not switched off"
appstreamcli validate --no-net --pedantic "$root"/usr/share/metainfo/*.metainfo.xml || status=1
# Each screenshot the AppStream data names is a PNG of the source tree's screenshots.
shots=$(cd "$(dirname "$0")/../resources/desktop/screenshots" && pwd)
for url in $(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$root"/usr/share/metainfo/*.metainfo.xml); do
  file -b "$shots/${url##*/}" 2>/dev/null | grep -q '^PNG image' || fail "No screenshot ${url##*/}"
done

# The start from the scratch root: as nobody when we are root (as in CI), else as
# ourselves. The environment is only what the start needs, so that no variable of the
# caller moves the data folder.
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid="$(id -u nobody)" --regid="$(id -g nobody)" --clear-groups)
  owner="$(id -u nobody):$(id -g nobody)"
else
  as_user=()
  owner="$(id -u):$(id -g)"
fi
tree_state() { find "$root" -printf '%P %y %s %m %u %T@\n' | LC_ALL=C sort; }
before=$(tree_state)

# Starts lexmera with the home folder $1 and waits up to 30 s until every path in the
# rest of the arguments exists; then ends it.
start_until() {
  local home=$1
  shift
  mkdir -p "$home/tmp"
  chown -R "$owner" "$home"
  chmod 700 "$home" "$home/tmp"
  "${as_user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 TMPDIR="$home/tmp" \
    XDG_RUNTIME_DIR="$home/tmp" QT_QPA_PLATFORM=offscreen "$root/usr/bin/lexmera" \
    >"$home/out.log" 2>&1 &
  local pid=$!
  pids+=("$pid")
  local missing=1 tries=0
  while [ $tries -lt 300 ] && kill -0 "$pid" 2>/dev/null; do
    missing=0
    for path in "$@"; do [ -e "$path" ] || missing=1; done
    [ $missing -eq 0 ] && break
    sleep 0.1
    tries=$((tries + 1))
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ $missing -ne 0 ]; then
    fail "lexmera in $home did not write all of: $*"
    cat "$home/out.log"
  fi
}

# The first start writes the language packs and waits in the language selection.
home=$tmp/home
data=$home/.local/share/Lexmera
start_until "$home" "$data/english.lng" "$data/german.lng"
[ "$(stat -c %a "$data" 2>/dev/null)" = 700 ] || fail "The data folder is not the owner's alone"
# With a language chosen, the next start makes the users' and the error log's folders.
mkdir -p "$home/.config/Lexmera"
printf '[Settings]\nLangPack=%s\nTimeFormatID=1\n' "$data/english.lng" \
  >"$home/.config/Lexmera/Lexmera.ini"
chmod 600 "$home/.config/Lexmera/Lexmera.ini"
start_until "$home" "$data/Users" "$data/error-files"

# Someone who may write into the tree (root, or the owner of an unpacked copy) still
# finds the data in the home folder: the tree is an installed one.
if [ ${#as_user[@]} -gt 0 ]; then
  as_user=()
  owner="$(id -u):$(id -g)"
  start_until "$tmp/home-root" "$tmp/home-root/.local/share/Lexmera/english.lng"
fi

after=$(tree_state)
if [ "$before" != "$after" ]; then
  fail "lexmera changed the install tree:"
  diff <(echo "$before") <(echo "$after") || true
fi
exit $status
