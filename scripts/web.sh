#!/usr/bin/env bash
# Builds the browser page into build-web/site/ (HTML, CSS, JS, the
# WebAssembly core, the plotting library and the two samples) and the
# WebAssembly virelap-dump into build-web/bin/ (bin/virelap-dump runs it under
# Node.js with the native tool's arguments and exit status) and the number
# texts' test (bin/virelap_number_formats.js, for Node.js), with Debian's
# emscripten. Only what changed is built again.
#
#   scripts/web.sh
#
# Serve the site with scripts/serve-web.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$root/build-web"
site="$tree/site"

"$root/scripts/install-deps.sh"
# Debian's emcc runs its JS tools with the system's acorn module.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

if [[ ! -f $tree/CMakeCache.txt ]]; then
    emcmake cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DVIRELAP_GUI=OFF -DVIRELAP_TESTS=OFF -DVIRELAP_STRICT=ON >/dev/null
fi
cmake --build "$tree" -j"${VIRELAP_JOBS:-$(nproc)}" --target virelap-page virelap-dump \
    virelap_number_formats

# The site: a file is copied only when it differs, so that an unchanged
# site keeps its times (and the browser's cache its copies).
put() {
    local from="$1" to="$site/$2"
    mkdir -p "$(dirname "$to")"
    cmp -s "$from" "$to" || cp "$from" "$to"
}
mkdir -p "$site"
for file in "$root"/web/site/*.* "$root"/web/site/js/*.js; do
    put "$file" "${file#"$root/web/site/"}"
done
put "$tree/page/virelap.js" virelap.js
put "$tree/page/virelap.wasm" virelap.wasm
put "$root/app/virelap.svg" virelap.svg
put "$root/packaging/icons/virelap-256.png" virelap-256.png
put "$root/web/node_modules/uplot/dist/uPlot.iife.min.js" uPlot.iife.min.js
put "$root/web/node_modules/uplot/dist/uPlot.min.css" uPlot.min.css
put "$root/web/node_modules/@zip.js/zip.js/index-native.min.js" zip.min.js

# The samples, each file compressed (the page unpacks them with the
# browser's own gzip), and the list of their files.
index="$(mktemp)"
printf '{' >"$index"
separator=''
for folder in "$root"/samples/*/; do
    sample="$(basename "$folder")"
    printf '%s"%s":[' "$separator" "$sample" >>"$index"
    separator=','
    comma=''
    for file in "$folder"*; do
        name="$(basename "$file")"
        [[ $name == README.md ]] && continue
        packed="$site/samples/$sample/$name.gz"
        if [[ ! -f $packed || $file -nt $packed ]]; then
            mkdir -p "$(dirname "$packed")"
            gzip -9 -n -c "$file" >"$packed"
        fi
        printf '%s"%s"' "$comma" "$name" >>"$index"
        comma=','
    done
    printf ']' >>"$index"
done
printf '}\n' >>"$index"
chmod 644 "$index"
put "$index" samples/index.json
rm -f "$index"

# The service worker, after SITE: the site's files and a version that changes
# with any of them, so that a site served anew installs anew.
mapfile -t files < <(cd "$site" && find . -type f ! -name sw.js -printf '%P\n' | LC_ALL=C sort)
version="$(cd "$site" && sha256sum "${files[@]}" | sha256sum | cut -c1-16)"
worker="$(mktemp)"
{
    printf "const SITE = { version: '%s', files: [\n" "$version"
    printf "  '%s',\n" "${files[@]}"
    printf '] };\n'
    cat "$root/web/worker/sw.js"
} >"$worker"
chmod 644 "$worker"
put "$worker" sw.js
rm -f "$worker"

echo "The site is in $site; serve it with scripts/serve-web.sh."
