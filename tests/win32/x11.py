#!/usr/bin/env python3
"""What the X11 check of the Windows window needs from the X server, through
Xlib and XTest by ctypes, for machines without xdotool and xclip:

  x11.py tasten KEYSYM[+KEYSYM...] ...   presses each chord as a keyboard would
  x11.py ablage                          prints the CLIPBOARD's text (UTF-8)
  x11.py schliessen FENSTER              asks the window manager to close it
  x11.py aktiviere FENSTER               asks the window manager to activate it
"""
import ctypes
import ctypes.util
import select
import sys
import time

x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

Window = Atom = Time = ctypes.c_ulong
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = Window
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XInternAtom.restype = Atom
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XStringToKeysym.restype = ctypes.c_ulong
x.XStringToKeysym.argtypes = [ctypes.c_char_p]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCreateSimpleWindow.restype = Window
x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, Window] + [ctypes.c_int] * 2 + \
    [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x.XConvertSelection.argtypes = [ctypes.c_void_p, Atom, Atom, Atom, Window, Time]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XPending.argtypes = [ctypes.c_void_p]
x.XConnectionNumber.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XSendEvent.argtypes = [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
    ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x.XFree.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

SELECTION_NOTIFY = 31
CLIENT_MESSAGE = 33
SUBSTRUCTURE = (1 << 19) | (1 << 20)  # SubstructureNotify | SubstructureRedirect


class SelectionEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", Window), ("selection", Atom),
                ("target", Atom), ("property", Atom), ("time", Time)]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("selection", SelectionEvent),
                ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def anzeige():
    d = x.XOpenDisplay(None)
    if not d:
        sys.exit("cannot open the display")
    return d


def atom(d, name):
    return x.XInternAtom(d, name.encode(), 0)


def tasten(d, akkorde):
    for akkord in akkorde:
        codes = []
        for name in akkord.split("+"):
            code = x.XKeysymToKeycode(d, x.XStringToKeysym(name.encode()))
            if code == 0:
                sys.exit(f"no key for {name}")
            codes.append(code)
        for c in codes:
            xtst.XTestFakeKeyEvent(d, c, 1, 0)
        for c in reversed(codes):
            xtst.XTestFakeKeyEvent(d, c, 0, 0)
        x.XSync(d, 0)


def ablage(d, grenze=10.0):
    fenster = x.XCreateSimpleWindow(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)
    ziel = atom(d, "WW_ABLAGE")
    x.XConvertSelection(d, atom(d, "CLIPBOARD"), atom(d, "UTF8_STRING"), ziel, fenster, 0)
    x.XFlush(d)
    ende = time.monotonic() + grenze
    e = Event()
    while time.monotonic() < ende:
        if not x.XPending(d):
            select.select([x.XConnectionNumber(d)], [], [], max(0.0, ende - time.monotonic()))
            continue
        x.XNextEvent(d, ctypes.byref(e))
        if e.type != SELECTION_NOTIFY:
            continue
        if e.selection.property == 0:
            return None  # nobody owns it, or no text
        typ, fmt, n, rest, daten = Atom(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), \
            ctypes.c_void_p()
        x.XGetWindowProperty(d, fenster, ziel, 0, 1 << 20, 1, 0, ctypes.byref(typ),
                             ctypes.byref(fmt), ctypes.byref(n), ctypes.byref(rest),
                             ctypes.byref(daten))
        text = ctypes.string_at(daten, n.value) if daten else b""
        if daten:
            x.XFree(daten)
        return text.decode("utf-8", "replace")
    return None


def an_fenstermanager(d, fenster, nachricht, werte):
    e = Event()
    e.client.type = CLIENT_MESSAGE
    e.client.window = fenster
    e.client.message_type = atom(d, nachricht)
    e.client.format = 32
    for i, w in enumerate(werte):
        e.client.l[i] = w
    x.XSendEvent(d, x.XDefaultRootWindow(d), 0, SUBSTRUCTURE, ctypes.byref(e))
    x.XSync(d, 0)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    d = anzeige()
    befehl = sys.argv[1]
    if befehl == "tasten":
        tasten(d, sys.argv[2:])
    elif befehl == "ablage":
        text = ablage(d)
        if text is None:
            sys.exit(1)
        sys.stdout.write(text)
    elif befehl == "schliessen":
        # As a pager or a taskbar asks: source 2, a direct request by the user.
        an_fenstermanager(d, int(sys.argv[2], 0), "_NET_CLOSE_WINDOW", [0, 2])
    elif befehl == "aktiviere":
        an_fenstermanager(d, int(sys.argv[2], 0), "_NET_ACTIVE_WINDOW", [2, 0, 0])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
