# Sourced by the install and package checks: the files an installation holds, relative to
# its root. $1 is the folder of the /usr tree, $2 that of the autostart entry.
installed_files() {
  local usr=$1 autostart=$2
  printf '%s\n' \
    "$autostart/lexmera-assistant.desktop" \
    "$usr/bin/lexmera" \
    "$usr/bin/lexmera-assistant" \
    "$usr/share/applications/lexmera-assistant.desktop" \
    "$usr/share/applications/lexmera.desktop" \
    "$usr/share/icons/hicolor/scalable/apps/lexmera-assistant.svg" \
    "$usr/share/icons/hicolor/scalable/apps/lexmera.svg" \
    "$usr/share/lexmera/lexmera_handbuch_deutsch.html" \
    "$usr/share/lexmera/lexmera_manual_english.html" \
    "$usr/share/metainfo/com.corvane.lexmera.metainfo.xml"
  for size in 16 22 24 32 48 64 128 256; do
    printf '%s\n' "$usr/share/icons/hicolor/${size}x${size}/apps/lexmera.png" \
                  "$usr/share/icons/hicolor/${size}x${size}/apps/lexmera-assistant.png"
  done
}
