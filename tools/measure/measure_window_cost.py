#!/usr/bin/env python3
"""What the window costs against the least an SDL program needs to show such a picture.

Builds the floor, tools/measure/minimal_window.c (a 1280x960 window presenting a 640x350
streaming texture, drawn as lean as SDL can without a card), and runs it and the reader under
Xvfb (a 1344x1008 screen, so the reader's window opens at 1280x960, as the floor's does),
interleaved: in each round the floor, then the reader with SDL's default render driver, then
the reader with SDL_RENDER_DRIVER=software. Medians of the rounds are printed.

  resident memory   VmRSS at the index (the floor: after its presents)
  CPU per present   the floor: process CPU over 30 presents, each asked for by a key, per present;
                    the reader: process CPU over the title, per present (drawing included)
  title span        first present to the last before the title waits for a key
                    (designed: 1.938 s of pauses)

Usage: tools/measure/measure_window_cost.py [--rounds N] [--window BIN]
Needs: xvfb, xdotool, a C compiler, libsdl2-dev.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from measure_frames import HERE, ROOT, build_probe, free_display, press, read_presents, wait_quiet

FLOOR_PRESENTS = 30


def build_floor(directory):
    floor = Path(directory) / "minimal_window"
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2"], check=True, capture_output=True,
                           text=True).stdout.split()
    subprocess.run(["cc", "-O2", "-o", str(floor), str(HERE / "minimal_window.c"), *flags], check=True)
    return floor


def resident_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


class Xvfb:
    def __enter__(self):
        self.display = free_display()
        self.process = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1344x1008x24", "-nolisten", "tcp", "-noreset"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{self.display[1:]}").exists():
                break
            time.sleep(0.05)
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("SDL_RENDER_DRIVER", None)
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


def floor_run(floor, work):
    log = Path(work) / "floor.log"
    log.unlink(missing_ok=True)
    with Xvfb() as x:
        program = subprocess.Popen([str(floor)], env=dict(x.env, QV_PRESENT_LOG=str(log)),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_quiet(log, 0.5)
            subprocess.run(["xdotool", "key", "--delay", "40", *(["x"] * FLOOR_PRESENTS)], env=x.env, check=True)
            presents = wait_quiet(log, 0.5)
            keyed = presents[-FLOOR_PRESENTS:]
            return {"resident_mib": resident_mib(program.pid),
                    "cpu_per_present_ms": (keyed[-1][1] - keyed[0][1]) / (len(keyed) - 1) * 1000}
        finally:
            program.terminate()
            program.wait()


def reader_run(binary, probe, work, driver):
    log = Path(work) / "reader.log"
    log.unlink(missing_ok=True)
    with Xvfb() as x:
        env = dict(x.env, LD_PRELOAD=str(probe), QV_PRESENT_LOG=str(log), XDG_CONFIG_HOME=str(Path(work) / "config"))
        if driver:
            env["SDL_RENDER_DRIVER"] = driver
        reader = subprocess.Popen([str(binary)], cwd=Path(binary).resolve().parents[2] / "issue", env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            title = wait_quiet(log, 1.0)
            window = subprocess.run(["xdotool", "search", "--class", "quorvane"], env=x.env, check=True,
                                    capture_output=True, text=True).stdout.split()[0]
            subprocess.run(["xdotool", "windowfocus", "--sync", window], env=x.env, check=True)
            for key in ("x", "y"):
                press(key, x.env)
                wait_quiet(log, 0.8)
            return {"resident_mib": resident_mib(reader.pid),
                    "cpu_per_present_ms": (title[-1][1] - title[0][1]) / len(title) * 1000,
                    "title_span_s": title[-1][0] - title[0][0]}
        finally:
            reader.terminate()
            reader.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--window", default=ROOT / "build/release/apps/window/quorvane")
    args = parser.parse_args()
    binary = Path(args.window).resolve()
    runs = {"floor": [], "default": [], "software": []}
    with tempfile.TemporaryDirectory() as work:
        floor, probe = build_floor(work), build_probe(work)
        for _ in range(args.rounds):
            runs["floor"].append(floor_run(floor, work))
            runs["default"].append(reader_run(binary, probe, work, None))
            runs["software"].append(reader_run(binary, probe, work, "software"))
    floor_mib = statistics.median(r["resident_mib"] for r in runs["floor"])
    floor_ms = statistics.median(r["cpu_per_present_ms"] for r in runs["floor"])
    print(f"window: {binary}, {args.rounds} rounds, medians (each round: floor, default, software)")
    print(f"{'':28}{'resident MiB':>14}{'x floor':>9}{'CPU/present ms':>16}{'x floor':>9}{'title s':>9}")
    for name, label in (("floor", "floor (minimal SDL program)"), ("default", "reader, default driver"),
                        ("software", "reader, software driver")):
        mib = statistics.median(r["resident_mib"] for r in runs[name])
        ms = statistics.median(r["cpu_per_present_ms"] for r in runs[name])
        title = f"{statistics.median(r['title_span_s'] for r in runs[name]):9.3f}" if name != "floor" else f"{'':9}"
        print(f"{label:28}{mib:14.1f}{mib / floor_mib:9.2f}{ms:16.2f}{ms / floor_ms:9.2f}{title}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
