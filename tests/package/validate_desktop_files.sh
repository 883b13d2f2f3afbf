#!/usr/bin/env bash
# desktop-file-validate and appstreamcli on the desktop entries and the
# AppStream metadata (as configured, with the version and release date).
# Usage: validate_desktop_files.sh SOURCE_PACKAGING_DIR BUILD_PACKAGING_DIR
set -uo pipefail
source_dir="$1" build_dir="$2"
ran=0 status=0
if command -v desktop-file-validate >/dev/null; then
    ran=1
    for entry in "$source_dir"/*.desktop; do
        # It prints nothing for a valid entry and exits 0 even for some hints.
        output=$(desktop-file-validate "$entry" 2>&1) || status=1
        [ -z "$output" ] || { echo "$output"; status=1; }
    done
fi
if command -v appstreamcli >/dev/null; then
    ran=1
    for metainfo in "$build_dir"/*.metainfo.xml; do
        appstreamcli validate --no-net "$metainfo" || status=1
    done
fi
[ "$ran" -eq 1 ] || { echo "desktop-file-validate and appstreamcli are not installed"; exit 77; }
exit "$status"
