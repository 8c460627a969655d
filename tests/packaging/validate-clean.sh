#!/usr/bin/env bash
# Runs a validator and fails on anything but pedantic notes: its hints and infos flag real gaps
# too (an entry without a main category lands in a catch-all menu; a missing content rating).
# Usage: validate-clean.sh TOOL [ARGS...] FILE
set -uo pipefail

tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (scripts/install-deps installs it)" >&2
    exit 1
fi

output=$("$@" 2>&1)
status=$?
echo "$output"
[[ $status -eq 0 ]] || exit 1
# desktop-file-validate exits 0 on warnings and hints, appstreamcli on infos.
if grep -Eq '^[^:]+: (error|warning|hint):|^[EWI]: ' <<<"$output"; then
    exit 1
fi
exit 0
