# Sourced by the tests that run the program on a private X display. Every process is started in
# the background, noted with record() and ended by its PID, newest first, on every way out
# (success, failure, time limit, signal). Nothing is shared with another desktop or another run:
# own display, own runtime folder. Sets $work (a private folder) and, after start_xvfb, $DISPLAY.

# Short path: bus socket names have a length limit.
work=$(mktemp -d /tmp/ks-desk.XXXXXX) || exit 1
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

stop_recorded() {  # stop_recorded PID: ends one recorded process now
    local entry
    for entry in "${started[@]}"; do
        [ "${entry%% *}" = "$1" ] && stop $entry
    done
}

cleanup() {  # newest first
    local i
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop ${started[i]}; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP PIPE

fail() {
    echo "$(basename "$0"): $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 20 "$log"; } >&2
    done
    exit 1
}

need() {  # need TOOL...: every tool is there
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "missing $tool (scripts/install-deps installs it)"
    done
}

# Nothing of a surrounding desktop may leak in.
unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS SESSION_MANAGER DBUS_SESSION_BUS_PID XAUTHORITY \
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING GTK_THEME
mkdir -m 700 "$work/run" "$work/config" "$work/cache" "$work/data"
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache \
    XDG_DATA_HOME=$work/data GSETTINGS_BACKEND=memory

# A display number nobody uses: no lock file, no socket, not even an abstract one (which a server
# in another mount namespace may hold). The first that accepts a client is taken. No reset when
# the last client leaves: a reset makes the next client fail.
display_free() {
    [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ] &&
        ! grep -q "@/tmp/.X11-unix/X$1\$" /proc/net/unix
}

start_xvfb() {  # start_xvfb WIDTH HEIGHT
    local n xvfb
    screen_ready() {  # our X server runs and answers with its screen size
        [ -n "$(start_time "$xvfb")" ] && [ "$(xdotool getdisplaygeometry 2>/dev/null)" = "$1 $2" ]
    }
    export DISPLAY=
    for n in $(seq $((100 + $$ % 800)) 999); do
        display_free "$n" || continue
        Xvfb ":$n" -screen 0 "${1}x${2}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        record "$xvfb"
        if DISPLAY=:$n wait_for 10 screen_ready "$1" "$2"; then
            export DISPLAY=:$n
            return 0
        fi
        stop_recorded "$xvfb"
    done
    fail "Xvfb did not start"
}

start_openbox() {  # the window manager, once it has taken over the screen; sets $wm_pid
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    record "$wm_pid"
    wm_ready() {  # openbox publishes the current desktop
        xdotool get_desktop >/dev/null 2>"$work/xdotool.log"
    }
    wait_for 20 wm_ready || fail "openbox did not start"
}

# A D-Bus session bus, the accessibility bus and its registry, switched on as a desktop does when
# a screen reader runs. Sets $bus_daemons: the accessibility bus's own daemon(s).
start_accessibility_bus() {
    local launcher proc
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
    bus_daemons=
    for proc in /proc/[0-9]*; do  # the launcher's own bus daemon, ended before the launcher
        if [ "$(parent_of "${proc#/proc/}")" = "$launcher" ]; then
            record "${proc#/proc/}"
            bus_daemons+=" ${proc#/proc/}"
        fi
    done
    /usr/libexec/at-spi2-registryd --use-gnome-session=false >"$work/registryd.log" 2>&1 &
    record $!
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >/dev/null 2>&1
}
