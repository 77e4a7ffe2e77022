#!/usr/bin/env bash
# installcheck.sh BUILD_DIR PROBE: installs the build into a fresh folder and checks it as a lab
# PC would use it: only the programs and their data in each program's folder, the first pages
# and pictures found from there, each program starting and staying up, the menu entries naming
# the folders.
set -u
build=$1
probe=$2
root=$(mktemp -d)
prefix="$root/lab pcs" # a blank in the path, as in many a teacher's folder
trap 'rm -rf "$root"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

# Nothing but the program and its data folders in each program's folder.
[ "$(cd "$prefix/flexmux_lab" && ls -A | sort | tr '\n' ' ')" = "flexmux_lab html Рисунки " ] ||
    fail "flexmux_lab folder holds: $(ls -A "$prefix/flexmux_lab")"
[ "$(cd "$prefix/sdhlab" && ls -A | sort | tr '\n' ' ')" = "html sdhlab " ] ||
    fail "sdhlab folder holds: $(ls -A "$prefix/sdhlab")"
! find "$prefix" -name 'README.md' -o -name '*.svg' -path '*/html/*' -o -name '*.svg' -path '*/Рисунки/*' |
    grep -q . || fail "sources or notes were installed"
[ -x "$prefix/bin/flexmux_results" ] || fail "the results reader is not installed"

# The first pages and pictures, looked up from the installed folder as the programs do.
check_files() {
    local folder=$1
    shift
    cp "$probe" "$folder/install_probe" || fail "copy the probe"
    (cd "$folder" && ./install_probe "$@") || fail "files not found from $folder"
    rm -f "$folder/install_probe"
}
check_files "$prefix/flexmux_lab" 'program:html\Vved1.htm' 'program:html\lit.htm' \
    'program:html\har.htm' 'working:\HTML\Tst.htm' 'working:\Рисунки\r1.jpg' \
    'working:\Рисунки\S1.jpg' 'working:\Рисунки\Button\vv3.bmp'
check_files "$prefix/sdhlab" 'working:\html\metod.htm'

# Each program starts from its folder and is still up after two seconds.
for program in flexmux_lab sdhlab; do
    (cd "$prefix/$program" && timeout 2 "./$program" >/dev/null 2>&1)
    [ $? -eq 124 ] || fail "$program did not stay up when started from its installed folder"
done

# The menu entries start each program in its own folder.
for program in flexmux_lab sdhlab; do
    entry="$prefix/share/applications/$program.desktop"
    [ -f "$entry" ] || fail "no $entry"
    grep -qx "Path=$prefix/$program" "$entry" || fail "$entry: wrong Path"
    grep -qx "Exec=\"$prefix/$program/$program\"" "$entry" || fail "$entry: wrong Exec"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$icon" ] || fail "$entry: icon $icon missing"
done
echo "install check passed: $prefix"
