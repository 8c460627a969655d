"""The program on a screen too small for its design at the scale in force: every window and
every control a user needs must lie inside the screen's free area (the screen less the panels),
and real clicks at the places a screen reader reports must reach them.

Reads the controls through AT-SPI (their names and extents on the screen) and the windows' frames
through xwininfo and xprop; clicks and types with xdotool. Walks the splash, the manual (both
page buttons), the main window, a message box, "Auswertung", the quit question and a win notice.

Environment: DISPLAY, DBUS_SESSION_BUS_ADDRESS (with the accessibility bus), PROGRAM_PID, WM
(a name for the report), FIT_SCALE (the scale expected: device pixels to a pixel of the design). Exits 0 when every check passed."""

import os
import re
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# The same checks as under an X11 window manager.
from window_manager import PID, WM, check, failures, passed, run, wait  # noqa: E402

ATSPI = "org.a11y.atspi."
ROOT = "/org/a11y/atspi/accessible/root"
SHOWING = 25


# --- the screen ----------------------------------------------------------------------------------

def free_area():
    """The window manager's free area of the first desktop: x, y, width, height."""
    values = re.findall(r"\d+", run("xprop", "-root", "_NET_WORKAREA").partition("=")[2])
    return tuple(int(v) for v in values[:4]) if len(values) >= 4 else None


def inside(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return w > 0 and h > 0 and x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah


# --- the program's windows and controls, through AT-SPI -------------------------------------------

class Reader:
    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                     "GetAddress", None, None, 0, 5000, None).unpack()[0]
        self.conn = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.app = wait(self.find_app, 30)

    def call(self, dest, path, face, method, args=None):
        try:
            return self.conn.call_sync(dest, path, face, method, args, None, 0, 5000,
                                       None).unpack()
        except GLib.Error:
            return None

    def find_app(self):
        apps = self.call("org.a11y.atspi.Registry", ROOT, ATSPI + "Accessible", "GetChildren")
        for name, _ in (apps[0] if apps else []):
            pid = self.call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                            GLib.Variant("(s)", (name,)))
            if pid and pid[0] == PID:
                return name
        return None

    def ask(self, path, face, method, sig="", args=()):
        variant = GLib.Variant(f"({sig})", tuple(args)) if sig else None
        return self.call(self.app, path, ATSPI + face, method, variant)

    def node(self, path):
        name = self.call(self.app, path, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (ATSPI + "Accessible", "Name")))
        role = self.ask(path, "Accessible", "GetRoleName")
        state = self.ask(path, "Accessible", "GetState")
        extents = self.ask(path, "Component", "GetExtents", "u", (0,))  # screen coordinates
        bits = {i * 32 + b for i, word in enumerate(state[0]) for b in range(32)
                if word >> b & 1} if state else set()
        return {"path": path, "name": name[0] if name else "", "role": role[0] if role else "",
                "showing": SHOWING in bits, "rect": tuple(extents[0]) if extents else None}

    def windows(self):
        got = self.ask(ROOT, "Accessible", "GetChildren")
        return [self.node(path) for _, path in (got[0] if got else [])]

    def controls(self, window):
        """Every showing object of a window, with its name, role and place."""
        found, todo = [], [window["path"]]
        while todo:
            path = todo.pop()
            children = self.ask(path, "Accessible", "GetChildren")
            for _, child in (children[0] if children else []):
                node = self.node(child)
                if node["showing"]:
                    found.append(node)
                    todo.append(child)
        return found

    def window_with(self, button, role="push button"):
        """The showing window that holds a showing control of this name and role, and that
        control."""
        for window in self.windows():
            if not window["showing"]:
                continue
            for control in self.controls(window):
                if control["name"] == button and control["role"] == role:
                    return window, control
        return None


def centre(control):
    x, y, w, h = control["rect"]
    return x + w // 2, y + h // 2


def click(control):
    x, y = centre(control)
    run("xdotool", "mousemove", str(x), str(y), "click", "1")
    time.sleep(0.2)


def key(*names):
    run("xdotool", "key", *names)
    time.sleep(0.1)


# --- windows as the window manager frames them ----------------------------------------------------

def x_window(title, dialog=False):
    """A viewable window of the program with this title (a dialog, if asked), by wmctrl."""
    for line in run("wmctrl", "-lp").splitlines():
        parts = line.split(None, 4)
        if len(parts) < 5 or parts[2] != str(PID) or parts[4] != title:
            continue
        if dialog and "_NET_WM_WINDOW_TYPE_DIALOG" not in run("xprop", "-id", parts[0],
                                                              "_NET_WM_WINDOW_TYPE"):
            continue
        if "IsViewable" in run("xwininfo", "-id", parts[0]):
            return int(parts[0], 16)
    return None


def framed(window):
    """The window with the window manager's frame, in screen coordinates."""
    info = run("xwininfo", "-id", hex(window))
    number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))  # noqa: E731
    x, y = number("Absolute upper-left X"), number("Absolute upper-left Y")
    w, h = number("Width"), number("Height")
    extents = [int(v) for v in re.findall(r"\d+", run("xprop", "-id", hex(window),
                                                      "_NET_FRAME_EXTENTS").partition("=")[2])]
    left, right, top, bottom = extents if len(extents) == 4 else (0, 0, 0, 0)
    return x - left, y - top, w + left + right, h + top + bottom


def check_window(title, buttons, area, dialog=False):
    """A framed window of the program and its buttons lie inside the free area."""
    window = wait(lambda: x_window(title, dialog), 20)
    if not check(f"{title} comes up", bool(window)):
        return None
    rect = wait(lambda: inside(framed(window), area) and framed(window), 5) or framed(window)
    check(f"{title} lies inside the free area, frame and all", inside(rect, area),
          f"{rect} in {area}")
    found = {}
    for name in buttons:
        hit = wait(lambda: reader.window_with(name), 10)
        tabs = 0
        # A window larger than the free area scrolls to the control the keyboard comes to.
        while hit and not inside(hit[1]["rect"], area) and tabs < 12:
            key("Tab")
            tabs += 1
            hit = wait(lambda: reader.window_with(name), 5)
        found[name] = hit[1] if hit else None
        check(f"{title}: its button {name} lies inside the free area" +
              (f" after {tabs} Tab" if tabs else ""),
              bool(hit) and inside(hit[1]["rect"], area), hit and f"{hit[1]['rect']} in {area}")
    return found


def all_inside(what, window, area, least):
    controls = [c for c in reader.controls(window) if c["name"] and c["rect"]]
    outside = [f"{c['role']} '{c['name']}' {c['rect']}" for c in controls
               if not inside(c["rect"], area)]
    check(f"{what}: all {len(controls)} named controls lie inside the free area",
          len(controls) >= least and not outside,
          f"{len(controls)} named; outside: {'; '.join(outside[:8])}")


# --- the course ----------------------------------------------------------------------------------

def main():
    area = wait(free_area, 10)
    print(f"{WM}: free area {area}", flush=True)

    # The splash: both buttons, then "Anleitung" by a click at the place the reader reports.
    splash = wait(lambda: reader.window_with("Anleitung"), 30)
    if not check("the splash window comes up", bool(splash)):
        return
    all_inside("the splash", splash[0], area, 3)
    start = reader.window_with("Start")
    check("the splash's Start lies inside the free area",
          bool(start) and inside(start[1]["rect"], area))
    click(splash[1])

    # The manual: its three buttons, the page buttons used by clicks.
    manual = wait(lambda: reader.window_with("Nächste Seite"), 20)
    if not check("a click on Anleitung opens the manual", bool(manual)):
        return
    all_inside("the manual", manual[0], area, 3)

    def page():
        for control in reader.controls(manual[0]):
            if re.fullmatch(r"Seite \d / \d", control["name"]):
                return control["name"]
        return None

    check("the manual opens on its first page", page() == "Seite 1 / 6", page())
    click(manual[1])
    check("a click on Nächste Seite turns the page",
          wait(lambda: page() == "Seite 2 / 6", 10), page())
    back = reader.window_with("Vorherige Seite")
    if check("the manual's Vorherige Seite is there", bool(back)):
        click(back[1])
        check("a click on Vorherige Seite turns back",
              wait(lambda: page() == "Seite 1 / 6", 10), page())
    done = reader.window_with("Alles klar")
    if not check("the manual's Alles klar is there", bool(done)):
        return
    click(done[1])

    # The main window: every named control, and clicks where the reader says they are.
    main_window = wait(lambda: reader.window_with("Ziehen"), 20)
    if not check("a click on Alles klar opens the main window", bool(main_window)):
        return
    all_inside("the main window", main_window[0], area, 100)
    # "Ziehen" is 1335 twips wide, 89 logical pixels: the scale the game is drawn at.
    scale = main_window[1]["rect"][2] / 89
    expected = float(os.environ.get("FIT_SCALE", "0"))
    check(f"the game is drawn at {scale:.2f} times its design size (expected {expected:.2f})",
          abs(scale - expected) < 0.03)
    click(main_window[1])  # an empty ticket: a message box
    message = check_window("Kugelsturm", ["OK"], area, dialog=True) if wait(
        lambda: reader.window_with("OK"), 10) else None
    check("a click on Ziehen with an empty ticket brings a message box", bool(message))
    if message and message.get("OK"):
        click(message["OK"])
        check("a click on its OK answers it", wait(lambda: reader.window_with("OK") is None, 10))

    key("F2")
    evaluation = check_window("Auswertung", ["Alles klar"], area)
    if evaluation and evaluation.get("Alles klar"):
        click(evaluation["Alles klar"])
    check("a click on its Alles klar closes Auswertung",
          wait(lambda: x_window("Auswertung") is None, 10))

    quit_button = reader.window_with("Beenden")
    if check("the main window's Beenden is there", bool(quit_button)):
        click(quit_button[1])
        asked = check_window("Beenden", ["Ja", "Nein"], area)
        if asked and asked.get("Nein"):
            click(asked["Nein"])
            check("a click on Nein answers it", wait(lambda: x_window("Beenden") is None, 10))

    # A win notice: twelve rows typed (a number, then Return), automatic play that stops at
    # three correct.
    for k in range(72):  # 1 to 49, then 1 to 23: no number twice in a row
        run("xdotool", "type", "--delay", "20", str(k % 49 + 1))
        run("xdotool", "key", "Return")
    for name, role in (("Modus Auto", "radio button"), ("Stop bei 3 Richtigen", "check box")):
        found = reader.window_with(name, role)
        if check(f"the main window's {name} is there", bool(found)):
            click(found[1])
    start = reader.window_with("Start")
    if check("the main window's Start is there", bool(start)):
        click(start[1])
        notice = wait(lambda: next((w for w in reader.windows()
                                    if w["showing"] and w["name"].endswith("!")), None), 90)
        if check("a run brings a win notice", bool(notice)):
            check_window(notice["name"], [], area)
    print(f"{WM}: {len(passed)} passed, {len(failures)} failed", flush=True)


if __name__ == "__main__":
    try:
        reader = Reader()
        if check("the program is on the accessibility bus", bool(reader.app)):
            main()
    except Exception as error:  # noqa: BLE001 - any error is a failed check
        check("the check ran to its end", False, repr(error))
    sys.exit(1 if failures else 0)
