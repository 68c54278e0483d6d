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
addr=${HV_DEMO_ADDRESS:-127.0.0.2}
spool=$(mktemp -d)
"$bin/printserver" --address "$addr" --spool "$spool" &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/$addr/80") 2>/dev/null && break
    sleep 0.1
done
"$bin/sendjob" "$addr" data/samples/sample.ps
echo "Spool folder of the stand-in server: $spool"
ls -lR "$spool"
