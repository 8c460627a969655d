#!/usr/bin/env bash
# wayland.sh PROGRAM MODE: the program as a client of Weston, the reference Wayland compositor.
#   MODE keys: Weston in a private 1024x768 X display (Xvfb), so that xdotool's clicks and keys
#   reach the program as real Wayland input; wayland_keys.py's checks, with Qt's accessibility on
#   to read the windows. SHOTS=FOLDER keeps its screenshots.
#   MODE platform: which platform the program starts on, by the environment it finds: an X
#   display that does not answer beside a live Weston (headless) must give Wayland, not an
#   abort; a live X display beside Weston gives X11; the user's own QT_QPA_PLATFORM stays.
set -u
program=$(realpath "$1")
mode=$2
here=$(dirname "$(realpath "$0")")
source "$here/../support/private_desktop.sh"

need weston Xvfb xdotool /usr/bin/python3

start_weston() {  # start_weston BACKEND [OPTION...]: Weston on the socket $WAYLAND_SOCKET
    export WAYLAND_SOCKET_NAME=ks-wayland
    cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff336699
locking=false
INI
    weston --backend="$1" "${@:2}" --socket=$WAYLAND_SOCKET_NAME --idle-time=0 \
        --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
    record $!
    wait_for 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_SOCKET_NAME" || fail "Weston did not start"
    sleep 1  # its shell client
}

free_display() {  # a display number no X server uses
    local n
    for n in $(seq $((100 + ($$ + 7) % 800)) 999); do
        display_free "$n" && { echo "$n"; return; }
    done
}

# started_on DISPLAY PLATFORM: sets $found to wayland (a Wayland toplevel named Kugelsturm), x11
# (an X window of the program) or ended (the program gave up), once one of them is seen; then the
# program is ended.
started_on() {
    local pid log=$work/platform-$RANDOM.log
    found=none
    if [ "$2" = - ]; then
        env -u QT_QPA_PLATFORM DISPLAY="$1" WAYLAND_DISPLAY=$WAYLAND_SOCKET_NAME \
            WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
    else
        env QT_QPA_PLATFORM="$2" DISPLAY="$1" WAYLAND_DISPLAY=$WAYLAND_SOCKET_NAME \
            WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
    fi
    pid=$!
    record "$pid"
    for _ in $(seq 150); do
        if grep -q 'xdg_toplevel@[0-9]*\.set_title("Kugelsturm")' "$log"; then
            found=wayland
        elif [ "$1" = "$live_x" ] && [ -n "$(DISPLAY=$live_x xdotool search --pid "$pid" 2>/dev/null)" ]; then
            found=x11
        elif [ -z "$(start_time "$pid")" ]; then
            found=ended
        fi
        [ "$found" != none ] && break
        sleep 0.1
    done
    stop_recorded "$pid"
}

status=0
case $mode in
    keys)
        need import dbus-daemon /usr/libexec/at-spi-bus-launcher
        start_xvfb 1024 768
        start_accessibility_bus
        start_weston x11-backend.so --use-pixman --width=1024 --height=768
        # No X display for the program: it can only be a Wayland client.
        env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$WAYLAND_SOCKET_NAME \
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
            "$program" >>"$work/program.log" 2>&1 &
        program_pid=$!
        record "$program_pid"
        PROGRAM_PID=$program_pid WM=wayland SHOTS=${SHOTS:-} timeout -k 5 150 \
            /usr/bin/python3 -B "$here/wayland_keys.py" &
        record $!
        wait $!
        status=$?
        ;;
    platform)
        need import
        start_xvfb 1024 768
        live_x=$DISPLAY
        dead_x=:$(free_display)
        start_weston headless-backend.so --width=1024 --height=768
        # Each case: DISPLAY, QT_QPA_PLATFORM ("-" for none), what the program must start on.
        cases=(
            "$dead_x - wayland"
            "$live_x - x11"
            "$live_x wayland wayland"
            "$dead_x xcb ended"
        )
        for row in "${cases[@]}"; do
            read -r display platform expected <<<"$row"
            started_on "$display" "$platform"
            echo "platform: DISPLAY=$display (answers: $([ "$display" = "$live_x" ] && echo yes ||
                echo no)), QT_QPA_PLATFORM=$platform: $found (expected $expected)"
            [ "$found" = "$expected" ] || status=1
        done
        ;;
    *)
        fail "unknown mode $mode"
        ;;
esac
[ "$status" -ne 0 ] && [ -s "$work/program.log" ] &&
    { echo "--- program output"; tail -n 20 "$work/program.log"; } >&2
exit "$status"
