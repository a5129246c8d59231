"""The accessibility bus as the tests read it: switching it on for the session, and walking
the program's objects on it."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


def attiva_accessibilita():
    """What the desktop's accessibility switch does: programs then talk to the bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                         GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


def figli(oggetto):
    return [f for f in oggetto if f is not None]


def discendenti(oggetto):
    for figlio in figli(oggetto):
        yield figlio
        yield from discendenti(figlio)


def applicazione(pyatspi):
    """The program on the bus, once it shows a window."""
    for app in figli(pyatspi.Registry.getDesktop(0)):
        if app.name == "zolbrena" and app.childCount:
            return app
    return None


def testo(oggetto):
    return oggetto.queryText().getText(0, -1)
