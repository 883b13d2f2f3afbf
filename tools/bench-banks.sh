#!/bin/sh
# Reading and marking the largest banks abacus takes (16 MB): time of a whole
# `--read-bank` and `--mark` run and its peak resident memory, next to the
# file's size. Banks: short lines (1+1=), the program's own 10-digit
# 6-decimal questions with answers, and lines just over the 4,096-character
# limit (all skipped).
#
#   tools/bench-banks.sh [build-folder]
set -eu
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit=16777216

python3 - "$work" "$limit" <<'EOF'
import sys
work, limit = sys.argv[1], int(sys.argv[2])
def fill(name, line):
    with open(f"{work}/{name}", "wb") as f:
        f.write(line * (limit // len(line)))
fill("short.txt", b"1+1=2\r\n")
fill("long.txt", "448091238.350338＋777076297.246121=1225167535.596459\r\n".encode("gb18030"))
fill("overlong.txt", b"1" + b"+1" * 2100 + b"=\r\n")
EOF

for bank in short long overlong; do
    for mode in --read-bank --mark; do
        /usr/bin/time -f "%e s %M KB" -o "$work/time" "$build/bin/abacus" $mode "$work/$bank.txt" \
            >/dev/null 2>&1 || true
        printf '%-13s %-11s %s (file %d KB)\n' "$bank.txt" "$mode" "$(cat "$work/time")" \
            $(($(stat -c %s "$work/$bank.txt") / 1024))
    done
done
