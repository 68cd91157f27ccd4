#!/usr/bin/env bash
# Fails when a source file is not formatted as .clang-format says.
# Usage: check-format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2> "$report"; then
  grep -E "^[^ ].*: (error|warning):" "$report" | sed 's/: error: code should be clang-formatted.*//' | sort -u
  echo "Not formatted: run clang-format -i on the files above."
  exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
