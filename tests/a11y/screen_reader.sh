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
# on every way out (success, failure, time limit, signal). Nothing is shared with another
# desktop or another run: own display, own buses, own runtime folder.
set -u

bench=
if [ "${1:-}" = --bench ]; then
    bench=$(realpath "$2")
else
    program=$(realpath "$1")
    checker=$(realpath "$2")
fi
here=$(dirname "$(realpath "$0")")
time_limit=${A11Y_TIME_LIMIT:-150}   # seconds for the checker; ctest's own limit is higher

# Short path: bus socket names have a length limit.
work=$(mktemp -d /tmp/ks-a11y.XXXXXX) || exit 1
started=()  # "PID STARTTIME" of every process started, in start order

proc_fields() {  # the fields of /proc/PID/stat after "(command) ": state, parent, ...
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) && echo "${stat##*) }"
}

start_time() {  # start time of a living process, empty if it is gone (or a zombie)
    local fields
    read -r -a fields <<<"$(proc_fields "$1")"
    [ "${fields[0]:-Z}" = Z ] || echo "${fields[19]}"
}

parent_of() {
    local fields
    read -r -a fields <<<"$(proc_fields "$1")"
    echo "${fields[1]:-}"
}

wait_for() {  # wait_for SECONDS COMMAND...: polls COMMAND every 0.1 s
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

record() {  # record PID: notes a process to end on the way out
    started+=("$1 $(start_time "$1")")
}

gone() {  # gone PID STARTTIME
    [ "$(start_time "$1")" != "$2" ]
}

stop() {  # stop PID [STARTTIME]: SIGTERM, up to 5 s, then SIGKILL; reaps it if it is a child
    if [ -n "${2:-}" ] && ! gone "$1" "$2"; then
        kill -TERM "$1" 2>/dev/null
        wait_for 5 gone "$1" "$2" || kill -KILL "$1" 2>/dev/null
    fi
    wait "$1" 2>/dev/null
}

cleanup() {  # newest first
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop ${started[i]}; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP PIPE

fail() {
    echo "a11y: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; } >&2
    done
    exit 1
}

for tool in Xvfb openbox xdotool dbus-daemon dbus-send /usr/libexec/at-spi-bus-launcher \
    /usr/libexec/at-spi2-registryd /usr/bin/python3 /usr/bin/orca; do
    command -v "$tool" >/dev/null || fail "missing $tool (scripts/install-deps installs it)"
done

# Nothing of a surrounding desktop may leak in.
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS SESSION_MANAGER DBUS_SESSION_BUS_PID XAUTHORITY \
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING
mkdir -m 700 "$work/run" "$work/config" "$work/cache" "$work/data"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    XDG_DATA_HOME=$work/data GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0

# A display number nobody uses: no lock file, no socket, not even an abstract one (which a server
# in another mount namespace may hold). The first that accepts a client is taken. No reset when
# the last client leaves: a reset makes the next client fail.
display_free() {
    [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ] &&
        ! grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}
screen_ready() {  # our X server runs and answers with its screen size
    [ -n "$(start_time "$xvfb")" ] && [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "1280 1024" ]
}
export DISPLAY=
for n in $(seq $((100 + $$ % 800)) 999); do
    display_free "$n" || continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    record "$xvfb"
    if DISPLAY=:$n wait_for 10 screen_ready; then
        export DISPLAY=:$n
        break
    fi
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
done
[ -n "$DISPLAY" ] || fail "Xvfb did not start"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
record $!
wm_ready() {  # openbox has taken over the screen: it publishes the current desktop
    xdotool get_desktop >/dev/null 2>"$work/xdotool.log"
}
wait_for 20 wm_ready || fail "openbox did not start"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/run/bus" \
    >"$work/dbus.log" 2>&1 &
record $!
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/run/bus
wait_for 20 test -S "$work/run/bus" || fail "the D-Bus session bus did not start"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus-launcher.log" 2>&1 &
launcher=$!
record "$launcher"
wait_for 20 eval 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1' || fail "the accessibility bus did not start"
for proc in /proc/[0-9]*; do   # the launcher's own bus daemon, ended before the launcher
    [ "$(parent_of "${proc#/proc/}")" = "$launcher" ] && record "${proc#/proc/}"
done
/usr/libexec/at-spi2-registryd --use-gnome-session=false >"$work/registryd.log" 2>&1 &
record $!
# What a desktop switches on when a screen reader runs.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null 2>&1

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
