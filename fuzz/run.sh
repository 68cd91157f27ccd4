#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a number of seconds, some at a time, each on
# its own corpus (kept between runs) grown from the seeds, with its dictionary. Prints the
# executions of each; fails when a target found a crash, a sanitizer report or a broken
# property (the log and the input are named).
# Usage: run.sh FUZZ_BUILD SECONDS PARALLEL
set -euo pipefail
build="$(cd "$1" && pwd)"
seconds="$2"
parallel="$3"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$build/corpus" "$build/logs" "$build/findings"
# The targets write a file or two per input: in memory, those writes cost no disk syncs.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

run_one() {
  local bin="$1" name
  name="$(basename "$bin")"
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:allocator_may_return_null=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  QT_QPA_PLATFORM=offscreen \
    "$bin" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2560 \
      -dict="$here/dicts/$name.dict" -artifact_prefix="$build/findings/$name/" \
      "$build/corpus/$name" "$build/seeds/$name" > "$build/logs/$name.log" 2>&1
  local rc=$?
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" | grep -o '[0-9]*$' || true)
  if [ "$rc" -ne 0 ]; then
    echo "$name: FAILED after ${runs:-?} executions (exit $rc), see $build/logs/$name.log"
    tail -n 30 "$build/logs/$name.log"
    return 1
  fi
  echo "$name: ${runs:-?} executions in ${seconds} s"
}
export -f run_one
export build seconds here

find "$build/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort |
  xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {}
