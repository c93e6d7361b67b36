#!/usr/bin/python3
"""The two popups that offer the punctuation lists, read as a screen reader
reads them: from another process, on a real accessibility bus.

Run inside a private D-Bus session (dbus-run-session) on a private display
(tests/support/on_display.sh). The program is started with two saved lists
on disk and the toolkit's accessibility always on; this process starts the
bus's launcher, listens to the program's events, and for each popup checks
that its name says what it is for, that its text is the list it shows, and
that each change of list made with the keyboard (Down on the focused popup)
is told on the bus once, with the list now shown: one announcement of the
popup (the toolkit's name-change) per step, whatever the program does with
the popup while it takes the step.

Usage: list_popups_on_bus.py PROGRAM
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Limits with room for a loaded machine (every wait below ends on its sign):
# a reply of the program or of the bus, in ms (the library's own limit is
# 800 ms, which a program busy beside dozens of others outlasts), and a
# step of the program, in s (its start on the bus took over 20 s there).
REPLY_MS = 60000
STEP_S = 60
DEFAULT_LIST = "Liste par d\u00e9faut"
SAVED_LISTS = {"Alpha": 0x2E, "Beta": 0x2C}  # name: its one code


def fail(message):
    print("FAIL: " + message, flush=True)
    return False


def pump(seconds, until=None):
    """Runs the bus's events for up to `seconds`; stops once until() holds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        drain()
        if until is not None:
            value = until()
            if value:
                return value
        time.sleep(0.02)
    return until() if until is not None else None


def drain():
    """Runs the bus's events already received."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


# Parts of a window searched through only when asked for (each object read
# is a call on the bus): the menu bar, and the rows of tables and lists.
HEAVY_ROLES = {"menu bar", "table", "list", "combo box"}


def find(node, predicate, through=()):
    """The accessible objects under `node` (itself included) that match;
    heavy parts are searched only when their role is in `through`."""
    found = []
    if predicate(node):
        found.append(node)
    if node.get_role_name() in HEAVY_ROLES and node.get_role_name() not in through:
        return found
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            found += find(child, predicate, through)
    return found


def named(role, name):
    return lambda o: o.get_role_name() == role and (o.get_name() or "").startswith(name)


def showing(o):
    return o.get_state_set().contains(Atspi.StateType.SHOWING)


def text_of(o):
    if "Text" not in o.get_interfaces():
        return None
    return Atspi.Text.get_text(o, 0, -1)


def program_on_bus():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Tessarune":
            return app
    return None


def start_bus_launcher(env):
    # In a process group of its own, so that the bus it starts ends with it;
    # its sockets go into the private runtime folder.
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"], env=env, stdout=subprocess.DEVNULL,
                                start_new_session=True)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    end = time.monotonic() + STEP_S
    while time.monotonic() < end:
        owned = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                                  Gio.DBusCallFlags.NONE, REPLY_MS, None)
        if owned.unpack()[0]:
            return launcher
        time.sleep(0.05)
    stop_group(launcher)
    raise SystemExit("FAIL: the accessibility bus did not start")


def stop_group(process):
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    process.wait()


def private_environment(root):
    folders = {name: os.path.join(root, name) for name in ("home", "config", "runtime")}
    for path in folders.values():
        os.makedirs(path, mode=0o700)
    lists = os.path.join(folders["config"], "Tessarune32 prefs", "ponctuation")
    os.makedirs(lists)
    for name, code in SAVED_LISTS.items():
        with open(os.path.join(lists, name), "wb") as f:
            f.write(code.to_bytes(4, "big"))
    env = dict(os.environ, HOME=folders["home"], XDG_CONFIG_HOME=folders["config"],
               XDG_RUNTIME_DIR=folders["runtime"], LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    return env


class Events:
    """The program's events as a screen reader receives them."""

    def __init__(self):
        self.seen = []
        self.listener = Atspi.EventListener.new(self._on_event)
        # Every kind of object event, as a screen reader listens: the toolkit
        # sends a combo box's announcements only to such a listener.
        self.listener.register("object:")

    def _on_event(self, event):
        self.seen.append((event.type, event.source, event.any_data))

    def told(self, source, text):
        """Whether `source` told `text` as inserted (the row now shown)."""
        return any(kind.startswith("object:text-changed:insert") and who == source and data == text
                   for kind, who, data in self.seen)

    def of(self, source, start=0):
        """The kinds and data of the events of `source` from the `start`th event on."""
        return [(kind, data) for kind, who, data in self.seen[start:] if who == source]


def check_popup(app, events, case):
    """One popup: opened as the case says, then read, then changed by the keyboard."""
    print("case " + case["name"], flush=True)
    opener = pump(STEP_S, lambda: next(iter(find(app, case["opener"], ("menu bar",))), None))
    if opener is None:
        return fail(case["name"] + ": nothing on the bus opens the window")
    Atspi.Action.do_action(opener, 0)
    popup = pump(STEP_S, lambda: next(iter(o for o in find(app, named("combo box", case["popup"])) if showing(o)), None))
    if popup is None:
        return fail(case["name"] + ": no popup named \"" + case["popup"] + "\" is shown")
    ok = True
    shown = text_of(popup)
    print("  read: name=%r text=%r" % (popup.get_name(), shown), flush=True)
    if shown != DEFAULT_LIST:
        ok = fail("%s: the popup reads %r, not the list it shows (%r)" % (case["name"], shown, DEFAULT_LIST))
    for enabler in find(app, case["enabler"]) if case["enabler"] else []:
        Atspi.Action.do_action(enabler, 0)
    if not pump(STEP_S, lambda: popup.get_state_set().contains(Atspi.StateType.ENABLED)):
        return fail(case["name"] + ": the popup stays disabled")
    focused = lambda: popup.get_state_set().contains(Atspi.StateType.FOCUSED)  # noqa: E731
    if not Atspi.Component.grab_focus(popup) or not pump(STEP_S, focused):
        ok = fail(case["name"] + ": the popup does not take the focus from the bus")
        # Then as a person does: Tab until the popup has the focus.
        for _ in range(20):
            if pump(0.3, focused):
                break
            subprocess.run(["xdotool", "key", "--clearmodifiers", "Tab"], check=True)
    if not pump(STEP_S, focused):
        return fail(case["name"] + ": the popup never has the focus")
    events.seen.clear()
    starts = []
    for step in ("Alpha", "Beta"):
        starts.append(len(events.seen))
        subprocess.run(["xdotool", "key", "--clearmodifiers", "Down"], check=True)
        if not pump(STEP_S, lambda: events.told(popup, step)):
            kinds = sorted({kind for kind, _ in events.of(popup, starts[-1])})
            ok = fail("%s: Down showed %r and the bus was told nothing of it (events: %s)" % (case["name"], step, kinds))
    # The program answers once it has sent the events that came before; they
    # are in this process's queue when the answer is.
    shown = text_of(popup)
    drain()
    for step, start, end in zip(("Alpha", "Beta"), starts, starts[1:] + [len(events.seen)]):
        step_events = [(kind, data) for kind, who, data in events.seen[start:end] if who == popup]
        told = [data for kind, data in step_events if kind.startswith("object:text-changed:insert")]
        if told != [step]:
            ok = fail("%s: one press of Down told %r, not the one list now shown" % (case["name"], told))
        announced = [kind for kind, _ in step_events if kind == "object:property-change:accessible-name"]
        print("  Down to %r: the popup announced %d time(s)" % (step, len(announced)), flush=True)
        if len(announced) != 1:
            ok = fail("%s: one press of Down announced the popup %d times (events: %s)"
                      % (case["name"], len(announced), [kind for kind, _ in step_events]))
    print("  after Down: text=%r" % shown, flush=True)
    if shown != "Beta":
        ok = fail("%s: after Down the popup reads %r, not \"Beta\"" % (case["name"], shown))
    if popup.get_name() != case["popup"]:
        ok = fail("%s: after Down the popup is named %r" % (case["name"], popup.get_name()))
    return ok


CASES = [
    {"name": "PunctuationWindow", "opener": named("check box", "Fen\u00eatre Ponctuation"),
     "popup": "Liste de ponctuation", "enabler": None},
    {"name": "Preferences", "opener": named("menu item", "Pr\u00e9f\u00e9rences Tessarune"),
     "popup": "Liste \u00e0 l'ouverture", "enabler": named("radio button", "utiliser la liste choisie")},
]


def main():
    program = sys.argv[1]
    Atspi.set_timeout(REPLY_MS, REPLY_MS)
    with tempfile.TemporaryDirectory() as root:
        env = private_environment(root)
        launcher = start_bus_launcher(env)
        events = Events()
        tessarune = subprocess.Popen([program], env=env)
        try:
            app = pump(2 * STEP_S, program_on_bus)
            if app is None:
                print("FAIL: the program never reached the accessibility bus", flush=True)
                return 1
            results = [check_popup(app, events, case) for case in CASES]
        finally:
            tessarune.kill()
            tessarune.wait()
            stop_group(launcher)
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main())
