"""One start of the program on a screen of 1920x1080: "Start" on the splash, then at once
"Ziehen" on the empty ticket. The message box must come up centred over the main window and
wholly on the screen, never at the screen's corner.

Environment: DISPLAY (a private X server with a window manager running), PROGRAM_PID, WM.
Exits 0 when the box stood right."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screens  # noqa: E402  the same geometry
import window_manager as wm  # noqa: E402  the same reading and clicking

SCREEN = (0, 0, 1920, 1080)


def main():
    splash = wm.wait(lambda: wm.managed() and next(iter(wm.managed())), 15)
    if not splash:
        wm.check("the splash window comes up", False)
        return
    wm.wait(lambda: wm.viewable(splash), 10)
    screens.click_in(splash, wm.twips(6120, 8040, 2175, 495))  # "Start"
    main_window = wm.wait(lambda: wm.find("Kugelsturm", dialog=False), 10)
    if not main_window:
        wm.check("the main window comes up", False)
        return
    wm.run("xdotool", "key", "z")  # at once: "Ziehen" on an empty ticket
    box = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)
    if not box:
        wm.check("the message box comes up", False)
        return
    x, y, w, h = screens.geometry(box)
    mx, my, mw, mh = screens.geometry(main_window)
    off = abs(x + w / 2 - (mx + mw / 2)) + abs(y + h / 2 - (my + mh / 2))
    on_screen = 0 <= x and 0 <= y and x + w <= SCREEN[2] and y + h <= SCREEN[3]
    wm.check("the message box stands centred over the main window", off <= 2 and on_screen,
             f"box {x, y, w, h}, main window {mx, my, mw, mh}")
    wm.key("Return")


if __name__ == "__main__":
    wm.run_checks(main)
