#!/bin/sh
# Makes one effect or music clip of assets/voice/clips.tsv with sox's synthesiser:
#   make_sound.sh SOX TYPE OUTPUT fx|music NAME   (TYPE: mp3, or wav where sox cannot write mp3)
# Every sound is a recipe below, so the files are small, made at build time and the same on
# every machine.
set -eu
sox=$1; type=$2; out=$3; kind=$4; name=$5
tmp=$(mktemp -d "${TMPDIR:-/tmp}/pemdor-sound.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
enc=; [ "$type" = mp3 ] && enc="-C 64"
fmt="-r 22050 -c 1"

# A note: tone NAME LENGTH FREQUENCY [synth kind]
tone() {
  "$sox" -n $fmt "$tmp/$1.wav" synth "$2" "${4:-pluck}" "$3" fade 0 "$2" 0.03
}

case "$kind:$name" in
fx:correct)   # a bright rising chime
  tone n1 0.12 C5; tone n2 0.12 E5; tone n3 0.12 G5; tone n4 0.35 C6
  "$sox" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav" "$tmp/n4.wav" "$tmp/all.wav"
  ;;
fx:wrong)     # a soft falling "uh-oh"
  tone n1 0.18 A3 triangle; tone n2 0.3 E3 triangle
  "$sox" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/all.wav" vol 0.8
  ;;
fx:click-right) # a short wooden tick
  "$sox" -n $fmt "$tmp/all.wav" synth 0.06 pluck A6 fade 0 0.06 0.04
  ;;
fx:popbutton) # a bubble pop: a quick upward sweep
  "$sox" -n $fmt "$tmp/all.wav" synth 0.09 sine 300-1200 fade 0 0.09 0.05 vol 0.9
  ;;
music:funny-farm) # a bouncy tune over an oom-pah bass, about 13 s, made to loop
  i=0; list=
  for n in C5 E5 G5 E5 F5 A5 G5 E5 D5 F5 E5 C5 D5 B4 C5 G4 \
           C5 E5 G5 C6 A5 F5 G5 E5 F5 D5 E5 C5 D5 G4 C5 C5; do
    i=$((i + 1)); tone "m$i" 0.2 "$n"; list="$list $tmp/m$i.wav"
  done
  "$sox" $list "$tmp/melody.wav"
  i=0; list=
  for n in C3 G3 C3 G3 F3 C4 C3 G3 G2 D3 C3 G3 G2 D3 C3 G3; do
    i=$((i + 1)); tone "b$i" 0.4 "$n" triangle; list="$list $tmp/b$i.wav"
  done
  "$sox" $list "$tmp/bass.wav" vol 0.5
  "$sox" -m "$tmp/melody.wav" "$tmp/bass.wav" "$tmp/once.wav"
  "$sox" "$tmp/once.wav" "$tmp/all.wav" repeat 1 vol 0.7
  ;;
music:videogame_nomelody) # a steady loop of beat, bass and held chords with no tune, about 15 s
  # Kick, hi-hat and a rest: one beat of 0.25 s.
  "$sox" -n $fmt "$tmp/kick.wav" synth 0.12 sine 120-45 fade 0 0.12 0.08 pad 0 0.13
  "$sox" -n $fmt "$tmp/hat.wav" synth 0.04 whitenoise vol 0.4 highpass 6000 fade 0 0.04 0.03 pad 0 0.21
  "$sox" "$tmp/kick.wav" "$tmp/hat.wav" "$tmp/hat.wav" "$tmp/hat.wav" "$tmp/bar.wav"
  "$sox" "$tmp/bar.wav" "$tmp/beat.wav" repeat 15
  # Bass on the roots of C, A minor, F and G, two bars each.
  i=0; list=
  for n in C2 C2 A1 A1 F1 F1 G1 G1; do
    for k in 1 2 3 4; do i=$((i + 1)); tone "b$i" 0.5 "$n" triangle; list="$list $tmp/b$i.wav"; done
  done
  "$sox" $list "$tmp/bass.wav" vol 0.6
  # The same chords held under it, soft.
  i=0; list=
  for c in "C4 E4 G4" "A3 C4 E4" "F3 A3 C4" "G3 B3 D4"; do
    i=$((i + 1)); set -- $c
    "$sox" -n $fmt "$tmp/c$i.wav" synth 4 sine "$1" sine "$2" sine "$3" remix - fade 0.2 4 0.4 vol 0.25
    list="$list $tmp/c$i.wav"
  done
  "$sox" $list "$tmp/pad.wav"
  "$sox" -m "$tmp/beat.wav" "$tmp/bass.wav" "$tmp/pad.wav" "$tmp/all.wav"
  ;;
*)
  echo "make_sound.sh: no recipe for $kind $name" >&2
  exit 1
  ;;
esac
mkdir -p "$(dirname "$out")"
# Effects sit a little under the voice, which peaks about 10 dB below full scale.
level=-8; [ "$kind" = music ] && level=-10
"$sox" "$tmp/all.wav" -t "$type" $enc "$tmp/out.$type" norm $level
mv "$tmp/out.$type" "$out"
