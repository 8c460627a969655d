"""Takes the same four pictures of the program every time: the manual's first page, the main
window, the quit question over it and a message box over it, driven by real clicks and keys.

Environment: DISPLAY (a private X server with a window manager), PROGRAM_PID, SHOTS (the folder
for main.ppm, manual.ppm, quit.ppm and message.ppm). Exits 0 when all four were taken."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import window_manager as wm  # noqa: E402  the same reading and clicking

SHOTS = os.environ["SHOTS"]


def grab(window):
    """The window as the screen shows it, frame and all, as raw pixels."""
    return subprocess.run(["import", "-window", hex(window), "-frame", "ppm:-"],
                          capture_output=True, timeout=20).stdout


def shot(name, window):
    """A picture once the window has settled: two grabs in a row show the same pixels (on a
    loaded machine the window manager and the program may still be busy for a while)."""
    time.sleep(0.5)
    last = grab(window)
    for _ in range(20):
        time.sleep(0.3)
        now = grab(window)
        if now == last:
            break
        last = now
    with open(os.path.join(SHOTS, name + ".ppm"), "wb") as picture:
        picture.write(last)


def main():
    splash = wm.wait(lambda: wm.managed() and next(iter(wm.managed())), 15)
    if not splash:
        return False
    wm.click(wm.twips(3720, 8040, 2175, 495))  # "Anleitung"
    manual = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)  # the main window's dialog
    shot("manual", manual)
    wm.click(wm.twips(4920, 8280, 2175, 495))  # "Alles klar"
    main_window = wm.wait(lambda: wm.find("Kugelsturm", dialog=False), 10)
    if not main_window:
        return False
    shot("main", main_window)
    wm.click(wm.QUIT)
    quit_window = wm.wait(lambda: wm.find("Beenden"), 10)
    if not quit_window:
        return False
    shot("quit", quit_window)
    wm.key("Escape")
    wm.click(wm.DRAW)
    box = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)
    if not box:
        return False
    shot("message", box)
    wm.key("Return")
    return True


if __name__ == "__main__":
    sys.exit(0 if main() else 1)
