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
programs='main|mainwin|editor|library|study|exchange|assistant'
status=0

for folder in "${shared[@]}"; do
  if hits=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($programs)/" \
              "$src/$folder"/*.h "$src/$folder"/*.cpp 2>/dev/null); then
    echo "A shared folder includes program code:"
    echo "$hits"
    status=1
  fi
done

if [ ! -f "$links" ]; then
  echo "Missing $links (configure the build first)"
  exit 1
fi
if hits=$(grep -nE "lexmera_(main|assistant)([^_a-z]|$)|lexmera-assistant|(^|[^_a-z])lexmera([^_a-z-]|$)" \
            <(sed 's/^[a-z_]*: //' "$links")); then
  echo "A shared target links a program target:"
  echo "$hits"
  status=1
fi

# The assistant's folder and its main() stand on the shared code alone.
main_program='main|mainwin|editor|library|study|exchange'
if hits=$(grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($main_program)/" \
            "$src"/assistant/*.h "$src"/assistant/*.cpp "$src"/app/assistant_main.cpp 2>/dev/null); then
  echo "The assistant includes main-program code:"
  echo "$hits"
  status=1
fi
if [ -n "$assistant_links" ]; then
  if [ ! -f "$assistant_links" ]; then
    echo "Missing $assistant_links (configure the build first)"
    exit 1
  fi
  if hits=$(grep -nE "lexmera_main([^_a-z]|$)|(^|[^_a-z-])lexmera([^_a-z-]|$)" \
              <(sed 's/^[a-z_-]*: //' "$assistant_links")); then
    echo "The assistant links a main-program target:"
    echo "$hits"
    status=1
  fi
fi

[ $status -eq 0 ] && echo "layering: the shared code stands alone, and the assistant on it"
exit $status
