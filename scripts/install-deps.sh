#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that building and testing
# Virelap needs, but only those that are missing, and makes the de_DE.UTF-8
# locale (the window tests run once more under its decimal comma) if it is
# not there; then the browser page's npm packages (web/package.json, at the
# versions web/package-lock.json holds) when web/node_modules does not hold
# exactly those. When everything is present it asks nothing of the network
# and returns at once.
set -euo pipefail

# Each entry is one requirement; "a|b" is met by either package.
required=(
    g++ make cmake pkg-config
    qt6-base-dev libqt6opengl6-dev qt6-charts-dev "libgl-dev|libgl1-mesa-dev" libgl1-mesa-dri
    libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
    # The number texts' digits, in the native and the WebAssembly build alike:
    # {fmt}, used header-only, Dragonbox and fast_float.
    libfmt-dev libdragonbox-dev libfast-float-dev
    # Zips opened as they were downloaded, in the window and virelap-dump;
    # Info-ZIP's zip writes the zips of the WebAssembly tool's and the
    # package's checks.
    libzip-dev zip
    xvfb xauth
    fonts-liberation2
    clang libclang-rt-14-dev
    # The package and its checks (scripts/package.sh, scripts/check-package.sh);
    # xdg-mime asks GIO (libglib2.0-bin) for a file's type.
    dpkg-dev desktop-file-utils appstream man-db groff-base
    xdg-utils shared-mime-info libglib2.0-bin
    # A decimal-comma locale for one run of the window tests.
    locales
    # The browser page (scripts/web.sh) and its tests: Emscripten, whose
    # driver needs acorn, Node.js and the two browsers the tests drive.
    emscripten node-acorn nodejs chromium firefox-esr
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
# Debian's nodejs comes without npm; other builds of it bring their own.
if ! command -v npm >/dev/null && ! is_installed npm; then
    missing+=(npm)
fi

test_locale=de_DE.UTF-8
has_test_locale() {
    locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null
}
needed=("${missing[@]}")
has_test_locale || needed+=("the locale $test_locale")

# The page's npm packages: installed again only when the lock file changed
# since the last install, which leaves a copy of it in node_modules.
web="$(cd "$(dirname "${BASH_SOURCE[0]}")/../web" && pwd)"
npm_packages() {
    local stamp="$web/node_modules/.installed-package-lock.json"
    if ! cmp -s "$web/package-lock.json" "$stamp" 2>/dev/null; then
        (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
        cp "$web/package-lock.json" "$stamp"
    fi
}

if ((${#needed[@]} == 0)); then
    npm_packages
    exit 0
fi

if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "These are missing and installing them needs root: ${needed[*]}" >&2
    echo "Run this script as root or install sudo." >&2
    exit 1
fi

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
fi

if ! has_test_locale; then
    echo "Making the locale ${test_locale}"
    "${as_root[@]}" localedef -i de_DE -f UTF-8 "$test_locale"
fi

npm_packages
