#!/usr/bin/env bash
# Serves the site that scripts/web.sh built (build-web/site/) on 127.0.0.1
# and prints its address; Ctrl+C stops it. Any static web server would do as
# well: the page needs nothing but its files.
#
#   scripts/serve-web.sh [PORT]     (default 8080)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
site="$root/build-web/site"
if [[ ! -f $site/index.html ]]; then
    echo "No site in $site yet: run scripts/web.sh first." >&2
    exit 1
fi
exec node "$root/web/tools/serve.mjs" "$site" "${1:-8080}"
