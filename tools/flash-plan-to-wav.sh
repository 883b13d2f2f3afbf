#!/bin/sh
# Mix the spoken cues of one flash run into one WAV file, placed as the
# timetable of `abacus --flash-plan` says, so that the pace of a run can be
# heard and measured without a sound device:
#     build/bin/abacus --flash-plan --digits 2 --terms 5 --display listen --seed 7 > run.txt
#     sh tools/flash-plan-to-wav.sh run.txt run.wav [WAV-FOLDER]
# WAV-FOLDER is the wav/ folder of the install (default: install/wav of this
# checkout). Needs sox.
set -eu

[ $# -ge 2 ] || { echo "usage: flash-plan-to-wav.sh PLAN.txt OUT.wav [WAV-FOLDER]" >&2; exit 2; }
plan=$1
out=$2
root=$(cd "$(dirname "$0")/.." && pwd)
wav=${3:-$root/install/wav}
command -v sox >/dev/null 2>&1 || { echo "flash-plan-to-wav: sox is missing" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# Each spoken file delayed to its time; a silent track as long as the run
# keeps the mix going to the last event even when a single sound is left.
n=0
last=0
set --
while read -r ms kind what; do
    [ "$ms" -gt "$last" ] && last=$ms
    [ "$kind" = say ] || continue
    n=$((n + 1))
    [ -f "$wav/$what" ] || { echo "flash-plan-to-wav: $wav/$what is missing" >&2; exit 1; }
    sox -R "$wav/$what" -r 22050 -c 1 -b 16 "$tmp/$n.wav" pad "$(echo "$ms" | awk '{ printf "%.3f", $1 / 1000 }')"
    set -- "$@" -v 1 "$tmp/$n.wav"
done < "$plan"
sox -R -n -r 22050 -c 1 -b 16 "$tmp/silence.wav" trim 0 "$(echo "$last" | awk '{ printf "%.3f", $1 / 1000 + 1 }')"
sox -R -m -v 1 "$tmp/silence.wav" "$@" "$out"
