#!/bin/sh
# Makes a PNG of the viewer's window showing a track, under a virtual X
# display with Mesa's software renderer.
#
#   scripts/screenshot.sh [--size W,H] [--profiles] [--right] [--docks] [--screen] [--lap-lines ROW] [--reload-from DIR] [--changes] [--join] [--zoom RATIO] [--pin X,Y]
#                         TRACK OUT.png [PITCH TURN]
#
# The tool is taken from $VIRELAP_BUILD (default: build) and built there if it
# is missing.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 [--size W,H] [--profiles] [--right] [--docks] [--screen] [--lap-lines ROW] [--reload-from DIR] [--changes] [--join] [--zoom RATIO] [--pin X,Y] TRACK OUT.png [PITCH TURN]" >&2
    exit 2
fi

root=$(cd "$(dirname "$0")/.." && pwd)
build=${VIRELAP_BUILD:-$root/build}
tool=$build/bin/virelap-screenshot

if [ ! -x "$tool" ]; then
    cmake -S "$root" -B "$build" >/dev/null
    cmake --build "$build" --target virelap-screenshot -j"$(nproc)"
fi

QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a -s "-screen 0 1600x1300x24" "$tool" "$@"
