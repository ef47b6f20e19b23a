#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds the benchmarks, and measures the game
# against a bare Qt Widgets window of the same size on a private Xvfb display:
# start-up, peak memory, idle CPU, clicks and the loss sequence's beat. Then
# counts the instructions from exec to the first painted window (callgrind)
# of the game, the empty window and a window showing text, with the machine's
# fonts and with the faces of Debian's fonts-noto-core added.
#   RUNS=15 ./scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=${RUNS:-15}
warmups=2

./scripts/setup.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
      -DTERNOLAX_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" >/dev/null
game=$root/build-bench/app/ternolax
game_probe=$root/build-bench/bench/bench_game_window
bare_probe=$root/build-bench/bench/bench_bare_window
text_probe=$root/build-bench/bench/bench_text_window

# A display of our own: Xvfb takes the first free number itself and writes it
# to us, so displays others start meanwhile cannot clash with it.
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }

# One start: milliseconds from exec to the first painted window, and peak RSS.
start_once() { # binary
    local t0 out
    t0=$EPOCHREALTIME
    out=$(cd "$root/data" && "$1")
    awk -v t0="$t0" '/^first_paint_ns/ { ms = $2 / 1e6 - t0 * 1000 }
                     /^peak_rss_kb/ { kb = $2 } END { printf "%.2f %d\n", ms, kb }' <<<"$out"
}

# CPU time (ns) of every thread of a process so far.
cpu_ns() {
    local total=0 t run _
    for t in /proc/"$1"/task/*/schedstat; do
        read -r run _ <"$t" && total=$((total + run))
    done
    echo "$total"
}

# Starts a window in the background and waits until it is shown.
launch() { # dir title binary [args]
    local dir=$1 title=$2
    shift 2
    (cd "$dir" && exec "$@") >/dev/null 2>&1 &
    launched=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1)
}

idle_ms() { # pid seconds
    local c0
    c0=$(cpu_ns "$1")
    sleep "$2"
    awk -v a="$c0" -v b="$(cpu_ns "$1")" 'BEGIN { printf "%.1f", (b - a) / 1e6 }'
}

echo "Start-up and memory ($runs pairs after $warmups warm-ups)..." >&2
for _ in $(seq $warmups); do start_once "$game_probe" >/dev/null; start_once "$bare_probe" >/dev/null; done
: >"$scratch/game" && : >"$scratch/bare"
for _ in $(seq "$runs"); do
    start_once "$game_probe" >>"$scratch/game"
    start_once "$bare_probe" >>"$scratch/bare"
done
game_start=$(cut -d' ' -f1 "$scratch/game" | median)
bare_start=$(cut -d' ' -f1 "$scratch/bare" | median)
game_rss=$(cut -d' ' -f2 "$scratch/game" | median)
bare_rss=$(cut -d' ' -f2 "$scratch/bare" | median)

echo "Idle on the theme panel (5 s)..." >&2
launch "$root/data" Ternolax "$game"
sleep 1
game_idle=$(idle_ms "$launched" 5)
kill "$launched"
launch "$root/data" Bare "$bare_probe" --stay
sleep 1
bare_idle=$(idle_ms "$launched" 5)
kill "$launched"

echo "Idle after a lost round (5 s)..." >&2
mkdir -p "$scratch/lists"
for list in Animals Body Clothes Comp Nature; do
    printf 'OX\r\n%.0s' $(seq 12) >"$scratch/lists/$list.txt"
done
launch "$scratch/lists" Ternolax "$game"
xdotool mousemove --window "$window" 289 157 click 1 # "Animals"
for n in 1 2 3 4 5 6; do                             # A..F, six wrong letters
    xdotool mousemove --window "$window" $((48 + 40 * (n - 1) + 20)) 348 click 1
done
sleep 3
loss_idle=$(idle_ms "$launched" 5)
kill "$launched"

echo "Clicks and the loss sequence (offscreen)..." >&2
play=$("$root/build-bench/bench/bench_play" 2>/dev/null)
value() { awk -v k="$1" '$1 == k { print $2 }' <<<"$play"; }

# Two font sets, each a fontconfig file of our own: the machine's
# configuration as it is, and the same with the faces of fonts-noto-core,
# unpacked here rather than installed. Both keep their cache here too.
fonts=$root/build-bench/fonts
mkdir -p "$fonts"
if ! ls "$fonts"/fonts-noto-core_*.deb >/dev/null 2>&1; then
    sudo=$([ "$(id -u)" -eq 0 ] || echo sudo)
    (cd "$fonts" && { apt-get download fonts-noto-core >&2 2>/dev/null ||
        { $sudo apt-get update -qq && apt-get download fonts-noto-core >&2 2>/dev/null; }; })
fi
[ -d "$fonts/noto-core" ] || dpkg-deb -x "$fonts"/fonts-noto-core_*.deb "$fonts/noto-core"
font_config() { # name [font folder]
    {
        printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
        printf '<fontconfig>\n  <cachedir>%s/cache</cachedir>\n' "$fonts"
        printf '  <include ignore_missing="no">/etc/fonts/fonts.conf</include>\n'
        [ $# -lt 2 ] || printf '  <dir>%s</dir>\n' "$2"
        printf '</fontconfig>\n'
    } >"$fonts/$1.conf"
}
font_config machine
font_config noto "$fonts/noto-core/usr/share/fonts"

# Instructions of one start under callgrind, from exec to the first paint:
# the probe ends the process right after it. Only the started process counts,
# not the dbus-launch child Qt forks without a session bus.
instructions() { # font-set binary
    (cd "$root/data" && FONTCONFIG_FILE="$fonts/$1.conf" exec valgrind --tool=callgrind \
        --callgrind-out-file="$scratch/callgrind.%p" "$2") >/dev/null 2>&1 &
    local pid=$!
    wait "$pid"
    awk '/^summary:/ { print $2 }' "$scratch/callgrind.$pid"
}
millions() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }

echo "Instructions to the first paint (callgrind)..." >&2
declare -A count fonts_in
for set in machine noto; do
    # Every cache up to date before the first count: no program scans fonts.
    FONTCONFIG_FILE="$fonts/$set.conf" fc-cache
    fonts_in[$set]=$(FONTCONFIG_FILE="$fonts/$set.conf" fc-list | wc -l)
    for probe in bare text game; do
        binary=$root/build-bench/bench/bench_${probe}_window
        instructions "$set" "$binary" >/dev/null # warm: caches read once
        count[$set.$probe]=$(instructions "$set" "$binary")
    done
done

printf '\n| Measure | Ternolax | Bare Qt window | Ratio |\n|---|---|---|---|\n'
printf '| Start-up to first paint (median) | %s ms | %s ms | %s |\n' "$game_start" "$bare_start" "$(ratio "$game_start" "$bare_start")"
printf '| Peak resident memory | %s KiB | %s KiB | %s |\n' "$game_rss" "$bare_rss" "$(ratio "$game_rss" "$bare_rss")"
printf '| CPU over 5 s idle on the theme panel | %s ms | %s ms | %s |\n' "$game_idle" "$bare_idle" "$(ratio "$game_idle" "$bare_idle")"
printf '| CPU over 5 s after a lost round | %s ms | %s ms | %s |\n' "$loss_idle" "$bare_idle" "$(ratio "$loss_idle" "$bare_idle")"
printf '| Letter click to repainted window (median / p99) | %s / %s µs | – | – |\n' "$(value click_repaint_median_us)" "$(value click_repaint_p99_us)"
printf '| Round of 26 clicks (median) | %s µs | – | – |\n' "$(value round_26_clicks_median_us)"
printf '| Loss step interval (median / worst deviation from 200 ms) | %s / %s ms | – | – |\n' "$(value loss_step_median_ms)" "$(value loss_step_worst_deviation_ms)"

printf '\n| Fonts (`fc-list \\| wc -l`) | Empty Qt window | Text window | Ternolax | Ternolax ÷ text window |\n|---|---|---|---|---|\n'
for set in machine noto; do
    printf '| %s | %s | %s | %s | %s |\n' "${fonts_in[$set]}" "$(millions "${count[$set.bare]}")" \
        "$(millions "${count[$set.text]}")" "$(millions "${count[$set.game]}")" \
        "$(ratio "${count[$set.game]}" "${count[$set.text]}")"
done
added=$((fonts_in[noto] - fonts_in[machine]))
grows() { awk -v a="${count[machine.$1]}" -v b="${count[noto.$1]}" -v n="$added" \
              'BEGIN { printf "%.1f k", (b - a) / n / 1e3 }'; }
printf '| Growth per added font | %s | %s | %s | %s |\n' "$(grows bare)" "$(grows text)" \
    "$(grows game)" "$(ratio "$(grows game | cut -d' ' -f1)" "$(grows text | cut -d' ' -f1)")"
