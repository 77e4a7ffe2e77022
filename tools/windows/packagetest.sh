#!/usr/bin/env bash
# packagetest.sh BUILD_DIR: the Windows packages (BUILD_DIR/packages, made by
# tools/windows/build.sh) as a lab PC gets them, under the build's Wine:
# - each zip unpacked holds its program, its data and DLLs, and the program starts from there
#   with nothing else on the DLL path; the course's road test passes from the unpacked folder;
# - each installer installs silently to C:\Labs\<program>, its Start-menu shortcut starts the
#   program in that folder, and the uninstaller takes away what it installed.
set -uo pipefail
build=$(cd "$1" && pwd)
packages=$build/packages
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=$build/wine WINEDEBUG=-all WINELOADER=/usr/lib/wine/wine64
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
unset WINEPATH DISPLAY
wine=/usr/lib/wine/wine64
drive_c=$WINEPREFIX/drive_c
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
for p in flexmux_lab sdhlab; do
    for f in "$p-windows-x64.zip" "$p-windows-x64-setup.exe"; do
        [ -f "$packages/$f" ] || { echo "FAIL: $packages/$f is missing (tools/windows/build.sh makes it)"; exit 1; }
    done
done

# Waits up to 60 s for a condition (the uninstaller goes on in a copy of its own).
wait_for() {
    local _
    for _ in $(seq 120); do
        eval "$1" && return 0
        sleep 0.5
    done
    return 1
}

# The .lnk file's target and working folder, one a line.
link_fields() {
    python3 - "$1" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
flags = struct.unpack_from("<I", data, 0x14)[0]
pos = 0x4C
if flags & 0x01:  # the target as an ID list
    pos += 2 + struct.unpack_from("<H", data, pos)[0]
target = ""
if flags & 0x02:  # the target as a path
    size, header = struct.unpack_from("<II", data, pos)
    local = struct.unpack_from("<I", data, pos + 16)[0]
    end = data.index(b"\0", pos + local)
    target = data[pos + local:end].decode("mbcs" if sys.platform == "win32" else "latin-1")
    if header >= 0x24:
        uni = struct.unpack_from("<I", data, pos + 28)[0]
        end = pos + uni
        while data[end:end + 2] != b"\0\0":
            end += 2
        target = data[pos + uni:end].decode("utf-16-le")
    pos += size
strings = []
for bit in (0x04, 0x08, 0x10, 0x20, 0x40):  # name, relative path, working folder, args, icon
    if flags & bit:
        count = struct.unpack_from("<H", data, pos)[0]
        unicode = flags & 0x80
        length = count * (2 if unicode else 1)
        raw = data[pos + 2:pos + 2 + length]
        strings.append((bit, raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")))
        pos += 2 + length
working = dict(strings).get(0x10, "")
print(target)
print(working)
EOF
}

zipcheck() {
    local program=$1
    shift
    local where=$drive_c/ziptest
    rm -rf "$where"
    mkdir -p "$where"
    (cd "$where" && unzip -q "$packages/$program-windows-x64.zip") || { fail "$program zip unpacks"; return; }
    local dir=$where/$program item
    for item in "$program.exe" Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll \
        platforms/qwindows.dll imageformats/qjpeg.dll "$@"; do
        [ -e "$dir/$item" ] || fail "$program zip holds $item"
    done
    [ -z "$(find "$dir" -name '*.pdb' -o -name '*.a' -o -name '*Test*.dll')" ] ||
        fail "$program zip holds only what the program loads"
    # Started from the unpacked folder with no other DLL path, it keeps running: a missing
    # DLL would stop it at once.
    local log
    /usr/lib/wine/wineserver -k 2>/dev/null
    log=$(cd "$dir" && "$root/tools/wmrun.sh" timeout 10 $wine "$program.exe" 2>&1)
    local rc=$?
    if [ $rc -eq 124 ]; then
        pass "$program starts from the unpacked zip"
    else
        fail "$program starts from the unpacked zip (exit $rc): $log"
    fi
}

zipcheck flexmux_lab html Рисунки flexmux_results.exe
zipcheck sdhlab html
# The course's whole road, run from the unpacked folder: the test program needs QtTest's DLL
# beside it, nothing else.
dir=$drive_c/ziptest/flexmux_lab
rm -rf "$drive_c/ziptest"
mkdir -p "$drive_c/ziptest" && (cd "$drive_c/ziptest" && unzip -q "$packages/flexmux_lab-windows-x64.zip")
cp "$build/flexmux_lab/tst_flexmux_road.exe" "$dir/"
cp "$(sed -n 's/^CMAKE_FIND_ROOT_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")/bin/Qt6Test.dll" "$dir/"
/usr/lib/wine/wineserver -k 2>/dev/null
out=$(cd "$dir" && WINEQT_FORCE_STDERR_LOGGING=1 \
    "$root/tools/wmrun.sh" timeout 200 $wine tst_flexmux_road.exe 2>&1)
if [ $? -eq 0 ]; then pass "the course's road test from the unpacked zip"; else
    fail "the course's road test from the unpacked zip"; echo "$out" | grep -v '^PASS'; fi
rm -rf "$drive_c/ziptest"
# The installers need no display: nothing is left bound to the one above.
/usr/lib/wine/wineserver -k 2>/dev/null

install_check() {
    local program=$1 title=$2
    local dir=$drive_c/Labs/$program
    local link="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"
    rm -rf "$dir"
    $wine "$packages/$program-windows-x64-setup.exe" /S "/D=C:\\Labs\\$program" >/dev/null 2>&1 ||
        { fail "$program installs"; return; }
    wait_for "[ -f '$dir/uninstall.exe' ]" || { fail "$program installs into C:\\Labs\\$program"; return; }
    [ -f "$dir/$program.exe" ] && [ -d "$dir/html" ] && [ -f "$dir/platforms/qwindows.dll" ] &&
        pass "$program installs into C:\\Labs\\$program" || fail "$program's folder is laid out"
    if [ -f "$link" ]; then
        local fields target working
        fields=$(link_fields "$link")
        target=$(sed -n 1p <<<"$fields")
        working=$(sed -n 2p <<<"$fields")
        [ "${target,,}" = "c:\\labs\\$program\\$program.exe" ] &&
            pass "the shortcut starts $target" || fail "the shortcut's target: $target"
        [ "${working,,}" = "c:\\labs\\$program" ] &&
            pass "the shortcut starts in $working" || fail "the shortcut's working folder: $working"
    else
        fail "$program's Start-menu shortcut $link"
    fi
    # A student's results in the folder stay when the program goes.
    printf 'results\r\n' >"$dir/Test.exe"
    $wine "C:\\Labs\\$program\\uninstall.exe" /S >/dev/null 2>&1
    if wait_for "[ ! -e '$dir/$program.exe' ] && [ ! -e '$link' ] && [ ! -e '$dir/uninstall.exe' ]"; then
        pass "$program uninstalls"
    else
        fail "$program uninstalls: $(ls "$dir" 2>&1 | tr '\n' ' ')"
    fi
    [ "$(ls "$dir" 2>/dev/null)" = "Test.exe" ] && pass "the uninstaller keeps the results" ||
        fail "the uninstaller keeps the results and only them: $(ls "$dir" 2>&1 | tr '\n' ' ')"
    rm -rf "$dir"
}

install_check flexmux_lab "Маком-МХ"
install_check sdhlab "Изучение мультиплексора 1641SM"

if [ $failures -ne 0 ]; then
    echo "$failures package checks failed"
    exit 1
fi
echo "All package checks passed"
