#!/usr/bin/env python3
"""The live preview as an editor uses it: `quorvane --watch DIR` on Xvfb, on the letter's page.

A copy of an issue's folder is watched. A word of the letter is changed and saved; the time from
the save to the window showing the changed picture (screenshots of the X screen, compared with
the one before) is measured, in each round. Then a save that breaks the issue: the window keeps
the picture, and its title and the terminal name the problem. Last, the program's processor
time while idle for a few seconds (the watch sleeps in the kernel).

Usage: tools/measure/measure_watch.py WINDOW_BIN ISSUE_DIR [--rounds N]
Exit status 1 when a reload takes a second or more, the problem is not shown, or idle costs 1 %.
Needs: xvfb, xdotool, imagemagick (import).
"""
import argparse
import hashlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from measure_frames import free_display, press, process_cpu_s

LETTER = Path("text") / "letter.txt"


def screen_hash(xenv):
    picture = subprocess.run(["import", "-silent", "-window", "root", "rgb:-"], env=xenv, check=True,
                             capture_output=True).stdout
    return hashlib.sha256(picture).hexdigest()


def reader_window(xenv):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^quorvane$"], env=xenv,
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def window_title(xenv):
    window = reader_window(xenv)
    if window is None:
        return ""
    out = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], env=xenv, capture_output=True).stdout
    out = out.decode("utf-8", "replace")
    return out.split("=", 1)[1].strip().strip('"') if "=" in out else ""


def wait_for(condition, timeout_s, step_s=0.01):
    end = time.monotonic() + timeout_s
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(step_s)
    return False


def save(path, text):
    """As an editor's program saves: written beside, then renamed over the file."""
    temporary = path.with_name("." + path.name + ".part")
    temporary.write_text(text, encoding="cp437", newline="")
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("window")
    parser.add_argument("issue")
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    failed = False
    with tempfile.TemporaryDirectory(prefix="qv-watch-") as work:
        issue = Path(work) / "issue"
        shutil.copytree(args.issue, issue)
        display = free_display()
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        xenv = dict(os.environ, DISPLAY=display, HOME=work, XDG_CONFIG_HOME=str(Path(work) / "config"))
        log = open(Path(work) / "stderr.txt", "w+")
        reader = None
        try:
            wait_for(lambda: Path(f"/tmp/.X11-unix/X{display[1:]}").exists(), 10)
            reader = subprocess.Popen([args.window, "--watch", str(issue)], env=xenv, stdout=subprocess.DEVNULL,
                                      stderr=log)
            if not wait_for(lambda: "title screen" in window_title(xenv), 60, 0.1):
                sys.exit(f"no window with its title screen: '{window_title(xenv)}'")
            subprocess.run(["xdotool", "windowfocus", "--sync", reader_window(xenv)], env=xenv, check=False)
            for key in ["space", "space", "a", "plus", "plus", "plus", "plus", "plus"]:
                press(key, xenv)
                time.sleep(0.15)
            if not wait_for(lambda: "page 5 of 19" in window_title(xenv), 20, 0.1):
                sys.exit(f"not on the letter's page: '{window_title(xenv)}'")
            time.sleep(1.0)
            original = (issue / LETTER).read_text(encoding="cp437")
            words = ("Verna", "Berta")
            if words[0] not in original:
                words = (original.split("|")[1][:4], "XXXX")
            times_ms = []
            for round_number in range(args.rounds):
                before = screen_hash(xenv)
                old, new = words if round_number % 2 == 0 else words[::-1]
                text = (issue / LETTER).read_text(encoding="cp437").replace(old, new, 1)
                saved_at = time.monotonic()
                save(issue / LETTER, text)
                changed = wait_for(lambda: screen_hash(xenv) != before and "page 5 of 19" in window_title(xenv), 10, 0.005)
                shown_at = time.monotonic()
                if not changed:
                    print(f"round {round_number + 1}: the picture did not change; title '{window_title(xenv)}'")
                    failed = True
                    continue
                times_ms.append((shown_at - saved_at) * 1000)
                time.sleep(0.5)
            if times_ms:
                print(f"save to changed picture on page 5: median {statistics.median(times_ms):.0f} ms, "
                      f"slowest {max(times_ms):.0f} ms over {len(times_ms)} saves")
                failed |= max(times_ms) >= 1000

            # A save that breaks the issue: a letter's line longer than the page holds.
            time.sleep(0.5)
            before = screen_hash(xenv)
            lines = (issue / LETTER).read_text(encoding="cp437").split("\n")
            body = next(i for i, line in enumerate(lines) if line.startswith("|"))
            lines[body] = lines[body][:-1] + " and then some more words|"
            log.seek(0, os.SEEK_END)
            save(issue / LETTER, "\n".join(lines))
            shown = wait_for(lambda: "letter.txt" in window_title(xenv), 5, 0.02)
            title = window_title(xenv)
            time.sleep(0.3)
            log.seek(0)
            terminal = log.read()
            print(f"broken save: title '{title}'")
            print(f"             terminal: {terminal.strip().splitlines()[-1] if terminal.strip() else ''}")
            if not shown or "letter.txt" not in terminal or screen_hash(xenv) != before:
                print("the broken save was not shown as it should be")
                failed = True

            # Idle: a few seconds without keys or saves.
            time.sleep(1.0)
            cpu_before, wall_before = process_cpu_s(reader.pid), time.monotonic()
            time.sleep(5.0)
            share = (process_cpu_s(reader.pid) - cpu_before) / (time.monotonic() - wall_before) * 100
            print(f"idle while watching: {share:.2f} % of one processor")
            failed |= share >= 1.0
        finally:
            if reader is not None:
                reader.terminate()
                reader.wait(10)
            xvfb.terminate()
            xvfb.wait(10)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
