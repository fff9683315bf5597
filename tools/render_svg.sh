#!/bin/sh
# Renders one SVG into OUT.png at stage size and OUT@2x.png at twice that size.
#
#   render_svg.sh RSVG_CONVERT IN.svg OUT.png            stage size = the SVG's own width/height
#   render_svg.sh RSVG_CONVERT IN.svg OUT.png BOX_W BOX_H fitted inside BOX_W x BOX_H, aspect kept,
#                                                         centred on a transparent page of that size
#
# Each PNG is written to a temporary name first and renamed, so an interrupted build never
# leaves a half-written image that looks up to date.
set -eu

if [ $# -ne 3 ] && [ $# -ne 5 ]; then
  echo "usage: $0 RSVG_CONVERT IN.svg OUT.png [BOX_W BOX_H]" >&2
  exit 2
fi
rsvg=$1 in=$2 out=$3
out2x="${out%.png}@2x.png"

if [ ! -f "$in" ]; then
  echo "error: $in is missing." >&2
  case "$in" in
    */node_modules/*) echo "error: the Twemoji art comes from npm: run 'npm ci' in the repository root (./run.sh and ./test.sh do it for you)." >&2 ;;
  esac
  exit 1
fi

mkdir -p "$(dirname "$out")"

# PNG width and height are the big-endian 32-bit words at bytes 16 and 20 of the file.
png_size() {
  set -- $(od -An -tu1 -j16 -N8 "$1")
  echo $(( ($1 << 24) | ($2 << 16) | ($3 << 8) | $4 )) $(( ($5 << 24) | ($6 << 16) | ($7 << 8) | $8 ))
}

render_zoom() { # ZOOM DEST
  "$rsvg" --zoom "$1" --background-color none -o "$2.tmp" "$in"
  mv -f "$2.tmp" "$2"
}

render_box() { # W H DEST
  "$rsvg" --keep-aspect-ratio -w "$1" -h "$2" -o "$3.tmp" "$in"
  set -- "$1" "$2" "$3" $(png_size "$3.tmp")
  left=$(( ($1 - $4) / 2 ))
  top=$(( ($2 - $5) / 2 ))
  "$rsvg" --keep-aspect-ratio -w "$4" -h "$5" --page-width "$1" --page-height "$2" \
    --left "$left" --top "$top" --background-color none -o "$3.tmp" "$in"
  mv -f "$3.tmp" "$3"
}

if [ $# -eq 3 ]; then
  render_zoom 1 "$out"
  render_zoom 2 "$out2x"
else
  render_box "$4" "$5" "$out"
  render_box $(( $4 * 2 )) $(( $5 * 2 )) "$out2x"
fi
