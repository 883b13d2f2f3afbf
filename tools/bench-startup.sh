#!/bin/sh
# Start-up of abacus and drillgen next to a bare Qt Widgets window built the
# same way (bench/startup/minimal_window): each program runs with
# --first-paint (its window at its normal size, real sound output, exit right
# after the first paint), the three in turn, RUNS times. Prints the median time
# from launch to the first painted picture (the program reports it, given the
# launch time in TALLYON_LAUNCHED_NS), the median time from launch to exit
# (the first paint and closing the window), the median peak resident memory
# (/usr/bin/time), and each against the bare window's.
#
#   tools/bench-startup.sh [build-folder]      RUNS=15 by default
#
# The platform is the session's own when there is a display (X11 or Wayland:
# Qt chooses as it does for the user, xcb under xvfb-run), else offscreen;
# QT_QPA_PLATFORM chooses one. Settings
# go to a fresh folder, so every run is a first start and nothing of the
# user's is read or written.
set -eu
build=${1:-build}
runs=${RUNS:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# With a display Qt picks the platform as it does for the user.
platform=${QT_QPA_PLATFORM:-}
if [ -z "$platform" ]; then
    if [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${DISPLAY:-}" ]; then
        platform="the session's own"
    else
        export QT_QPA_PLATFORM=offscreen
        platform=offscreen
    fi
fi
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"

names="minimal-window abacus drillgen"
program() {
    case $1 in
    minimal-window) echo "$build/bench/minimal_window" ;;
    abacus) echo "$build/bin/abacus" ;;
    drillgen) echo "$build/bin/drillgen" ;;
    esac
}
for name in $names; do
    [ -x "$(program "$name")" ] || { echo "missing $(program "$name"): build it first" >&2; exit 2; }
    : >"$work/$name.paint"
    : >"$work/$name.times"
    : >"$work/$name.memory"
done

# One run: microseconds to the first paint and to exit, and peak resident KiB.
run_once() {
    name=$1
    start=$(date +%s%N)
    if ! TALLYON_LAUNCHED_NS=$start /usr/bin/time -f %M -o "$work/rss" "$(program "$name")" --first-paint \
        >"$work/out" 2>&1; then
        echo "$name --first-paint failed:" >&2
        cat "$work/out" >&2
        exit 1
    fi
    end=$(date +%s%N)
    paint=$(sed -n 's/^first paint after \([0-9]*\) us$/\1/p' "$work/out")
    [ -n "$paint" ] || { echo "$name --first-paint reported no time:" >&2; cat "$work/out" >&2; exit 1; }
    echo "$paint" >>"$work/$name.paint"
    echo $(((end - start) / 1000)) >>"$work/$name.times"
    tail -n 1 "$work/rss" >>"$work/$name.memory"
}

# Alternating runs, the order turning each round, so that a busy moment of
# the machine falls on all three alike.
i=0
while [ $i -lt "$runs" ]; do
    case $((i % 3)) in
    0) order="minimal-window abacus drillgen" ;;
    1) order="abacus drillgen minimal-window" ;;
    2) order="drillgen minimal-window abacus" ;;
    esac
    for name in $order; do
        run_once "$name"
    done
    i=$((i + 1))
done

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
base_paint=$(median "$work/minimal-window.paint")
base_time=$(median "$work/minimal-window.times")
base_memory=$(median "$work/minimal-window.memory")
echo "median of $runs alternating runs each ($platform platform):"
echo "                first paint          whole run (to exit)    peak memory"
for name in $names; do
    paint=$(median "$work/$name.paint")
    time=$(median "$work/$name.times")
    memory=$(median "$work/$name.memory")
    awk -v name="$name" -v p="$paint" -v t="$time" -v m="$memory" \
        -v bp="$base_paint" -v bt="$base_time" -v bm="$base_memory" 'BEGIN {
        printf "%-15s %7.1f ms %5.2f x   %7.1f ms %5.2f x   %6.1f MiB %+6.1f MiB\n", name,
            p / 1000, p / bp, t / 1000, t / bt, m / 1024, (m - bm) / 1024
    }'
done
echo "goal: first paint within 1.50 x the bare window's and peak memory within +12 MiB of its"
