#!/usr/bin/env bash
# window_manager.sh PROGRAM MODE: the program on a private 1024x768 X display under a real window
# manager, used with xdotool and read with xprop, xwininfo and wmctrl.
#   MODE openbox or metacity: window_manager.py's checks under that window manager.
#   MODE theme: the same four pictures (manual, main window, quit question, message box) under
#   openbox, once with Qt's default theme and once with the GTK 3 theme in its dark variant;
#   every pixel must be the same.
#   MODE display-gone: the X server ends while the program draws; the program must end at once,
#   by itself (no signal), and its first line on stderr must say why. Which of Qt's two paths
#   notices the loss first depends on timing: the xcb one writes that single line, the Xlib one
#   is followed by Xlib's own report (two lines, or one when the server closed the connection);
#   nothing else may be written.
#   MODE screens-openbox or screens-metacity: a 2048x768 screen split into two monitors, the right
#   one primary; screens.py's checks that every window opens on the main window's monitor.
#   MODE message-box: 20 starts on a 1920x1080 screen under openbox, each with a message box at
#   once; every box must stand centred over the main window.
#   MODE i3: tiling.py's checks that the program's small windows and the manual float over the
#   main window at their own size.
# SHOTS=FOLDER keeps screenshots of the whole screen (screens and i3 modes).
set -u
program=$(realpath "$1")
mode=$2
here=$(dirname "$(realpath "$0")")
source "$here/../support/private_desktop.sh"

need Xvfb xdotool xprop xwininfo wmctrl /usr/bin/python3
case $mode in
    screens-*) start_xvfb 2048 768 ;;
    message-box) start_xvfb 1920 1080 ;;
    *) start_xvfb 1024 768 ;;
esac

split_monitors() {  # two monitors of 1024x768 side by side, the right one primary (RandR 1.5)
    need xrandr
    xrandr --setmonitor LEFT 1024/271x768/203+0+0 screen >/dev/null 2>&1 &&
        xrandr --setmonitor '*RIGHT' 1024/271x768/203+1024+0 none >/dev/null 2>&1 ||
        fail "xrandr could not split the screen into two monitors"
    [ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] || fail "no two monitors"
}

start_wm() {  # start_wm NAME: the window manager, once it has taken over the screen
    case $1 in
        openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
        metacity) metacity --replace >"$work/wm.log" 2>&1 & ;;
        i3)  # i3's own defaults, without a bar or a first-start wizard
            printf '# i3 config file (v4)\n' >"$work/i3.config"
            i3 -c "$work/i3.config" >"$work/wm.log" 2>&1 &
            ;;
    esac
    wm_pid=$!
    record "$wm_pid"
    wait_for 20 eval 'wmctrl -m >/dev/null 2>&1' || fail "$1 did not start"
}

start_program() {  # start_program [VAR=VALUE...]
    env QT_QPA_PLATFORM=xcb "$@" "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    record "$program_pid"
}

checker() {  # checker SCRIPT: with the program's PID, in the background so signals come through
    PROGRAM_PID=$program_pid WM=${wm_name:-} SHOTS=${SHOTS:-} \
        timeout -k 5 150 /usr/bin/python3 -B "$here/$1" &
    record $!
    wait $!
}

case $mode in
    openbox | metacity)
        need "$mode"
        wm_name=$mode
        start_wm "$mode"
        start_program
        checker window_manager.py
        status=$?
        ;;
    theme)
        need openbox compare
        wm_name=openbox
        start_wm openbox
        status=0
        for theme in default dark; do
            mkdir -p "$work/$theme"
            if [ "$theme" = dark ]; then
                start_program QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
            else
                start_program
            fi
            SHOTS=$work/$theme checker theme_shots.py || fail "the $theme pictures were not taken"
            stop_recorded "$program_pid"
        done
        for screen in main manual quit message; do
            differ=$(compare -metric AE "$work/default/$screen.ppm" "$work/dark/$screen.ppm" \
                null: 2>&1)
            echo "dark theme: $screen: $differ pixels differ"
            [ "$differ" = 0 ] && continue
            status=1
            echo "  where: $(compare "$work/default/$screen.ppm" "$work/dark/$screen.ppm" \
                -compose src -highlight-color red -lowlight-color none png:- 2>/dev/null |
                convert png:- -trim -format '%wx%h at %X%Y' info:- 2>&1)"
        done
        ;;
    screens-openbox | screens-metacity)
        wm_name=${mode#screens-}
        need "$wm_name"
        split_monitors
        start_wm "$wm_name"
        start_program
        checker screens.py
        status=$?
        ;;
    message-box)
        need openbox
        wm_name=openbox
        start_wm openbox
        placed=0
        for try in $(seq 20); do
            start_program
            checker message_box.py >>"$work/tries.log" && placed=$((placed + 1))
            stop_recorded "$program_pid"
        done
        echo "message box: centred over the main window in $placed of 20 starts"
        status=0
        [ "$placed" -eq 20 ] || { grep FAIL "$work/tries.log"; status=1; }
        ;;
    i3)
        need i3 i3-msg
        wm_name=i3
        start_wm i3
        start_program
        checker tiling.py
        status=$?
        ;;
    display-gone)
        need openbox
        wm_name=openbox
        start_wm openbox
        start_program
        wait_for 20 eval 'wmctrl -l | grep -q Kugelsturm' || fail "the program showed no window"
        xdotool key Return  # the splash's "Start"
        sleep 1
        xdotool key --repeat 400 --delay 2 z >/dev/null 2>&1 &  # "Ziehen", again and again
        record $!
        sleep 0.5
        stop_recorded "${started[0]%% *}"  # the X server
        ended() { [ -z "$(start_time "$program_pid")" ]; }
        wait_for 10 ended || fail "the program did not end when its display went away"
        wait "$program_pid"
        code=$?
        lines=$(grep -c . "$work/program.log")
        echo "display gone: exit status $code, $lines line(s) on stderr: $(cat "$work/program.log")"
        status=0
        { [ "$code" -ge 1 ] && [ "$code" -lt 128 ]; } || status=1  # not ended by a signal
        head -n 1 "$work/program.log" | grep -q "X11 connection broke" || status=1
        sed 1d "$work/program.log" |
            grep -Evq '^XIO: |^ +after [0-9]+ requests|^X connection to .* broken' && status=1
        [ "$lines" -le 3 ] || status=1
        ;;
    *)
        fail "unknown mode $mode"
        ;;
esac
[ "$status" -ne 0 ] && [ -s "$work/program.log" ] &&
    { echo "--- program output"; tail -n 20 "$work/program.log"; } >&2
exit "$status"
