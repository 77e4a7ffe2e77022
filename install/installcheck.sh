#!/usr/bin/env bash
# installcheck.sh BUILD_DIR PROBE: installs the build into a fresh folder and checks it as a lab
# PC would use it: only the programs and their data in each program's folder, the first pages
# and pictures found from there, each program starting and staying up, the menu entries naming
# the folders and listed in the install manifest, and a student's account (not root) able to
# keep its results in the course folder, as installed for all accounts and for one group.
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
chmod 755 "$root" # as a lab PC's folders are: every account may look in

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
# Uninstalling finds the menu entries.
for program in flexmux_lab sdhlab; do
    grep -qx "$prefix/share/applications/$program.desktop" "$build/install_manifest.txt" ||
        fail "$program.desktop is not in install_manifest.txt"
done

# Students keep their results in the course folder, under accounts of their own.
probe_copy="$root/install_probe"
cp "$probe" "$probe_copy" && chmod 755 "$probe_copy" || fail "copy the probe"
# as_student UID [GID...]: runs the probe's registration and confirmation in FOLDER as that
# account, a member of the given groups only.
as_student() {
    local folder=$1 uid=$2
    shift 2
    local groups="--clear-groups"
    [ $# -gt 0 ] && groups="--groups=$(
        IFS=,
        echo "$*"
    )"
    local home="$root/home-$uid"
    mkdir -p "$home" && chown "$uid:$uid" "$home" && chmod 700 "$home"
    (cd "$folder" && env HOME="$home" XDG_RUNTIME_DIR="$home" \
        setpriv --reuid="$uid" --regid="$uid" "$groups" "$probe_copy" results)
}
lines() { tr -cd '\n' <"$1" | wc -c; }

if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the students' accounts are not tried (the folder is this account's own)"
else
    course="$prefix/flexmux_lab"
    [ "$(stat -c %a "$course")" = 1777 ] || fail "course folder mode $(stat -c %a "$course"), not 1777"
    as_student "$course" 4242 || fail "a student's account cannot keep its results"
    [ "$(lines "$course/Test.exe")" = 11 ] && [ "$(stat -c %u "$course/Test.exe")" = 4242 ] ||
        fail "no complete Test.exe of the student's account"
    # The next runs of the account: Test.exe is there, so Test.txt keeps the results, and the
    # registration after that keeps them as Test-2.exe.
    as_student "$course" 4242 >/dev/null && as_student "$course" 4242 >/dev/null ||
        fail "later runs of the student's account"
    [ "$(lines "$course/Test-2.exe")" = 11 ] || fail "uncollected results not kept as Test-2.exe"
    # Nobody but root may rename or remove the course's own files.
    for own in flexmux_lab html Рисунки; do
        setpriv --reuid=4243 --regid=4243 --clear-groups mv "$course/$own" "$course/gone" \
            2>/dev/null && fail "a student's account could move $own"
    done
    rm -f "$course"/Test*

    # Installed for one group: its members keep results, other accounts cannot.
    group_id=$(getent group users | cut -d: -f3)
    if [ -z "$group_id" ]; then
        echo "no group \"users\" here: the group install is not tried"
    else
        grouped="$root/grouped"
        cmake -DCMAKE_INSTALL_PREFIX="$grouped" -DLAB_RESULTS_WRITERS=group:users \
            -P "$build/cmake_install.cmake" >/dev/null || fail "the group install"
        course="$grouped/flexmux_lab"
        [ "$(stat -c %a:%G "$course")" = 2775:users ] ||
            fail "group course folder is $(stat -c %a:%G "$course")"
        as_student "$course" 4244 >/dev/null 2>&1 && fail "an account outside the group kept results"
        as_student "$course" 4245 "$group_id" >/dev/null || fail "a group member cannot keep results"
        as_student "$course" 4245 "$group_id" >/dev/null || fail "a group member's second run"
        # Another member registers after it: the first member's results are kept.
        as_student "$course" 4246 "$group_id" >/dev/null || fail "a second group member"
        [ "$(stat -c %u "$course/Test-2.exe")" = 4245 ] ||
            fail "the first member's uncollected results were not kept"
    fi
fi
echo "install check passed: $prefix"
