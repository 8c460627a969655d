#!/usr/bin/env bash
# atspi_fuzz.sh PROGRAM FUZZER: a private desktop - Xvfb on a free display, openbox (for the
# keyboard focus), a D-Bus session bus, the accessibility bus and its registry - with PROGRAM in
# it, Qt's accessibility on, and FUZZER (Debian's python3) calling every AT-SPI method of every
# object of it. Exits 0 when the fuzzer passed and the program is still running afterwards; else
# shows the end of the fuzzer's log and the program's output (an AddressSanitizer report, say).
#
# ATSPI_FUZZ_TIME_LIMIT: seconds for the fuzzer (default 180). ATSPI_FUZZ_BOUND_MS: the slowest
# answer allowed; for a program built with AddressSanitizer 500 ms unless set, else the
# fuzzer's 50 ms. ATSPI_FUZZ_SEED, ATSPI_FUZZ_CALLS: see the fuzzer.
# Every process is started here in the background and ended by its PID, newest first, on every
# way out: see tests/support/private_desktop.sh.
set -u

program=$(realpath "$1")
fuzzer=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
time_limit=${ATSPI_FUZZ_TIME_LIMIT:-180}

source "$here/../support/private_desktop.sh"
export NO_AT_BRIDGE=0

need Xvfb openbox xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher \
    /usr/libexec/at-spi2-registryd /usr/bin/python3
start_xvfb 1280 1024

start_openbox
start_accessibility_bus
# The processes a call may wait for besides the program: the X server and the window manager
# (the program may wait for their answers) and the accessibility bus. The fuzzer reads how long
# they waited for a CPU.
export ATSPI_FUZZ_PEERS="$(tr -d ' ' <"/tmp/.X${DISPLAY#:}-lock") $wm_pid$bus_daemons"

# A program built with AddressSanitizer is slower and maps far more address space than any
# limit; its leak report at exit (Qt's and D-Bus's caches) is not what is tested here, while a
# crash under fuzzing still shows with its report. Any other program gets 4 GB of address
# space: a call that makes it grow without end ends it rather than the machine's memory.
if grep -q __asan_init "$program"; then
    export ATSPI_FUZZ_BOUND_MS=${ATSPI_FUZZ_BOUND_MS:-500}
    memory=unlimited
else
    memory=4194304
fi
(
    ulimit -v "$memory"
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        exec "$program" >"$work/program.log" 2>&1
) &
program_pid=$!
record "$program_pid"
program_started=${started[${#started[@]} - 1]}

# In the background, so that a signal to this script is handled at once.
export PROGRAM_PID=$program_pid ATSPI_FUZZ_LOG=${ATSPI_FUZZ_LOG:-$work/fuzzer.log}
timeout -k 5 "$time_limit" /usr/bin/python3 -B "$fuzzer" &
record $!
wait $!
status=$?
[ "$status" -eq 124 ] && echo "atspi_fuzz: the fuzzer did not finish within $time_limit s" >&2
if gone $program_started; then
    echo "atspi_fuzz: the program has ended" >&2
    status=1
fi
if [ "$status" -ne 0 ]; then
    [ -s "$ATSPI_FUZZ_LOG" ] && { echo "--- the fuzzer's last calls"; tail -n 30 "$ATSPI_FUZZ_LOG"
                                 } >&2
    [ -s "$work/program.log" ] && { echo "--- program output"; tail -n 80 "$work/program.log"; } >&2
fi
exit "$status"
