#!/usr/bin/env bash
# Installs the build into a fresh prefix and compares the tree with what the package must hold:
# nothing missing, and nothing extra (no test, benchmark or library files).
# Usage: check-install.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail

cmake=$1
build_dir=$2
app_id=$3

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build_dir" --prefix "$prefix" >/dev/null

expected=(
    bin/kugelsturm
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [[ "$actual" != "$wanted" ]]; then
    echo "installed files differ from the expected list (< expected, > installed):" >&2
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
    exit 1
fi

fail=0
[[ -x "$prefix/bin/kugelsturm" ]] || { echo "bin/kugelsturm is not executable" >&2; fail=1; }

# The desktop entry must name the installed program and icon, or menus show a broken entry.
desktop="$prefix/share/applications/$app_id.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[[ -x "$prefix/bin/$exec_name" ]] || { echo "Exec=$exec_name is not in bin" >&2; fail=1; }
[[ "$icon_name" == "$app_id" ]] || { echo "Icon=$icon_name, but the icons are named $app_id" >&2; fail=1; }

# Each PNG must really have the size of the folder it lands in.
for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    width=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    height=$(od -An -tu1 -j20 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    [[ "${width}x${height}" == "$folder" ]] || { echo "$png is ${width}x${height}" >&2; fail=1; }
done

grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" \
    "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    { echo "the metainfo does not launch $app_id.desktop" >&2; fail=1; }
exit $fail
