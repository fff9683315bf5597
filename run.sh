#!/usr/bin/env bash
# Installs what is missing, builds the Release app in build/ and starts it in a window.
# Arguments are passed to the app.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh

REQUIRED=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libsodium-dev liblitehtml-dev
  librsvg2-bin nodejs npm ca-certificates
  fonts-dejavu-core fonts-comic-neue fonts-sil-andika fonts-urw-base35
)
# Voice prompts and sound effects are made with these when they are there.
OPTIONAL=(sox libsox-fmt-mp3 festival festvox-us-slt-hts libnotify4)

need_debian_packages "${REQUIRED[@]}" -- "${OPTIONAL[@]}"
need_node_modules "$PWD"

# Configure once; a configure that failed half-way (no build.ninja) is retried.
if [ ! -f build/CMakeCache.txt ] || [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build

exec ./build/pemdor-grade3 "$@"
