#!/bin/sh
# Class sets of 40 sheets of 普通一级 (--count 40) as .docx, .xlsx and .pdf,
# each timed as a whole run of drillgen, next to one LibreOffice conversion
# of one such .docx to PDF on the same machine (when soffice is installed;
# it is a tool for checking, not a dependency). Median of 3 runs each, as
# elapsed time and as processor time (user + system, children included),
# which a busy machine disturbs less.
#
#   tools/bench-exports.sh [build-folder]
set -eu
build=${1:-build}
drillgen="$build/bin/drillgen"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# "elapsed-ms cpu-ms" of one run of the command.
run_ms() {
    /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" >/dev/null 2>&1
    awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' "$work/time"
}

# Medians of elapsed and processor time over three runs.
median3() {
    { run_ms "$@"; run_ms "$@"; run_ms "$@"; } >"$work/runs"
    e=$(cut -d' ' -f1 "$work/runs" | sort -n | sed -n 2p)
    c=$(cut -d' ' -f2 "$work/runs" | sort -n | sed -n 2p)
    echo "$e $c"
}

for kind in docx xlsx pdf; do
    set -- $(median3 "$drillgen" --level 9 --seed 1 --count 40 --out "$work/$kind/卷.$kind")
    eval "e_$kind=$1 c_$kind=$2"
    awk -v k="$kind" -v e="$1" -v c="$2" 'BEGIN {
        printf "40 sheets as .%-4s elapsed %5d ms (%5.1f a sheet), processor %5d ms (%5.1f a sheet)\n", k, e, e / 40, c, c / 40 }'
done

if command -v soffice >/dev/null; then
    "$drillgen" --level 9 --seed 1 --out "$work/one.docx"
    office="soffice -env:UserInstallation=file://$work/profile --headless --convert-to pdf --outdir $work/lo"
    $office "$work/one.docx" >/dev/null 2>&1  # a fresh profile's first start is slower; not counted
    set -- $(median3 $office "$work/one.docx")
    printf 'one LibreOffice conversion of one .docx to PDF: elapsed %d ms, processor %d ms\n' "$1" "$2"
    awk -v ed="$e_docx" -v ex="$e_xlsx" -v ep="$e_pdf" -v cd="$c_docx" -v cx="$c_xlsx" -v cp="$c_pdf" \
        -v el="$1" -v cl="$2" 'BEGIN {
        printf "40 .docx + 40 .xlsx: %.3f of it elapsed, %.3f in processor time (goal: at most 0.1)\n", (ed + ex) / el, (cd + cx) / cl
        printf "40 .pdf: %.3f of it elapsed, %.3f in processor time (goal: at most 0.5)\n", ep / el, cp / cl }'
else
    echo "soffice is not installed: no comparison with an office conversion"
fi
