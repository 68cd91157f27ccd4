#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Lexmera.
# Safe to run repeatedly: it only installs what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  # the format check of make test
  clang-format
  # make tidy
  clang-tidy
  # make asan and make fuzz: clang, its sanitizer runtimes with libFuzzer
  # (-fsanitize=fuzzer), and llvm's symbolizer for file and line
  clang libclang-rt-dev llvm
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6
  qt6-qpa-plugins libgl-dev
  libsodium-dev
  # Qt's own texts (standard buttons) in the language of the loaded pack
  qt6-translations-l10n
  xvfb xauth imagemagick poppler-utils fonts-dejavu-core
  # The windows are laid out for Arial; Liberation Sans has its metrics.
  fonts-liberation
  # the assistant's tests: a notification-area host under Xvfb, and clicks on its icon
  trayer xdotool
  # the reminder's desktop notification: a private session bus in its test; chattr for a
  # diary file whose write protection cannot be removed
  dbus-daemon e2fsprogs
  # automatic insertion: another program setting the X11 clipboard
  xclip
  # printing: the print scheduler and a queue that writes PDF files
  cups printer-driver-cups-pdf
  # the install test: checks of the desktop entries and the AppStream data
  desktop-file-utils appstream
  # the package test: dpkg-shlibdeps for the package's Depends, and file to see that
  # the packaged programs are stripped
  dpkg-dev file
  # KVTML: KDE's vocabulary library (Qt 5) judges our files in a separate test tool, and
  # the word lists of KDE's trainers serve as real files to import
  qtbase5-dev libkeduvocdocument-dev kdeedu-kvtml-data
  # the exported HTML page as a browser engine reads it
  chromium
  # spoken words: Qt's text-to-speech (its CMake files need qt6-declarative-dev), the
  # speech-dispatcher plugin and server with the espeak-ng voices (the speech test sends
  # the server's ALSA output into a file)
  qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  # spreadsheet files, and the live link to LibreOffice Calc over its Python UNO bridge;
  # openpyxl is what the spreadsheet file benchmark measures against
  libzip-dev libreoffice-calc-nogui python3-uno python3-openpyxl
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
