"""The program on a Wayland compositor (Weston), used with real clicks and keys (xdotool on the X
display that Weston runs in) and read through the accessibility bus (pyatspi) and screenshots.
Checks what a Wayland compositor changes for the program: a win notice must leave the keyboard
with the game (F2, F1, Ctrl+Q and Z act while it shows), the quit question must get the keyboard
back after a click on the main window, and the notice and the quit question stand where they do
on X11, relative to the main window.

Environment: DISPLAY (the X display Weston runs in, full screen), PROGRAM_PID, SHOTS (a folder
for screenshots, may be empty). Exits 0 when every check passed."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The same checks, places and clicks as under an X11 window manager.
from window_manager import DESKTOP, KEY, START, check, click, failures, passed, \
    ready_to_stop_at_three, run, twips

SHOTS = os.environ.get("SHOTS", "")
DRAW_BOXES = ("Erste Zahl", "Zweite Zahl", "Dritte Zahl", "Vierte Zahl", "Fünfte Zahl",
              "Sechste Zahl", "Zusatzzahl")

def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait(what, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return what()


def children(acc):
    try:
        return [c for c in acc if c is not None]
    except Exception:  # gone meanwhile
        return []


def active(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_ACTIVE)
    except Exception:
        return False


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def app():
    for candidate in children(pyatspi.Registry.getDesktop(0)):
        if candidate.name == "Kugelsturm":
            return candidate
    return None


def window(name):
    """The showing window of that name, None if there is none."""
    for top in children(app()):
        if showing(top) and top.name == name:
            return top
    return None


def notice():
    for top in children(app()):
        if showing(top) and top.name.endswith("!"):
            return top
    return None


def manual():
    """The manual's window, when it shows: the one that turns pages."""
    for top in children(app()):
        if showing(top) and any(a.name == "Nächste Seite" for a in descendants(top)):
            return top
    return None


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)


def draw_boxes():
    main = window("Kugelsturm")
    found = {a.name: a for a in descendants(main) if a.name in DRAW_BOXES} if main else {}
    texts = []
    for name in DRAW_BOXES:
        try:
            texts.append(found[name].queryText().getText(0, -1))
        except Exception:
            texts.append(None)
    return texts


# --- using the program ---------------------------------------------------------------------------

SPLASH_START = twips(6120, 8040, 2175, 495)  # the splash fills the screen
NOTICE = (8925 // 15, 1770 // 15)  # top-left corners on X11, frame included
QUESTION = (3690 // 15, 3015 // 15)
CAPTIONS = ((0, 0, 128), (128, 128, 128))  # the caption bar with the keyboard, and without


def key(name):
    run("xdotool", "key", name)
    time.sleep(0.3)


def shot(name):
    """The screen as an RGB picture: (width, pixels); saved to SHOTS as PNG too."""
    raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                         capture_output=True, timeout=20).stdout
    if SHOTS:
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name + ".png")],
                       timeout=20)
    return raw


def pixel(raw, x, y, width=1024):
    at = 3 * (y * width + x)
    return tuple(raw[at:at + 3])


def framed_at(raw, corner, width):
    """A window in the program's own frame stands with its top-left corner there: its caption bar
    begins 3 pixels in and 3 pixels down and runs across, and left of the frame is not the bar."""
    x, y = corner
    bar = pixel(raw, x + 3, y + 3)
    return (bar in CAPTIONS and pixel(raw, x + width // 2, y + 10) == bar
            and pixel(raw, x + width - 6, y + 10) == bar and pixel(raw, x + 2, y + 3) != bar
            and pixel(raw, x + 3, y + 2) != bar)


def home_the_pointer():
    """Weston's X11 backend moves its own pointer by how far the X pointer moved between two
    motion events, from wherever its pointer was, and Xvfb may start the X pointer anywhere (in
    the middle of the screen here). From the far corner to the near one, both pointers end at the
    top-left corner, whatever came before, and an X position is a Weston position from then on."""
    run("xdotool", "mousemove", "1023", "767")
    time.sleep(0.2)
    run("xdotool", "mousemove", "0", "0")
    time.sleep(0.2)


# --- the checks ----------------------------------------------------------------------------------

def main():
    check("the program is on the accessibility bus", bool(wait(app, 30)))
    check("the splash window comes up", bool(wait(lambda: window("Kugelsturm"), 15)))
    home_the_pointer()
    click(SPLASH_START)
    main_window = wait(lambda: window("Kugelsturm") and draw_boxes()[0] is not None, 10)
    if not check("the splash's Start opens the main window", bool(main_window)):
        return
    shot("main")

    ready_to_stop_at_three()
    click(START)
    won = wait(notice, 60)
    if not check("an automatic run stops at a win and shows its notice", bool(won)):
        return
    time.sleep(0.5)
    screen = shot("notice")
    check("the notice stands where it does on X11, over the balance",
          framed_at(screen, NOTICE, 2820 // 15), str(pixel(screen, NOTICE[0] + 3, NOTICE[1] + 3)))

    # While the notice shows, the game's keys act.
    key("F2")
    check("F2 opens Auswertung while the notice shows", bool(wait(lambda: window("Auswertung"), 5)))
    key("Escape")
    check("Escape closes Auswertung", wait(lambda: window("Auswertung") is None, 5))
    check("the notice still shows", bool(notice()))
    # Weston gives the keyboard back to the main window once the closed window has faded out.
    check("the main window has the keyboard again", wait(lambda: active(window("Kugelsturm")), 5))

    key("F1")
    check("F1 opens the manual while the notice shows", bool(wait(manual, 5)))
    leave = [a for a in descendants(manual() or []) if a.name == "Alles klar"]
    if leave:
        leave[0].queryAction().doAction(0)  # as its user does
    wait(lambda: manual() is None, 5)
    wait(lambda: active(window("Kugelsturm")), 5)

    wait(notice, 5)
    click(DESKTOP)  # the keyboard goes with a click, as on X11
    key("ctrl+q")
    question = wait(lambda: window("Programm beenden"), 5)
    check("Ctrl+Q asks the quit question while the notice shows", bool(question))
    if question:
        time.sleep(0.5)
        screen = shot("quit")
        check("the quit question stands where it does on X11",
              framed_at(screen, QUESTION, 4695 // 15 + 6), str(pixel(screen, QUESTION[0] + 3, QUESTION[1] + 3)))
        click(DESKTOP)
        click(KEY[7])
        time.sleep(0.5)
        screen = shot("quit-after-clicks")
        bar = pixel(screen, QUESTION[0] + 3, QUESTION[1] + 3)
        check("after clicks on the main window the question still looks active", bar == CAPTIONS[0],
              str(bar))
        key("Escape")
        check("after clicks on the main window Escape still answers the quit question",
              wait(lambda: window("Programm beenden") is None, 5))

    key("F7")  # "Manuell": "Ziehen" is for draws by hand
    before = draw_boxes()
    key("z")
    check("Z draws while the notice shows", wait(lambda: draw_boxes() != before, 5),
          f"{before} -> {draw_boxes()}")
    print(f"wayland: {len(passed)} passed, {len(failures)} failed", flush=True)


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # noqa: BLE001 - any error is a failed check
        check("the check ran to its end", False, repr(error))
    sys.exit(1 if failures else 0)
