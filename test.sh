#!/usr/bin/env bash
# Installs what is missing, builds the test build in build-test/ (Debug, sanitizers, tests and
# benchmarks), starts the peers the tests need, runs ctest and stops the peers again.
# Exits with ctest's status.
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$PWD
. tools/deps.sh

# Besides the app's packages (tools/deps.sh): the test and benchmark libraries, the virtual
# screen (and its Composite extension's library, with which a test reads a window that others
# may cover), PostgreSQL for the peers, python3 (tools/peers/start.sh picks ports and makes up keys
# with it) and clang for the fuzz targets. pocketsphinx transcribes the clips for the voice
# benchmark (bench/voice_wer.py, python3) where it is there.
TEST_PACKAGES=(
  libgtest-dev googletest libbenchmark-dev libcpp-httplib-dev
  xvfb xauth imagemagick libxcomposite1
  postgresql libssl-dev python3
  clang libclang-rt-14-dev
)
need_debian_packages "${APP_PACKAGES[@]}" "${VOICE_PACKAGES[@]}" "${TEST_PACKAGES[@]}" -- \
  pocketsphinx pocketsphinx-en-us "${DESKTOP_PACKAGES[@]}"
# The app's npm packages and the test peers (parse-server).
need_node_modules "$ROOT" all

# Configure once; a configure that failed half-way (no build.ninja) is retried.
if [ ! -f build-test/CMakeCache.txt ] || [ ! -f build-test/build.ninja ]; then
  cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DPEMDOR_TESTS=ON -DPEMDOR_BENCH=ON -DPEMDOR_SANITIZE=ON
fi
cmake --build build-test

# Everything started below is stopped on the way out, whether the tests pass or not.
SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/pemdor-test.XXXXXX")
XVFB_PID=
PEERS_DIR=
cleanup() {
  if [ -n "$PEERS_DIR" ]; then
    tools/peers/stop.sh "$PEERS_DIR" || true
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

# A virtual screen for the tests that open a real window.
start_xvfb() {
  local n
  for n in 91 92 93 94 95 96 97 98 99; do
    if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$SCRATCH/xvfb-$n.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 100); do
      if [ -S "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  done
  echo "error: could not start Xvfb on any of :91..:99" >&2
  return 1
}
start_xvfb

# PostgreSQL and the two Parse applications of the family back end, on loopback. The
# tests read their addresses and keys from the PEMDOR_TEST_PARSE_* variables.
PEERS_DIR="$SCRATCH/peers"
if ! PEMDOR_PEER_WAIT_SECONDS="${PEMDOR_PEER_WAIT_SECONDS:-90}" tools/peers/start.sh "$PEERS_DIR"; then
  echo "error: the test back end (PostgreSQL and parse-server) did not come up; see the lines above" >&2
  exit 1
fi
# shellcheck disable=SC1091
. "$PEERS_DIR/env"
# The peers are up: a live test that still finds one missing fails instead of skipping.
export PEMDOR_TEST_PEERS_REQUIRED=1

# Tests never touch the user's own files.
export XDG_DATA_HOME="$SCRATCH/data" XDG_CACHE_HOME="$SCRATCH/cache" XDG_CONFIG_HOME="$SCRATCH/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"
# Test files and pictures go to this run's own folder, never the machine's shared one.
export TEST_TMPDIR="$SCRATCH/tmp"; mkdir -p "$TEST_TMPDIR"
# There is no sound card on CI machines; SDL's dummy driver accepts sound and drops it.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# Xvfb has no GPU, so GL would be Mesa's software driver anyway; SDL's own software renderer
# keeps Mesa out of the process. Mesa unloads its driver before exit and leaves allocations
# that LeakSanitizer can only show as "<unknown module>", which no suppression can match.
export SDL_RENDER_DRIVER="${SDL_RENDER_DRIVER:-software}"
export SDL_FRAMEBUFFER_ACCELERATION="${SDL_FRAMEBUFFER_ACCELERATION:-0}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
ctest --test-dir build-test --output-on-failure -j"$(nproc)" || status=$?

# The fuzz targets, built with clang in build-fuzz/, each fuzz for 15 s over its seed corpus.
fuzz_status=0
tools/fuzz-build.sh || fuzz_status=$?
if [ "$fuzz_status" -eq 0 ]; then
  ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)" || fuzz_status=$?
fi
[ "$status" -ne 0 ] || status=$fuzz_status
exit "$status"
