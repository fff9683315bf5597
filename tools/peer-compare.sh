#!/usr/bin/env bash
# Measures this app side by side with Tux Math (Debian package tuxmath, run with --windowed)
# on a fresh Xvfb screen of 1024x768, in one run: seconds from start to a mapped window,
# resident memory at the menu, and CPU at the menu over 5 seconds. Each program runs three
# times; the medians are printed with their ratios to Tux Math. This app runs once with SDL's
# defaults (no SDL or PEMDOR_RENDERER variable set) and once with SDL's software variables.
#
#   tools/peer-compare.sh [path/to/pemdor-grade3]     (default: build/pemdor-grade3)
#
# Settings: RUNS (3), SETTLE seconds before the memory and CPU readings (12), CPU_SECONDS (5).
# Tux Math plays an opening animation on its menu for its first eight seconds or so; the CPU
# reading is of the idle menu, after it.
set -euo pipefail
cd "$(dirname "$0")/.."

APP="${1:-build/pemdor-grade3}"
TUXMATH="${TUXMATH:-/usr/games/tuxmath}"
RUNS="${RUNS:-3}"
SETTLE="${SETTLE:-12}"
CPU_SECONDS="${CPU_SECONDS:-5}"

[ -x "$APP" ] || { echo "error: $APP is not built (./run.sh builds build/pemdor-grade3)" >&2; exit 1; }
[ -x "$TUXMATH" ] || { echo "error: $TUXMATH is missing (apt-get install tuxmath)" >&2; exit 1; }

SCRATCH="$(mktemp -d /tmp/peer-compare.XXXXXX)"
XVFB_PID=
CHILD=
cleanup() {
  [ -n "$CHILD" ] && stop_child
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

# Starts a program and reports, in seconds, when its first top-level window is mapped.
cat >"$SCRATCH/mapwait.c" <<'EOF'
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>
#include <fcntl.h>
static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}
int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 2;
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, False);
  double t0 = now();
  pid_t pid = fork();
  if (pid == 0) {
    close(ConnectionNumber(d));
    /* The program's output goes to a log, so nothing waits on this helper's output. */
    const char* log = getenv("MAPWAIT_LOG");
    int fd = open(log ? log : "/dev/null", O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
      dup2(fd, 1);
      dup2(fd, 2);
      close(fd);
    }
    execv(argv[1], argv + 1);
    _exit(127);
  }
  for (;;) {
    while (XPending(d)) {
      XEvent ev;
      XNextEvent(d, &ev);
      if (ev.type == MapNotify) {
        printf("%d %.4f\n", (int)pid, now() - t0);
        return 0;
      }
    }
    if (now() - t0 > 30) {
      printf("%d -1\n", (int)pid);
      return 1;
    }
    usleep(200);
  }
}
EOF
cc -O2 -o "$SCRATCH/mapwait" "$SCRATCH/mapwait.c" -lX11

for n in 81 82 83 84 85 86 87 88 89; do
  if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then continue; fi
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$SCRATCH/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 100); do [ -S "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  if [ -S "/tmp/.X11-unix/X$n" ]; then DISPLAY=":$n"; break; fi
  kill "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
done
[ -n "$XVFB_PID" ] || { echo "error: no free X display for Xvfb" >&2; exit 1; }

ticks="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The program is mapwait's child, not this shell's, so it is waited for by polling; one that
# does not end on SIGTERM within two seconds (Tux Math ignores it while it loads) is killed, so
# that no earlier run keeps using the CPU during the next one.
running() { [ -r "/proc/$1/stat" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
stop_child() {
  kill "$CHILD" 2>/dev/null || return 0
  for _ in $(seq 1 40); do running "$CHILD" || return 0; sleep 0.05; done
  kill -9 "$CHILD" 2>/dev/null || true
}

# One run: prints "window_seconds rss_mb cpu_percent".
measure() {
  local home="$SCRATCH/home-$RANDOM"
  mkdir -p "$home"
  local out
  out="$(env -i DISPLAY="$DISPLAY" HOME="$home" PATH=/usr/bin:/bin MAPWAIT_LOG="$home/output.log" "$@" \
    "$SCRATCH/mapwait" "${PROGRAM[@]}")"
  CHILD="${out%% *}"
  local window="${out#* }"
  sleep "$SETTLE"
  local rss c0 c1
  rss="$(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$CHILD/status")"
  c0="$(cpu_ticks "$CHILD")"
  sleep "$CPU_SECONDS"
  c1="$(cpu_ticks "$CHILD")"
  stop_child
  CHILD=
  echo "$window $rss $(awk -v a="$c0" -v b="$c1" -v t="$ticks" -v s="$CPU_SECONDS" 'BEGIN {printf "%.1f", (b - a) / t / s * 100}')"
}

median() { sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

declare -A WIN MEM CPU
R_app=() R_appsw=() R_tux=()

echo "load before: $(uptime)"
# The three take turns run by run, so a change of load falls on all of them alike.
for i in $(seq 1 "$RUNS"); do
  for cfg in app appsw tux; do
    case "$cfg" in
      app) PROGRAM=("$APP"); r="$(measure)";;
      appsw) PROGRAM=("$APP"); r="$(measure SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)";;
      tux) PROGRAM=("$TUXMATH" --windowed); r="$(measure)";;
    esac
    echo "  $cfg run $i: $r" >&2
    eval "R_$cfg+=(\"\$r\")"
  done
done
for cfg in app appsw tux; do
  eval "rs=(\"\${R_$cfg[@]}\")"
  WIN[$cfg]="$(printf '%s\n' "${rs[@]}" | awk '{print $1}' | median)"
  MEM[$cfg]="$(printf '%s\n' "${rs[@]}" | awk '{print $2}' | median)"
  CPU[$cfg]="$(printf '%s\n' "${rs[@]}" | awk '{print $3}' | median)"
done
echo "load after: $(uptime)"

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
printf '\n%-34s %14s %14s %14s\n' "median of $RUNS, Xvfb 1024x768" "app defaults" "app SDL sw" "Tux Math"
printf '%-34s %14s %14s %14s\n' "seconds to a visible window" "${WIN[app]}" "${WIN[appsw]}" "${WIN[tux]}"
printf '%-34s %14s %14s %14s\n' "resident memory at the menu (MB)" "${MEM[app]}" "${MEM[appsw]}" "${MEM[tux]}"
printf '%-34s %14s %14s %14s\n' "CPU at the menu over ${CPU_SECONDS} s (%)" "${CPU[app]}" "${CPU[appsw]}" "${CPU[tux]}"
printf '\nratios to Tux Math (app with SDL defaults): window %s (aim <= 0.5), memory %s (aim <= 0.6), CPU %s (aim <= 1.0)\n' \
  "$(ratio "${WIN[app]}" "${WIN[tux]}")" "$(ratio "${MEM[app]}" "${MEM[tux]}")" "$(ratio "${CPU[app]}" "${CPU[tux]}")"
