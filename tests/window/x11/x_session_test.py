#!/usr/bin/env python3
"""The window program as people run it on X: under Xvfb, with and without a window manager
(openbox), driven with xdotool and looked at with xprop and xwininfo.

Usage: x_session_test.py PROGRAM ISSUE_DIR WAKEUP_SHIM CLIPBOARD_KEEPER [unittest arguments, e.g. a test's name]
"""
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

PROGRAM, ISSUE, SHIM, CLIPBOARD_KEEPER = (Path(arg).resolve() for arg in sys.argv[1:5])
SCREEN_W, SCREEN_H = 1280, 1024


def poll(what, check, timeout_s=60.0):
    deadline = time.monotonic() + timeout_s
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


class XSession:
    """Xvfb, and openbox on it when asked for."""

    def __init__(self, window_manager):
        # The server picks a free display number itself and writes it down: tests side by side
        # never take the same one. It never resets: by default it does when its last client
        # leaves (xdpyinfo below), and refuses the reader if it connects meanwhile.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
                                      "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as number:
            self.display = ":" + number.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.wm = None
        poll("the X server", lambda: self.run(["xdpyinfo"], check=False).returncode == 0)
        if window_manager:
            self.start_window_manager()

    def start_window_manager(self):
        # Now and then openbox gives up at its start on a busy machine; it is asked again.
        self.wm_messages = messages = tempfile.TemporaryFile("w+")
        for _ in range(3):
            self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                       stderr=messages)
            try:
                poll("the window manager", lambda: self.wm.poll() is not None or "window id" in
                     self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout, timeout_s=10)
            except AssertionError:
                pass
            if self.wm.poll() is None and "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout:
                return
            self.wm.kill()
            self.wm.wait()
        messages.seek(0)
        raise AssertionError("openbox did not start: " + messages.read())

    def run(self, command, check=True):
        return subprocess.run(command, env=self.env, capture_output=True, text=True, check=check)

    def close(self):
        for process in (self.wm, self.xvfb):
            if process is not None:
                process.terminate()
                process.wait()
        if self.wm is not None:
            self.wm_messages.close()


class Reader:
    """The program on the session, with a config folder of its own."""

    def __init__(self, session, config, args=(), env=None, shim=False):
        self.session = session
        environment = dict(session.env, XDG_CONFIG_HOME=str(config), **(env or {}))
        if shim:
            environment["LD_PRELOAD"] = str(SHIM)
            environment["ASAN_OPTIONS"] = environment.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0"
        self.errors = tempfile.TemporaryFile("w+")  # closed with the test's reader
        self.process = subprocess.Popen([str(PROGRAM), *args], cwd=ISSUE, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=self.errors, text=True)
        try:
            self.window = poll("the window", self._find_window)
        except AssertionError as missing:
            self.errors.seek(0)
            raise AssertionError(f"{missing}; the program {self._state()}; it said: {self.errors.read()!r}") from None
        self.wait_for_title("title screen")
        session.run(["xdotool", "windowfocus", "--sync", self.window], check=False)

    def _state(self):
        code = self.process.poll()
        return "still runs" if code is None else f"ended with {code}"

    def _find_window(self):
        found = self.session.run(["xdotool", "search", "--onlyvisible", "--class", "^quorvane$"], check=False)
        return found.stdout.split()[0] if found.stdout.split() else None

    def title(self):
        out = self.session.run(["xprop", "-id", self.window, "_NET_WM_NAME"], check=False).stdout
        return out.split(" = ", 1)[1].strip().strip('"') if " = " in out else ""

    def wait_for_title(self, words):
        poll(f"the title to name '{words}'", lambda: words in self.title())

    def key(self, *keys):
        for key in keys:
            self.session.run(["xdotool", "key", "--delay", "60", key], check=False)
            time.sleep(0.3)

    def to_index(self):
        self.key("x")
        self.wait_for_title("help")
        self.key("y")
        self.wait_for_title("index")

    def quit(self):
        """From the index: Esc to the closing screen, then a key."""
        self.key("Escape")
        self.wait_for_title("closing screen")
        self.key("x")

    def geometry(self):
        """The picture's place on the screen and size: x, y, w, h."""
        out = self.session.run(["xwininfo", "-id", self.window]).stdout
        value = {line.split(":")[0].strip(): int(line.split(":")[1]) for line in out.splitlines()
                 if line.strip().startswith(("Absolute upper-left", "Width", "Height"))}
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])

    def frame(self):
        out = self.session.run(["xprop", "-id", self.window, "_NET_FRAME_EXTENTS"]).stdout
        if " = " not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split(" = ")[1].split(","))  # left, right, top, bottom

    def exit_code(self, timeout_s=15):
        try:
            self.process.wait(timeout_s)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise AssertionError("the program did not end")
        self.errors.seek(0)
        self.stderr = self.errors.read()
        return self.process.returncode


class Base(unittest.TestCase):
    window_manager = False

    def setUp(self):
        self.session = XSession(self.window_manager)
        self.addCleanup(self.session.close)
        self.config = Path(tempfile.mkdtemp(prefix="qv-x-session-"))
        self.addCleanup(shutil.rmtree, self.config, True)

    def settings(self):
        path = self.config / "quorvane" / "window.conf"
        lines = path.read_text().splitlines() if path.exists() else []
        return dict(line.split("=", 1) for line in lines if "=" in line and not line.startswith("#"))

    def keep(self, text):
        (self.config / "quorvane").mkdir(parents=True, exist_ok=True)
        (self.config / "quorvane" / "window.conf").write_text(text)

    def start(self, **kwargs):
        reader = Reader(self.session, self.config, **kwargs)
        self.addCleanup(reader.errors.close)
        self.addCleanup(lambda: reader.process.poll() is None and (reader.process.kill(), reader.process.wait()))
        return reader


class Ends(Base):
    """Every way of ending gives its exit code, with the wake-up that races the window's end held
    back so that its error always comes back after the window is gone."""

    def ends(self, ending, code):
        reader = self.start(shim=True)
        reader.to_index()
        ending(reader)
        self.assertEqual(reader.exit_code(), code, reader.stderr)
        self.assertNotIn("X Error", reader.stderr)

    def test_quit(self):
        self.ends(Reader.quit, 0)

    def test_break(self):
        self.ends(lambda r: r.key("ctrl+Pause", "x", "x"), 130)

    def test_close_at_break(self):
        self.ends(lambda r: (r.key("ctrl+Pause", "x"), r.session.run(["xdotool", "windowclose", r.window])), 130)

    def test_killed_at_break(self):
        self.ends(lambda r: (r.key("ctrl+Pause", "x"), r.session.run(["xkill", "-id", r.window])), 130)

    def test_killed_while_reading(self):
        self.ends(lambda r: r.session.run(["xkill", "-id", r.window]), 0)

    def test_hangup_closes_and_keeps_the_place(self):
        reader = self.start()
        reader.to_index()
        reader.process.send_signal(signal.SIGHUP)
        self.assertEqual(reader.exit_code(), 0, reader.stderr)
        self.assertIn("width", self.settings())


class EndsUnderAWindowManager(Ends):
    window_manager = True


class WithoutWindowManager(Base):
    def test_full_screen_covers_the_screen(self):
        # With an OpenGL renderer asked for, SDL replaces the X window on the way.
        for args, kept, env in ((["--fullscreen"], None, {}),
                                ([], "x=24\ny=50\nwidth=640\nheight=480\nfullscreen=yes\n", {}),
                                (["--fullscreen"], None, {"SDL_RENDER_DRIVER": "opengl"})):
            if kept:
                self.keep(kept)
            reader = self.start(args=args, env=env)
            self.assertEqual(reader.geometry(), (0, 0, SCREEN_W, SCREEN_H), args)
            reader.key("F11")
            poll("the window back at its place", lambda: reader.geometry()[2] < SCREEN_W)
            reader.to_index()
            reader.quit()
            self.assertEqual(reader.exit_code(), 0, reader.stderr)

    def test_titles_are_utf8_in_the_c_locale(self):
        reader = self.start(env={"LC_ALL": "C", "LANG": "C"})
        # The issue's title and date, then the screen.
        self.assertRegex(reader.title(), "^The Quorvane, [A-Z][a-z]+ [0-9]+, 1995 \u2014 title screen$")
        reader.to_index()
        reader.key("Pause")
        reader.wait_for_title("(paused: press Pause)")
        reader.key("Pause")
        reader.quit()
        self.assertEqual(reader.exit_code(), 0, reader.stderr)


    def test_settings_that_are_a_pipe_are_kept_aside_without_a_hang(self):
        (self.config / "quorvane").mkdir(parents=True)
        settings = self.config / "quorvane" / "window.conf"
        os.mkfifo(settings)
        reader = self.start()
        reader.to_index()
        reader.quit()
        self.assertEqual(reader.exit_code(), 0, reader.stderr)
        self.assertTrue(stat.S_ISFIFO(os.lstat(str(settings) + ".unread").st_mode))
        self.assertIn("width", self.settings())
        self.assertIn("kept as", reader.stderr)

    def test_copied_text_is_handed_to_the_clipboard_manager(self):
        keeper = subprocess.Popen([str(CLIPBOARD_KEEPER)], env=self.session.env, stdout=subprocess.PIPE, text=True)
        self.addCleanup(lambda: keeper.poll() is None and (keeper.kill(), keeper.wait()))
        self.assertEqual(keeper.stdout.readline(), "ready\n")
        reader = self.start()
        reader.to_index()
        reader.key("ctrl+shift+c")
        reader.wait_for_title("text copied")
        reader.quit()
        self.assertEqual(reader.exit_code(), 0, reader.stderr)
        kept, _ = keeper.communicate(timeout=10)
        self.assertEqual(keeper.returncode, 0)
        self.assertTrue(kept.startswith("I N D E X\n"), kept)


class UnderAWindowManager(Base):
    window_manager = True

    def test_the_window_opens_where_it_was_left_at_every_start(self):
        places = []
        for _ in range(3):
            reader = self.start()
            places.append(reader.geometry())
            reader.to_index()
            reader.quit()
            self.assertEqual(reader.exit_code(), 0, reader.stderr)
        self.assertEqual(places[1], places[0])
        self.assertEqual(places[2], places[0])

    def test_a_kept_window_larger_than_the_screen_fits_with_its_frame(self):
        self.keep(f"x=0\ny=0\nwidth={SCREEN_W}\nheight={SCREEN_H}\nfullscreen=no\n")
        reader = self.start()
        left, right, top, bottom = poll("the frame", lambda: reader.frame() if any(reader.frame()) else None)
        x, y, w, h = poll("the frame fitted", lambda: reader.geometry() if reader.geometry()[3] < SCREEN_H else None)
        self.assertGreaterEqual(x - left, 0)
        self.assertGreaterEqual(y - top, 0)
        self.assertLessEqual(x + w + right, SCREEN_W)
        self.assertLessEqual(y + h + bottom, SCREEN_H)

    def test_the_window_is_no_smaller_than_its_least_size(self):
        reader = self.start()
        reader.session.run(["xdotool", "windowsize", reader.window, "100", "100"])
        time.sleep(0.5)
        self.assertGreaterEqual(reader.geometry()[2:], (320, 240))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], *sys.argv[5:]], verbosity=2)
