#!/bin/sh
# Speaks one clip of assets/voice/clips.tsv into an audio file:
#   make_clip.sh TEXT2WAVE SOX TYPE OUTPUT WORDS...
# The HTS voice reads the words, sox trims the silence at both ends, slows the speech a
# little for young listeners and writes TYPE audio (mp3, or wav where sox cannot write mp3;
# the player tells the type by the content, so the name may keep its .mp3).
set -eu
text2wave=$1; sox=$2; type=$3; out=$4; shift 4
words="$*"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/pemdor-voice.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
enc=; [ "$type" = mp3 ] && enc="-C 64"
printf '%s\n' "$words" > "$tmp/words.txt"
"$text2wave" -eval "(voice_cmu_us_slt_arctic_hts)" "$tmp/words.txt" -o "$tmp/raw.wav"
mkdir -p "$(dirname "$out")"
# silence 1 ... trims the front; reverse, trim again, reverse back trims the end.
"$sox" "$tmp/raw.wav" -c 1 -r 22050 -t "$type" $enc "$tmp/out.$type" \
  silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
  tempo -s 0.9 pad 0.05 0.1 norm -1
mv "$tmp/out.$type" "$out"
