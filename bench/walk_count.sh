#!/usr/bin/env bash
# walk_count.sh PROBE: the program's own functions and files that one key press ("7", Return) and
# one draw ("Z") run, counted by callgrind in an unoptimised build (make walk): every function of
# the program whose source lies in src/, painting and the program's own header functions included.
# The offscreen platform has no screen-reader bridge, so the reader's share is not in the count.
set -eu
probe=$(realpath "$1")
src=$(realpath "$(dirname "$0")/../src")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v valgrind >/dev/null || { echo "walk_count: valgrind is missing" >&2; exit 1; }

count() {  # WALK
    local out="$work/$1.out"
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect="$1" --callgrind-out-file="$out" "$probe" >/dev/null 2>&1
    callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null |
        sed -E 's#/[^/ ]+/\.\./#/#g; s# \[[^]]*\]$##; s# \([0-9,]+x\)$##' | grep -o "$src/[^:]*:.*" |
        sort -u >"$work/$1.functions"
    local functions files
    functions=$(wc -l <"$work/$1.functions")
    files=$(cut -d: -f1 "$work/$1.functions" | sort -u | sed "s|$src/||")
    printf '%-12s %3d functions in %2d files: %s\n' "$1" "$functions" \
        "$(echo "$files" | grep -c .)" "$(echo $files)"
    [ -n "${WALK_LIST:-}" ] && sed "s|$src/||" "$work/$1.functions" | sed 's/^/    /'
    return 0
}

count walkKeyPress
count walkDraw
