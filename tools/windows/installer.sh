#!/usr/bin/env bash
# installer.sh PROGRAM FOLDER SETUP.exe: the NSIS installer of a laid-out program folder.
# The file lists are written out so that the uninstaller removes exactly what was installed.
set -euo pipefail
program=$1 folder=$(cd "$2" && pwd) setup=$(realpath -m "$3")
root=$(cd "$(dirname "$0")/../.." && pwd)
case $program in
flexmux_lab) title="Маком-МХ" ;;
sdhlab) title="Изучение мультиплексора 1641SM" ;;
*) echo "installer.sh: unknown program $program" >&2; exit 2 ;;
esac
lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
win() { printf '%s' "$1" | tr / '\\'; }
(
    cd "$folder"
    find . -mindepth 1 -type d | sed 's|^\./||' | sort | while read -r d; do
        printf 'CreateDirectory "$INSTDIR\\%s"\n' "$(win "$d")"
    done
    find . -type f | sed 's|^\./||' | sort | while read -r f; do
        printf 'File "/oname=%s" "%s"\n' "$(win "$f")" "$folder/$f"
    done
) >"$lists/files.nsh"
(
    cd "$folder"
    find . -type f | sed 's|^\./||' | sort | while read -r f; do
        printf 'Delete "$INSTDIR\\%s"\n' "$(win "$f")"
    done
    find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r d; do
        printf 'RMDir "$INSTDIR\\%s"\n' "$(win "$d")"
    done
) >"$lists/unfiles.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DPROGRAM="$program" -DTITLE="$title" -DSOURCE="$folder" \
    -DOUTFILE="$setup" -DFILES="$lists/files.nsh" -DUNFILES="$lists/unfiles.nsh" \
    "$root/packaging/windows/installer.nsi"
