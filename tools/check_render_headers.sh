#!/usr/bin/env bash
# The renderer's public headers (src/engine/Render/*.h) name no SDL type and
# include no SDL header: what draws through SDL lives in src/engine/Render/Sdl/,
# which nothing outside src/engine includes.
#   tools/check_render_headers.sh [root]
# Exit status: 0 when all is well, 1 with the offending lines on stderr.
set -u
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
fail=0
# Lines that are not comments and mention SDL_ or include an SDL header.
while IFS= read -r hit; do
  echo "check_render_headers: SDL in a public renderer header: $hit" >&2
  fail=1
done < <(grep -nE 'SDL_|<SDL' "$root"/src/engine/Render/*.h | grep -vE '^[^:]+:[0-9]+:\s*//')
while IFS= read -r hit; do
  echo "check_render_headers: the renderer's SDL side included outside the engine: $hit" >&2
  fail=1
done < <(grep -rnE '#include\s+"engine/Render/Sdl/' "$root"/src --include='*.h' --include='*.cpp' | grep -v "^$root/src/engine/")
exit $fail
