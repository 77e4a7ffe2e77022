#!/usr/bin/env bash
# winerun.sh --qt QT_PREFIX --prefix WINEPREFIX --fonts FONT_DIR PROGRAM.exe [ARGS...]
# Runs a Windows test program under Wine as ctest runs a Linux one (the cross build's
# CMAKE_CROSSCOMPILING_EMULATOR): Qt's DLLs and the compiler's found on WINEPATH, and the
# host's QT_* variables handed on, since Wine passes only WINEQT_X to the program as QT_X.
set -u
qt="" fonts=""
while [ $# -gt 0 ]; do
    case $1 in
    --qt) qt=$2; shift 2 ;;
    --prefix) export WINEPREFIX=$2; shift 2 ;;
    --fonts) fonts=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: winerun.sh --qt DIR --prefix DIR --fonts DIR PROGRAM [ARGS]" >&2; exit 2; }

# Z: is Wine's drive for the host's root.
dos() { printf 'Z:%s' "$(printf '%s' "$1" | tr / '\\')"; }

gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
export WINEPATH="$(dos "$qt/bin");$(dos "$gcc_dir");$(dos /usr/x86_64-w64-mingw32/lib)"
export WINEDEBUG=${WINEDEBUG:--all}
# No prompts for the .NET and HTML engines the programs never use.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINELOADER=/usr/lib/wine/wine64

while IFS='=' read -r name value; do
    case $name in
    QT_QPA_PLATFORM)
        # The tests that want real windows ask for X11's; Windows has its own.
        [ "$value" = xcb ] && value=windows
        export "WINE$name=$value" ;;
    QT_*) export "WINE$name=$value" ;;
    esac
done < <(env | grep '^QT_')
# QtTest writes to the console only; a pipe gets nothing without this.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_PLUGIN_PATH="$(dos "$qt/plugins")"
# The offscreen platform reads its fonts from a folder, not from the system.
[ -n "$fonts" ] && export WINEQT_QPA_FONTDIR="$(dos "$fonts")"

# An absolute host path in the arguments means the host's file: a test that moves to a folder
# on C: would otherwise look for it there.
args=("$1")
shift
for arg in "$@"; do
    case $arg in
    /*) [ -e "$(dirname "$arg")" ] && arg="Z:$arg" ;;
    esac
    args+=("$arg")
done
if [ "${WINEQT_QPA_PLATFORM:-}" = windows ]; then
    # Real windows on this test's own X display: Wine's desktop process belongs to the display
    # it started on, so a Wine server left from another display goes first, and this one goes
    # too when the program ends. (These tests run alone.)
    /usr/lib/wine/wineserver -k 2>/dev/null
    /usr/lib/wine/wine64 "${args[@]}"
    rc=$?
    /usr/lib/wine/wineserver -k 2>/dev/null
    exit $rc
fi
exec /usr/lib/wine/wine64 "${args[@]}"
