#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in print server on a loopback address and sends a
# sample document to it the way the program sends a job.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh normal
bin=build/bin
if [ ! -x "$bin/printserver" ] || [ ! -x "$bin/sendjob" ]; then
    echo "The stand-in print server and the sender are not built yet."
    exit 0
fi
spool=$(mktemp -d)
server=""
trap 'if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi' EXIT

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
"$bin/sendjob" "$addr" data/samples/sample.ps
echo "Spool folder of the stand-in server: $spool"
ls -lR "$spool"
