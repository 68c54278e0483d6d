#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in print server on a loopback address and runs
# the program HV_Varnex on a sample PostScript and a sample PDF document with a settings file whose
# destination is that server and whose DIRECT switch sends them without showing the job window. The
# program prints each document's progress; then the server's spool shows what it stored.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh normal
bin=build/bin
for program in printserver HV_Varnex; do
    if [ ! -x "$bin/$program" ]; then
        echo "$bin/$program was not built." >&2
        exit 1
    fi
done
spool=$(mktemp -d)
work=$(mktemp -d)
server=""
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

# The server prints one line once it listens. On an address another server holds it exits instead,
# and the next address is tried (HV_DEMO_ADDRESS names the only one to try).
start_server() {
    local line=""
    exec 3< <(exec "$bin/printserver" --address "$1" --spool "$spool")
    server=$!
    if read -r -t 10 line <&3 && [[ $line == "printserver: listening"* ]]; then
        return 0
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
    exec 3<&-
    return 1
}
if [ -n "${HV_DEMO_ADDRESS:-}" ]; then
    addresses=("$HV_DEMO_ADDRESS")
else
    addresses=()
    for n in $(seq 2 20); do addresses+=("127.0.0.$n"); done
fi
addr=""
for candidate in "${addresses[@]}"; do
    if start_server "$candidate"; then
        addr=$candidate
        break
    fi
done
if [ -z "$addr" ]; then
    echo "The stand-in print server found no free address among ${addresses[*]}." >&2
    exit 1
fi

# The settings file: the destination "Demo" on the stand-in server, sent directly, in the given order.
settings="$work/demo.vxC"
printf '2\n20\n0\nComment=\nPG_NUMBR=1\t\t\nSettings\nDEFAULT=0\nNAME=Demo\nSwitch\nDIRECT=1\nORDER=1\n' >"$settings"
printf 'Server0\nNAME=Demo\nADDRESS=%s\nPRINTER=ZT-PW4410-1\nIOTNUM=1\n' "$addr" >>"$settings"

echo "HV_Varnex sends data/samples/sample.ps and data/samples/sample.pdf to the stand-in server at $addr:"
# Without a display the program tells its progress on the terminal; its own folders go to a
# temporary home.
mkdir -p "$work/home"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
    XDG_DOCUMENTS_DIR="$work/home/Documents" \
    "$bin/HV_Varnex" "/Setting=$settings" "$PWD/data/samples/sample.ps" "$PWD/data/samples/sample.pdf"

echo
echo "Jobs stored by the stand-in server in $spool:"
found=0
for job in "$spool"/*/; do
    [ -d "$job" ] || continue
    found=1
    echo "== ${job%/}"
    for file in "$job"*; do
        if [ "$(basename "$file")" = options.txt ]; then
            echo "-- option list (options.txt):"
            cat "$file"
        else
            echo "-- document: $(basename "$file") ($(wc -c <"$file") bytes)"
        fi
    done
done
if [ "$found" = 0 ]; then
    echo "The server stored no job." >&2
    exit 1
fi
