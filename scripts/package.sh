#!/usr/bin/env bash
# Makes the Debian package virelap_VERSION_amd64.deb with CPack, from the
# normal build in build/ (only what changed is rebuilt), into the top of the
# repository or into the folder given, and prints its path.
#
#   scripts/package.sh [OUT_DIR]
#
# Install it with: sudo apt install ./virelap_VERSION_amd64.deb
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$root}")"
tree="$root/build"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$tree" -j"$(nproc)" --target virelap virelap-dump
mkdir -p "$out"
# CPack works in its own folder; only the package is kept.
staging="$tree/package"
rm -rf "$staging"
(cd "$tree" && cpack -G DEB -B "$staging" >/dev/null)
shopt -s nullglob
packages=("$staging"/virelap_*.deb)
if ((${#packages[@]} != 1)); then
    echo "CPack made no package in $staging" >&2
    exit 1
fi
mv -f "${packages[0]}" "$out/"
echo "$out/$(basename "${packages[0]}")"
