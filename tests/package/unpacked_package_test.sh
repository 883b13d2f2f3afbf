#!/usr/bin/env bash
# Packs this build tree as the Debian package, unpacks it with dpkg-deb into a
# temporary folder and runs both programs from there through the links in
# usr/bin, so a file the package misses, or a link the programs cannot find
# their folder through, fails here.
# Usage: unpacked_package_test.sh CPACK BUILD_DIR SOURCE_INSTALL_DIR
set -uo pipefail
cpack="$1" build_dir="$2" source_install="$3"
for tool in dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

if ! "$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
deb=$(echo "$work"/out/tallyon_*_*.deb)
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no tallyon_VERSION_ARCH.deb"; exit 1; }
dpkg-deb -x "$deb" "$work/root" || exit 1
root="$work/root"
bin="$root/usr/bin"

# The programs, run as the menu and a shell run them: through the links.
[ "$("$bin/abacus" --eval 1+1)" = 2 ] || fail "abacus --eval 1+1 does not print 2"
levels=$("$bin/drillgen" --list-levels) || fail "drillgen --list-levels failed"
case "$levels" in
    0$'\t'?*) ;;
    *) fail "drillgen --list-levels printed no levels: $levels" ;;
esac
"$bin/drillgen" --level 0 --seed 1 --out "$work/sheet.txt" && [ -s "$work/sheet.txt" ] ||
    fail "drillgen makes no sheet from the packaged level file"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" "$bin/abacus" --screenshot "$work/abacus.png" &&
    [ -s "$work/abacus.png" ] || fail "abacus does not draw its window from the package"

# The sound plugin the abacus loads at run time, beside the programs.
[ -f "$root/usr/lib/tallyon/tallyon-sound.so" ] || fail "tallyon-sound.so missing from the package"
# The history module (window, charts, exports), found beside the programs through the links.
[ -f "$root/usr/lib/tallyon/tallyon-results.so" ] || fail "tallyon-results.so missing from the package"
XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" "$bin/abacus" --results --out "$work/results.xlsx" &&
    [ -s "$work/results.xlsx" ] || fail "abacus exports no results through the packaged module"

# Every install data file beside the programs.
(cd "$source_install" && find . -type f) | while read -r file; do
    [ -f "$root/usr/lib/tallyon/$file" ] || echo "$file"
done >"$work/missing"
[ -s "$work/missing" ] && fail "install data missing from the package: $(tr '\n' ' ' <"$work/missing")"

for file in share/applications/org.tallyon.abacus.desktop share/applications/org.tallyon.drillgen.desktop \
    share/icons/hicolor/scalable/apps/org.tallyon.abacus.svg \
    share/icons/hicolor/scalable/apps/org.tallyon.drillgen.svg \
    share/icons/hicolor/48x48/apps/org.tallyon.abacus.png share/icons/hicolor/48x48/apps/org.tallyon.drillgen.png \
    share/metainfo/org.tallyon.abacus.metainfo.xml share/metainfo/org.tallyon.drillgen.metainfo.xml \
    share/man/man1/abacus.1.gz share/man/man1/drillgen.1.gz; do
    [ -s "$root/usr/$file" ] || fail "usr/$file missing from the package"
done
for program in abacus drillgen; do
    zcat "$root/usr/share/man/man1/$program.1.gz" | grep -qF -- '\-\-help' ||
        fail "$program(1) does not hold the options of --help"
done

# Depends: the libraries dpkg-shlibdeps found and what the programs load at run time.
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6multimedia6 fonts-noto-cjk fonts-arphic-ukai gstreamer1.0-plugins-good; do
    case ", $depends," in
        *", $package"[\ ,]*) ;;
        *) fail "Depends lacks $package: $depends" ;;
    esac
done

# The metadata, desktop entries and icons as a desktop's software centre sees them.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
fi
exit "$status"
