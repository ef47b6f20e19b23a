# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop the monkey plays on: a private Xvfb display under openbox,
the built game started on it in a folder of word lists, and the X server's
own input (XTest) and pixels. The accessibility bus is the caller's: run
the monkey through tests/support/on-accessibility-bus.sh."""

import os
import shutil
import subprocess
import time

DESIGN_WIDTH = 634
WAIT_S = 20

# Each theme's list holds one word twelve times, so whichever word the game
# draws, the theme names it. Different lengths tell the themes apart by
# their cells alone.
WORDS = {"Animals.txt": "OX", "Body.txt": "ARM", "Clothes.txt": "BOOT",
         "Comp.txt": "MOUSE", "Nature.txt": "FOREST"}


def missing_tools():
    """The programs the desktop needs that are not installed."""
    return [tool for tool in ("Xvfb", "openbox", "xset", "dbus-send")
            if shutil.which(tool) is None]


def write_list(folder, name, good):
    path = os.path.join(folder, name)
    if good:
        with open(path, "wb") as out:
            out.write((WORDS[name] + "\r\n").encode() * 12)
    elif os.path.exists(path):
        os.remove(path)


class Desktop:
    """Xvfb and openbox, up until close()."""

    def __init__(self, screen="1600x1200x24"):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-noreset",
             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise RuntimeError("Xvfb did not open a display")
        self.name = ":" + number.decode().strip()
        os.environ["DISPLAY"] = self.name
        from Xlib import display as xdisplay  # once DISPLAY names ours
        self.x = xdisplay.Display(self.name)
        self.root = self.x.screen().root
        # The keyboard repeats as X's default does: a held key repeats.
        subprocess.run(["xset", "r", "on"], check=True)
        subprocess.run(["xset", "r", "rate", "660", "25"], check=True)
        self.openbox = subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL)
        deadline = time.monotonic() + WAIT_S
        check = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        while self.root.get_full_property(check, 0) is None:
            if time.monotonic() > deadline:
                raise RuntimeError("openbox did not take the screen")
            time.sleep(0.05)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        self.x.close()
        for process in (self.openbox, self.xvfb):
            process.terminate()
            process.wait(10)

    def windows_of(self, pid):
        """The top-level windows of process `pid` the window manager lists."""
        clients = self.root.get_full_property(self.x.intern_atom("_NET_CLIENT_LIST"), 0)
        found = []
        pid_atom = self.x.intern_atom("_NET_WM_PID")
        for window_id in (clients.value if clients else []):
            window = self.x.create_resource_object("window", window_id)
            try:
                owner = window.get_full_property(pid_atom, 0)
            except Exception:  # gone meanwhile
                continue
            if owner and owner.value[0] == pid:
                found.append(window)
        return found


class Game:
    """The built game on the desktop, started in a fresh folder of lists."""

    def __init__(self, desktop, binary, folder, scale_factor):
        self.desktop = desktop
        self.folder = folder
        for name in WORDS:
            write_list(folder, name, True)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_LOGGING_RULES="qt.qpa.*=false;qt.accessibility.*=false")
        if scale_factor != 1:
            environment["QT_SCALE_FACTOR"] = str(scale_factor)
        self.process = subprocess.Popen([binary], cwd=folder, env=environment,
                                        stdout=subprocess.DEVNULL)
        deadline = time.monotonic() + WAIT_S
        self.window = None
        while self.window is None:
            if self.process.poll() is not None:
                raise RuntimeError("the game ended at start, status %d" % self.process.returncode)
            if time.monotonic() > deadline:
                raise RuntimeError("the game window did not appear")
            for window in desktop.windows_of(self.process.pid):
                if window.get_wm_name() == "Ternolax":
                    self.window = window
            time.sleep(0.05)
        geometry = self.window.get_geometry()
        self.width, self.height = geometry.width, geometry.height
        self.scale = self.width / DESIGN_WIDTH
        self.activate()

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.kill()
        self.process.wait(10)

    def activate(self):
        """Raises the game's window and gives it the focus, as a click on it would."""
        x = self.desktop.x
        atom = x.intern_atom("_NET_ACTIVE_WINDOW")
        from Xlib import X, protocol
        event = protocol.event.ClientMessage(window=self.window, client_type=atom,
                                             data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.desktop.root.send_event(event, event_mask=X.SubstructureRedirectMask |
                                     X.SubstructureNotifyMask)
        x.sync()

    def boxes(self):
        """The game's error boxes on the screen."""
        return [w for w in self.desktop.windows_of(self.process.pid) if w != self.window]

    def origin(self):
        """The window's top left corner on the screen."""
        where = self.desktop.root.translate_coords(self.window, 0, 0)
        return where.x, where.y

    def screenshot(self):
        """The window's pixels: (width, height, BGRX bytes)."""
        from Xlib import X
        image = self.window.get_image(0, 0, self.width, self.height, X.ZPixmap, 0xffffffff)
        return self.width, self.height, image.data
