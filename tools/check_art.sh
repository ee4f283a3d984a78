#!/usr/bin/env bash
# Validates the game's SVG art: every SVG under assets/art parses and renders, uses no
# forbidden features (text, bitmaps, external references, blur filters), and the manifest
# assets/art/manifest.json lists exactly the files that exist (assets/art/demo/ is exempt
# from the manifest check) and names only existing emissive parts.
# Needs: xmllint (libxml2-utils); rsvg-convert (librsvg2-bin) is used when present.
# Exit status: 0 when all is well, 1 with the offending files listed on stderr.
set -u
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
art="$root/assets/art"
manifest="$art/manifest.json"
fail=0
bad() { echo "check_art: $*" >&2; fail=1; }

if ! command -v xmllint >/dev/null 2>&1; then
  echo "check_art: xmllint is missing (apt-get install libxml2-utils)" >&2; exit 2
fi
have_rsvg=0; command -v rsvg-convert >/dev/null 2>&1 && have_rsvg=1
tmp="$(mktemp -d)"; trap 'rm -rf "$tmp"' EXIT

[ -d "$art" ] || { echo "check_art: no $art" >&2; exit 1; }
mapfile -t svgs < <(cd "$art" && find . -name '*.svg' -type f | sed 's#^\./##' | LC_ALL=C sort)
[ "${#svgs[@]}" -gt 0 ] || bad "no SVG files under assets/art"

for rel in "${svgs[@]}"; do
  f="$art/$rel"
  if ! xmllint --noout "$f" 2>/dev/null; then bad "$rel: not well-formed XML"; continue; fi
  if [ "$have_rsvg" = 1 ] && ! rsvg-convert -z 0.25 -f png "$f" -o "$tmp/r.png" 2>/dev/null; then bad "$rel: librsvg cannot render it"; fi
  grep -q '<svg[^>]*viewBox=' "$f" || bad "$rel: no viewBox"
  if grep -qE '<(text|image|foreignObject|script)[ >/]|feGaussianBlur' "$f"; then bad "$rel: uses text, an embedded bitmap, a script or a blur filter"; fi
  if grep -qE '(xlink:)?href="[^#"]' "$f"; then bad "$rel: references something outside the file"; fi
done

if [ ! -f "$manifest" ]; then
  bad "assets/art/manifest.json is missing"
else
  if command -v python3 >/dev/null 2>&1; then
    python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$manifest" 2>/dev/null || bad "manifest.json is not valid JSON"
  fi
  mapfile -t listed < <(grep -o '"path": *"[^"]*"' "$manifest" | sed 's/.*"path": *"\([^"]*\)"/\1/' | LC_ALL=C sort)
  mapfile -t glows < <(grep -o '"emissive": *"[^"]*"' "$manifest" | sed 's/.*"emissive": *"\([^"]*\)"/\1/' | LC_ALL=C sort -u)
  for rel in "${listed[@]}"; do [ -f "$art/$rel" ] || bad "manifest lists $rel, which does not exist"; done
  for rel in "${glows[@]}"; do [ -f "$art/$rel" ] || bad "manifest names the emissive part $rel, which does not exist"; done
  dups=$(printf '%s\n' "${listed[@]}" | uniq -d)
  [ -z "$dups" ] || bad "manifest lists some files twice: $dups"
  for rel in "${svgs[@]}"; do
    case "$rel" in demo/*) continue ;; esac
    printf '%s\n' "${listed[@]}" | grep -qxF "$rel" || bad "$rel has no manifest entry"
  done
fi

if [ "$fail" = 0 ]; then echo "check_art: ${#svgs[@]} SVG files, manifest in order"; fi
exit "$fail"
