#!/usr/bin/env bash
# Checks the desktop integration and the Debian package: the desktop entry,
# the AppStream metainfo and the manual pages are valid; scripts/package.sh
# makes the package, which holds the expected files and fields; the package's
# virelap-dump opens the package's samples; the package's MIME types name
# track files by their name in any case and by their content; and the
# desktop entry claims the zip type a downloaded zip has.
#
# Works on the build in build/, which it configures first: the configure step
# writes the manual pages, but virelap-dump's is made by the build from its
# option table. Prints one line per check, "PASS name" or
# "FAIL name: why"; exits non-zero when any failed.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$root/build"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

pass() { echo "PASS $1"; }
fail() {
    echo "FAIL $1: $2"
    failures=$((failures + 1))
}
# Runs a command as one check: it passes when the command succeeds and
# prints nothing on stderr; what it printed is shown when it fails.
check() {
    local name="$1" status=0
    shift
    "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    if ((status == 0)) && [[ ! -s $scratch/err ]]; then
        pass "$name"
    else
        cat "$scratch/out" "$scratch/err"
        fail "$name" "exit status $status"
    fi
}

cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$tree" -j6 --target virelap-dump-manual-page >/dev/null

# desktop-file-validate prints hints and warnings but still exits 0: any
# output fails the check.
validate_desktop_entry() {
    local report
    report="$(desktop-file-validate "$1" 2>&1)" || true
    [[ -z $report ]] || { echo "$report" >&2; return 1; }
}
check "desktop-file-validate virelap.desktop" validate_desktop_entry "$root/app/virelap.desktop"
metainfo="$root/packaging/example.virelap.virelap.metainfo.xml"
check "appstreamcli validate metainfo" appstreamcli validate --no-net "$metainfo"
for page in virelap.1 virelap-dump.1; do
    check "man -l $page renders without a warning" \
        env MANWIDTH=80 man --warnings -l "$tree/packaging/man/$page"
done

# The package, then what it holds.
deb=""
if "$root/scripts/package.sh" "$scratch" >"$scratch/package.log" 2>&1; then
    deb="$(tail -n 1 "$scratch/package.log")"
fi
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$tree/CMakeCache.txt")"
if [[ -n $deb && $(basename "$deb") == "virelap_${version}_amd64.deb" ]]; then
    pass "scripts/package.sh makes virelap_${version}_amd64.deb"
else
    tail -n 30 "$scratch/package.log"
    fail "scripts/package.sh makes virelap_${version}_amd64.deb" "no such package"
    echo "The remaining package checks need the package."
    exit 1
fi

expected_files=(
    ./usr/bin/virelap
    ./usr/bin/virelap-dump
    ./usr/share/applications/virelap.desktop
    ./usr/share/mime/packages/virelap.xml
    ./usr/share/icons/hicolor/scalable/apps/virelap.svg
    ./usr/share/icons/hicolor/48x48/apps/virelap.png
    ./usr/share/icons/hicolor/256x256/apps/virelap.png
    ./usr/share/metainfo/example.virelap.virelap.metainfo.xml
    ./usr/share/man/man1/virelap.1.gz
    ./usr/share/man/man1/virelap-dump.1.gz
    ./usr/share/doc/virelap/copyright
    ./usr/share/virelap/samples/harbour/HARBOUR.TRK
    ./usr/share/virelap/samples/ridgeway/RIDGEWAY.DAT
)
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$scratch/contents"
missing=()
for file in "${expected_files[@]}"; do
    grep -qxF "$file" "$scratch/contents" || missing+=("$file")
done
for folder in harbour ridgeway; do
    for lap in MinRace Pass1 Race Pass2 MaxRace Pit; do
        file="./usr/share/virelap/samples/$folder/$lap.LP"
        grep -qxF "$file" "$scratch/contents" || missing+=("$file")
    done
done
# The developer's sample writer stays out of the package.
unwanted="$(grep -E 'make-sample|screenshot|_tests|bench' "$scratch/contents" || true)"
if ((${#missing[@]} == 0)) && [[ -z $unwanted ]]; then
    pass "dpkg-deb -c lists the expected files"
else
    fail "dpkg-deb -c lists the expected files" "missing: ${missing[*]:-none}; unwanted: ${unwanted:-none}"
fi

field() { dpkg-deb -f "$deb" "$1"; }
wrong=()
[[ $(field Package) == virelap ]] || wrong+=(Package)
[[ $(field Version) == "$version" ]] || wrong+=(Version)
[[ $(field Architecture) == amd64 ]] || wrong+=(Architecture)
[[ $(field Section) == graphics ]] || wrong+=(Section)
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || wrong+=(Maintainer)
# Found by dpkg-shlibdeps in the programs, not written by hand.
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6 libqt6openglwidgets6; do
    [[ ", $(field Depends)" == *", $library (>= "* ]] || wrong+=("Depends: $library")
done
# A synopsis line and a long description below it.
(($(field Description | wc -l) >= 3)) || wrong+=(Description)
# The metainfo's newest release is the package's version.
grep -q "<release version=\"$version\"" "$metainfo" || wrong+=("metainfo release $version")
if ((${#wrong[@]} == 0)); then
    pass "dpkg-deb -f shows the expected fields"
else
    dpkg-deb -f "$deb"
    fail "dpkg-deb -f shows the expected fields" "wrong: ${wrong[*]}"
fi

unpacked="$scratch/unpacked"
dpkg -x "$deb" "$unpacked"
samples="$unpacked/usr/share/virelap/samples"
check "appstreamcli validate-tree on the unpacked package" appstreamcli validate-tree --no-net "$unpacked"
for track in harbour/HARBOUR.TRK ridgeway/RIDGEWAY.DAT; do
    status=0
    "$unpacked/usr/bin/virelap-dump" "$samples/$track" >"$scratch/out" 2>&1 || status=$?
    if ((status == 0)) && grep -qx 'Pit.LP Loaded...' "$scratch/out"; then
        pass "the unpacked virelap-dump opens the unpacked $track"
    else
        cat "$scratch/out"
        fail "the unpacked virelap-dump opens the unpacked $track" "exit status $status"
    fi
done

# A MIME database of the system's types and the package's, in a scratch
# XDG_DATA_HOME; xdg-mime asks GIO, which reads it, as on a GNOME desktop.
mime_home="$scratch/data"
mkdir -p "$mime_home/mime/packages" "$scratch/files"
cp "$unpacked/usr/share/mime/packages/virelap.xml" "$mime_home/mime/packages/"
# (It notes on stderr that the scratch folder is not searched by default.)
update-mime-database "$mime_home/mime" 2>/dev/null
cp "$samples/harbour/HARBOUR.TRK" "$scratch/files/harbour.trk"
printf 'KART\0\0\0\0' >"$scratch/files/kartfile"
cp "$samples/ridgeway/RIDGEWAY.DAT" "$scratch/files/ridgeway.dat"
# A downloaded zip of a track folder has the system's zip type, which the
# desktop entry claims.
(cd "$samples" && zip -q -r "$scratch/files/harbour.zip" harbour)
while read -r file type; do
    found="$(cd "$scratch/files" && XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$mime_home" \
        XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$file" 2>/dev/null)"
    if [[ $found == "$type" ]]; then
        pass "xdg-mime query filetype $file gives $type"
    else
        fail "xdg-mime query filetype $file gives $type" "it gives '${found}'"
    fi
done <<'CASES'
harbour.trk application/x-gpl-track
kartfile application/x-gpl-track
ridgeway.dat application/x-gpl-track-archive
harbour.zip application/zip
CASES
if grep -qx 'MimeType=.*;application/zip;.*' "$unpacked/usr/share/applications/virelap.desktop"; then
    pass "the desktop entry claims application/zip"
else
    fail "the desktop entry claims application/zip" "its MimeType does not name it"
fi

((failures == 0))
