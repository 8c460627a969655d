"""The program under a real window manager, used as a new user would: real clicks and keys from
xdotool, the windows read back with xprop, xwininfo and wmctrl. Checks that no window of the
program gets lost: the quit question, the notices and "Auswertung" stay above the main window, the
main window is listed, the window manager's close asks the quit question, and minimised boxes come back.

Environment: DISPLAY (a private X server with the window manager running), PROGRAM_PID, WM (the
window manager's name, for the report). Exits 0 when every check passed."""

import os
import re
import subprocess
import sys
import time

PID = int(os.environ["PROGRAM_PID"])
WM = os.environ.get("WM", "?")
failures = []
passed = []


def run(*args):
    return subprocess.run(args, capture_output=True, text=True, timeout=20).stdout


def check(name, ok, detail=""):
    (passed if ok else failures).append(name)
    print(f"{WM}: {'ok  ' if ok else 'FAIL'} {name}" + (f" ({detail})" if detail and not ok else ""),
          flush=True)
    return ok


def wait(what, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = what()
        if value:
            return value
        time.sleep(0.1)
    return what()


# --- reading the windows -------------------------------------------------------------------------

def managed():
    """The program's windows the window manager manages, as {id: title}."""
    windows = {}
    for line in run("wmctrl", "-lp").splitlines():
        parts = line.split(None, 4)
        if len(parts) >= 3 and parts[2] == str(PID):
            windows[int(parts[0], 16)] = parts[4] if len(parts) > 4 else ""
    return windows


def prop(window, name):
    return run("xprop", "-id", hex(window), name)


def window_type(window):
    return prop(window, "_NET_WM_WINDOW_TYPE")


def states(window):
    return prop(window, "_NET_WM_STATE")


def transient_for(window):
    m = re.search(r"window id # (0x[0-9a-f]+)", prop(window, "WM_TRANSIENT_FOR"))
    return int(m.group(1), 16) if m else None


def viewable(window):
    info = run("xwininfo", "-id", hex(window))
    return "IsViewable" in info and "Iconic" not in prop(window, "WM_STATE")


def stacking():
    m = re.findall(r"0x[0-9a-f]+", run("xprop", "-root", "_NET_CLIENT_LIST_STACKING"))
    return [int(w, 16) for w in m]


def active():
    m = re.search(r"0x[0-9a-f]+", run("xprop", "-root", "_NET_ACTIVE_WINDOW"))
    return int(m.group(0), 16) if m else None


def find(title, dialog=None):
    """A viewable window of the program with this title (a dialog or not, if given)."""
    for window, name in managed().items():
        if name != title or not viewable(window):
            continue
        if dialog is not None and ("_NET_WM_WINDOW_TYPE_DIALOG" in window_type(window)) != dialog:
            continue
        return window
    return None


def above(upper, lower):
    order = stacking()
    return upper in order and lower in order and order.index(upper) > order.index(lower)


# --- using the program ---------------------------------------------------------------------------

def twips(left, top, width, height):
    """The centre of a control placed in twips on the main window (15 twips a pixel)."""
    return round((left + width / 2) / 15), round((top + height / 2) / 15)


KEY = {n: twips(360 + 480 * ((n - 1) % 7), 1560 + 480 * ((n - 1) // 7), 375, 375)
       for n in range(1, 50)}
AUTO = twips(480, 7560, 195, 195)
CHECK_3 = twips(1680, 7200, 195, 255)
START = twips(360, 8040, 855, 615)
DRAW = twips(1320, 8040, 1335, 615)
QUIT = twips(2040, 6360, 1575, 375)
SETTINGS = twips(2040, 4920, 1575, 375)
DRAW_BOX_1 = twips(240 + 120, 240 + 240, 975, 615)
DESKTOP = (900, 700)  # the main window's own background, right of the balance
RIGHT_EDGE = (1018, 200)  # its background at the screen's right edge, beside "Auswertung"


def click(at):
    run("xdotool", "mousemove", str(at[0]), str(at[1]), "click", "1")
    time.sleep(0.15)


def key(name):
    run("xdotool", "key", name)
    time.sleep(0.15)


def ready_to_stop_at_three():
    """All twelve rows filled by clicks on the keypad, "Auto" chosen, a stop at three correct
    ticked."""
    for k in range(72):  # 1 to 49, then 1 to 23: no number twice in a row
        x, y = KEY[k % 49 + 1]
        run("xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(0.3)
    click(AUTO)
    click(CHECK_3)


def notice_shown():
    for window, name in managed().items():
        if name.endswith("!") and viewable(window):
            return window
    return None


def run_to_a_win():
    click(START)
    return wait(notice_shown, 60)


# --- the checks ----------------------------------------------------------------------------------

def main():
    splash = wait(lambda: managed() and next(iter(managed())), 15)
    check("the splash window comes up", bool(splash))
    run("wmctrl", "-i", "-c", hex(splash))  # the window manager's close: as "Start"
    main_window = wait(lambda: find("Kugelsturm", dialog=False), 10)
    check("the window manager's close of the splash opens the main window", bool(main_window))
    if not main_window:
        return

    kinds = window_type(main_window)
    check("the main window is a normal window",
          "_NET_WM_WINDOW_TYPE_NORMAL" in kinds and "UTILITY" not in kinds, kinds.strip())
    st = states(main_window)
    check("the main window is in the taskbar and the pager",
          "SKIP_TASKBAR" not in st and "SKIP_PAGER" not in st, st.strip())

    # "Auswertung": F2 opens it; it belongs to the main window and stays above it after a click on
    # the main window, and F2 or the context menu's entry give it the keyboard again.
    click(RIGHT_EDGE)
    key("F2")
    evaluation = wait(lambda: find("Auswertung"), 10)
    check("F2 opens Auswertung", bool(evaluation))
    if evaluation:
        check("Auswertung is transient for the main window",
              transient_for(evaluation) == main_window)
        click(RIGHT_EDGE)
        time.sleep(0.5)
        check("after a click on the main window Auswertung stays above it",
              wait(lambda: above(evaluation, main_window) and viewable(evaluation), 3),
              str(stacking()))
        check("the click gave the main window the keyboard", wait(lambda: active() == main_window, 3),
              hex(active() or 0))
        key("F2")
        check("F2 gives Auswertung the keyboard again", wait(lambda: active() == evaluation, 3),
              hex(active() or 0))
        click(RIGHT_EDGE)
        wait(lambda: active() == main_window, 3)
        run("xdotool", "mousemove", str(RIGHT_EDGE[0]), str(RIGHT_EDGE[1]), "click", "3")
        time.sleep(0.5)
        key("Down")
        key("Return")
        check("the context menu's entry gives it the keyboard again",
              wait(lambda: active() == evaluation, 3), hex(active() or 0))
        key("Escape")
        check("Escape closes Auswertung", wait(lambda: find("Auswertung") is None, 5))

    # The quit question: asked by the window manager's close, kept above the main window.
    run("wmctrl", "-i", "-c", hex(main_window))
    quit_window = wait(lambda: find("Beenden"), 10)
    check("the window manager's close of the main window asks the quit question", bool(quit_window))
    if quit_window:
        check("the quit question is transient for the main window",
              transient_for(quit_window) == main_window)
        click(DESKTOP)
        click(KEY[7])
        time.sleep(0.5)
        check("after clicks on the main window the quit question stays above it",
              wait(lambda: above(quit_window, main_window), 3), str(stacking()))
        check("and it has the keyboard again", wait(lambda: active() == quit_window, 3),
              hex(active() or 0))
        key("Escape")
        check("Escape answers it", wait(lambda: find("Beenden") is None, 5))
    check("the main window is still there", viewable(main_window))

    # A message box: the program's own, transient, and back after a minimise.
    click(DRAW)  # an empty ticket
    box = wait(lambda: find("Kugelsturm", dialog=True), 10)
    check("a message box comes up over the main window",
          bool(box) and transient_for(box) == main_window)
    if box:
        run("xdotool", "windowminimize", hex(box))
        time.sleep(1.0)
        check("a minimised message box comes back", wait(lambda: viewable(box), 5))
        check("with the main window behind it", viewable(main_window))
        key("Return")
        check("Return answers it", wait(lambda: find("Kugelsturm", dialog=True) is None, 5))

    # A win notice: twelve rows, automatic play that stops at three correct.
    ready_to_stop_at_three()
    notice = run_to_a_win()
    check("a win shows its notice", bool(notice))
    if not notice:
        return
    check("the notice is transient for the main window", transient_for(notice) == main_window)
    for at in (AUTO, CHECK_3, CHECK_3, DRAW_BOX_1, DESKTOP):
        click(at)
    time.sleep(0.5)
    check("after clicks into the main window the notice stays above it",
          wait(lambda: above(notice, main_window) and viewable(notice), 3), str(stacking()))

    run("xdotool", "windowminimize", hex(notice))
    time.sleep(1.0)
    if not viewable(main_window):  # some window managers iconify the owner with the notice
        run("wmctrl", "-i", "-a", hex(main_window))  # the taskbar's way back
        time.sleep(1.0)
    check("the main window can be brought back", wait(lambda: viewable(main_window), 5))
    again = run_to_a_win()
    check("a minimised notice comes back at its next win", bool(again))

    print(f"{WM}: {len(passed)} passed, {len(failures)} failed", flush=True)


def run_checks(checks, tally=False):
    """Runs the checks, an error among them a failed check; exits 0 when every check passed."""
    try:
        checks()
    except Exception as error:  # noqa: BLE001 - any error is a failed check
        check("the check ran to its end", False, repr(error))
    if tally:
        print(f"{WM}: {len(passed)} passed, {len(failures)} failed", flush=True)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    run_checks(main)
