#!/usr/bin/env bash
# What the desktop game costs while nothing happens, in a real X window (under Xvfb), as a
# player meets it: the CPU share of one core and the resident memory at the main menu and on a
# two-player game screen between moves, the resident memory again back at the main menu after
# a whole two-player game, and how long the window takes to show its first page. Builds a
# release qor-desktop first (build/release, as scripts/play does) and runs it once per renderer
# asked for.
#
# usage: bench/idle_cpu.sh [--seconds N] [--renderers "software accelerated"]
#   --seconds N     how long each idle figure is measured (default 10)
#   --renderers L   which of qor-desktop's --renderer choices to measure (default both)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=10
renderers="software accelerated"
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --renderers) renderers="$2"; shift 2 ;;
    *) echo "usage: bench/idle_cpu.sh [--seconds N] [--renderers LIST]" >&2; exit 2 ;;
  esac
done

scripts/setup --bench
build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQOR_BUILD_TESTS=OFF \
      -DQOR_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" --target qor-desktop > /dev/null
game="$PWD/$build/host/desktop/qor-desktop"

work=$(mktemp -d /tmp/qor-bench-XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
now_ms() { date +%s%3N; }
# The CPU share of one core the game used over the next $1 seconds, in per cent.
cpu_over() {
  local before after
  before=$(cpu_ticks "$game_pid")
  sleep "$1"
  after=$(cpu_ticks "$game_pid")
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$1" \
      'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

# The window is 480 x 720 points: the 640 x 960 page at three quarters, without bars.
window=""
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
# A move: the first tap zooms the board about the point, the second picks the intersection.
# Intersection (x, y) of the 13-line board lies at window pixel 24.4 + 35.5 x, 125.3 + 35.5 y.
move() {
  local px py
  px=$(awk -v i="$1" 'BEGIN { printf "%d", 24.4 + 35.5 * i + 0.5 }')
  py=$(awk -v i="$2" 'BEGIN { printf "%d", 125.3 + 35.5 * i + 0.5 }')
  click "$px" "$py"
  click "$px" "$py"
}

# Columns: the window's first page shown after launch; idle at the main menu; the 1.5 s fade
# into the game (drawn every frame: what a frame costs); idle on the game screen between
# moves; resident memory back at the main menu after the whole game; the game's threads.
printf "%-12s %6s %8s %8s %8s %8s %8s %8s %8s\n" renderer "shown" "menu" "menu" "fade" "game" \
       "game" "after" "threads"
printf "%-12s %6s %8s %8s %8s %8s %8s %8s %8s\n" "" "ms" "CPU %" "MB" "CPU %" "CPU %" "MB" "MB" ""
for renderer in $renderers; do
  rm -rf "$work/data"
  start=$(now_ms)
  "$game" --resources "$PWD/Resources" --writable "$work/data" --renderer "$renderer" \
      > "$work/game-$renderer.log" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 1000); do
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2> /dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.01
  done
  shown=$(( $(now_ms) - start ))
  [ -n "$window" ] || { echo "the game showed no window; see $work/game-$renderer.log" >&2; exit 1; }

  sleep 2
  menu_cpu=$(cpu_over "$seconds")
  menu_mb=$(rss_mb "$game_pid")

  click 238 362            # "两人对弈"
  fade_cpu=$(cpu_over 1.5)
  sleep 0.5
  move 6 6
  move 7 6
  sleep 1
  game_cpu=$(cpu_over "$seconds")
  game_mb=$(rss_mb "$game_pid")
  threads=$(awk '/^Threads/ { print $2 }' "/proc/$game_pid/status")

  # The rest of a whole game: black makes five on row 6 (columns 2 to 6), white answers on
  # row 9 (away from the edges, where a zoomed board is held inside its area); the result
  # pop-up ends it. Its "确定" closes it, and "返回" goes back to the main menu (a fade).
  for x in 5 4 3; do
    move "$x" 6
    move $((10 - x)) 9
  done
  move 2 6
  sleep 2
  click 240 436
  sleep 1
  click 446 659
  sleep 3
  after_mb=$(rss_mb "$game_pid")

  printf "%-12s %6s %8s %8s %8s %8s %8s %8s %8s\n" "$renderer" "$shown" "$menu_cpu" \
         "$menu_mb" "$fade_cpu" "$game_cpu" "$game_mb" "$after_mb" "$threads"
  kill "$game_pid"
  wait "$game_pid" 2> /dev/null || true
  game_pid=""
done
