#!/bin/bash
# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What a screen reader costs the game. Replays one fixed, seeded script of
# clicks and keys (bench/reader_drive.py) against the real game on a private
# Xvfb display three times: alone, with a bare AT-SPI listener, and with the
# screen reader Orca (speech written to a file, on a session bus of its
# own). Reports the game's CPU time over the replay, the letter clicks'
# times to the repainted window, the accessibility events the game sent per
# kind of action, and the calls the reader made to the game, by method.
#   COUNT=2400 PACE_MS=40 SEED=29 ./scripts/bench-reader.sh [alone listener orca]
# GAME=path/to/ternolax measures that build instead of a Release build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
count=${COUNT:-2400}
pace=${PACE_MS:-40}
seed=${SEED:-29}
settings=("$@")
[ ${#settings[@]} -gt 0 ] || settings=(alone listener orca)
python=/usr/bin/python3 # Debian's, which has pyatspi

if [ -z "${GAME:-}" ]; then
    ./scripts/setup.sh test bench
    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build-bench --parallel "$(nproc)" --target ternolax >/dev/null
    GAME=$root/build-bench/app/ternolax
fi

scratch=$(mktemp -d)
pids=()
stop_all() { # the last started first
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null || true; done
    pids=()
}
# KEEP=1 keeps the logs (the bus monitor's among them) and says where.
trap 'stop_all; kill $xvfb 2>/dev/null
      if [ -n "${KEEP:-}" ]; then echo "logs in $scratch" >&2; else rm -rf "$scratch"; fi' EXIT

# A display of our own, whose number Xvfb picks and tells us.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

wait_for() { # seconds command...: true once the command succeeds
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.1; done
    return 1
}

# A session bus of our own and the accessibility bus on it, as on a desktop;
# HOME and the XDG folders lie in $1, so nothing of the user's is read.
session_bus() { # dir
    local dir=$1
    mkdir -p "$dir"/{home,config,data,cache,runtime,bin}
    chmod 700 "$dir/runtime"
    export HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data
    export XDG_CACHE_HOME=$dir/cache XDG_RUNTIME_DIR=$dir/runtime
    # Orca will not start while another user's Orca runs; it asks pgrep.
    printf '#!/bin/sh\nexit 1\n' >"$dir/bin/pgrep"
    chmod +x "$dir/bin/pgrep"
    export PATH=$dir/bin:$PATH
    dbus-daemon --session --nofork --print-address=1 >"$dir/bus" 2>/dev/null &
    pids+=($!)
    wait_for 10 test -s "$dir/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
    a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress | tr -d ' ')
    dbus-monitor --address "$a11y" --profile >"$dir/monitor" 2>/dev/null &
    pids+=($!)
    # DETAIL=1 records every message with its arguments besides, as evidence.
    [ -z "${DETAIL:-}" ] || dbus-monitor --address "$a11y" >"$dir/messages" 2>/dev/null &
    pids+=($!) # the last one started
}

# speech-dispatcher with one voice, which appends each text to a file, and
# Orca, on with its defaults.
start_orca() { # dir
    local dir=$1
    mkdir -p "$dir/speechd/modules"
    cat >"$dir/speechd/speechd.conf" <<EOF
LogDir "$dir/speechd"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "en"
EOF
    cat >"$dir/speechd/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$dir/spoken.txt'"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "file"
DefaultVoice "file"
EOF
    export SPEECHD_ADDRESS=unix_socket:$dir/runtime/speechd.sock
    speech-dispatcher --run-single --timeout 0 --config-dir "$dir/speechd" \
        --communication-method unix_socket --socket-path "$dir/runtime/speechd.sock" \
        >/dev/null 2>&1 &
    pids+=($!)
    mkdir -p "$dir/prefs"
    orca -u "$dir/prefs" >/dev/null 2>&1 &
    pids+=($!)
    wait_for 60 grep -qs "Screen reader on" "$dir/spoken.txt" || {
        echo "bench-reader: Orca did not start" >&2
        exit 1
    }
}

measure() { # setting
    local setting=$1 dir=$scratch/$1 game window
    mkdir -p "$dir"
    (
        trap stop_all EXIT
        unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS WAYLAND_DISPLAY
        export QT_QPA_PLATFORM=xcb
        if [ "$setting" != alone ]; then
            session_bus "$dir"
            export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
        fi
        case $setting in
            listener)
                "$python" "$root/bench/reader_listener.py" &
                pids+=($!)
                ;;
            orca) start_orca "$dir" ;;
        esac
        (cd "$root/data" && exec "$GAME") >/dev/null 2>"$dir/game.err" &
        game=$!
        pids+=("$game")
        wait_for 30 xdotool search --name '^Ternolax$' >"$dir/window"
        window=$(head -1 "$dir/window")
        xdotool windowfocus "$window"
        # PERF=1 samples where the game spends its time, for perf report.
        [ -z "${PERF:-}" ] || {
            perf record -q -F 499 -g -p "$game" -o "$dir/perf.data" 2>/dev/null &
            pids+=($!)
        }
        "$python" "$root/bench/reader_drive.py" "$window" "$game" "$seed" "$count" "$pace" \
            "$dir/drive"
        [ -z "${PERF:-}" ] || { kill -INT "${pids[-1]}"; wait "${pids[-1]}" || true; }
        stop_all
        "$python" "$root/bench/reader_report.py" "$setting" "$dir/drive" \
            $([ "$setting" = alone ] || echo "$dir/monitor")
    ) | tee "$scratch/$setting.report"
}

for setting in "${settings[@]}"; do
    measure "$setting"
done
alone=$(awk '$2 == "cpu_s" { print $3 }' "$scratch/alone.report" 2>/dev/null || true)
if [ -n "$alone" ]; then
    for setting in "${settings[@]}"; do
        awk -v alone="$alone" -v s="$setting" '$2 == "cpu_s" && alone > 0 {
            printf "%s cpu_ratio %.1f\n", s, $3 / alone }' "$scratch/$setting.report"
    done
fi
