#!/usr/bin/env bash
# Fails when a shared folder includes a header of the main program or the assistant, or
# when a shared target links one of their targets; and when the assistant includes or
# links anything of the main program.
# Usage: check-layers.sh SOURCE_DIR LINK_LIBRARIES_FILE [ASSISTANT_LINK_LIBRARIES_FILE]
set -euo pipefail
src="$1/src"
links="$2"
assistant_links="${3:-}"
shared=(frame lang units users)
main_program='main|mainwin|editor|library|study|exchange'
status=0

# includes WHAT FOLDERS FILES...: fails when one of FILES includes a header of FOLDERS.
includes() {
  local what="$1" folders="$2" hits
  shift 2
  if hits=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($folders)/" \
              "$@" 2>/dev/null); then
    echo "$what includes program code:"
    echo "$hits"
    status=1
  fi
}

# links WHAT PATTERN FILE: fails when a target listed in FILE links one matching PATTERN.
links() {
  local what="$1" pattern="$2" file="$3" hits
  if [ ! -f "$file" ]; then
    echo "Missing $file (configure the build first)"
    exit 1
  fi
  if hits=$(grep -nE "$pattern" <(sed 's/^[a-z_-]*: //' "$file")); then
    echo "$what links a program target:"
    echo "$hits"
    status=1
  fi
}

for folder in "${shared[@]}"; do
  includes "A shared folder" "$main_program|assistant" "$src/$folder"/*.h "$src/$folder"/*.cpp
done
links "A shared target" \
  "lexmera_(main|assistant)([^_a-z]|$)|lexmera-assistant|(^|[^_a-z])lexmera([^_a-z-]|$)" "$links"

# The assistant's folder and its main() stand on the shared code alone.
includes "The assistant" "$main_program" \
  "$src"/assistant/*.h "$src"/assistant/*.cpp "$src"/app/assistant_main.cpp
if [ -n "$assistant_links" ]; then
  links "The assistant" "lexmera_main([^_a-z]|$)|(^|[^_a-z-])lexmera([^_a-z-]|$)" "$assistant_links"
fi

[ $status -eq 0 ] && echo "layering: the shared code stands alone, and the assistant on it"
exit $status
