#!/usr/bin/env bash
# The game as a player gets it: installed into a throwaway prefix with
# `cmake --install`, moved elsewhere (the prefix is relocatable), and packed
# as a Debian package by CPack and unpacked into a throwaway root. Each copy
# must report its version and play a headless console session from its own
# installed content, not from the source tree.
#   package_test.sh <build dir>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A new game reaches the village; the answer lines are checked for its scene.
play() {
    local binary=$1 data=$2
    "$binary" --version | grep -qx "hearthglow [0-9.]*" || fail "$binary --version"
    local answers
    answers=$(printf '%s\n' \
        '{"cmd":"until","scene":"MainMenu","max_seconds":5}' \
        '{"cmd":"new_game","slot":"SaveSlot1"}' \
        '{"cmd":"until","scene":"world","max_seconds":5}' \
        '{"cmd":"scene"}' |
        "$binary" --headless --console --data-dir "$data" 2>/dev/null)
    echo "$answers" | tail -n1 | grep -q '"scene":"world"' || fail "$binary did not reach the village: $answers"
}

# The log names the content folder the game found.
content_from() { grep -o "content from '[^']*'" "$1/hearthglow.log" | head -n1; }

cmake --install "$build" --prefix "$work/usr" >/dev/null
for file in bin/hearthglow share/hearthglow/assets/audio/events.json \
            share/applications/org.hearthglow.Hearthglow.desktop \
            share/metainfo/org.hearthglow.Hearthglow.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.hearthglow.Hearthglow.svg \
            share/icons/hicolor/256x256/apps/org.hearthglow.Hearthglow.png; do
    [[ -e $work/usr/$file ]] || fail "the install lacks $file"
done
play "$work/usr/bin/hearthglow" "$work/data1"
[[ $(content_from "$work/data1") == "content from '$work/usr/share/hearthglow/assets'" ]] ||
    fail "the installed game read $(content_from "$work/data1")"

mkdir -p "$work/moved"
mv "$work/usr" "$work/moved/usr"
PATH="$work/moved/usr/bin:$PATH" play hearthglow "$work/data2"
[[ $(content_from "$work/data2") == "content from '$work/moved/usr/share/hearthglow/assets'" ]] ||
    fail "the moved game read $(content_from "$work/data2")"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
deb=$(ls "$work"/package/*.deb)
info=$(dpkg-deb --info "$deb")
for dependency in libsdl2 libsdl2-ttf libvorbisfile3 librsvg2 fonts-dejavu-core fonts-noto-cjk; do
    grep -q "Depends:.*$dependency" <<<"$info" || fail "the package does not depend on $dependency"
done
dpkg-deb -x "$deb" "$work/root"
[[ -x $work/root/usr/bin/hearthglow ]] || fail "the package has no /usr/bin/hearthglow"
play "$work/root/usr/bin/hearthglow" "$work/data3"
[[ $(content_from "$work/data3") == "content from '$work/root/usr/share/hearthglow/assets'" ]] ||
    fail "the packaged game read $(content_from "$work/data3")"
echo "ok: installed, moved and packaged copies all play from their own content"
