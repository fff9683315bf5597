#!/usr/bin/env bash
# Configures build-fuzz/ once (clang, libFuzzer, the sanitizers; see cmake/Fuzz.cmake) and
# builds the fuzz targets in it. ./test.sh and tools/fuzz.sh both build them through here.
#   tools/fuzz-build.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# Configure once; a configure that failed half-way (no build.ninja) is retried.
if [ ! -f build-fuzz/build.ninja ]; then
  launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPEMDOR_FUZZ=ON \
    "${launcher[@]}"
fi
cmake --build build-fuzz --target fuzz
