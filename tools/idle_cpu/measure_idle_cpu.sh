#!/usr/bin/env bash
# Measures how much of a core the reader in its window uses while it waits for a key: it runs
# the window on a virtual display (Xvfb), types its way with xdotool to every kind of wait
# (title, help, index, each page, both puzzles, the number grid's solution view, Pause, the
# closing screen) and samples the process's CPU time (utime + stime) at each.
#
# Usage: tools/idle_cpu/measure_idle_cpu.sh [reader] [seconds per wait]
#   reader             the window program (default build/release/apps/window/quorvane)
#   seconds per wait   how long each wait is sampled (default 10)
# Prints one line per wait: its name and the share of one core, and fails when a wait used 1 %
# or more. Each sample begins once the reader has drawn (no CPU time for half a second) or
# 20 s after the keys, whichever comes first. With QV_IDLE_SHOTS=dir, the screen at each wait
# is saved there as an X window dump (xwd).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup/deps.sh
qv_install_missing xvfb xdotool x11-apps

reader=$(realpath "${1:-build/release/apps/window/quorvane}")
seconds=${2:-10}
limit_percent=1

display=":$((100 + $$ % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
reader_pid=
cleanup() {
  [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# The issue files its build made ready: <build>/issue beside <build>/apps/window/quorvane.
(cd "$(dirname "$reader")/../../issue" && exec "$reader") >/dev/null 2>&1 &
reader_pid=$!
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --class '^quorvane$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the reader's window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$window"

hz=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$reader_pid/stat"; }
worst=0
failed=0

# Lets the reader finish drawing: until it used no CPU time for half a second, 20 s at most.
settle() {
  local last now
  last=$(cpu_ticks)
  for _ in $(seq 40); do
    sleep 0.5
    now=$(cpu_ticks)
    [ "$now" -eq "$last" ] && return
    last=$now
  done
}

shots=0
# wait_at NAME KEY...: types the keys, lets the reader draw, then samples.
wait_at() {
  local name=$1
  shift
  for key in "$@"; do
    xdotool key --delay 0 "$key"
    sleep 0.2
  done
  kill -0 "$reader_pid" 2>/dev/null || { echo "the reader ended before: $name" >&2; exit 1; }
  settle
  if [ -n "${QV_IDLE_SHOTS:-}" ]; then
    shots=$((shots + 1))
    xwd -root -silent >"$QV_IDLE_SHOTS/$(printf %02d $shots).xwd"
  fi
  local before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  local percent
  percent=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", t / hz / s * 100 }')
  printf '%-44s %6s %% of a core (%d ticks in %s s)\n' "$name" "$percent" $((after - before)) "$seconds"
  if awk -v p="$percent" -v l="$limit_percent" 'BEGIN { exit !(p >= l) }'; then failed=1; fi
}

wait_at "title"
wait_at "help screen" x
wait_at "index" y
wait_at "page 1" a
wait_at "page 2" plus
wait_at "page 3" plus
wait_at "page 4, the doodle offered" plus
wait_at "page 4, the doodle skipped" x
wait_at "page 5" plus
wait_at "page 6, the number grid offered" plus
wait_at "page 6, the number grid skipped" x
wait_at "page 7, the crossword offered" plus
wait_at "page 7, the crossword skipped" x
for page in $(seq 8 19); do wait_at "page $page" plus; done
wait_at "number grid: playing" slash b p
wait_at "number grid: a cell selected" space
wait_at "number grid: typing an answer" s
wait_at "number grid: the answer in its cell" 7 Return
wait_at "number grid: the solution view" a
wait_at "number grid: the solution, its first Space taken" space
wait_at "number grid: the advertisement" space q
wait_at "crossword: playing" slash c p
wait_at "crossword: the solution" slash
wait_at "crossword: the advertisement" x 0
wait_at "the doodle drawn" minus x minus minus d
wait_at "Pause" Pause
wait_at "going on after Pause" Pause
wait_at "the closing screen" Escape

xdotool key --delay 0 x
for _ in $(seq 50); do kill -0 "$reader_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$reader_pid" 2>/dev/null; then echo "the closing screen did not end with a key" >&2; exit 1; fi
reader_pid=
[ "$failed" -eq 0 ] || { echo "a wait used ${limit_percent} % of a core or more" >&2; exit 1; }
echo "every wait under ${limit_percent} % of a core"
