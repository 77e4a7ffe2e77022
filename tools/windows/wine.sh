# Sourced by tools/windows/build.sh: the build's own Wine prefix (a Windows of its own).
# The stamp file is written last: a prefix without it is one cut short and is made anew.

lab_wine_prefix() {
    local prefix=$1
    [ -f "$prefix/.lab-ready" ] && return 0
    echo "== windows: a new Wine prefix in $prefix"
    rm -rf "$prefix"
    mkdir -p "$prefix"
    (
        export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
        export WINELOADER=/usr/lib/wine/wine64
        unset DISPLAY
        /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || exit 1
        # Wine has no Arial, Times or Tahoma: the metric look-alikes stand in for them, as
        # the Linux build's font configuration does.
        local key='HKCU\Software\Wine\Fonts\Replacements'
        local pair
        for pair in "Arial=Liberation Sans" "Times New Roman=Liberation Serif" \
            "Courier New=Liberation Mono" "Tahoma=DejaVu Sans"; do
            /usr/lib/wine/wine64 reg add "$key" /v "${pair%%=*}" /d "${pair#*=}" /f \
                >/dev/null 2>&1 || exit 1
        done
        /usr/lib/wine/wineserver -w
    ) || {
        echo "Making the Wine prefix failed" >&2
        return 1
    }
    touch "$prefix/.lab-ready"
}
