#!/usr/bin/python3
"""Uses the running Kugelsturm as a screen reader user does - real keys (xdotool), AT-SPI
actions, the AT-SPI tree and its events (pyatspi) - and checks what a screen reader reads and
hears: roles and names, the ticket cell after a key press, the draw boxes and the balance after
a draw, the change events, the alert of a win, Tab with the statistics panel open, focus events
and the quit question. Run by screen_reader.sh inside its private desktop.

Quiet on success but for a short summary of figures; exit status 1 if a check failed."""
import datetime
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

DRAW_BOXES = ("Erste Zahl", "Zweite Zahl", "Dritte Zahl", "Vierte Zahl", "Fünfte Zahl",
              "Sechste Zahl", "Zusatzzahl")
QUESTION = "Wollen Sie wirklich beenden ?"
PRIZE = re.compile(r"\b(Drei|Vier|Fünf|Sechs|[3-6]) Richtige")
CHANGE = re.compile(r"object:(text-changed|value-changed|property-change:accessible-value)")
PUSH, TEXT, LABEL = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL

failures, figures = [], []


class Stop(Exception):
    """The program cannot be driven any further."""


def check(what, ok, seen=""):
    if not ok:
        failures.append(f"{what}" + (f" (seen: {seen})" if seen != "" else ""))
    progress(("ok      " if ok else "FAILED  ") + what)
    return ok


_progress = open(os.environ.get("A11Y_LOG", os.devnull), "a", buffering=1, encoding="utf-8")
_began = time.monotonic()


def progress(what):
    """A line in the progress log, which the driver shows when the test fails."""
    _progress.write(f"{time.monotonic() - _began:6.1f} s  {what}\n")


def figure(what, value):
    figures.append(f"{what}: {value}")


# ---- what Orca must say: checked by orca_speech.py once Orca has ended and written its log ----

def clock():
    """Now, in the form of Orca's log."""
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def expect_speech(what, pattern, since, seconds=8.0):
    """Orca must say something matching the pattern within `seconds` of the time `since`."""
    start = datetime.datetime.strptime(since, "%H:%M:%S.%f")
    until = (start + datetime.timedelta(seconds=seconds)).strftime("%H:%M:%S.%f")
    with open(os.environ["A11Y_EXPECT"], "a", encoding="utf-8") as f:
        f.write(f"{since}\t{until}\t{what}\t{pattern}\n")


# ---- events: recorded by the listener while the main loop is pumped ---------------------------

class Event:
    def __init__(self, ev):
        self.type, self.detail1 = ev.type, ev.detail1
        try:
            self.role, self.name, self.path = ev.source.getRole(), ev.source.name, ev.source.path
        except Exception:  # the source vanished meanwhile
            self.role, self.name, self.path = None, "", ""

    def is_focus(self):
        return self.type.startswith("focus:") or (
            self.type == "object:state-changed:focused" and self.detail1 == 1)

    def __str__(self):
        return f"{self.type} {role_name(self.role)} '{self.name}'"


heard = []
for kind in ("object:text-changed", "object:value-changed", "object:property-change",
             "object:state-changed", "object:children-changed", "object:text-caret-moved",
             "object:text-selection-changed", "object:selection-changed",
             "object:active-descendant-changed", "object:visible-data-changed", "focus:",
             "window:"):
    pyatspi.Registry.registerEventListener(lambda ev: heard.append(Event(ev)), kind)


def pump(seconds=0.0):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_until(condition, seconds):
    end = time.monotonic() + seconds
    while True:
        pump()
        result = condition()
        if result or time.monotonic() >= end:
            return result
        time.sleep(0.05)


def mark():
    pump()
    return len(heard)


def changes(since):
    return [e for e in heard[since:] if CHANGE.match(e.type)]


def focus_events(since):
    return [e for e in heard[since:] if e.is_focus()]


# Orca starts dropping what it would say once more than 50 events wait in its queue.
MOST_EVENTS = 40
event_counts = []


def count_events(what, since, settle=1.0):
    """The events a user action sent from `since` on, once the program had `settle` seconds to
    send them; checked against what Orca takes without dropping."""
    pump(settle)
    n = len(heard) - since
    event_counts.append(f"{what} {n}")
    check(f"{what} sends at most {MOST_EVENTS} accessibility events", n <= MOST_EVENTS,
          f"{n}: " + ", ".join(str(e) for e in heard[since:since + 60]))
    return n


# ---- the tree ---------------------------------------------------------------------------------

def role_name(role):
    return Atspi.role_get_name(role) if role is not None else "?"


def describe(acc):
    try:
        return f"{acc.getRoleName()} '{acc.name}'"
    except Exception:
        return "(gone)"


def children(acc):
    try:
        return [c for c in acc if c is not None]
    except Exception:
        return []


def has(acc, state):
    try:
        return acc.getState().contains(state)
    except Exception:
        return False


def descendants(acc, showing_only):
    for child in children(acc):
        if not showing_only or has(child, pyatspi.STATE_SHOWING):
            yield child
            yield from descendants(child, showing_only)


def text(acc):
    """The text a screen reader reads from the object, None if it exposes no text."""
    try:
        return acc.queryText().getText(0, -1)
    except Exception:
        return None


def act(acc, action):
    actions = acc.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            return actions.doAction(i)
    raise Stop(f"{describe(acc)} offers no action {action}")


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.name == "Kugelsturm":
            return app
    return None


app = None
_names = {}  # per window: name -> objects (the windows' contents never change)


def windows():
    return children(app)


def named(name, role=None, showing=True):
    found = []
    for window in windows():
        if window.path not in _names:
            table = {window.name: [window]}
            for acc in descendants(window, showing_only=False):
                table.setdefault(acc.name, []).append(acc)
            _names[window.path] = table
        found += _names[window.path].get(name, [])
    return [a for a in found if (role is None or a.getRole() == role)
            and (not showing or has(a, pyatspi.STATE_SHOWING))]


def one(name, role=None, showing=True):
    found = named(name, role, showing)
    if not found:
        raise Stop(f"no {'showing ' if showing else ''}{role_name(role)} '{name}'")
    return found[0]


def focused():
    """The named objects whose state is focused, in the showing windows."""
    found = []

    def visit(acc):
        for child in children(acc):
            try:
                states = child.getState()
            except Exception:  # gone meanwhile
                continue
            if states.contains(pyatspi.STATE_SHOWING):
                if states.contains(pyatspi.STATE_FOCUSED) and child.name:
                    found.append(child)
                visit(child)
    for window in windows():
        if has(window, pyatspi.STATE_SHOWING):
            visit(window)
    return found


def value_label(caption):
    """The label showing the value of a caption, found through their relation."""
    for acc in named(caption, LABEL):
        for rel in acc.getRelationSet():
            if rel.getRelationType() == pyatspi.RELATION_LABEL_FOR and rel.getNTargets():
                return rel.getTarget(0)
    for acc in named("", LABEL):
        for rel in acc.getRelationSet():
            if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY and any(
                    rel.getTarget(i).name == caption for i in range(rel.getNTargets())):
                return acc
    return None


def program_alive():
    try:
        with open(f"/proc/{os.environ['PROGRAM_PID']}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


# ---- the keyboard -----------------------------------------------------------------------------

def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def tab(name="Tab", wait=1.0):
    """Presses Tab (or Shift+Tab); returns the focus event it caused, else what is focused."""
    since = mark()
    key(name)
    if wait_until(lambda: focus_events(since), wait):
        pump(0.05)
        return focus_events(since)[-1]
    now = focused()
    return now[0] if now else None


def role_of(x):
    """The role of an object or of the source of an event."""
    return x.role if isinstance(x, Event) else x.getRole()


def ident(x):
    """Role and name of an object or of the source of an event."""
    return f"{role_name(role_of(x))} '{x.name}'"


def same(a, b):
    return a is not None and b is not None and (a.path == b.path or ident(a) == ident(b))


def has_focus(target):
    return any(same(f, target) for f in focused())


def tab_to(name, role=PUSH, presses=100):
    """Tabs until the control has the focus; the number of presses, None if never."""
    target = one(name, role)
    if has_focus(target):
        return 0
    for n in range(1, presses + 1):
        if same(tab(), target):
            progress(f"Tab x {n} to '{name}'")
            return n
    progress(f"Tab x {presses} did not reach '{name}'")
    return None


def focus_on(name, role=PUSH):
    """Gives the control the focus as a screen reader's focus command does, else by Tab."""
    target = one(name, role)
    try:
        target.queryComponent().grabFocus()
    except Exception:
        pass
    if not wait_until(lambda: has_focus(target), 2) and tab_to(name, role) is None:
        active = [describe(w) for w in windows() if has(w, pyatspi.STATE_ACTIVE)]
        raise Stop(f"'{name}' does not take the focus (active windows: {active}, focused: "
                   f"{[describe(f) for f in focused()]})")


def tab_cycle(presses=150):
    """The controls Tab reaches in order until the focus is back where it started; None if
    it never comes back."""
    start = focused()
    order = []
    for _ in range(presses):
        now = tab()
        if now is None or not start:
            return None
        order.append(now)
        if same(now, start[0]):
            return order
    return None


# ---- the steps --------------------------------------------------------------------------------

def open_main_window():
    start = wait_until(lambda: named("Start", PUSH), 30)
    if not start:
        raise Stop("the splash window with 'Start' did not appear on the AT-SPI bus")
    if not wait_until(focused, 20):
        raise Stop("the splash window never got the keyboard focus")
    if tab_to("Start", presses=10) is None:
        raise Stop("Tab does not reach 'Start' on the splash window")
    key("Return")
    opened = wait_until(lambda: named("Ziehen", PUSH), 5)
    check("Return on 'Start' opens the main window", opened)
    if not opened:
        key("space")
        if not wait_until(lambda: named("Ziehen", PUSH), 5):
            raise Stop("neither Return nor Space on 'Start' opens the main window")


def check_roles():
    main = one("Ziehen").parent
    while main.parent.getRole() != pyatspi.ROLE_APPLICATION:
        main = main.parent
    check("the main window is a frame or window named 'Kugelsturm'",
          main.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW)
          and main.name == "Kugelsturm",
          describe(main))
    figure("the main window", describe(main))
    for name in ("Modus Manuell", "Modus Auto"):
        check(f"'{name}' is a radio button", named(name, pyatspi.ROLE_RADIO_BUTTON),
              ", ".join(describe(a) for a in named(name)))
    for name in ("Ziehen", "Zahl 7", "Ziehungsstatistik"):
        check(f"'{name}' is a push button", named(name, PUSH),
              ", ".join(describe(a) for a in named(name)))
    check("'Alles klar' is a push button", named("Alles klar", PUSH, showing=False))
    for title in DRAW_BOXES:
        boxes = named(title, TEXT)
        check(f"the draw box '{title}' is a text object", boxes)
        check(f"the draw frame around '{title}' is named by its title",
              boxes and boxes[0].parent.name == title, boxes and describe(boxes[0].parent))
    return main


def enter_first_row():
    """Number keys 1 to 6 with real key presses: each goes into the next cell of row 1."""
    events_per_key = []
    for n in range(1, 7):
        if tab_to(f"Zahl {n}") is None:
            raise Stop(f"Tab does not reach 'Zahl {n}'")
        cell = one(f"Reihe 1, Feld {n}", TEXT)
        before = mark()
        expect_speech(f"after the key 'Zahl {n}'", re.escape(f"Reihe 1, Feld {n}: {n}"), clock())
        key("space")
        shown = text(cell) is not None and wait_until(lambda: text(cell) == str(n), 3)
        cell_events = [e for e in changes(before) if e.path == cell.path]
        events_per_key.append(len(changes(before)))
        if n == 1:
            check("after the key 'Zahl 1' the cell 'Reihe 1, Feld 1' reads '1'", shown,
                  repr(text(cell)))
            check("the cell 'Reihe 1, Feld 1' sends a text or value change event", cell_events,
                  ", ".join(str(e) for e in changes(before)) or "no change event")
            figure("events of the cell after the key", ", ".join(e.type for e in cell_events))
    figure("text/value change events per number key", events_per_key)


def numbers(boxes):
    texts = [text(b) for b in boxes]
    return [int(t) for t in texts] if all(t and t.strip().isdigit() for t in texts) else None


def check_draw(weeks):
    focus_on("Ziehen")
    boxes = [one(title, TEXT) for title in DRAW_BOXES]
    since = mark()
    said = clock()
    key("space")
    drawn = text(boxes[0]) is not None and wait_until(lambda: numbers(boxes), 5)
    pump(0.3)
    if drawn:
        expect_speech("after 'Ziehen'", re.escape(
            "Gezogen: " + ", ".join(str(n) for n in drawn[:6]) + f", Zusatzzahl {drawn[6]}.") +
            r" (Kein Gewinn\.|.*Richtige in Reihe .*DM\.)", said)
    check("after a draw the draw boxes read 7 distinct numbers from 1 to 49",
          drawn and len(set(drawn)) == 7 and all(1 <= n <= 49 for n in drawn),
          [text(b) for b in boxes])
    stake = text(one("Gesamteinsatz in DM", TEXT))
    check("after a draw 'Gesamteinsatz in DM' reads an amount above 0",
          stake and re.fullmatch(r"\d+,\d\d", stake.strip()) and stake.strip() != "0,00",
          repr(stake))
    check("the value label of 'Wochen' is found through a label relation", weeks)
    if weeks:
        check("after the first draw the weeks read '1'", text(weeks) == "1", repr(text(weeks)))
    events = changes(since)
    silent = [t for t, b in zip(DRAW_BOXES, boxes) if not any(e.path == b.path for e in events)]
    check("every draw box sends a text or value change event in a draw", not silent,
          f"none from {', '.join(silent)}")
    if drawn:
        # The first visit of a box after the draw speaks its name and its new value.
        focus_on("Zahl 1")
        said = clock()
        tab("shift+Tab")
        expect_speech("the first Shift+Tab from 'Zahl 1' after the draw, said once",
                      rf"^(?!(?:.*Zusatzzahl){{2}}).*Zusatzzahl.*\b{drawn[6]}\b", said, 4)
    return len(events), [text(b) for b in boxes]


def readable_texts(main):
    objects = [a for a in descendants(main, showing_only=True)
               if a.getRole() in (LABEL, TEXT, pyatspi.ROLE_STATIC)]
    texts = [text(a) for a in objects]
    exposed = [t for t in texts if t is not None]
    return (f"{len(exposed)} of {len(objects)} showing labels and text objects expose a text, "
            f"{len([t for t in exposed if t.strip()])} of them not empty")


def ticket_rows():
    """The numbers of tip rows 2 to 12 (row 1 holds 1 to 6)."""
    return {row: sorted((row * 6 + field) % 49 + 1 for field in range(6)) for row in range(2, 13)}


def fill_ticket():
    """Rows 2 to 12 by typing each number and Return, with the focus on 'Ziehen' (row 1 is
    full). Returns the keys a whole ticket takes this way."""
    focus_on("Ziehen")
    typed = 0
    for row, wanted in ticket_rows().items():
        cells = [one(f"Reihe {row}, Feld {field}", TEXT) for field in range(1, 7)]
        for n in wanted:
            subprocess.run(["xdotool", "type", "--delay", "30", str(n)], check=True)
            key("Return")
            typed += len(str(n)) + 1
        if not wait_until(lambda: sorted(int(text(c) or 0) for c in cells) == wanted, 5):
            raise Stop(f"typing {wanted} and Return filled row {row} with "
                       f"{[text(c) for c in cells]}")
    row1 = sum(len(str(n)) + 1 for n in range(1, 7))
    figure("keys for a full ticket by typed numbers",
           f"{typed + row1} (row 1 with 1-6: {row1}; the longest row "
           f"{max(sum(len(str(n)) + 1 for n in r) for r in ticket_rows().values())})")


def shown_notice():
    return next((w for w in windows() if has(w, pyatspi.STATE_SHOWING) and
                 (w.getRole() == pyatspi.ROLE_ALERT or PRIZE.search(w.name))), None)


def check_win(weeks):
    fill_ticket()
    ziehen = one("Ziehen", PUSH)
    for draw in range(2, 202):
        since = mark()
        said = clock()
        before = text(weeks) if weeks is not None else None
        act(ziehen, "Press")
        if before is not None:
            if not wait_until(lambda: text(weeks) != before, 5):
                raise Stop(f"draw {draw} did not happen (weeks read {text(weeks)!r})")
            pump(0.2)
        else:
            pump(0.4)
        notice = wait_until(shown_notice, 0.3)
        if notice:
            break
    else:
        raise Stop("no win notice in 200 draws with a full ticket")
    count_events("'Ziehen' with a win", since)
    expect_speech("a win as it appears", r"Gezogen: .*Richtige( mit Zusatzzahl)? in Reihe [0-9, und]+\. Gewinn "
                  r"-?[0-9]+(,[0-9]+)? DM\.", said)
    check("a shown win notice has the role alert", notice.getRole() == pyatspi.ROLE_ALERT,
          describe(notice))
    check("the alert names the win", PRIZE.search(notice.name or "") or
          PRIZE.search(notice.description or ""), describe(notice))
    alert_events = sorted({e.type for e in heard[since:]
                           if e.path == notice.path or e.role == pyatspi.ROLE_ALERT})
    check("an event announces the alert", alert_events, "none")
    figure("win", f"in draw {draw}, the {draw - 1}. with all 12 rows filled")
    figure("the alert said", f"{describe(notice)} description '{notice.description}'")
    figure("events of the alert", ", ".join(alert_events) or "none")
    figure("text/value change events in the winning draw", len(changes(since)))


def automatic_mode():
    """ "Modus Auto" chosen; returns "Start", enabled by it, and "Stop"."""
    act(one("Modus Auto", pyatspi.ROLE_RADIO_BUTTON), "Press")
    start, stop = one("Start", PUSH), one("Stop", PUSH)
    if not wait_until(lambda: has(start, pyatspi.STATE_SENSITIVE), 3):
        raise Stop("'Modus Auto' does not enable 'Start'")
    return start, stop


def press_start(start, stop):
    act(start, "Press")
    if not wait_until(lambda: has(stop, pyatspi.STATE_SENSITIVE), 3):
        raise Stop("'Start' does not enable 'Stop'")


def check_run_stop(rows):
    """An automatic run, stopped by "Stop": Orca says why and the figures, as the screen shows
    them, also with all twelve rows, whose win notices come and go all through the run."""
    start, stop = automatic_mode()
    said, began = clock(), time.monotonic()
    since = mark()
    press_start(start, stop)
    expect_speech(f"the start of an automatic run with {rows}", r"Automatik läuft\.", said, 3)
    count_events(f"'Start' with {rows}", since, 0.5)
    pump(0.5)
    during, weeks_at = mark(), played()
    pump(0.5)
    events = len(heard) - during
    weeks_during = played()
    since = mark()
    act(stop, "Press")
    if not wait_until(lambda: has(one("Zahl 7", PUSH), pyatspi.STATE_SENSITIVE), 10):
        raise Stop("'Stop' does not stop the run")
    count_events(f"'Stop' with {rows}", since)
    figure(f"the run with {rows}", f"stopped {time.monotonic() - began:.1f} s after 'Start'")
    figure(f"AT-SPI events while the run with {rows} went",
           f"{events} in 0.5 s, {weeks_during - weeks_at} draws meanwhile")
    pump(0.3)
    years, weeks = text(value_label("Jahre")), text(value_label("Wochen"))
    balance = text(one("Gewinn oder Verlust in DM", TEXT))
    check("the figures of the stopped run can be read", years and weeks and balance,
          f"{years!r} {weeks!r} {balance!r}")
    expect_speech(f"the stop of an automatic run with {rows}, with the figures read on demand",
                  r"Angehalten( nach 100 Jahren)?\. " +
                  re.escape(f"Jahre {years}, Wochen {weeks}, Bilanz {balance} DM."),
                  said, time.monotonic() - began + 5)
    figure(f"figures read after the stop ({rows})",
           f"Jahre {years}, Wochen {weeks}, Bilanz {balance}")
    pump(3.0)  # time for Orca to speak before the next steps' events pile up behind it
    act(one("Modus Manuell", pyatspi.ROLE_RADIO_BUTTON), "Press")


def halted():
    """True once an automatic run has halted: the keypad is enabled again."""
    return has(one("Zahl 7", PUSH), pyatspi.STATE_SENSITIVE)


def figures_said():
    """The figures as Orca says them after a stop, read from the screen."""
    years, weeks = text(value_label("Jahre")), text(value_label("Wochen"))
    balance = text(one("Gewinn oder Verlust in DM", TEXT))
    return re.escape(f"Jahre {years}, Wochen {weeks}, Bilanz {balance} DM.")


def check_class_stop():
    """With all twelve rows and "Stop bei 3 Richtigen" ticked, the run halts at the first draw
    with three correct in a row, and Orca says so with the draw, the rows and the figures."""
    act(one("Modus Auto", pyatspi.ROLE_RADIO_BUTTON), "Press")
    check3 = one("Stop bei 3 Richtigen", pyatspi.ROLE_CHECK_BOX)
    if not wait_until(lambda: has(check3, pyatspi.STATE_SENSITIVE), 3):
        raise Stop("'Modus Auto' does not enable the stop check boxes")
    act(check3, "Press")
    if not wait_until(lambda: has(check3, pyatspi.STATE_CHECKED), 3):
        raise Stop("'Stop bei 3 Richtigen' cannot be ticked")
    pump(1.0)
    said, since, before = clock(), mark(), played()
    act(one("Start", PUSH), "Press")
    if not wait_until(lambda: played() > before and halted(), 30):
        raise Stop("the run did not halt at three correct")
    count_events("a run from 'Start' to its stop at three correct", since)
    expect_speech("a stop at a ticked class", r"Angehalten bei 3 Richtigen\. Gezogen: [0-9, ]+"
                  r"Zusatzzahl [0-9]+\. (.* )?3 Richtige in Reihe [0-9, und]+\. .*" +
                  figures_said(), said, 8)
    act(check3, "Press")
    pump(2.0)


def check_hundred_years():
    """After "Bilanz löschen" a run goes on until the end of the hundredth year and says so."""
    focus_on("Bilanz löschen")
    said, since = clock(), mark()
    key("space")
    count_events("'Bilanz löschen'", since)
    expect_speech("'Bilanz löschen'", r"Bilanz gelöscht\.", said, 3)
    pump(1.0)
    said = clock()
    act(one("Start", PUSH), "Press")
    if not wait_until(lambda: played() > 0 and halted(), 60):
        raise Stop("the run did not halt after 100 years")
    figure("the end of the hundredth year", f"{played()} weeks after 'Bilanz löschen'")
    check("the run halts after 100 years", played() == 5200, played())
    expect_speech("the end of a run after 100 years",
                  r"Angehalten nach 100 Jahren\. " + figures_said(), said, 90)
    pump(2.0)
    act(one("Modus Manuell", pyatspi.ROLE_RADIO_BUTTON), "Press")


def review_upwards(lines, pause):
    """Orca's review of the screen: the line of the focus (numeric keypad 8), then line by line
    upwards (7)."""
    key("KP_Up")
    for _ in range(lines):
        pump(pause)
        key("KP_Home")
    pump(1.0)


def check_guide_pages():
    """Turning the manual's pages says the page and its heading, and Orca's review of the screen
    reads the page shown, not one shown before."""
    focus_on("Ziehen")
    key("F1")
    nxt = wait_until(lambda: named("Nächste Seite", PUSH), 5)
    if not nxt:
        raise Stop("F1 does not show the manual with 'Nächste Seite'")
    pump(1.0)
    for page in (2, 3):
        said, since = clock(), mark()
        act(nxt[0], "Press")
        count_events(f"'Nächste Seite' to page {page}", since)
        expect_speech(f"'Nächste Seite' to page {page}", rf"Seite {page} von 6\.", said, 4)
        pump(1.5)
    since = clock()
    review_upwards(30, 0.25)
    expect_speech("the review of page 3 of the manual",
                  r"^(?!.*Tastatur:).*Seite 3 / 6.*Vorbereitungen:", since, seconds=12.0)
    key("Escape")
    pump(1.0)
    if named("Nächste Seite", PUSH):
        act(one("Alles klar", PUSH), "Press")
    wait_until(lambda: not named("Nächste Seite", PUSH), 3)


def check_correction():
    """'Letzte Zahl löschen' says which cell it emptied."""
    focus_on("Letzte Zahl löschen")
    pump(1.0)
    said, since = clock(), mark()
    key("space")
    count_events("'Letzte Zahl löschen'", since)
    expect_speech("'Letzte Zahl löschen'", r"Reihe 12, Feld 6 gelöscht\.", said, 3)
    pump(2.0)


def check_incomplete_row():
    """'Start' with a tip row left incomplete (the correction emptied the last field of row 12):
    the message box is said once, with the row's number and the switch back to 'Manuell'."""
    auto = one("Modus Auto", pyatspi.ROLE_RADIO_BUTTON)
    if not has(auto, pyatspi.STATE_CHECKED):
        act(auto, "Press")
    start = one("Start", PUSH)
    if not wait_until(lambda: has(start, pyatspi.STATE_SENSITIVE), 3):
        raise Stop("'Modus Auto' does not enable 'Start'")
    said, since = clock(), mark()
    act(start, "Press")
    ok = wait_until(lambda: named("OK", PUSH), 3)
    if not ok:
        raise Stop("'Start' with an incomplete row shows no message box")
    count_events("the message box 'Unvollständige Reihe !'", since)
    expect_speech("'Start' with row 12 incomplete, the message box said once",
                  r"^(?=.*Unvollständige Reihe !)(?=.*Reihe 12 ist unvollständig\.)"
                  r"(?=.*Modus Manuell)(?!(?:.*Unvollständige Reihe !){2})", said, 8)
    pump(2.0)
    key("Return")
    if not wait_until(lambda: not named("OK", PUSH), 3):
        raise Stop("Return does not close the message box")
    pump(1.0)


BOUNDARIES = (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
              pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
              pyatspi.TEXT_BOUNDARY_LINE_END)


def check_text_queries(main):
    """Every text query at every offset on every showing label and text object answers at once
    and within the text."""
    objects = [a for a in descendants(main, showing_only=True)
               if a.getRole() in (LABEL, TEXT, pyatspi.ROLE_STATIC) and text(a) is not None]
    began, slowest, wrong, asked = time.monotonic(), 0.0, [], 0
    for acc in objects:
        face = acc.queryText()
        whole = face.getText(0, -1)
        for boundary in BOUNDARIES:
            for query in (face.getTextAtOffset, face.getTextBeforeOffset,
                          face.getTextAfterOffset):
                for offset in range(-1, len(whole) + 2):
                    t = time.monotonic()
                    piece, start, end = query(offset, boundary)
                    slowest = max(slowest, time.monotonic() - t)
                    asked += 1
                    if start >= 0 and piece != whole[start:end]:
                        wrong.append(f"{describe(acc)} {boundary} at {offset}: {piece!r}")
    took = time.monotonic() - began
    check("every text query on every showing label and text object answers within 1 s",
          slowest < 1.0 and program_alive(), f"slowest {slowest:.2f} s")
    check("every text query answers a piece of the text", not wrong, "; ".join(wrong[:5]))
    figure("text queries", f"{asked} on {len(objects)} objects in {took:.1f} s, the slowest "
           f"{slowest * 1000:.0f} ms")


def check_under_statistics_panel():
    """With the statistics panel open, what it covers is hidden for a screen reader, and Orca's review of the screen reads the panel, shown after Orca first read
    the window, and nothing beneath it."""
    main = [w for w in windows() if w.name == "Kugelsturm" and has(w, pyatspi.STATE_SHOWING)]
    beneath = [a for w in main for a in descendants(w, showing_only=False) if a.name == "Zahl 7"]
    exposed = [describe(a) for a in beneath
               if has(a, pyatspi.STATE_SHOWING) or has(a, pyatspi.STATE_VISIBLE)]
    check("the key 'Zahl 7' beneath the statistics panel is neither showing nor visible",
          main and not exposed, ", ".join(exposed))
    since = clock()
    review_upwards(18, 0.3)
    expect_speech("the review of the screen with the statistics panel open",
                  r"^(?!.*(?:Feld \d|Stop bei)).*1 2 3 4 5 6 7.*"
                  r"Folgende Zahlen wurden bisher so oft gezogen", since, seconds=10.0)


def check_statistics_panel():
    focus_on("Ziehungsstatistik")
    since = mark()
    key("space")
    closer = wait_until(lambda: named("Alles klar", PUSH), 3)
    if not closer:
        raise Stop("Space on 'Ziehungsstatistik' does not show 'Alles klar'")
    closer = closer[0]
    into = wait_until(lambda: has_focus(closer), 2)
    check("opening the statistics panel moves the focus to 'Alles klar'", into,
          ", ".join(describe(f) for f in focused()))
    count_events("opening the statistics panel", since)
    progress("Tab with the statistics panel open")
    reached = set()
    since = mark()
    for _ in range(10):
        key("Tab")
        pump(0.3)
        reached |= {describe(f) for f in focused()}
    reached |= {ident(e) for e in focus_events(since)}
    check("with the statistics panel open Tab reaches only 'Alles klar'",
          reached == {"push button 'Alles klar'"}, ", ".join(sorted(reached)))
    figure("Tab cycle with the statistics panel open",
           f"{len(reached)} control(s) reached in 10 presses")
    check_under_statistics_panel()
    since = mark()
    if has_focus(closer):
        key("Return")
        check("Return on 'Alles klar' closes the statistics panel",
              wait_until(lambda: not has(closer, pyatspi.STATE_SHOWING), 3))
    if has(closer, pyatspi.STATE_SHOWING):
        act(closer, "Press")  # a key would go to a control under the panel
    if not wait_until(lambda: not has(closer, pyatspi.STATE_SHOWING), 3):
        raise Stop("'Alles klar' does not close the statistics panel")
    count_events("closing the statistics panel", since)
    back = wait_until(lambda: [f for f in focused() if f.name == "Ziehungsstatistik"], 2)
    check("closing the statistics panel gives the focus back to 'Ziehungsstatistik'", back,
          ", ".join(describe(f) for f in focused()))
    progress("Tab cycle of the main window")
    order = tab_cycle()
    figure("Tab cycle of the main window", f"{len(order)} presses" if order else "does not close")
    return order or []


def check_focus_events(order):
    """Tab and Shift+Tab across the first text boxes of the Tab order."""
    start = next((a for a, b in zip(order, order[1:]) if role_of(b) == TEXT), None)
    if start is None:
        check("the Tab order of the main window holds a text box", False)
        return
    focus_on(start.name, role_of(start))
    differ, crossed = [], []
    for name in ("Tab", "Tab", "Tab", "shift+Tab", "shift+Tab", "shift+Tab"):
        since = mark()
        key(name)

        def agree():
            said = focus_events(since)[-1].name if focus_events(since) else None
            real = [f.name for f in focused()]
            return said in real, f"{name}: said '{said}', focused {real}"
        if not wait_until(lambda: agree()[0], 3):
            differ.append(agree()[1])
        crossed.append(focused()[0].name if focused() else "-")
    figure("focus events checked on", " > ".join(crossed))
    check("after Tab / Shift+Tab the last focus event names the focused control", not differ,
          "; ".join(differ))


def check_quit_question():
    focus_on("Beenden")
    pump(1.0)
    said, since = clock(), mark()
    key("space")
    nein = wait_until(lambda: named("Nein", PUSH), 5)
    count_events("the quit question", since)
    told = heard[since:]
    focus_to = [e.name for e in told if e.type.startswith("focus:")]
    check("the quit question tells one focus, on 'Nein'", focus_to == ["Nein"],
          ", ".join(str(e) for e in told))
    check("the quit question tells the main window's deactivation once",
          sum(e.type == "window:deactivate" for e in told) <= 1,
          ", ".join(str(e) for e in told))
    expect_speech("the quit question, within half a second", r"Programm beenden", said, 0.5)
    if not nein:
        raise Stop("Space on 'Beenden' does not show the quit question")
    question = next((w for w in windows()
                     if any(same(a, nein[0]) for a in descendants(w, showing_only=True))), None)
    if question is None:
        raise Stop("the window of 'Nein' is not on the AT-SPI bus")
    check("the quit question is a dialog", question.getRole() == pyatspi.ROLE_DIALOG,
          describe(question))
    check("the quit question's name or description holds the question",
          QUESTION in question.name or QUESTION in question.description,
          f"name '{question.name}', description '{question.description}'")
    said, since = clock(), mark()
    key("Escape")
    closed = wait_until(lambda: not has(nein[0], pyatspi.STATE_SHOWING), 3)
    check("Escape answers the quit question with 'Nein'", closed and program_alive())
    count_events("'Nein' on the quit question", since)
    expect_speech("where the focus went after 'Nein'", r"Beenden", said, 3)
    if closed:
        back = wait_until(lambda: [f for f in focused() if f.name == "Beenden"], 2)
        check("after 'Nein' the focus is back on 'Beenden'", back,
              ", ".join(describe(f) for f in focused()))
        check("after 'Nein' the main window is usable",
              has(one("Ziehen", PUSH), pyatspi.STATE_SENSITIVE))
    pump(1.0)
    said = clock()
    key("ctrl+q")
    asked = wait_until(lambda: has(nein[0], pyatspi.STATE_SHOWING), 3)
    check("Ctrl+Q asks the quit question", asked)
    pump(1.5)  # time to speak it before Escape closes it
    expect_speech("the quit question after Ctrl+Q, within half a second", r"Programm beenden",
                  said, 0.5)
    key("Escape")
    wait_until(lambda: not has(nein[0], pyatspi.STATE_SHOWING), 3)
    pump(1.0)
    said = clock()
    key("alt+F4")  # the window manager's close
    asked = wait_until(lambda: has(nein[0], pyatspi.STATE_SHOWING), 3)
    check("Alt+F4 asks the quit question", asked)
    pump(1.5)
    expect_speech("the quit question after Alt+F4, within half a second", r"Programm beenden",
                  said, 0.5)
    key("Escape")
    wait_until(lambda: not has(nein[0], pyatspi.STATE_SHOWING), 3)


def played():
    """Weeks since the last reset of the balance, as the main window's years and weeks read."""
    return 52 * int(text(value_label("Jahre")) or 0) + int(text(value_label("Wochen")) or 0)


def table_figure(table, label):
    """The cell beside the one that reads the label, as a screen reader walks the table."""
    cells = table.queryTable()
    for row in range(cells.nRows):
        if cells.getAccessibleAt(row, 0).name == label:
            return cells.getAccessibleAt(row, 1).name
    return None


def check_evaluation():
    """F2 opens "Auswertung"; its table "Bilanz" reads the draws the main window counted, and
    Escape closes it again."""
    focus_on("Ziehen")
    key("F2")
    table = wait_until(lambda: named("Bilanz", pyatspi.ROLE_TABLE), 5)
    if not check("F2 shows the table 'Bilanz' of the window 'Auswertung'", table):
        return
    window = table[0]
    while window.parent is not None and window.parent.getRole() != pyatspi.ROLE_APPLICATION:
        window = window.parent
    check("the table lies in a frame of its own named 'Auswertung'",
          window.getRole() == pyatspi.ROLE_FRAME and window.name == "Auswertung",
          describe(window))
    draws = table_figure(table[0], "Ziehungen seit „Bilanz löschen“")
    check("'Bilanz' reads the draws as the years and weeks of the main window count them",
          draws is not None and draws.replace(".", "") == str(played()), f"{draws} / {played()}")
    figure("'Auswertung', table 'Bilanz'", "; ".join(
        f"{label}: {table_figure(table[0], label)}"
        for label in ("Ziehungen seit „Bilanz löschen“", "Gewinn / Verlust",
                      "Im Mittel zu erwarten")))
    classes = named("Gewinnklassen", pyatspi.ROLE_TABLE)
    if check("the table 'Gewinnklassen' is shown", classes):
        six = classes[0].queryTable()
        figure("'Gewinnklassen', row 'Sechs Richtige'", " | ".join(
            six.getAccessibleAt(5, c).name for c in range(six.nColumns)))
    check_run_beside_evaluation(table[0])
    key("Escape")
    check("Escape closes 'Auswertung'",
          wait_until(lambda: not has(table[0], pyatspi.STATE_SHOWING), 3))
    wait_until(lambda: [f for f in focused() if f.name == "Ziehen"], 3)


def check_run_beside_evaluation(balance_table):
    """A run beside "Auswertung": its charts describe their figures anew with every update, 25
    times a second, yet a reader hears of that once, when the run ends, and then reads the
    figures of the end."""
    chart = one("Verlauf von Gewinn / Verlust")
    start, stop = automatic_mode()
    press_start(start, stop)
    pump(0.3)
    during = mark()
    pump(1.0)
    sent = len(heard) - during
    check(f"a run beside 'Auswertung' sends at most {MOST_EVENTS} events a second",
          sent <= MOST_EVENTS, f"{sent}: " + ", ".join(str(e) for e in heard[during:during + 60]))
    figure("AT-SPI events in a second of a run beside 'Auswertung'", sent)
    act(stop, "Press")
    if not wait_until(halted, 10):
        raise Stop("'Stop' does not stop the run")
    balance = wait_until(
        lambda: (b := table_figure(balance_table, "Gewinn / Verlust")) and b in chart.description
        and b, 3)
    check("after the run the chart 'Verlauf von Gewinn / Verlust' describes its end",
          balance, f"{chart.description!r} / {table_figure(balance_table, 'Gewinn / Verlust')!r}")
    figure("the chart's description after the run", chart.description)
    act(one("Modus Manuell", pyatspi.ROLE_RADIO_BUTTON), "Press")


def text_or_name(acc):
    found = text(acc)
    return found if found is not None else acc.name


def main():
    global app
    began = time.monotonic()
    app = wait_until(find_app, 30)
    if app is None:
        print("a11y: the program did not appear on the AT-SPI bus", file=sys.stderr)
        return 1
    try:
        progress("open_main_window")
        open_main_window()
        progress("check_roles")
        main_window = check_roles()
        progress("enter_first_row")
        enter_first_row()
        weeks = value_label("Wochen")
        progress("check_draw")
        draw_events, drawn = check_draw(weeks)
        figure("readable texts after a draw", readable_texts(main_window))
        figure("text/value change events in the first draw", draw_events)
        figure("the draw boxes read", drawn)
        progress("check_text_queries")
        check_text_queries(main_window)
        progress("check_run_stop")
        check_run_stop("one tip row")
        progress("check_win")
        check_win(weeks)
        progress("check_run_stop with twelve rows")
        check_run_stop("twelve tip rows")
        progress("check_class_stop")
        check_class_stop()
        progress("check_hundred_years")
        check_hundred_years()
        progress("check_statistics_panel")
        order = check_statistics_panel()
        progress("check_focus_events")
        check_focus_events(order)
        progress("check_evaluation")
        check_evaluation()
        progress("check_guide_pages")
        check_guide_pages()
        progress("check_correction")
        check_correction()
        progress("check_incomplete_row")
        check_incomplete_row()
        progress("check_quit_question")
        check_quit_question()
    except Stop as stop:
        failures.append(f"stopped: {stop}")
    print("screen reader figures:")
    for line in figures:
        print("  " + line)
    print(f"  accessibility events per action: {'; '.join(event_counts)}")
    print(f"  run time: {time.monotonic() - began:.0f} s")
    for line in failures:
        print("FAILED: " + line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
