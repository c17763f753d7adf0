#!/usr/bin/env python3
"""How the title and the doodle play in the window and in the browser: span, CPU and presents.

Runs the windowed reader under Xvfb (a 1344x1008 screen, so the window opens at 1280x960, the
largest 4:3 size that leaves room for a frame, and OpenGL, if used, runs in software; with a
settings folder of its own, so no remembered window size counts) with a probe that notes every
present, and the browser build in headless Chromium without a GPU. Each is run several times; the medians are printed.

  title span   first present to the last one before the title waits for a key
  doodle span  the key D to the last present of the doodle
  CPU          the reader's process over the span (window; the X server's apart), or all of
               the browser's processes from the first frame / the key to the end of the drawing
  presents     pictures shown in the span

Usage: tools/measure/measure_frames.py [--runs N] [--window BIN] [--site DIR] [--only window|browser]
                                      [--browser-view WIDTHxHEIGHT[@RATIO]]
Needs: xvfb, xdotool, a C compiler, chromium, and tests/web's node modules (npm ci there).
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent

# From the title to page 4: past the title and the help, A for the editorial, then + + +.
KEYS_TO_DOODLE = ["x", "y", "A", "plus", "plus", "plus"]


def build_probe(directory):
    probe = Path(directory) / "present_probe.so"
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", str(probe), str(HERE / "present_probe.c"), "-ldl"],
                   check=True)
    return probe


def process_cpu_s(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def read_presents(log):
    presents = []
    for line in Path(log).read_text().splitlines():
        parts = line.split()
        if len(parts) == 2:
            presents.append((float(parts[0]), float(parts[1])))
    return presents


def wait_quiet(log, quiet_s, timeout_s=60.0):
    """Waits until at least one present has been made and none for quiet_s."""
    deadline = time.monotonic() + timeout_s
    count, changed = -1, time.monotonic()
    presents = []
    while time.monotonic() < deadline:
        presents = read_presents(log) if Path(log).exists() else []
        if len(presents) != count:
            count, changed = len(presents), time.monotonic()
        elif count > 0 and time.monotonic() - changed >= quiet_s:
            return presents
        time.sleep(0.05)
    raise RuntimeError(f"the window did not settle ({len(presents)} presents, the last {presents[-3:]})")


def press(key, xenv):
    """A key held as briefly as a person does, so the window sees its press and release apart."""
    subprocess.run(["xdotool", "keydown", key], env=xenv, check=True)
    time.sleep(0.08)
    subprocess.run(["xdotool", "keyup", key], env=xenv, check=True)


def free_display():
    for number in range(90, 190):
        if not Path(f"/tmp/.X{number}-lock").exists() and not Path(f"/tmp/.X11-unix/X{number}").exists():
            return f":{number}"
    raise RuntimeError("no free X display number")


def window_run(binary, probe, work):
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1344x1008x24", "-nolisten", "tcp", "-noreset"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    reader = None
    try:
        socket = Path(f"/tmp/.X11-unix/X{display[1:]}")
        for _ in range(100):
            if socket.exists():
                break
            time.sleep(0.05)
        log = Path(work) / "presents.log"
        log.unlink(missing_ok=True)
        env = dict(os.environ, DISPLAY=display, LD_PRELOAD=str(probe), QV_PRESENT_LOG=str(log),
                   XDG_CONFIG_HOME=str(Path(work) / "config"))
        env.pop("WAYLAND_DISPLAY", None)
        reader = subprocess.Popen([str(binary)], cwd=Path(binary).resolve().parents[2] / "issue", env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        title = wait_quiet(log, 1.0)
        xenv = dict(os.environ, DISPLAY=display)
        window = subprocess.run(["xdotool", "search", "--class", "quorvane"], env=xenv, check=True,
                                capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], env=xenv, check=True)
        for key in KEYS_TO_DOODLE:
            press(key, xenv)
            wait_quiet(log, 0.6)
        before = read_presents(log)
        x_cpu_before = process_cpu_s(xvfb.pid)
        pressed = time.monotonic()
        press("d", xenv)
        after = wait_quiet(log, 1.5)
        x_cpu_after = process_cpu_s(xvfb.pid)
        doodle = [p for p in after if p[0] >= pressed]
        return {
            "title_span_s": title[-1][0] - title[0][0],
            "title_cpu_s": title[-1][1] - title[0][1],
            "title_presents": len(title),
            "doodle_span_s": doodle[-1][0] - pressed,
            "doodle_cpu_s": doodle[-1][1] - before[-1][1],
            "doodle_presents": len(doodle),
            "doodle_x_server_cpu_s": x_cpu_after - x_cpu_before,
        }
    finally:
        if reader is not None:
            reader.terminate()
            reader.wait()
        xvfb.terminate()
        xvfb.wait()


def browser_run(site, view):
    out = subprocess.run(["node", str(HERE / "measure_browser.mjs"), str(site), view], check=True,
                         capture_output=True, text=True).stdout
    return json.loads(out.strip().splitlines()[-1])


def report(name, runs):
    print(f"{name} ({len(runs)} runs, median)")
    for key in runs[0]:
        values = [run[key] for run in runs]
        shown = ", ".join(f"{v:.3f}" if isinstance(v, float) else str(v) for v in values)
        print(f"  {key:26} {statistics.median(values):9.3f}   [{shown}]")
    if "title_presents" in runs[0]:
        per = [run["title_cpu_s"] / run["title_presents"] * 1000 for run in runs]
        print(f"  {'title_cpu_per_present_ms':26} {statistics.median(per):9.3f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--window", default=ROOT / "build/release/apps/window/quorvane")
    parser.add_argument("--site", default=ROOT / "build/web/site")
    parser.add_argument("--only", choices=["window", "browser"])
    parser.add_argument("--browser-view", default="1300x1080",
                        help="the browser's view, WIDTHxHEIGHT[@RATIO] (3840x2160, 2560x1440@2, ...)")
    args = parser.parse_args()
    print("designed: title 1.938 s of pauses, doodle 3.120 s")
    if args.only != "browser":
        with tempfile.TemporaryDirectory() as work:
            probe = build_probe(work)
            report("window, 1280x960 under Xvfb", [window_run(Path(args.window).resolve(), probe, work)
                                                   for _ in range(args.runs)])
    if args.only != "window":
        report("browser, headless Chromium", [browser_run(Path(args.site).resolve(), args.browser_view) for _ in range(args.runs)])
    return 0


if __name__ == "__main__":
    sys.exit(main())
