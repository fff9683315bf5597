#!/usr/bin/env bash
# Installs what is missing, builds the Release app in build/ and starts it in a window.
# Arguments are passed to the app.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh

# The voice and desktop packages are used when they are there (tools/deps.sh has the lists).
need_debian_packages "${APP_PACKAGES[@]}" -- "${VOICE_PACKAGES[@]}" "${DESKTOP_PACKAGES[@]}"
# Only the npm packages the build needs; the test peers are development packages.
need_node_modules "$PWD" app

# Configure once; a configure that failed half-way (no build.ninja) is retried.
if [ ! -f build/CMakeCache.txt ] || [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build

exec ./build/pemdor-grade3 "$@"
