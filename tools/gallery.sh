#!/usr/bin/env bash
# tools/gallery.sh [BUILD_DIR]: copies the screenshot step's pictures over the README's
# gallery in docs/ (run the tests first, and look at the pictures before committing them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
exec cmake -DSHOTS="$build/screenshots" -DDOCS="$root/docs" -DUPDATE=ON -P "$root/cmake/Gallery.cmake"
