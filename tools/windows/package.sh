#!/usr/bin/env bash
# package.sh BUILD_DIR QT_PREFIX OUT_DIR
# Lays out each program's portable folder (the exe, exactly the DLLs and Qt plugins it loads,
# its data) and packs it as OUT_DIR/<program>-windows-x64.zip and an NSIS installer
# OUT_DIR/<program>-windows-x64-setup.exe. The DLLs are found by walking the imports of each
# file with objdump: whatever is imported and found among Qt's, the compiler's and MinGW's
# DLLs goes in; the rest is Windows' own.
set -euo pipefail
build=$(cd "$1" && pwd) qt=$2
mkdir -p "$3"
out=$(cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
stage=$build/stage
objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
search=("$qt/bin" "$gcc_dir" /usr/x86_64-w64-mingw32/lib /usr/x86_64-w64-mingw32/bin)

find_dll() {
    local name=$1 dir f
    for dir in "${search[@]}"; do
        f=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit 2>/dev/null)
        [ -n "$f" ] && { echo "$f"; return 0; }
    done
    return 1
}

# Copies into $1 every non-system DLL that the files $2... import, and theirs in turn.
copy_imports() {
    local dest=$1
    shift
    local queue=("$@") seen=" " file name dll
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        while read -r name; do
            case "$seen" in *" ${name,,} "*) continue ;; esac
            seen="$seen${name,,} "
            if dll=$(find_dll "$name"); then
                cp "$dll" "$dest/"
                queue+=("$dll")
            fi
        done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
    done
}

# lay PROGRAM DATA_DIRS...: the portable folder $stage/PROGRAM.
lay() {
    local program=$1
    shift
    local dir=$stage/$program
    rm -rf "$dir"
    mkdir -p "$dir/platforms" "$dir/imageformats" "$dir/styles"
    cp "$build/$program/$program.exe" "$dir/"
    # The plugins Qt loads on Windows: the platform, the JPEG pictures, the native style.
    cp "$qt/plugins/platforms/qwindows.dll" "$dir/platforms/"
    cp "$qt/plugins/imageformats/qjpeg.dll" "$dir/imageformats/"
    cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dir/styles/"
    local data
    for data in "$@"; do
        cp -r "$build/$program/$data" "$dir/"
    done
}

lay flexmux_lab html Рисунки
# The teacher's results reader reads the course's Test.txt: it lives beside the course.
cp "$build/flexmux_lab/results/flexmux_results.exe" "$stage/flexmux_lab/"
lay sdhlab html

for program in flexmux_lab sdhlab; do
    dir=$stage/$program
    find "$dir" -name '*.exe' -o -name '*.dll' | while read -r f; do "$strip" "$f"; done
    mapfile -t binaries < <(find "$dir" -name '*.exe' -o -name '*.dll')
    copy_imports "$dir" "${binaries[@]}"
    find "$dir" -maxdepth 1 -name '*.dll' -exec "$strip" {} +
    rm -f "$out/$program-windows-x64.zip"
    # Names in UTF-8 with the zip's UTF-8 flag, which Windows' own unpacking honours.
    (cd "$stage" && python3 - "$program" "$out/$program-windows-x64.zip" <<'EOF'
import os, sys, zipfile
program, target = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    for base, dirs, files in os.walk(program):
        dirs.sort()
        for name in sorted(files):
            z.write(os.path.join(base, name))
EOF
    )
    "$here/installer.sh" "$program" "$dir" "$out/$program-windows-x64-setup.exe"
done
ls -l "$out"
