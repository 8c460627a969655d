"""A panel along the bottom of the screen, as a desktop's taskbar: a dock window that reserves
its height (_NET_WM_STRUT_PARTIAL), so the window manager's free area ends above it. Runs until
it is ended.

Usage: panel.py HEIGHT. Environment: DISPLAY. Through Xlib with ctypes: no module beyond
Python's own."""

import ctypes
import signal
import sys

height = int(sys.argv[1])
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
    [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
x11.XSetWMNormalHints.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XFlush.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("panel.py: no display")
width, screen_height = x11.XDisplayWidth(display, 0), x11.XDisplayHeight(display, 0)
window = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0,
                                 screen_height - height, width, height, 0, 0, 0x808080)


def atom(name):
    return x11.XInternAtom(display, name.encode(), 0)


def set_longs(name, kind, values):  # format 32 takes C longs
    data = (ctypes.c_long * len(values))(*values)
    x11.XChangeProperty(display, window, atom(name), atom(kind), 32, 0, data, len(values))


class SizeHints(ctypes.Structure):  # XSizeHints
    _fields_ = [("flags", ctypes.c_long)] + [(n, ctypes.c_int) for n in (
        "x", "y", "width", "height", "min_width", "min_height", "max_width", "max_height",
        "width_inc", "height_inc", "min_aspect_x", "min_aspect_y", "max_aspect_x", "max_aspect_y",
        "base_width", "base_height", "win_gravity")]


# Its place is its own (USPosition, USSize): without it a window manager places it anywhere.
hints = SizeHints(flags=1 | 2, x=0, y=screen_height - height, width=width, height=height)
x11.XSetWMNormalHints(display, window, ctypes.byref(hints))
set_longs("_NET_WM_WINDOW_TYPE", "ATOM", [atom("_NET_WM_WINDOW_TYPE_DOCK")])
set_longs("_NET_WM_STRUT", "CARDINAL", [0, 0, 0, height])
set_longs("_NET_WM_STRUT_PARTIAL", "CARDINAL", [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
x11.XMapWindow(display, window)
x11.XFlush(display)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
while True:
    signal.pause()
