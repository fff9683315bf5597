#!/bin/sh
# Runs one libFuzzer target for a number of seconds on one core:
#   run-target.sh BINARY SEED_DIR WORK_DIR SECONDS
# New inputs go to WORK_DIR/corpus (the seeds are only read), crashes, leaks and time-outs to
# WORK_DIR/artifacts, the fuzzer's output to WORK_DIR/log. A unit counts as hung only after
# 120 s, as a loaded machine stalls for tens of seconds. Prints one line with the number of
# executions and the outcome; exits non-zero when the target failed.
set -u
bin=$1 seeds=$2 work=$3 seconds=$4
name=$(basename "$bin")
mkdir -p "$work/corpus" "$work/artifacts"
# The seeds are committed files: a target without any runs on its work corpus alone, and
# nothing is made in the source tree for it.
set -- "$work/corpus"
if [ -d "$seeds" ]; then set -- "$@" "$seeds"; fi
# Targets that write files do so in a temporary folder of their own under TMPDIR: in memory
# where the machine has it (a box save syncs its file to disk), else in the work folder.
tmp=$(mktemp -d /dev/shm/pemdor-fuzz.XXXXXX 2>/dev/null) || { tmp="$work/tmp"; mkdir -p "$tmp"; }
trap 'rm -rf "$tmp"' EXIT
status=0
TMPDIR="$tmp" "$bin" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
  "$@" >"$work/log" 2>&1 || status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
found=$(find "$work/artifacts" -type f | wc -l)
if [ "$status" -eq 0 ]; then
  echo "$name: ${runs:-0} executions in ${seconds} s, no crash"
else
  echo "$name: ${runs:-?} executions, FAILED (status $status, $found artifact(s) in $work/artifacts)"
  grep -E "^(==[0-9]+==ERROR|SUMMARY|.*runtime error)" "$work/log" | head -n 5
  echo "full output: $work/log"
fi
exit "$status"
