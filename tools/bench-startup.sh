#!/bin/sh
# Start-up of abacus against a minimal Qt Widgets window built the same way:
# time from process start to the first painted window (a --screenshot run,
# which shows the real window offscreen, paints it and saves it), median of
# 10 runs, and the peak resident memory of such a run.
#
#   tools/bench-startup.sh [build-folder]
set -eu
build=${1:-build}
runs=10
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

measure() {
    name=$1
    shift
    : >"$work/times"
    : >"$work/memory"
    i=0
    while [ $i -lt $runs ]; do
        start=$(date +%s%N)
        /usr/bin/time -f %M -o "$work/rss" "$@" --screenshot "$work/shot.png" >/dev/null 2>&1
        end=$(date +%s%N)
        echo $(((end - start) / 1000)) >>"$work/times"
        cat "$work/rss" >>"$work/memory"
        i=$((i + 1))
    done
    sort -n "$work/times" | awk -v name="$name" '
        { t[NR] = $1 }
        END { printf "%-16s start-up to first paint: median %.1f ms (min %.1f, max %.1f)\n",
              name, (t[5] + t[6]) / 2000, t[1] / 1000, t[NR] / 1000 }'
    sort -n "$work/memory" | awk -v name="$name" '
        { m[NR] = $1 }
        END { printf "%-16s peak resident memory: median %.1f MiB\n", name, (m[5] + m[6]) / 2048 }'
}

measure abacus "$build/bin/abacus"
measure minimal-window "$build/bench/minimal_window"
