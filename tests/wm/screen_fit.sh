#!/usr/bin/env bash
# screen_fit.sh PROGRAM MODE: the program on a private X display too small for its design at the
# scale in force, under a real window manager, with the accessibility bus on; screen_fit.py checks
# that every window and control lies inside the free area and that clicks land on them.
#   MODE xft-dpi: 1024x768, fonts at 150 % by the X resource Xft.dpi 144, under openbox.
#   MODE font-dpi: 1024x768, fonts at 150 % by QT_FONT_DPI=144, under metacity.
#   MODE panel: 800x600 with an 11-pixel panel along the bottom, under openbox.
#   MODE user-scale: 1280x1024 with the user's own QT_SCALE_FACTOR=1.5, under openbox.
#   MODE tiny: 640x480, too small even at 100 %: the program still comes up, and says why in one
#   line on stderr.
set -u
program=$(realpath "$1")
mode=$2
here=$(dirname "$(realpath "$0")")
source "$here/../support/private_desktop.sh"
export NO_AT_BRIDGE=0

need Xvfb xdotool xprop xwininfo wmctrl xrdb dbus-daemon dbus-send /usr/bin/python3 \
    /usr/libexec/at-spi-bus-launcher /usr/libexec/at-spi2-registryd
scale=()
wm_name=openbox
# The scale expected: "Auswertung", 728 pixels high and 40 more for its title bar, decides,
# down to one device pixel to a logical one.
case $mode in
    xft-dpi) start_xvfb 1024 768; expected=1 ;;
    font-dpi) start_xvfb 1024 768; scale=(QT_FONT_DPI=144); wm_name=metacity; expected=1 ;;
    panel) start_xvfb 800 600; expected=1 ;;  # no smaller: "Auswertung" scrolls
    user-scale) start_xvfb 1280 1024; scale=(QT_SCALE_FACTOR=1.5); expected=1.272 ;;  # (1280 - 8) / 1000
    tiny) start_xvfb 640 480; expected=1 ;;
    *) fail "unknown mode $mode" ;;
esac
need "$wm_name"
# Kept by the X server until it ends (it does not reset when its last client leaves).
[ "$mode" = xft-dpi ] && { echo "Xft.dpi: 144" | xrdb -nocpp -merge || fail "xrdb failed"; }
case $wm_name in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    metacity) metacity --replace >"$work/wm.log" 2>&1 & ;;
esac
record $!
wait_for 20 eval 'wmctrl -m >/dev/null 2>&1' || fail "$wm_name did not start"
if [ "$mode" = panel ]; then
    /usr/bin/python3 -B "$here/panel.py" 11 >"$work/panel.log" 2>&1 &
    record $!
    panel_reserved() { xprop -root _NET_WORKAREA | grep -q "= 0, 0, 800, 589"; }
    wait_for 20 panel_reserved || fail "the panel reserved no strip: $(xprop -root _NET_WORKAREA)"
fi
start_accessibility_bus

env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "${scale[@]}" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
record "$program_pid"

if [ "$mode" = tiny ]; then
    wait_for 30 eval 'wmctrl -lp | grep -q " $program_pid "' || fail "the program showed no window"
    wait_for 10 test -s "$work/program.log" || fail "the program said nothing on stderr"
    sleep 1  # nothing more may follow
    lines=$(grep -c . "$work/program.log")
    echo "tiny: $lines line(s) on stderr: $(cat "$work/program.log")"
    [ "$lines" -eq 1 ] && grep -q "(640 x 480 pixels) is smaller than the main window at its smallest (786 x 586)" "$work/program.log"
    exit
fi
PROGRAM_PID=$program_pid WM="$mode" FIT_SCALE=$expected timeout -k 5 200 /usr/bin/python3 -B "$here/screen_fit.py" &
record $!
wait $!
status=$?
[ "$status" -ne 0 ] && [ -s "$work/program.log" ] &&
    { echo "--- program output"; tail -n 20 "$work/program.log"; } >&2
exit "$status"
