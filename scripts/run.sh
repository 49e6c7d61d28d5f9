#!/usr/bin/env bash
# Installs what is missing, builds the viewer in build/ (only what changed)
# and starts it on the current display.
#
#   sudo scripts/run.sh    (or, as root, scripts/run.sh)
#
# Under sudo only the package installation runs as root; the build and the
# viewer run as the calling user, whose display and session they need.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ ${VIRELAP_RUN_AS_USER:-} != yes ]]; then
    "$root/scripts/install-deps.sh"
    if ((EUID == 0)) && [[ -n ${SUDO_USER:-} && $SUDO_USER != root ]]; then
        export VIRELAP_RUN_AS_USER=yes
        exec runuser -u "$SUDO_USER" -- "$0" "$@"
    fi
fi
unset VIRELAP_RUN_AS_USER

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "No display: run this from a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
    exit 1
fi

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$(nproc)" --target virelap
echo "Sample circuits to open with File > Open:"
echo "  $root/samples/ridgeway/RIDGEWAY.DAT"
echo "  $root/samples/harbour/HARBOUR.TRK"
exec "$root/build/bin/virelap" "$@"
