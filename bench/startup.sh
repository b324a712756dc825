#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and memory of the program against a bare Qt window of the
# same size, empty and with one label, on one Xvfb with no window manager.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build, 20)
#
# Needs BUILD_DIR/app/sorvenka, BUILD_DIR/bench/bare_window and
# BUILD_DIR/bench/mapwait (built with the benchmarks), xvfb-run and xdotool.
# Prints the median time from start to the mapped window of each, the
# program's ratios to both bare windows (of the medians, and the median of
# the ratios within each turn, which a drift of a busy machine moves less),
# and the resident memory of the program after all 20 drill screens
# were opened against that of the bare window.
set -eu
build="${1:-build}"
runs="${2:-20}"
here="$(cd "$(dirname "$0")" && pwd)"

if [ -z "${SORVENKA_STARTUP_DISPLAY:-}" ]; then
    export SORVENKA_STARTUP_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" sh "$here/startup.sh" "$build" "$runs"
fi

program="$build/app/sorvenka"
bare="$build/bench/bare_window"
mapwait="$build/bench/mapwait"
for file in "$program" "$bare" "$mapwait"; do
    [ -x "$file" ] || { echo "missing $file: build with the benchmarks first" >&2; exit 1; }
done
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
# Keeps Qt's note about the runtime directory out of the figures' way.
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
times="$(mktemp -d)"
trap 'rm -rf "$times" "$XDG_RUNTIME_DIR"' EXIT

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One start of each first, so that all find the libraries in the page cache.
"$mapwait" "$program" >/dev/null
"$mapwait" "$bare" >/dev/null
"$mapwait" "$bare" --label >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
    # Taken in turn, so a drift of the machine weighs on all alike.
    p="$("$mapwait" "$program")"
    b="$("$mapwait" "$bare")"
    l="$("$mapwait" "$bare" --label)"
    echo "$p" >>"$times/program"
    echo "$b" >>"$times/bare"
    echo "$l" >>"$times/label"
    echo "$p $b $l" | awk '{ print $1 / $2 }' >>"$times/to-bare"
    echo "$p $b $l" | awk '{ print $1 / $3 }' >>"$times/to-label"
    i=$((i + 1))
done
program_us="$(median "$times/program")"
bare_us="$(median "$times/bare")"
label_us="$(median "$times/label")"
echo "start to mapped window, median of $runs (ms):"
awk -v p="$program_us" -v b="$bare_us" -v l="$label_us" -v tb="$(median "$times/to-bare")" \
    -v tl="$(median "$times/to-label")" 'BEGIN {
    printf "  program                     %8.1f\n", p / 1000
    printf "  bare window                 %8.1f\n", b / 1000
    printf "  bare window, one label      %8.1f\n", l / 1000
    printf "  program / bare window       %8.2f   (median of the turns %.2f; goal <= 1.10)\n", p / b, tb
    printf "  program / one label         %8.2f   (median of the turns %.2f; goal <= 1.05)\n", p / l, tl }'

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# The one window of the process on display.
shown_window() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1
}

# Waits until the process shows a window other than (or, with "=", the same
# as) the given one, and prints it.
await_window() {
    pid="$1" relation="$2" reference="$3" tries=0
    while [ "$tries" -lt 500 ]; do
        shown="$(shown_window "$pid")"
        if [ -n "$shown" ]; then
            if [ "$relation" = "=" ] && [ "$shown" = "$reference" ]; then echo "$shown"; return 0; fi
            if [ "$relation" = "!=" ] && [ "$shown" != "$reference" ]; then echo "$shown"; return 0; fi
        fi
        sleep 0.01
        tries=$((tries + 1))
    done
    echo "no window change of process $pid" >&2
    return 1
}

# shellcheck disable=SC2046 # the words it prints, one argument each
set -- $("$mapwait" --keep "$program")
pid="$2"
menu="$(await_window "$pid" "!=" none)"
rss_at_start="$(rss_kb "$pid")"
# Choice n: column lefts 720 1920 3120 4320 5400 twips, row tops 2160 2760
# 3360 3960 twips, 15 twips to the pixel; the press lands on the indicator.
n=1
for row in 144 184 224 264; do
    for column in 48 128 208 288 360; do
        xdotool mousemove --window "$menu" $((column + 6)) $((row + 12)) click 1
        drill="$(await_window "$pid" "!=" "$menu")"
        # "Повторить" spans x 288..449 (296..457 unshifted), y 400..449.
        xdotool mousemove --window "$drill" 372 424 click 1
        await_window "$pid" "=" "$menu" >/dev/null
        n=$((n + 1))
    done
done
sleep 0.5
rss_program="$(rss_kb "$pid")"
windows="$(xwininfo -root -children | grep -c ' 609x463+' || true)"
kill "$pid"

# shellcheck disable=SC2046 # the words it prints, one argument each
set -- $("$mapwait" --keep "$bare")
bare_pid="$2"
sleep 0.5
rss_bare="$(rss_kb "$bare_pid")"
kill "$bare_pid"

echo "resident memory (MiB):"
awk -v s="$rss_at_start" -v p="$rss_program" -v b="$rss_bare" -v w="$windows" 'BEGIN {
    printf "  program at start                  %7.1f\n", s / 1024
    printf "  program after 20 drill screens    %7.1f   (%d windows of 609x463 made)\n", p / 1024, w
    printf "  bare window                       %7.1f\n", b / 1024
    printf "  ratio                             %7.2f   (goal <= 1.20)\n", p / b }'
