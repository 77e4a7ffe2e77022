# Sourced by tools/windows/build.sh: the Windows build's packages and its Qt.
#
# Debian packages no Qt for MinGW, so the Qt of the host's own version is built from Debian's
# source once into a cache outside the checkout, keyed by the Qt and the compiler versions.
# The stamp file is written last: a folder without it is a run cut short and is built anew.

LAB_WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 libz-mingw-w64-dev python3
wine wine64 nsis ninja-build cmake dpkg-dev xvfb openbox x11-utils xauth zip unzip
fonts-dejavu-core fonts-liberation fonts-liberation2
qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev"

lab_windows_apt() {
    local apt="apt-get"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || {
            echo "Not root and no sudo: run as root: apt-get $*" >&2
            return 1
        }
        apt="sudo apt-get"
    fi
    # Other builds on the machine may hold the lock for a while.
    DEBIAN_FRONTEND=noninteractive $apt -o DPkg::Lock::Timeout=900 "$@"
}

lab_windows_install_packages() {
    local missing="" p
    for p in $LAB_WINDOWS_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    # shellcheck disable=SC2086
    lab_windows_apt install -y -qq --no-install-recommends $missing ||
        { lab_windows_apt update -qq && lab_windows_apt install -y -qq --no-install-recommends $missing; }
}

# A deb-src entry beside each Debian source the machine has, so that apt-get source works.
lab_windows_add_sources() {
    local list=/etc/apt/sources.list.d/lab-deb-src.sources
    [ -f "$list" ] && return 0
    if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ ||
        grep -qs '^deb-src ' /etc/apt/sources.list; then
        return 0
    fi
    local tmp
    tmp=$(mktemp)
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        grep -q 'debian' "$f" || continue
        sed -n '/^Types:\|^URIs:\|^Suites:\|^Components:\|^Signed-By:\|^$/p' "$f" |
            sed 's/^Types:.*/Types: deb-src/' >>"$tmp"
        echo >>"$tmp"
    done
    if [ -f /etc/apt/sources.list ]; then
        grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list"
    fi
    if [ -s "$tmp" ]; then
        lab_windows_as_root install -m 644 "$tmp" "$list"
    fi
    if [ -s "$tmp.list" ]; then
        lab_windows_as_root install -m 644 "$tmp.list" /etc/apt/sources.list.d/lab-deb-src.list
    fi
    rm -f "$tmp" "$tmp.list"
    lab_windows_apt update -qq
}

lab_windows_as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

lab_windows_qt_version() {
    dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/[+-].*//'
}

lab_windows_toolchain_version() {
    x86_64-w64-mingw32-g++-posix -dumpfullversion
}

lab_windows_cache() {
    echo "${LAB_WINDOWS_CACHE:-$HOME/.cache/lab-trainers-windows}"
}

# The installed Qt's folder for this Qt and compiler (built or not).
lab_windows_qt_prefix() {
    echo "$(lab_windows_cache)/qt-$(lab_windows_qt_version)-mingw-gcc$(lab_windows_toolchain_version)"
}

lab_windows_build_qt() {
    local prefix jobs
    prefix=$(lab_windows_qt_prefix)
    jobs=${LAB_QT_JOBS:-$(lab_jobs)}
    if [ -f "$prefix/.complete" ]; then
        echo "== Qt for Windows: $prefix (cached)"
        return 0
    fi
    local work="$prefix.work"
    rm -rf "$prefix" "$work"
    mkdir -p "$work" || return 1
    echo "== Qt for Windows: getting Debian's qt6-base $(lab_windows_qt_version) source"
    lab_windows_add_sources || return 1
    (cd "$work" && apt-get source -qq --download-only "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev)" &&
        dpkg-source -x --no-check ./*.dsc src >/dev/null) || {
        echo "Getting the Qt source failed" >&2
        return 1
    }
    echo "== Qt for Windows: configure and build ($jobs jobs; several minutes, once)"
    local start=$SECONDS
    cmake -S "$work/src" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$LAB_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_tabletevent=OFF -DINPUT_opengl=no \
        >"$work/configure.log" 2>&1 || {
        tail -40 "$work/configure.log" >&2
        echo "Configuring Qt for Windows failed: $work/configure.log" >&2
        return 1
    }
    cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || {
        tail -40 "$work/build.log" >&2
        echo "Building Qt for Windows failed: $work/build.log" >&2
        return 1
    }
    cmake --install "$work/build" >"$work/install.log" 2>&1 || {
        tail -20 "$work/install.log" >&2
        return 1
    }
    rm -rf "$work"
    echo "built in $((SECONDS - start)) s" >"$prefix/.complete"
    echo "== Qt for Windows: built in $((SECONDS - start)) s"
}
