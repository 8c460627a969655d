"""Under a tiling window manager (i3) the main window fills the screen, and the manual,
"Auswertung", the quit question, the message box and a win notice float over it at their own
size: none of them is tiled beside it, which would squeeze both.

Environment: DISPLAY (a private 1024x768 X server with i3 running), PROGRAM_PID, WM, SHOTS
(optional: a folder for screenshots of the whole screen). Exits 0 when every check passed."""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import screens  # noqa: E402  the same geometry and screenshots
import window_manager as wm  # noqa: E402  the same reading and clicking

SCREEN = (0, 0, 1024, 768)


def floating_windows():
    """The X windows i3 lays out floating."""
    tree = json.loads(wm.run("i3-msg", "-t", "get_tree") or "{}")
    found = set()

    def windows_in(node):
        if node.get("window"):
            found.add(node["window"])
        for child in node.get("nodes", []) + node.get("floating_nodes", []):
            windows_in(child)

    def walk(node):
        for child in node.get("floating_nodes", []):
            windows_in(child)
        for child in node.get("nodes", []):
            walk(child)

    walk(tree)
    return found


def client_size(window):
    info = wm.run("xwininfo", "-id", hex(window))
    return tuple(int(re.search(name + r":\s+(\d+)", info).group(1))
                 for name in ("Width", "Height"))


def check_floats(name, window, size, main_window):
    """The window floats at its own size, and the main window still fills the screen."""
    if not window:
        wm.check(f"{name} comes up", False)
        return
    wm.check(f"{name} floats", wm.wait(lambda: window in floating_windows(), 5),
             f"{hex(window)} not among {sorted(map(hex, floating_windows()))}")
    wm.check(f"{name} keeps its size {size[0]}x{size[1]}",
             wm.wait(lambda: client_size(window) == size, 5), str(client_size(window)))
    wm.check(f"the main window still fills the screen beside {name}",
             screens.geometry(main_window) == SCREEN, str(screens.geometry(main_window)))


def main():
    splash = wm.wait(lambda: wm.managed() and next(iter(wm.managed())), 15)
    wm.check("the splash window comes up", bool(splash))
    if not splash:
        return
    wm.wait(lambda: wm.viewable(splash), 10)
    screens.click_in(splash, wm.twips(6120, 8040, 2175, 495))  # "Start"
    main_window = wm.wait(lambda: wm.find("Kugelsturm", dialog=False), 10)
    wm.check("the main window fills the screen",
             bool(main_window) and wm.wait(lambda: screens.geometry(main_window) == SCREEN, 5),
             str(main_window and screens.geometry(main_window)))
    if not main_window:
        return
    wm.check("the main window is tiled", main_window not in floating_windows())

    wm.key("F1")
    manual = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)
    check_floats("the manual", manual, SCREEN[2:], main_window)
    wm.check("the manual covers the screen",
             bool(manual) and wm.wait(lambda: screens.geometry(manual) == SCREEN, 5),
             str(manual and screens.geometry(manual)))
    screens.shot("i3-manual")
    if manual:
        screens.click_in(manual, wm.twips(4920, 8280, 2175, 495))  # "Alles klar"
        wm.wait(lambda: not wm.viewable(manual), 5)

    wm.key("F2")
    evaluation = wm.wait(lambda: wm.find("Auswertung"), 10)
    check_floats("Auswertung", evaluation, (960, 728), main_window)
    screens.shot("i3-evaluation")
    wm.key("Escape")
    wm.wait(lambda: wm.find("Auswertung") is None, 5)

    screens.click_in(main_window, wm.QUIT)
    quit_window = wm.wait(lambda: wm.find("Beenden"), 10)
    # 4695 x 3015 twips inside, and the classic frame with its caption bar round it
    check_floats("the quit question", quit_window, (319, 226), main_window)
    screens.shot("i3-quit")
    wm.key("Escape")
    wm.wait(lambda: wm.find("Beenden") is None, 5)

    wm.key("z")  # "Ziehen" on an empty ticket
    box = wm.wait(lambda: wm.find("Kugelsturm", dialog=True), 10)
    check_floats("the message box", box, box and client_size(box), main_window)
    wm.key("Return")
    wm.wait(lambda: wm.find("Kugelsturm", dialog=True) is None, 5)

    for k in range(72):  # twelve rows: 1 to 49, then 1 to 23
        x, y = wm.KEY[k % 49 + 1]
        wm.run("xdotool", "mousemove", str(x), str(y), "click", "1")
    screens.click_in(main_window, wm.AUTO)
    screens.click_in(main_window, wm.CHECK_3)
    screens.click_in(main_window, wm.START)
    notice = wm.wait(wm.notice_shown, 60)
    check_floats("a win notice", notice, (188, 257), main_window)
    screens.shot("i3-notice")


if __name__ == "__main__":
    wm.run_checks(main, tally=True)
