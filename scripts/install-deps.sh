#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that building and testing
# Virelap needs, but only those that are missing: when everything is present
# it asks nothing of the network and returns at once.
set -euo pipefail

# Each entry is one requirement; "a|b" is met by either package.
required=(
    g++ make cmake pkg-config
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev "libgl-dev|libgl1-mesa-dev" libgl1-mesa-dri
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    xvfb xauth
    clang libclang-rt-14-dev
    # The package and its checks (scripts/package.sh, scripts/check-package.sh);
    # xdg-mime asks GIO (libglib2.0-bin) for a file's type.
    dpkg-dev desktop-file-utils appstream man-db groff-base
    xdg-utils shared-mime-info libglib2.0-bin
)

is_installed() {
    [[ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" == installed ]]
}

missing=()
for entry in "${required[@]}"; do
    met=no
    IFS='|' read -ra choices <<<"$entry"
    for package in "${choices[@]}"; do
        if is_installed "$package"; then
            met=yes
            break
        fi
    done
    [[ $met == yes ]] || missing+=("${choices[0]}")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "Run this script as root or install sudo." >&2
    exit 1
fi

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
