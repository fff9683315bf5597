#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang in build-fuzz/ (tools/fuzz-build.sh)
# and runs them all at once, each on one core, for the given number of seconds (default 600):
#   tools/fuzz.sh [seconds] [name...]
# Names pick targets ("box" runs box_fuzz). What a run finds stays in build-fuzz/fuzz-run/<name>/
# (corpus/ grows from run to run; artifacts/ holds crashing inputs, log the fuzzer's output).
# Exits non-zero when a target crashed, leaked or reported a sanitizer error.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
seconds=${1:-600}
[ $# -gt 0 ] && shift

tools/fuzz-build.sh

targets=()
if [ $# -gt 0 ]; then
  for n in "$@"; do targets+=("build-fuzz/${n%_fuzz}_fuzz"); done
else
  for src in fuzz/*_fuzz.cpp; do
    n=$(basename "$src" .cpp)
    targets+=("build-fuzz/$n")
  done
fi

# Nothing a target does reaches the user's own folders.
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/pemdor-fuzz.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT
export XDG_DATA_HOME="$SCRATCH/data" XDG_CACHE_HOME="$SCRATCH/cache" XDG_CONFIG_HOME="$SCRATCH/config"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"

echo "==> fuzzing ${#targets[@]} target(s) for $seconds s each"
pids=()
for t in "${targets[@]}"; do
  n=$(basename "$t" _fuzz)
  sh fuzz/run-target.sh "$t" "fuzz/corpus/$n" "build-fuzz/fuzz-run/$n" "$seconds" >"$SCRATCH/$n.result" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$SCRATCH/$(basename "${targets[$i]}" _fuzz).result"
done
exit "$status"
