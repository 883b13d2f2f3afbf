#!/bin/sh
# Make the sounds of install/wav/: the bead click and the spoken Mandarin digits,
# decimal point, operators, the "wrong" cue, and the place words with which the
# listening drill reads whole numbers (十 百 千 万, 两 for 2 before them, 等于), the
# syllables again with the tone they take in front of another (yi4 一百, yi2 一万, wu2 五百,
# jiu2 九百, liang2 两百), and the count-in (预备, 开始).
#
# The drill's voice comes at three reading speeds: the files above are the middle one;
# wav/slow/ and wav/fast/ hold the drill's syllables again, stretched and squeezed by
# sox's tempo effect, which keeps the pitch.
#
# Needs sox and espeak-ng (Debian packages sox, espeak-ng). The generated files are
# committed, so a build needs neither tool; run this only to change the sounds:
#     sh tools/make-sounds.sh
#
# Every file is mono, 16-bit PCM, 22050 Hz, with a plain 44-byte WAV header.
# Speech uses espeak-ng's cmn-latn-pinyin voice with pinyin and tone numbers as input
# (the plain "cmn" voice reads some characters in English). Leading and trailing
# silence is trimmed, a short fade avoids clicks at the cut, and the peak is
# normalised to -1 dBFS. sox runs with -R so that the output is the same every time.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/install/wav"
rate=22050
speed=150          # words per minute; a little slower than espeak's default, for children
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

for tool in sox espeak-ng; do
    command -v "$tool" >/dev/null 2>&1 || { echo "make-sounds: $tool is missing" >&2; exit 1; }
done
mkdir -p "$out"

# Write the finished file: 16-bit mono at $rate, faded at both ends, normalised
# (after resampling, so that the peak really is -1 dBFS).
finish() {  # finish <input> <output> <fade-in seconds>
    sox -R -D "$1" -c 1 -e signed-integer -b 16 "$2" \
        rate "$rate" fade h "$3" -0 0.015 norm -1
}

# speak <pinyin> <file name>
speak() {
    espeak-ng -v cmn-latn-pinyin -s "$speed" -w "$tmp/raw.wav" "$1"
    # silence 1 ...: drop everything before the first sample above 0.3 %; doing it again
    # on the reversed audio drops the tail.
    sox -R -D "$tmp/raw.wav" -e floating-point -b 32 "$tmp/trim.wav" \
        silence 1 0.005 0.3% reverse silence 1 0.005 0.3% reverse
    finish "$tmp/trim.wav" "$out/$2" 0.004
}

speak ling2 0.wav
speak yi1 1.wav
speak er4 2.wav
speak san1 3.wav
speak si4 4.wav
speak wu3 5.wav
speak liu4 6.wav
speak qi1 7.wav
speak ba1 8.wav
speak jiu3 9.wav
speak dian3 点.wav
speak jia1 加.wav
speak jian3 减.wav
speak cheng2 乘.wav
speak chu2 除.wav
speak cuo4 错.WAV
speak shi2 十.wav
speak bai3 百.wav
speak qian1 千.wav
speak wan4 万.wav
speak liang3 两.wav
speak "deng3 yu2" 等于.wav
speak yi2 yi2.wav
speak yi4 yi4.wav
speak wu2 wu2.wav
speak jiu2 jiu2.wav
speak liang2 liang2.wav
speak "yu4 bei4" 预备.wav
speak "kai1 shi3" 开始.wav

# The drill's syllables at the slow and the fast reading speed.
voice="0 1 2 3 4 5 6 7 8 9 十 百 千 万 两 yi2 yi4 wu2 jiu2 liang2 减 等于 预备 开始"
tempo() {  # tempo <folder> <factor>
    mkdir -p "$out/$1"
    for name in $voice; do
        sox -R -D "$out/$name.wav" -e floating-point -b 32 "$tmp/tempo.wav" tempo -s "$2"
        finish "$tmp/tempo.wav" "$out/$1/$name.wav" 0.004
    done
}
tempo slow 0.8
tempo fast 1.25

# The bead click: a 1.5 ms noise burst (the impact) rings three narrow resonances of a
# small hardwood body, each decaying within a few milliseconds, plus a little of the
# burst itself for the crack. 35 ms in all.
click_rate=44100
sox -R -D -n -r "$click_rate" -c 1 -b 16 "$tmp/hit.wav" \
    synth 0.0015 whitenoise vol 0.5 pad 0 0.0335
ring() {  # ring <output> <effects...>
    o=$1; shift
    sox -R -D "$tmp/hit.wav" -e floating-point -b 32 "$tmp/$o" "$@"
}
ring body1.wav bandpass 1850 45
ring body2.wav bandpass 3300 40 vol 0.7
ring body3.wav bandpass 5200 20 vol 0.4
ring crack.wav highpass 1500 vol 0.1
sox -R -D -m "$tmp/body1.wav" "$tmp/body2.wav" "$tmp/body3.wav" "$tmp/crack.wav" \
    -e floating-point -b 32 "$tmp/click.wav" highpass 400
finish "$tmp/click.wav" "$out/click.wav" 0   # the attack must stay sharp

for f in "$out"/*.wav "$out"/*.WAV "$out"/slow/*.wav "$out"/fast/*.wav; do
    printf '%s\t%s s\n' "$(basename "$f")" "$(soxi -D "$f")"
done
