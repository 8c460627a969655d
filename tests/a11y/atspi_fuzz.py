#!/usr/bin/python3
"""Calls every AT-SPI method of every object of the running Kugelsturm with seeded random and
edge arguments, as raw D-Bus calls (so that an int32 2147483647 or -1 reaches the program as it
is), first with the main window idle (and then with "Auswertung" open beside it), then during an
automatic run. Checks that the program survives, answers every call within the bound (a call
over it is made once more: only one slow both times is the program's), and that its figures still
add up after each phase. Run by atspi_fuzz.sh inside its private desktop.

ATSPI_FUZZ_SEED (default 1998), ATSPI_FUZZ_CALLS (fuzzed calls in all, default 4000),
ATSPI_FUZZ_BOUND_MS (slowest answer allowed, default 50), ATSPI_FUZZ_LOG (every call, one a line).
Exit status 1 if a check failed."""
import math
import os
import random
import subprocess
import sys
import time
import xml.etree.ElementTree as ET
from decimal import Decimal, InvalidOperation

from gi.repository import Gio, GLib

SEED = int(os.environ.get("ATSPI_FUZZ_SEED", "1998"))
CALLS = int(os.environ.get("ATSPI_FUZZ_CALLS", "4000"))
BOUND_MS = float(os.environ.get("ATSPI_FUZZ_BOUND_MS", "50"))
WAIT_MS = 5000  # a slow answer is measured; none at all within this is a hang
PID = int(os.environ["PROGRAM_PID"])

ATSPI = "org.a11y.atspi."
PROPS = "org.freedesktop.DBus.Properties"
ROOT = "/org/a11y/atspi/accessible/root"
SHOWING, SENSITIVE, CHECKED = 25, 24, 4
LABEL_FOR = 1
INT_MAX, INT_MIN = 2**31 - 1, -2**31
QUIT_PATH = {"Beenden", "Ja"}  # their actions would end the program for good reason
# Roles that hold no children in this program: a walk of the tree need not ask them (the
# fuzzing does).
LEAVES = {"push button", "check box", "radio button", "label", "cell", "row header",
          "column header"}

# The AT-SPI methods by interface, for what an object's introspection leaves out; calls that Qt
# does not serve must still get an answer.
KNOWN = {
    "Accessible": "GetChildAtIndex(i) GetChildren() GetIndexInParent() GetRelationSet() GetRole() "
                  "GetRoleName() GetLocalizedRoleName() GetState() GetAttributes() "
                  "GetApplication() GetInterfaces()",
    "Action": "GetDescription(i) GetName(i) GetLocalizedName(i) GetKeyBinding(i) GetActions() "
              "DoAction(i)",
    "Application": "GetLocale(u) GetApplicationBusAddress()",
    "Component": "Contains(iiu) GetAccessibleAtPoint(iiu) GetExtents(u) GetPosition(u) GetSize() "
                 "GetLayer() GetMDIZOrder() GrabFocus() GetAlpha() SetExtents(iiiiu) "
                 "SetPosition(iiu) SetSize(ii) ScrollTo(u) ScrollToPoint(uii)",
    "Text": "GetStringAtOffset(iu) GetText(ii) SetCaretOffset(i) GetTextBeforeOffset(iu) "
            "GetTextAtOffset(iu) GetTextAfterOffset(iu) GetCharacterAtOffset(i) "
            "GetAttributeValue(is) GetAttributes(i) GetDefaultAttributes() "
            "GetCharacterExtents(iu) GetOffsetAtPoint(iiu) GetNSelections() GetSelection(i) "
            "AddSelection(ii) RemoveSelection(i) SetSelection(iii) GetRangeExtents(iiu) "
            "GetBoundedRanges(iiiiuuu) GetAttributeRun(ib) GetDefaultAttributeSet() "
            "ScrollSubstringTo(iiu) ScrollSubstringToPoint(iiuii)",
    "EditableText": "SetTextContents(s) InsertText(isi) CopyText(ii) CutText(ii) DeleteText(ii) "
                    "PasteText(i)",
    "Value": "",
    "Table": "GetAccessibleAt(ii) GetIndexAt(ii) GetRowAtIndex(i) GetColumnAtIndex(i) "
             "GetRowDescription(i) GetColumnDescription(i) GetRowExtentAt(ii) "
             "GetColumnExtentAt(ii) GetRowHeader(i) GetColumnHeader(i) GetSelectedRows() "
             "GetSelectedColumns() IsRowSelected(i) IsColumnSelected(i) IsSelected(ii) "
             "AddRowSelection(i) AddColumnSelection(i) RemoveRowSelection(i) "
             "RemoveColumnSelection(i) GetRowColumnExtentsAtIndex(i)",
    "TableCell": "GetRowHeaderCells() GetColumnHeaderCells() GetRowColumnSpan() GetPosition()",
    "Selection": "GetSelectedChild(i) SelectChild(i) DeselectSelectedChild(i) IsChildSelected(i) "
                 "SelectAll() ClearSelection() DeselectChild(i)",
    "Image": "GetImageExtents(u) GetImagePosition(u) GetImageSize()",
    "Document": "GetLocale() GetAttributeValue(s) GetAttributes()",
    "Hypertext": "GetNLinks() GetLink(i) GetLinkIndex(i)",
}
KNOWN = {face: dict((m.split("(")[0], m.split("(")[1][:-1]) for m in methods.split())
         for face, methods in KNOWN.items()}

STRINGS = ["", "0", "1", "49", "1,25", "-12,5", "1.234,50", "99999999999999999999,99", "abc",
           "Ärger über Öl, Spaß", "日本語のテキスト", "עברית ومرحبا", "Ελληνικά Кириллица",
           "🎲🎱\U0001F600", "e\u0301\u200b\u202e", "eins\nzwei\r\ndrei\tvier", "\n", " ",
           "x" * 5000, "9" * 5000, "ü\n" * 2500, "%s%n%x{}", "<b>&amp;</b>"]
NAMES = ["Name", "Description", "Parent", "ChildCount", "CurrentValue", "MinimumValue",
         "MaximumValue", "MinimumIncrement", "Text", "CharacterCount", "CaretOffset",
         "NActions", "NRows", "NColumns", "Caption", "Summary", "NSelectedRows",
         "NSelectedColumns", "NSelectedChildren", "Position", "RowSpan", "ColumnSpan", "Table",
         "ToolkitName", "Version", "Id", "Locale", "", "Gibt es nicht"]
ATTRIBUTES = ["font-family", "size", "weight", "fg-color", "bg-color", "", "unbekannt", "x" * 300]


class Hang(Exception):
    """The program gave no answer, or is gone: fuzzing cannot go on."""


def short(value):
    text = repr(value)
    return text if len(text) <= 60 else f"{text[:40]}…({len(text)} chars)"


def alive():
    try:
        with open(f"/proc/{PID}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


# ---- the bus and every call made on it, timed ---------------------------------------------------

class Waits:
    """How long the processes a call passes through - the program, this script, and those in
    ATSPI_FUZZ_PEERS (the accessibility bus, the X server and the window manager, whose answers
    the program may wait for) - were ready to run but had no CPU, summed over their threads
    (the kernel's schedstat). On a busy machine that is the machine's share of a slow answer,
    not the program's."""

    def __init__(self):
        self.fds = []
        self.refresh()

    def refresh(self):
        for fd in self.fds:
            os.close(fd)
        self.fds = []
        for pid in [PID, os.getpid()] + os.environ.get("ATSPI_FUZZ_PEERS", "").split():
            try:
                for tid in os.listdir(f"/proc/{pid}/task"):
                    self.fds.append(os.open(f"/proc/{pid}/task/{tid}/schedstat", os.O_RDONLY))
            except OSError:  # gone
                continue

    def ms(self):
        total = 0
        for fd in self.fds:
            try:
                total += int(os.pread(fd, 100, 0).split()[1])
            except (OSError, IndexError, ValueError):
                pass
        return total / 1e6


class Bus:
    def __init__(self, log):
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, None, 0, WAIT_MS, None).unpack()[0]
        self.conn = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.log = log
        self.app = None  # the program's unique name on the bus
        self.phase = "start"
        self.calls, self.errors = {}, {}
        self.slowest = []  # (ms, of it waiting for a CPU, phase, what)
        self.phase_max = {}
        self.failures = []
        self.number = 0
        self.waits = Waits()
        self.slow = 0  # calls over the bound only for want of a CPU or in a stall of the machine
        self.notes = []  # the figures after each phase

    def raw(self, dest, path, face, method, args):
        return self.conn.call_sync(dest, path, face, method, args, None, 0, WAIT_MS, None)

    def fast_again(self, face, method, variant, path):
        """Whether the same call, made once more, is answered within the bound: a slow path of
        the program is slow every time, a stall of the machine (the disk, the X server's own
        pauses) passes. Its own wait for a CPU does not count either."""
        waited = self.waits.ms()
        began = time.perf_counter()
        try:
            self.raw(self.app, path, face, method, variant)
        except GLib.Error:
            pass
        ms = (time.perf_counter() - began) * 1000 - max(0.0, self.waits.ms() - waited)
        self.log.write(f"         again {ms:7.2f} ms (without waits for a CPU)\n")
        return ms <= BOUND_MS

    def call(self, path, face, method, sig="", args=(), what=""):
        """The answer (a tuple), or None for an error reply. A missing answer raises Hang."""
        face = face if "." in face else ATSPI + face
        variant = GLib.Variant(f"({sig})", tuple(args)) if sig else None
        key = face.rsplit(".", 1)[1] + "." + method
        self.number += 1
        waited = self.waits.ms()
        began = time.perf_counter()
        error = None
        try:
            reply = self.raw(self.app, path, face, method, variant)
        except GLib.Error as e:
            error = e
        ms = (time.perf_counter() - began) * 1000
        waited = max(0.0, self.waits.ms() - waited)  # a thread that ended takes its share
        shown = f"{key}({', '.join(short(a) for a in args)}) on {what or path}"
        self.calls[key.split(".")[0]] = self.calls.get(key.split(".")[0], 0) + 1
        self.phase_max[self.phase] = max(self.phase_max.get(self.phase, 0.0), ms)
        # While the program starts, opening its first windows, it is not idle yet.
        if self.phase != "start":
            self.slowest = sorted(self.slowest + [(ms, waited, self.phase, shown)],
                                  reverse=True)[:5]
        if ms > BOUND_MS and self.phase != "start" and \
                (error is None or Gio.DBusError.is_remote_error(error)):
            if ms - waited > BOUND_MS and not self.fast_again(face, method, variant, path):
                self.fail(f"{shown} took {ms:.1f} ms ({waited:.1f} ms of it waiting for a "
                          f"CPU; bound {BOUND_MS:g} ms), and as long again")
            else:
                self.slow += 1
        wait_note = f"  (waited {waited:.1f} ms for a CPU)" if waited >= 1 else ""
        if error is None:
            self.log.write(f"{self.number:6d} {ms:7.2f} ms  {shown}{wait_note}\n")
            return reply.unpack()
        remote = Gio.DBusError.get_remote_error(error) if Gio.DBusError.is_remote_error(error) \
            else None
        self.log.write(f"{self.number:6d} {ms:7.2f} ms  {shown} -> {remote or error.message}"
                       f"{wait_note}\n")
        if remote and remote.endswith((".NoReply", ".ServiceUnknown", ".Disconnected")) or \
                not remote:
            gone = "" if alive() else " - the program has ended"
            self.fail(f"{shown}: no answer ({remote or error.message}){gone}")
            raise Hang(shown)
        self.errors[key.split(".")[0]] = self.errors.get(key.split(".")[0], 0) + 1
        return None

    def responsive(self):
        """Whether the program still answers at all, after a call it did not answer. (Not by
        Ping: Qt's D-Bus thread answers that even while the program hangs.)"""
        try:
            self.raw(self.app, ROOT, ATSPI + "Accessible", "GetRoleName", None)
            return True
        except GLib.Error:
            return False

    def fail(self, what):
        self.failures.append(f"[{self.phase}] {what}")
        self.log.write(f"FAILED [{self.phase}] {what}\n")


# ---- the objects --------------------------------------------------------------------------------

def signature_of(method):
    return "".join(a.get("type") for a in method.findall("arg")
                   if a.get("direction", "in") == "in")


class Obj:
    def __init__(self, path, name, role, faces, window, top):
        self.path, self.name, self.role, self.faces = path, name, role, faces
        self.window, self.top = window, top  # name and path of its window, None for windows
        self.sizes = None  # lengths and counts for edge arguments, read on first use

    def __str__(self):
        return f"{self.role} '{self.name}'" + (f" in '{self.window}'" if self.window else "")


class Tree:
    def __init__(self, bus):
        self.bus = bus
        self.info = {}      # path -> Obj, kept across walks
        self.objects = []   # the objects of the last walk
        self.methods = {}   # tuple of interfaces -> {interface: {method: signature}}

    def walk(self):
        """Reads the whole tree anew (the details of objects seen before are kept)."""
        self.bus.waits.refresh()  # threads come and go
        self.objects = []
        self.visit(ROOT, None)
        return self.objects

    def windows(self):
        """The program's windows now; a new one (a message) is read at once."""
        got = self.bus.call(ROOT, "Accessible", "GetChildren")
        paths = [path for _, path in got[0]] if got else []
        for path in paths:
            if path not in self.info:
                self.visit(path, None)
        return [self.info[path] for path in paths if path in self.info]

    def visit(self, path, window):
        obj = self.info.get(path)
        if obj is None:
            faces = self.bus.call(path, "Accessible", "GetInterfaces") or ([],)
            role = self.bus.call(path, "Accessible", "GetRoleName") or ("",)
            name = self.bus.call(path, PROPS, "Get", "ss", (ATSPI + "Accessible", "Name"))
            obj = Obj(path, name[0] if name else "", role[0],
                      tuple(sorted(f.rsplit(".", 1)[1] for f in faces[0])),
                      window and window.name, window and window.path)
            self.info[path] = obj
        if obj.faces not in self.methods:
            self.methods[obj.faces] = self.introspect(obj)
        self.objects.append(obj)
        if obj.role in LEAVES:
            return
        children = self.bus.call(path, "Accessible", "GetChildren", what=str(obj))
        for _, child in (children[0] if children else []):
            self.visit(child, window or (obj if path != ROOT else None))

    def introspect(self, obj):
        """The methods of the object's interfaces as its introspection tells them, completed
        from the table of known ones."""
        table = {face: dict(KNOWN.get(face, {})) for face in obj.faces}
        xml = self.bus.call(obj.path, "org.freedesktop.DBus.Introspectable", "Introspect",
                            what=str(obj))
        if xml:
            for face in ET.fromstring(xml[0]).findall("interface"):
                name = face.get("name")
                short_name = name.rsplit(".", 1)[1]
                if name.startswith(ATSPI) and short_name in table:
                    for m in face.findall("method"):
                        table[short_name][m.get("name")] = signature_of(m)
        return table

    def named(self, name, role=None, top=None):
        return [o for o in self.objects if o.name == name and (role is None or o.role == role)
                and (top is None or o.top == top)]


# ---- arguments ----------------------------------------------------------------------------------

def split_signature(sig):
    types, i = [], 0
    while i < len(sig):
        j = i
        while sig[j] == "a":
            j += 1
        if sig[j] in "({":
            depth = 0
            while True:
                depth += sig[j] in "({"
                depth -= sig[j] in ")}"
                j += 1
                if depth == 0:
                    break
        else:
            j += 1
        types.append(sig[i:j])
        i = j
    return types


class Args:
    def __init__(self, rng, tree):
        self.rng, self.tree = rng, tree

    def sizes(self, obj):
        """Lengths and counts of the object that make good edge arguments."""
        if obj.sizes is None:
            obj.sizes = {}
            for face, props in (("Text", ("CharacterCount", "CaretOffset")),
                                ("Accessible", ("ChildCount",)), ("Action", ("NActions",)),
                                ("Table", ("NRows", "NColumns"))):
                for p in props if face in obj.faces else ():
                    got = self.tree.bus.call(obj.path, PROPS, "Get", "ss", (ATSPI + face, p),
                                             what=str(obj))
                    if got and isinstance(got[0], int):
                        obj.sizes[p] = got[0]
        return obj.sizes

    def value(self, t, obj):
        rng = self.rng
        if t == "i":
            sizes = list(self.sizes(obj).values())
            pick = rng.random()
            if pick < 0.5:
                return rng.choice([INT_MAX, INT_MIN, -1, 0])
            if pick < 0.75 and sizes:
                return max(INT_MIN, min(INT_MAX, rng.choice(sizes) + rng.choice([-1, 0, 1])))
            if pick < 0.95:
                return rng.randint(-2, max(sizes + [10]) + 2)
            return rng.randint(INT_MIN, INT_MAX)
        if t == "u":  # coordinate, boundary, granularity, clip and scroll types, locale kinds
            if rng.random() < 0.7:
                return rng.randint(0, 8)
            return rng.choice([2**32 - 1, 2**31, 2**31 - 1, rng.randint(0, 2**32 - 1)])
        if t == "b":
            return rng.random() < 0.5
        if t == "s":
            return rng.choice(STRINGS)
        if t == "d":
            return rng.choice([0.0, -0.0, 1.0, -1.0, 0.5, math.nan, math.inf, -math.inf,
                               1e308, -1e308, 5e-324, float(INT_MAX) + 1, rng.uniform(-1e6, 1e6)])
        if t in "xt":
            return rng.choice([0, 1, 2**63 - 1 if t == "x" else 2**64 - 1])
        if t in "nqy":
            return rng.choice([0, 1, 255 if t == "y" else 32767])
        if t == "o":
            return rng.choice([o.path for o in self.tree.objects] +
                              ["/org/a11y/atspi/accessible/4294967295", "/", ROOT])
        if t == "v":
            kind = rng.choice("isdb")
            return GLib.Variant(kind, self.value(kind, obj))
        if t.startswith("a{"):
            key, val = split_signature(t[2:-1])
            return {self.value(key, obj): self.value(val, obj) for _ in range(rng.randint(0, 2))}
        if t.startswith("a"):
            return [self.value(t[1:], obj) for _ in range(rng.randint(0, 3))]
        if t.startswith("("):
            return tuple(self.value(x, obj) for x in split_signature(t[1:-1]))
        raise ValueError(f"no arguments of type {t}")

    def make(self, face, method, sig, obj):
        rng = self.rng
        if face == PROPS:
            faces = [ATSPI + f for f in obj.faces]
            if rng.random() < 0.2:
                faces += ["org.a11y.atspi.Gibtsnicht", "", "x" * 300]
            if method == "GetAll":
                return (rng.choice(faces),)
            if method == "Get":
                return (rng.choice(faces), rng.choice(NAMES))
            # Not the application's Id: the registry's to give (and Qt does not answer it).
            return (rng.choice(faces), rng.choice([n for n in NAMES if n != "Id"]),
                    self.value("v", obj))
        if face == "CurrentValue":
            return (ATSPI + "Value", "CurrentValue", GLib.Variant("d", self.value("d", obj)))
        values = [self.value(t, obj) for t in split_signature(sig)]
        if method == "GetAttributeValue":  # an attribute name, not just any text
            values[-1] = rng.choice(ATTRIBUTES)
        actions = self.sizes(obj).get("NActions", 0)
        if method == "DoAction" and actions and rng.random() < 0.7:
            values[0] = rng.randrange(actions)  # mostly one that is there: the program moves on
        return tuple(values)


# ---- the program, driven through AT-SPI ---------------------------------------------------------

class Program:
    def __init__(self, bus, tree):
        self.bus, self.tree = bus, tree
        self.main = None  # the path of the main window (the splash window has the same name)
        self.refilled = False  # whether fill_row changed the ticket

    def states(self, obj):
        got = self.bus.call(obj.path, "Accessible", "GetState", what=str(obj))
        if not got:
            return set()
        return {i * 32 + b for i, word in enumerate(got[0]) for b in range(32) if word >> b & 1}

    def showing(self, obj):
        return SHOWING in self.states(obj)

    def act(self, obj, action):
        """Runs the named action of the object; False if it does not offer it. (Qt's Press
        clicks 100 ms later.)"""
        if obj is None:
            return False
        got = self.bus.call(obj.path, "Action", "GetActions", what=str(obj))
        names = [a[0] for a in got[0]] if got else []
        if action not in names:
            return False
        return self.bus.call(obj.path, "Action", "DoAction", "i", (names.index(action),),
                             what=str(obj)) is not None

    def one(self, name, role="push button", showing=False, top=""):
        for obj in self.tree.named(name, role, self.main if top == "" else top):
            if not showing or self.showing(obj):
                return obj
        return None

    def text(self, obj):
        got = self.bus.call(obj.path, "Text", "GetText", "ii", (0, -1), what=str(obj)) \
            if obj else None
        return got[0] if got else None

    def value_label(self, caption):
        """The label that shows the value of a caption, through their relation."""
        for cap in self.tree.named(caption, "label", self.main):
            relations = self.bus.call(cap.path, "Accessible", "GetRelationSet", what=str(cap))
            for kind, targets in relations[0] if relations else []:
                if kind == LABEL_FOR and targets:
                    return self.tree.info.get(targets[0][1]) or Obj(
                        targets[0][1], "", "label", ("Text",), "Kugelsturm", self.main)
        for obj in self.tree.objects:
            if obj.top == self.main and obj.role == "label" and \
                    obj.name.startswith(caption + ": "):
                return obj
        return None

    def wait(self, condition, seconds):
        end = time.monotonic() + seconds
        while True:
            result = condition()
            if result or time.monotonic() >= end:
                return result
            time.sleep(0.05)

    def close_dialogs(self):
        """Answers the quit question with "Nein" and a message with "OK" (a win notice has
        no button and goes with the next draw). Whether one was open."""
        answered = []
        for window in self.tree.windows():
            if window.role in ("dialog", "alert message", "alert") and self.showing(window):
                for name in ("Nein", "OK"):
                    for button in self.tree.named(name, "push button", window.path):
                        if self.act(button, "Press"):
                            answered.append(window)
        # Qt's Press is a click animated for 100 ms: the dialog closes after the answer.
        self.wait(lambda: not any(self.showing(w) for w in answered), 3)
        return bool(answered)

    def settle(self, walk=True):
        """Dialogs answered, the settings or statistics panel closed (the statistics panel hides
        the rest of the main window from a screen reader), the tree read anew."""
        self.close_dialogs()
        closers = [c for c in self.tree.named("Alles klar", "push button", self.main)
                   if self.showing(c) and self.act(c, "Press")]
        self.wait(lambda: not any(self.showing(c) for c in closers), 3)
        if walk:
            self.tree.walk()

    def open_editor(self, rng):
        """The settings panel with the editor of one of its amounts open: the only object
        with EditableText (and with Value, in its scroll bars). The editor is a child of the
        amount's field and lives while the field has the focus."""
        fields = [o for o in self.tree.objects if o.top == self.main and o.role == "text" and
                  (o.name == "Einsatz pro Spiel in DM" or o.name.startswith("Gewinn bei "))]
        self.activate_main()
        if not fields or not self.showing(fields[0]) and not (
                self.act(self.one("Einstellungen"), "Press") and
                self.wait(lambda: self.showing(fields[0]), 3)):
            return
        field = rng.choice(fields)
        self.bus.call(field.path, "Component", "GrabFocus", what=str(field))
        time.sleep(0.1)
        known = {o.path for o in self.tree.objects}
        for f in fields:
            children = self.bus.call(f.path, "Accessible", "GetChildren", what=str(f))
            for _, child in children[0] if children else []:
                if child not in known:
                    self.tree.visit(child, self.tree.info[self.main])

    def activate_main(self):
        """Makes the main window the active one (a control of an inactive window gets no
        focus, so no editor either): its X window is the program's of the same size."""
        size = self.bus.call(self.main, "Component", "GetSize", what="the main window")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(PID),
                                "--name", "^Kugelsturm$"], capture_output=True, text=True)
        for window in found.stdout.split():
            shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                   capture_output=True, text=True).stdout
            fields = dict(line.split("=", 1) for line in shape.split())
            if size and (int(fields.get("WIDTH", -1)), int(fields.get("HEIGHT", -1))) == size:
                subprocess.run(["xdotool", "windowactivate", window], capture_output=True)
                time.sleep(0.1)
                return

    def fill_row(self):
        """Tip row 1 holds 1 to 6 and the other rows nothing."""
        self.refilled = True
        cells = [self.one(f"Reihe 1, Feld {n}", "text") for n in range(1, 7)]

        # A stake per game as typed that is no amount is refused with a message at the first
        # change of the ticket: the change goes on once it is answered.
        def answering(condition):
            def check():
                self.close_dialogs()
                return condition()
            return check

        self.act(self.one("Alle Zahlen löschen"), "Press")
        self.wait(answering(lambda: not any(self.text(c) for c in cells)), 3)
        for n in range(1, 7):
            self.act(self.one(f"Zahl {n}"), "Press")
            self.wait(answering(lambda: self.text(cells[n - 1]) == str(n)), 3)

    def choose(self, name, role, checked=True):
        box = self.one(name, role)
        if box is not None and (CHECKED in self.states(box)) != checked:
            self.act(box, "Press")
            self.wait(lambda: (CHECKED in self.states(box)) == checked, 3)

    def start_run(self):
        """An automatic run with a full tip row and no stop on a win."""
        for attempt in range(3):
            self.settle()
            if self.running():
                return True
            if attempt or amount(self.text(self.value_label("DM Einsatz / Woche"))) in (0, None):
                self.choose("Modus Manuell", "radio button")  # the keys work in this mode
                self.fill_row()
            self.choose("Modus Auto", "radio button")
            for box in self.tree.objects:
                if box.top == self.main and box.role == "check box" and \
                        box.name.startswith("Stop bei"):
                    self.choose(box.name, "check box", False)
            self.act(self.one("Start"), "Press")
            if self.wait(self.running, 3):
                return True
        return False

    def running(self):
        """Whether draws go on: a run draws every millisecond. (The buttons do not tell: in
        automatic mode Start and Stop are both usable, in a run and between runs.)"""
        weeks = self.value_label("Wochen")
        first = self.text(weeks)
        end = time.monotonic() + 0.2
        while time.monotonic() < end:
            time.sleep(0.01)
            if self.text(weeks) != first:
                return True
        return False

    def figures(self):
        """The figures of the main window as text, None where one cannot be read."""
        read = {k: self.text(self.one(n, "text")) for k, n in (
            ("balance", "Gewinn oder Verlust in DM"), ("winnings", "Gesamtgewinn in DM"),
            ("stake", "Gesamteinsatz in DM"), ("per_game", "Einsatz pro Spiel in DM"))}
        for k, caption in (("per_draw", "DM Einsatz / Woche"), ("years", "Jahre"),
                           ("weeks", "Wochen")):
            read[k] = self.text(self.value_label(caption))
        return read


def amount(text):
    """A German amount as shown ("1.234,50", "-12,5", "0"), None if it is none."""
    if text is None:
        return None
    t = text.strip()
    if not t or any(c not in "0123456789.,-" for c in t) or t.count(",") > 1:
        return None
    whole, _, cents = t.partition(",")
    groups = whole.lstrip("-").split(".")
    if len(groups) > 1 and (not 1 <= len(groups[0]) <= 3 or any(len(g) != 3 for g in groups[1:])):
        return None
    try:
        return Decimal(whole.replace(".", "") + ("." + cents if cents else ""))
    except InvalidOperation:
        return None


# ---- the fuzzing --------------------------------------------------------------------------------

def changes_stake(obj, face, method):
    """Calls after which a draw may cost another stake: a new ticket or stake per game."""
    return face == "EditableText" or method == "DoAction" and (
        obj.name.startswith("Zahl ") or obj.name in ("Letzte Zahl löschen", "Alle Zahlen löschen"))


class Fuzzer:
    # Presses move the program on to new states; edits, on the one editor there is, are the
    # calls that make it allocate.
    WEIGHT = {("Action", "DoAction"): 4, **{("EditableText", m): 3 for m in KNOWN["EditableText"]}}
    PERIOD = 500  # calls between two readings of the tree

    def __init__(self, bus, tree, program, rng):
        self.bus, self.tree, self.program, self.rng = bus, tree, program, rng
        self.args = Args(rng, tree)
        self.unanswered = set()  # asked again they would only wait out their time again
        self.stake_changed = False
        self.made = 0

    def methods(self):
        """Every method any object offers now, with the objects that offer it grouped by
        window, role and interfaces: each method is called as often as any other, and the few
        objects of a kind (an editor, a table) as often as the many (49 keys)."""
        found = {}

        def add(pair, obj):
            found.setdefault(pair, {}).setdefault((obj.window, obj.role, obj.faces), []).append(obj)

        for obj in self.tree.objects:
            for face, methods in self.tree.methods[obj.faces].items():
                for method in methods:
                    add((face, method), obj)
            for method in ("GetAll", "Get", "Set"):
                add((PROPS, method), obj)
            if "Value" in obj.faces:
                add(("CurrentValue", "Set"), obj)  # Properties.Set of Value.CurrentValue
        return {pair: list(kinds.values()) for pair, kinds in found.items()
                if pair not in self.unanswered}

    def one_call(self, face, method, kinds):
        rng = self.rng
        obj = rng.choice(rng.choice(kinds))
        if method == "DoAction" and obj.name in QUIT_PATH:
            return False
        sig = {"GetAll": "s", "Get": "ss", "Set": "ssv"}[method] \
            if face in (PROPS, "CurrentValue") \
            else self.tree.methods[obj.faces][face][method]
        args = self.args.make(face, method, sig, obj)
        try:
            reply = self.bus.call(obj.path, PROPS if face == "CurrentValue" else face, method,
                                  sig, args, what=str(obj))
        except Hang:
            self.unanswered.add((face, method))
            if not alive() or not self.bus.responsive():
                raise
            reply = None
        if reply is not None and changes_stake(obj, face, method):
            self.stake_changed = True
        if method == "Set" or face == "EditableText":
            obj.sizes = None
        return True

    def fuzz(self, calls, between=None):
        """Makes that many calls, in rounds in which every method is called once. Every
        PERIOD calls the tree is read anew and an editor opened - every second time after
        dialogs are answered and panels closed, so that they are fuzzed in between - and then
        `between` runs."""
        made, period, order = 0, 0, []
        while made < calls:
            if made >= period * self.PERIOD:
                if period % 2 == 0:
                    self.program.settle(walk=False)
                self.tree.walk()
                self.program.open_editor(self.rng)
                if between:
                    between()
                methods = self.methods()
                order = []
                period += 1
            if not order:
                order = [pair for pair in sorted(methods) for _ in range(self.WEIGHT.get(pair, 1))]
                self.rng.shuffle(order)
                if not order:
                    return
            pair = order.pop()
            if pair in methods and pair not in self.unanswered and \
                    self.one_call(*pair, methods[pair]):
                made += 1
                self.made += 1


# ---- the checks ---------------------------------------------------------------------------------

def check(bus, what, ok, seen=""):
    if not ok:
        bus.fail(what + (f" (seen: {seen})" if seen != "" else ""))
    return ok


def check_figures(bus, program, stake_steady):
    """With no run going: the balance is winnings minus stake, the weeks and years count the
    draws, and - if neither ticket nor stake per game changed meanwhile - the stake is the draws
    times the stake per draw. Amounts as the program shows them, e.g. "1.234,50"."""
    read = program.figures()
    figures = {k: amount(v) if k not in ("years", "weeks") else
               (int(v) if v is not None and v.strip().isdigit() else None)
               for k, v in read.items()}
    # The stake per game as typed may be anything until the next change of the ticket.
    if not check(bus, "the figures can be read",
                 None not in [v for k, v in figures.items() if k != "per_game"], read):
        return
    f = figures
    draws = f["years"] * 52 + f["weeks"]
    check(bus, "balance = winnings - stake", f["balance"] == f["winnings"] - f["stake"], read)
    # A year has 52 weeks, counted 1 to 52 (0 only before the first draw).
    check(bus, "the weeks are 1 to 52, or 0 before the first draw",
          1 <= f["weeks"] <= 52 or f["weeks"] == f["years"] == 0, read)
    check(bus, "no draw, no stake", draws > 0 or f["stake"] == 0, read)
    if stake_steady:
        check(bus, "stake = (52 x years + weeks) x stake per draw",
              f["stake"] == draws * f["per_draw"], read)
    return figures


def check_fresh_balance(bus, program):
    """After the fuzzing: with one tip row and the balance cleared, three draws cost three
    stakes and count three weeks."""
    program.settle()
    program.choose("Modus Manuell", "radio button")
    program.fill_row()
    cleared = [program.one(name, "text") for name in ("Gesamteinsatz in DM", "Gesamtgewinn in DM")]
    cleared += [program.value_label("Jahre"), program.value_label("Wochen")]
    program.act(program.one("Bilanz löschen"), "Press")
    program.wait(lambda: all(program.text(c) == "0" for c in cleared), 3)
    before = check_figures(bus, program, True)
    if not before or not check(bus, "'Bilanz löschen' clears the balance",
                               before["stake"] == before["winnings"] == 0 and
                               before["years"] == before["weeks"] == 0, before):
        return
    weeks = program.value_label("Wochen")
    ziehen = program.one("Ziehen")
    for n in range(1, 4):
        program.act(ziehen, "Press")
        if not check(bus, f"'Ziehen' makes draw {n}",
                     program.wait(lambda: program.text(weeks) == str(n), 5),
                     program.text(weeks)):
            return
    after = check_figures(bus, program, True)
    if after:
        check(bus, "with one tip row the stake per draw is the stake per game",
              after["per_draw"] == after["per_game"], after)


# ---- the course ---------------------------------------------------------------------------------

def find_app(bus):
    """The program's unique name on the accessibility bus, by its process."""
    end = time.monotonic() + 30
    while time.monotonic() < end:
        apps = bus.raw("org.a11y.atspi.Registry", ROOT, ATSPI + "Accessible", "GetChildren",
                       None).unpack()[0]
        for name, _ in apps:
            try:
                pid = bus.raw("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                              GLib.Variant("(s)", (name,))).unpack()[0]
            except GLib.Error:
                continue
            if pid == PID:
                return name
        time.sleep(0.3)
    return None


def open_main_window(program):
    tree = program.tree
    def splash_start():
        found = program.one("Start", showing=True, top=None)
        if found is None:
            tree.walk()
        return found

    start = program.wait(splash_start, 30)
    if start is None:
        raise Hang("the splash window with 'Start' did not appear")
    ziehen = program.one("Ziehen", top=None)
    program.main = ziehen.top
    program.act(start, "Press")
    if not program.wait(lambda: program.showing(ziehen), 10):
        raise Hang("'Start' on the splash window does not show the main window")


def open_evaluation(program):
    """F2 in the main window opens "Auswertung"."""
    tree = program.tree
    for _ in range(2):
        subprocess.run(["xdotool", "key", "F2"], check=True)
        if program.wait(lambda: any(
                program.showing(w) for w in tree.windows() if w.name == "Auswertung"), 5):
            return True
        program.activate_main()
    return False


def end_phase(bus, program, fuzzer, per_draw_before):
    """The figures, once the run (in the idle phase one the fuzzing may have started) stopped."""
    program.settle()
    if program.running():
        program.act(program.one("Stop"), "Press")
        check(bus, "'Stop' ends the run", program.wait(lambda: not program.running(), 5))
    check(bus, "the program is still running", alive())
    per_draw = program.text(program.value_label("DM Einsatz / Woche"))
    steady = not fuzzer.stake_changed and not program.refilled and per_draw == per_draw_before
    figures = check_figures(bus, program, steady)
    if figures:
        bus.notes.append(f"after {bus.phase}: {figures['years']} years {figures['weeks']} weeks, "
                         f"balance {figures['balance']} DM, the stake per draw "
                         f"{'steady (stake checked)' if steady else 'changed'}")


def main():
    began = time.monotonic()
    log = open(os.environ.get("ATSPI_FUZZ_LOG", os.devnull), "a", buffering=1, encoding="utf-8")
    bus = Bus(log)
    bus.app = find_app(bus)
    if bus.app is None:
        print("atspi_fuzz: the program did not appear on the AT-SPI bus", file=sys.stderr)
        return 1
    tree = Tree(bus)
    program = Program(bus, tree)
    fuzzer = Fuzzer(bus, tree, program, random.Random(SEED))
    idle, run = CALLS // 2, CALLS - CALLS // 2
    restarts = 0

    def keep_running():
        nonlocal restarts
        if program.running():
            return
        restarts += 1
        if not program.start_run():
            bus.fail("a run does not start again")

    try:
        open_main_window(program)
        check(bus, "F2 opens 'Auswertung'", open_evaluation(program))
        program.settle()
        bus.phase = "idle"
        per_draw = program.text(program.value_label("DM Einsatz / Woche"))
        fuzzer.fuzz(idle)
        end_phase(bus, program, fuzzer, per_draw)

        bus.phase = "run"
        if check(bus, "an automatic run starts", program.start_run()):
            fuzzer.stake_changed = program.refilled = False
            per_draw = program.text(program.value_label("DM Einsatz / Woche"))
            fuzzer.fuzz(run, keep_running)
            end_phase(bus, program, fuzzer, per_draw)

        bus.phase = "end"
        check_fresh_balance(bus, program)
    except Hang as hang:
        if not any(str(hang) in failure for failure in bus.failures):
            bus.fail(f"stopped: {hang}")
    check(bus, "the program is still running", alive())

    print(f"atspi fuzz: seed {SEED}, {fuzzer.made} fuzzed calls and {bus.number - fuzzer.made} "
          f"to find and read, bound {BOUND_MS:g} ms, {restarts} runs restarted")
    print("  calls by interface: " + ", ".join(
        f"{face} {n}" + (f" ({bus.errors[face]} errors)" if face in bus.errors else "")
        for face, n in sorted(bus.calls.items(), key=lambda kv: -kv[1])))
    print(f"  errors answered: {sum(bus.errors.values())}")
    print("  slowest per phase: " + ", ".join(
        f"{p}{' (not bounded)' if p == 'start' else ''} {ms:.1f} ms"
        for p, ms in bus.phase_max.items()) +
          f"; {bus.slow} over {BOUND_MS:g} ms only for want of a CPU or once")
    for ms, waited, phase, what in bus.slowest[:3]:
        print(f"  slow: {ms:.1f} ms ({waited:.1f} ms waiting for a CPU) [{phase}] {what}")
    for note in bus.notes:
        print(f"  figures {note}")
    print(f"  run time: {time.monotonic() - began:.0f} s")
    for line in bus.failures[:20]:
        print("FAILED: " + line)
    if len(bus.failures) > 20:
        print(f"FAILED: … {len(bus.failures) - 20} more")
    return 1 if bus.failures else 0


if __name__ == "__main__":
    sys.exit(main())
