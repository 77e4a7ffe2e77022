# Sourced by run.sh and test.sh: installs what the build needs on a Debian machine and
# configures the build tree. Usage: lab_setup BUILD_DIR [extra cmake arguments...]

# The metric look-alikes of the Windows fonts are here from the start, so the windows are laid
# out and drawn with the same fonts whether or not the Windows pass has installed Wine yet.
LAB_PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
fonts-liberation fonts-liberation2 fonts-crosextra-carlito
hunspell hunspell-ru qt6-qpa-plugins xvfb openbox x11-utils
qt6-tools-dev qt6-l10n-tools util-linux"

lab_missing_packages() {
    local missing="" p
    for p in $LAB_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing="$missing $p"
    done
    echo "$missing"
}

lab_install_packages() {
    command -v dpkg-query >/dev/null 2>&1 || return 0 # not Debian: the README's manual steps
    local missing
    missing=$(lab_missing_packages)
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    local apt="apt-get"
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            apt="sudo apt-get"
        else
            echo "Cannot install the missing packages (not root and no sudo):$missing" >&2
            echo "Install them as root: apt-get install$missing" >&2
            return 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    # shellcheck disable=SC2086
    if ! $apt install -y --no-install-recommends $missing; then
        $apt update && $apt install -y --no-install-recommends $missing || {
            echo "Installing the packages failed:$missing" >&2
            return 1
        }
    fi
}

lab_configure() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$LAB_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" || return 1
    fi
}

# LAB_JOBS caps the parallel jobs (several builds sharing one machine).
lab_jobs() {
    echo "${LAB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
}
