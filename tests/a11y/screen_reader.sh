#!/usr/bin/env bash
# screen_reader.sh PROGRAM CHECKER: brings up a private desktop - Xvfb on a free display, the
# openbox window manager (without one no window gets the keyboard focus), a D-Bus session bus,
# the accessibility bus and its registry, and the Orca screen reader, silent, with its debug
# log - starts PROGRAM in it with Qt's accessibility on, and runs CHECKER (Debian's python3 with
# pyatspi) against it. Then Orca is ended, which writes out its log, and orca_speech.py checks
# that Orca said what the checker expected it to say. Exits 0 when both passed.
#
# screen_reader.sh --bench BENCHMARK: the same desktop with Orca listening, and in it BENCHMARK
# (ui_run_bench) with the accessibility bridge on instead of the program and the checker: the
# pace of a run with a screen reader. Exits with the benchmark's status.
#
# Every process is started here in the background and ended here by its PID, newest first,
# on every way out (success, failure, time limit, signal): see tests/support/private_desktop.sh.
# Nothing is shared with another desktop or another run: own display, own buses, own runtime
# folder.
set -u

bench=
if [ "${1:-}" = --bench ]; then
    bench=$(realpath "$2")
else
    program=$(realpath "$1")
    checker=$(realpath "$2")
fi
here=$(dirname "$(realpath "$0")")
time_limit=${A11Y_TIME_LIMIT:-270}   # seconds for the checker; ctest's own limit is higher

source "$here/../support/private_desktop.sh"
export NO_AT_BRIDGE=0

need Xvfb openbox xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher \
    /usr/libexec/at-spi2-registryd /usr/bin/python3 /usr/bin/orca
start_xvfb 1280 1024

start_openbox
start_accessibility_bus

# Orca, silent: no speech server is started (its debug log shows what it would say), no braille.
# Its settings start from nothing in a folder of this run.
mkdir -m 700 "$work/orca-prefs"
export A11Y_ORCA_LOG=$work/orca-debug.txt A11Y_EXPECT=$work/expected-speech.txt
: >"$A11Y_ORCA_LOG"
: >"$A11Y_EXPECT"
SPEECHD_CMD=/bin/false SPEECHD_ADDRESS=unix_socket:$work/run/speechd.sock \
    /usr/bin/python3 -B "$here/orca_alone.py" -u "$work/orca-prefs" \
    --debug-file "$A11Y_ORCA_LOG" >"$work/orca.log" 2>&1 &
orca=$!
record "$orca"
orca_started=${started[${#started[@]} - 1]}
# Ready about a second after its debug log starts (the log is written in blocks of 8 KB).
wait_for 30 test -s "$A11Y_ORCA_LOG" || fail "Orca did not start"
sleep 3
[ -n "$(start_time "$orca")" ] || fail "Orca ended at start"

# A11Y_BUSY_LOOPS=N: N loops that keep the cores busy beside the program and Orca, as on a loaded
# machine; what a reader hears must not depend on a quiet one.
for ((i = 0; i < ${A11Y_BUSY_LOOPS:-0}; i++)); do
    (while :; do :; done) &
    record $!
done

if [ -n "$bench" ]; then
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        "$bench" >"$work/bench.log" 2>&1 &
    record $!
    wait $!
    status=$?
    grep -v "internal error" "$work/bench.log"  # Qt's noise about windows mapped twice
    exit "$status"
fi

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
record "$program_pid"

# In the background, so that a signal to this script is handled at once.
export PROGRAM_PID=$program_pid A11Y_LOG=${A11Y_LOG:-$work/checker.log}   # its progress log
timeout -k 5 "$time_limit" /usr/bin/python3 -B "$checker" &
record $!
wait $!
status=$?
[ "$status" -eq 124 ] && echo "a11y: the checker did not finish within $time_limit s" >&2
# Orca writes out the rest of its log as it ends.
stop $orca_started
/usr/bin/python3 -B "$here/orca_speech.py" "$A11Y_ORCA_LOG" "$A11Y_EXPECT" || status=1
# A11Y_KEEP=DIR keeps Orca's log and the checker's expectations for a closer look.
[ -n "${A11Y_KEEP:-}" ] && mkdir -p "$A11Y_KEEP" && cp "$A11Y_ORCA_LOG" "$A11Y_EXPECT" "$A11Y_KEEP/"
if [ "$status" -ne 0 ]; then
    { echo "--- checker progress"; tail -n 30 "$A11Y_LOG"; } >&2
    [ -s "$work/program.log" ] && { echo "--- program output"; tail -n 20 "$work/program.log"; } >&2
fi
exit "$status"
