#!/usr/bin/env bash
# walk_count.sh PROBE: the program's own functions and files that one key press ("7", Return) and
# one draw ("Z") run, counted by callgrind in an unoptimised build (make walk), without and with
# Qt's accessibility switched on. Functions of the program are those whose source lies in src/.
set -eu
probe=$(realpath "$1")
src=$(realpath "$(dirname "$0")/../src")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v valgrind >/dev/null || { echo "walk_count: valgrind is missing" >&2; exit 1; }

count() {  # WALK MODE
    local out="$work/$1-$2.out"
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no \
        --toggle-collect="$1" --callgrind-out-file="$out" "$probe" "$2" >/dev/null 2>&1
    callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null |
        grep -o "$src/[^ ]*:.*\[" | sed 's/ \[$//' | sort -u >"$work/$1-$2.functions"
    local functions files
    functions=$(wc -l <"$work/$1-$2.functions")
    files=$(cut -d: -f1 "$work/$1-$2.functions" | sort -u | sed "s|$src/||")
    printf '%-12s %-6s %3d functions in %2d files: %s\n' "$1" "$2" "$functions" \
        "$(echo "$files" | grep -c .)" "$(echo $files)"
    [ -n "${WALK_LIST:-}" ] && sed "s|$src/||" "$work/$1-$2.functions" | sed 's/^/    /'
    return 0
}

for walk in walkKeyPress walkDraw; do
    count "$walk" plain
    count "$walk" reader
done
