"""Two monitors side by side, the right one primary: every window of the program comes up on the
monitor of the main window, at its place over the game, and follows the main window when it is
moved to the other monitor. Real clicks and keys from xdotool, the windows read with xwininfo.

Environment: DISPLAY (a private X server split into the monitors LEFT and RIGHT, each 1024x768,
with a window manager running), PROGRAM_PID, WM, SHOTS (optional: a folder for screenshots of the
whole screen). Exits 0 when every check passed."""

import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_manager as wm  # noqa: E402  the same reading and clicking

MONITORS = {"LEFT": (0, 0, 1024, 768), "RIGHT": (1024, 0, 1024, 768)}
SHOTS = os.environ.get("SHOTS")


def geometry(window):
    """The window's outer box on the screen (x, y, width, height), its frame included."""
    info = wm.run("xwininfo", "-id", hex(window))
    field = {name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
             for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    x, y = field["Absolute upper-left X"], field["Absolute upper-left Y"]
    w, h = field["Width"], field["Height"]
    extents = re.findall(r"\d+", wm.prop(window, "_NET_FRAME_EXTENTS").partition("=")[2])
    if len(extents) == 4:  # left, right, top, bottom
        left, right, top, bottom = map(int, extents)
        x, y, w, h = x - left, y - top, w + left + right, h + top + bottom
    return x, y, w, h


def inside(box, monitor):
    x, y, w, h = box
    mx, my, mw, mh = MONITORS[monitor]
    return mx <= x and my <= y and x + w <= mx + mw and y + h <= my + mh


def at(window, dx, dy):
    """A point in pixels from the window's top-left corner, on the screen."""
    x, y, _, _ = geometry(window)
    return x + dx, y + dy


def click_in(window, point):
    wm.click(at(window, *point))


def shot(name):
    if SHOTS:
        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name + ".png")],
                       capture_output=True, timeout=30)


def check_on(name, window, monitor):
    """The window is viewable and lies wholly on the monitor."""
    ok = bool(window) and wm.wait(lambda: inside(geometry(window), monitor), 5)
    wm.check(f"{name} opens on {monitor}", bool(ok), str(window and geometry(window)))
    return ok


def check_place(name, window, main_window, twips_left, twips_top):
    """The window's top-left corner stands at its design place over the main window."""
    mx, my, _, _ = geometry(main_window)
    want = (mx + round(twips_left / 15), my + round(twips_top / 15))
    got = lambda: geometry(window)[:2]  # noqa: E731
    wm.check(f"{name} stands at its place over the game", wm.wait(lambda: got() == want, 5),
             f"at {got()}, wanted {want}")


def check_centred(name, window, main_window):
    x, y, w, h = geometry(window)
    mx, my, mw, mh = geometry(main_window)
    off = abs(x + w / 2 - (mx + mw / 2)) + abs(y + h / 2 - (my + mh / 2))
    wm.check(f"{name} is centred over the game", off <= 2,
             f"box {x, y, w, h}, main window {mx, my, mw, mh}")


def main_window_on(monitor):
    window = wm.find("Kugelsturm", dialog=False)
    return window if window and geometry(window) == MONITORS[monitor] else None


def small_windows_follow(main_window, monitor):
    """The quit question, the message box and "Auswertung" open over the game on its monitor."""
    click_in(main_window, wm.QUIT)
    quit_window = wm.wait(lambda: wm.find("Beenden"), 10)
    if check_on("the quit question", quit_window, monitor):
        check_place("the quit question", quit_window, main_window, 3690, 3015)
        shot(f"quit-{monitor.lower()}")
    wm.key("Escape")
    wm.wait(lambda: wm.find("Beenden") is None, 5)

    wm.key("z")  # "Ziehen" on an empty ticket
    box = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)
    if check_on("the message box", box, monitor):
        check_centred("the message box", box, main_window)
        shot(f"message-{monitor.lower()}")
    wm.key("Return")
    wm.wait(lambda: wm.find("Kugelsturm", dialog=True) is None, 5)

    wm.key("F2")
    evaluation = wm.wait(lambda: wm.find("Auswertung"), 10)
    check_on("Auswertung", evaluation, monitor)
    shot(f"evaluation-{monitor.lower()}")
    wm.key("Escape")
    wm.wait(lambda: wm.find("Auswertung") is None, 5)


def move_main_window(main_window, monitor):
    """As a user does: unmaximise, drag it over, maximise again."""
    mx, my, _, _ = MONITORS[monitor]
    wm.run("wmctrl", "-i", "-r", hex(main_window), "-b", "remove,maximized_vert,maximized_horz")
    wm.run("xdotool", "windowsize", hex(main_window), "800", "600")
    wm.run("xdotool", "windowmove", hex(main_window), str(mx + 50), str(my + 50))
    wm.wait(lambda: inside(geometry(main_window), monitor), 5)
    wm.run("wmctrl", "-i", "-r", hex(main_window), "-b", "add,maximized_vert,maximized_horz")
    return wm.wait(lambda: main_window_on(monitor), 10)


def main():
    splash = wm.wait(lambda: wm.managed() and next(iter(wm.managed())), 15)
    check_on("the splash window", splash, "RIGHT")
    if not splash:
        return
    click_in(splash, wm.twips(3720, 8040, 2175, 495))  # "Anleitung"
    manual = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)
    check_on("the manual from the splash", manual, "RIGHT")
    shot("manual-from-splash")
    click_in(manual, wm.twips(4920, 8280, 2175, 495))  # "Alles klar"

    main_window = wm.wait(lambda: main_window_on("RIGHT"), 10)
    wm.check("the main window starts maximised on the primary monitor", bool(main_window),
             str(wm.find("Kugelsturm", dialog=False) and
                 geometry(wm.find("Kugelsturm", dialog=False))))
    if not main_window:
        return
    shot("main-right")

    wm.key("F1")
    manual = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)
    check_on("the manual from the main window", manual, "RIGHT")
    if manual:
        wm.check("the manual covers the main window's monitor",
                 geometry(manual) == MONITORS["RIGHT"], str(geometry(manual)))
        click_in(manual, wm.twips(4920, 8280, 2175, 495))  # "Alles klar"
        wm.wait(lambda: not wm.viewable(manual), 5)

    small_windows_follow(main_window, "RIGHT")

    moved = move_main_window(main_window, "LEFT")
    wm.check("the main window can be moved to the other monitor", bool(moved),
             str(geometry(main_window)))
    if not moved:
        return
    small_windows_follow(main_window, "LEFT")
    wm.key("F1")
    manual = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)
    check_on("the manual after the move", manual, "LEFT")
    shot("manual-left")
    if manual:
        click_in(manual, wm.twips(4920, 8280, 2175, 495))  # "Alles klar"
        wm.wait(lambda: not wm.viewable(manual), 5)

    wm.check("the main window can be moved back", bool(move_main_window(main_window, "RIGHT")),
             str(geometry(main_window)))
    for k in range(72):  # twelve rows: 1 to 49, then 1 to 23
        x, y = at(main_window, *wm.KEY[k % 49 + 1])
        wm.run("xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(0.3)
    click_in(main_window, wm.AUTO)
    click_in(main_window, wm.CHECK_3)
    click_in(main_window, wm.START)
    notice = wm.wait(wm.notice_shown, 60)
    if check_on("a win notice", notice, "RIGHT"):
        check_place("a win notice", notice, main_window, 8925, 1770)
        shot("notice-right")


if __name__ == "__main__":
    wm.run_checks(main, tally=True)
