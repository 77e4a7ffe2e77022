#!/usr/bin/env bash
# screenshots.sh BUILD_DIR OUT_DIR: each program started from its unpacked zip under Wine,
# on a desktop with a window manager, photographed as a student sees it
# (OUT_DIR/<program>-windows.png). Needs ImageMagick's import and convert.
set -euo pipefail
command -v import >/dev/null || { echo "screenshots.sh needs ImageMagick: apt-get install imagemagick" >&2; exit 1; }
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$build/wine WINEDEBUG=-all WINELOADER=/usr/lib/wine/wine64
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
unset WINEPATH
where=$WINEPREFIX/drive_c/shots
for program in flexmux_lab sdhlab; do
    rm -rf "$where"
    mkdir -p "$where"
    (cd "$where" && unzip -q "$build/packages/$program-windows-x64.zip")
    (cd "$where/$program" && "$root/tools/wmrun.sh" bash -c '
        /usr/lib/wine/wine64 "$1.exe" >/dev/null 2>&1 &
        sleep 8
        /usr/bin/import -window root "$2"
        kill $! 2>/dev/null; wait' _ "$program" "$out/$program-windows.png")
    # The bare desktop around the window goes.
    /usr/bin/convert "$out/$program-windows.png" -trim +repage "$out/$program-windows.png"
done
rm -rf "$where"
ls -l "$out"
