#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+C (or Ctrl+Insert) on a finished drill puts its result on the X
# clipboard, where another program reads it: the real program on a virtual
# X server of its own, driven by xdotool, the clipboard read by xclip.
# Variant 7 is answered "e" throughout (the Latin key), so the words
# answered wrong are exactly its words with "и" that came up; before the
# end, and after "Повторить" until the next run ends, Ctrl+C leaves the
# clipboard as it was.
# Usage: copies-result.sh PROGRAM
set -u
. "$(dirname "$0")/support/waitforend.sh"
. "$(dirname "$0")/support/checking.sh"
on_own_x_server 1024x768x24 "$0" "$@"
program="$1"
log="$(mktemp)"
trap 'kill -KILL "${pid-}" 2>/dev/null; show_if_failed "what it wrote" "$log"; rm -f "$log"' EXIT
# Variant 7's words with "и", as they are written.
words_with_i="покрутишь дышите вертим гладите остановишь не_заметите спросит шевелимся тушишь"
clipboard() { xclip -selection clipboard -o 2>/dev/null; }
# xclip stays behind to serve what it was given until another program
# takes the clipboard.
put() { printf %s "$1" | xclip -selection clipboard -i; }
keys() {
    for _ in $(seq "$1"); do xdotool key --delay 20 "$2"; done
    sleep 0.3
}

env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$program" --variant 7 >"$log" 2>&1 &
pid=$!
window="$(first_window 30 --pid "$pid" --name '^Вариант 7$')"
[ -n "$window" ] || stop "no window \"Вариант 7\" within 30 seconds"
xdotool windowfocus --sync "$window" || stop "could not give \"Вариант 7\" the focus"
today="$(date +%d.%m.%Y)"

put "before"
keys 3 e
keys 1 ctrl+c
[ "$(clipboard)" = before ] || fail "Ctrl+C in mid-run changed the clipboard to \"$(clipboard)\""

keys 17 e
keys 1 ctrl+c
text="$(clipboard)"
echo "$text"
# Ctrl+Insert, which the README promises too, copies the same.
put "between"
keys 1 ctrl+Insert
[ "$(clipboard)" = "$text" ] || fail "Ctrl+Insert on the finished drill copied \"$(clipboard)\""
line() { printf '%s\n' "$text" | sed -n "$1p"; }
[ "$(line 1)" = "Сорвенка" ] && [ "$(line 2)" = "Вариант 7" ] || fail "the text does not begin with the program and the variant"
line 3 | grep -qE '^[0-9]{2}\.[0-9]{2}\.[0-9]{4} [0-9]{2}:[0-9]{2}$' || fail "no date and time in line 3"
[ "$(line 3 | cut -c1-10)" = "$today" ] || [ "$(line 3 | cut -c1-10)" = "$(date +%d.%m.%Y)" ] ||
    fail "the date is not today's"
right="$(line 4 | sed -n 's/^Правильных ответов: \([0-9]*\) из 20$/\1/p')"
[ "$right" = 11 ] || [ "$right" = 12 ] || fail "line 4 does not give 11 or 12 right out of 20"
[ "$(line 5)" = "Учи правила!" ] || fail "line 5 is not the grade \"Учи правила!\""
line 6 | grep -qE '^Время: [0-9]+ с$' || fail "line 6 does not give the seconds"
[ "$(printf '%s\n' "$text" | wc -l)" -eq 8 ] || fail "the text is not eight lines"
line 8 | grep -qE '^Код: [0-9A-Z]{30,54}$' || fail "line 8 is not the run's code"
mistakes="$(line 7 | sed -n 's/^Ошибки: //p')"
[ -n "$mistakes" ] || fail "line 7 does not list the mistakes"
count=0
for word in $(printf '%s\n' "$mistakes" | sed 's/, /\n/g' | tr ' ' _); do
    echo " $words_with_i " | grep -q " $word " || fail "\"$word\" is not one of variant 7's words with \"и\""
    count=$((count + 1))
done
[ "$count" -eq $((20 - right)) ] || fail "$count words listed for $((20 - right)) mistakes"
[ -z "$(printf '%s\n' "$mistakes" | sed 's/, /\n/g' | sort | uniq -d)" ] || fail "a word is listed twice"

# "Повторить" (a left press in the middle of the button: 4440, 6000 and
# 2415 × 735 twips), then choice 7 on the start screen (row 1 and column 1
# of the grid: 1920, 2760 and 615 × 375 twips), a fresh run.
xdotool mousemove --window "$window" 376 424 click 1
start="$(first_window 10 --pid "$pid" --name '^Сорвенка$')"
[ -n "$start" ] || stop "\"Повторить\" did not bring the start screen"
xdotool mousemove --window "$start" 148 196 click 1
# The drill screen gave up its window when it was hidden: the one shown now
# is looked up anew, and it alone is on the screen.
again="$(first_window 10 --pid "$pid" --name '^Вариант 7$')"
titles="$(visible_titles --pid "$pid")"
[ -n "$again" ] && [ "$titles" = "Вариант 7" ] ||
    stop "choice 7 did not open \"Вариант 7\" again: \"$(echo "$titles" | tr '\n' '|')\" is shown"
xdotool windowfocus --sync "$again" || stop "could not give \"Вариант 7\" the focus again"
put "after"
keys 1 ctrl+c
[ "$(clipboard)" = after ] || fail "Ctrl+C after \"Повторить\" still copied the old result"
# The keys reach the screen: the fresh run, finished, is copied.
keys 20 e
keys 1 ctrl+c
[ "$(clipboard | sed -n 2p)" = "Вариант 7" ] || fail "Ctrl+C after a second run copied \"$(clipboard)\""

kill -TERM "$pid"
wait "$pid"
reported_error "$log" && fail "reported an error"
finish "Ctrl+C put the finished run's result on the X clipboard, and only then"
