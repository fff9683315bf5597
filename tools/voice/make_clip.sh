#!/bin/sh
# Speaks one clip of assets/voice/clips.tsv into an audio file:
#   make_clip.sh TEXT2WAVE SOX TYPE OUTPUT WORDS...
# The HTS voice reads the words at its own pace (slowed down it is harder to understand), sox
# trims only true silence at the front (a higher threshold cuts the soft first consonant) and
# near-silence at the end, resamples to 22050 Hz and writes TYPE audio: mp3 at 128 kbit/s, or wav where
# sox cannot write mp3 (the player tells the type by the content, so the name keeps its .mp3).
# No dither (-D), so the same words always give the same file.
# No loudness normalising: it clips the voice and makes it harder to understand.
set -eu
text2wave=$1; sox=$2; type=$3; out=$4; shift 4
words="$*"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/pemdor-voice.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
enc=; [ "$type" = mp3 ] && enc="-C 128"
printf '%s\n' "$words" > "$tmp/words.txt"
"$text2wave" -eval "(voice_cmu_us_slt_arctic_hts)" "$tmp/words.txt" -o "$tmp/raw.wav"
mkdir -p "$(dirname "$out")"
# silence 1 ... trims the front; reverse, trim again, reverse back trims the end.
"$sox" -D "$tmp/raw.wav" -c 1 -r 22050 -t "$type" $enc "$tmp/out.$type" \
  silence 1 0.01 0.02% reverse silence 1 0.01 0.05% reverse pad 0.05 0.05
mv "$tmp/out.$type" "$out"
