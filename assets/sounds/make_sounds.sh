#!/usr/bin/env bash
# Makes the game's twelve wave effects: five synthesised with sox and the digits
# "0".."6" spoken by espeak-ng's Russian voice. Every result is 16-bit mono PCM
# at 11025 Hz and must weigh 3.6 to 33 kB. Run from anywhere; writes beside itself.
set -euo pipefail
cd "$(dirname "$0")"
rate=11025
pcm=(-r "$rate" -c 1 -b 16 -e signed-integer)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every effect ends in at least a quarter second of silence: Qt's PulseAudio
# output may drop a sound that ends sooner than the sink's latency.
tail_pad=(pad 0 0.3)

# A short dry knock, as of a key pressed.
sox -n "${pcm[@]}" click.wav synth 0.18 sine 1800 sine 900 remix - \
  fade q 0.002 0.18 0.17 gain -4 "${tail_pad[@]}"
# Two quick rising tones for a toggle.
sox -n "${pcm[@]}" "$work/i1.wav" synth 0.09 square 660 fade q 0.005 0.09 0.03 gain -14
sox -n "${pcm[@]}" "$work/i2.wav" synth 0.12 square 990 fade q 0.005 0.12 0.06 gain -14
sox "$work/i1.wav" "$work/i2.wav" inverse.wav "${tail_pad[@]}"
# A rising sweep with a soft end for a game brought in.
sox -n "${pcm[@]}" load.wav synth 0.6 sine 300-1200 sine 450-1800 remix - \
  tremolo 18 40 fade q 0.02 0.6 0.2 gain -6 "${tail_pad[@]}"
# Three notes of a major chord going up for a game put away.
for n in 523 659 784; do
  sox -n "${pcm[@]}" "$work/s$n.wav" synth 0.16 triangle "$n" fade q 0.005 0.16 0.08 gain -5
done
sox "$work/s523.wav" "$work/s659.wav" "$work/s784.wav" save.wav "${tail_pad[@]}"
# A crowd's roar: filtered noise swelling and fading, with a whistle on top.
sox -n "${pcm[@]}" "$work/roar.wav" synth 1.35 pinknoise band 700 900 \
  tremolo 6 30 fade q 0.25 1.35 0.6 gain -3
sox -n "${pcm[@]}" "$work/whistle.wav" synth 0.45 sine 2900 sine 3050 remix - \
  tremolo 30 60 fade q 0.01 0.45 0.05 pad 0 0.9 gain -16
sox -m "$work/roar.wav" "$work/whistle.wav" goal.wav norm -3 pad 0 0.1

# The digits, spoken in Russian, trimmed of silence.
words=(ноль один два три четыре пять шесть)
for d in 0 1 2 3 4 5 6; do
  espeak-ng -v ru -s 165 -w "$work/raw$d.wav" "${words[$d]}"
  sox "$work/raw$d.wav" "${pcm[@]}" "w$d.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse \
    pad 0.05 0.3 norm -2
done

for f in click inverse load save goal w0 w1 w2 w3 w4 w5 w6; do
  size=$(stat -c %s "$f.wav")
  if [ "$size" -lt 3600 ] || [ "$size" -gt 33000 ]; then
    echo "$f.wav is $size bytes, outside 3600..33000" >&2
    exit 1
  fi
  echo "$f.wav $size"
done
