#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on Wayland, run under on-weston.sh: its start screen becomes
# one fixed-size window "Сорвенка" that the compositor puts on its screen;
# when the compositor asks it to close, as a desktop's close button does, the
# program ends with code 0; and it prints no Qt message meanwhile.
# What passes between the program and the compositor is read from the
# program's own protocol log (WAYLAND_DEBUG).
#   check-window.sh PROGRAM LOG
set -u
program=$1
log=$2
. "$(dirname "$0")/../support/waitforend.sh"
. "$(dirname "$0")/../support/checking.sh"

WAYLAND_DEBUG=1 QT_FORCE_STDERR_LOGGING=1 "$program" >"$log" 2>&1 &
pid=$!
trap 'kill -KILL "$pid" 2>/dev/null' EXIT

# Requests the program made, and events the compositor sent it. Debian 13's
# libwayland (1.23) writes an object as interface#id, Debian 12's (1.21) as
# interface@id: $at matches either.
at='[@#]'
request() {
    sed -n "s/^\[[^]]*\].* -> $1\$/\1/p" "$log" | head -n 1
}
event() {
    grep -Eq "^\[[^]]*\]( \{[^}]*\})? +$1\$" "$log"
}
shown() {
    toplevel=$(request "xdg_toplevel${at}\([0-9]*\)\.set_title(\"Сорвенка\")")
    [ -n "$toplevel" ] || return 1
    xdg=$(request "xdg_surface${at}\([0-9]*\)\.get_toplevel(new id xdg_toplevel${at}$toplevel)")
    surface=$(request "xdg_wm_base${at}[0-9]*\.get_xdg_surface(new id xdg_surface${at}$xdg, wl_surface${at}\([0-9]*\))")
    # The compositor tells a surface it is on an output once it shows it.
    [ -n "$surface" ] && event "wl_surface${at}$surface\.enter\(wl_output${at}[0-9]+\)"
}

waited=0
until shown; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 200 ]; then
        cat "$log"
        stop "no window \"Сорвенка\" was shown"
    fi
    sleep 0.1
    waited=$((waited + 1))
done

windows=$(grep -c " -> xdg_surface${at}[0-9]*\.get_toplevel(" "$log")
[ "$windows" -eq 1 ] || fail "$windows windows made, not the start screen alone"
[ "$(request "xdg_toplevel${at}$toplevel\.set_app_id(\"\(.*\)\")")" = org.sorvenka.Sorvenka ] \
    || fail "the window does not carry the program's id"
min=$(request "xdg_toplevel${at}$toplevel\.set_min_size(\(.*\))")
max=$(request "xdg_toplevel${at}$toplevel\.set_max_size(\(.*\))")
[ "$min" = "609, 463" ] && [ "$max" = "$min" ] || fail "window sizes from $min to $max, not fixed at 609, 463"

kill -USR1 "$WESTON_PID"
wait_for_end "$pid" 30 || fail "the program did not end within 30 seconds of being asked to close"
code=$end_status
trap - EXIT
event "xdg_toplevel${at}$toplevel\.close\(\)" || fail "the compositor's close request never reached the program"
[ "$code" -eq 0 ] || fail "the program ended with code $code"

# Everything but the protocol log is something Qt (or a sanitizer) said.
said=$(grep -Ev '^\[ *[0-9]+\.[0-9]+\] ' "$log")
[ -z "$said" ] || fail "the program printed:
$said"

finish "the window was shown and closed on Wayland"
