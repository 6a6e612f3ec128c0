#!/usr/bin/env bash
# Times the command-line tool over many birth-data files: makes N files with
# varied dates and places, then reads them all in one run.
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-2000}
cli=build/src/marsline-cli
[ -x "$cli" ] || { echo "build first: bash scripts/test.sh or cmake --build build" >&2; exit 2; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for i in $(seq 1 "$n"); do
  "$cli" --name "Person" --date "$((1901 + i % 150))-$((1 + i % 12))-$((1 + i % 28))" \
    --time "$((i % 24)):$((i % 60))" --zone $((i % 71)) --lat "$((i % 90)):$((i % 60))N" \
    --lon "$((i % 180)):$((i % 60))E" --city C --state S --country K --save "$dir/$i.kvh" >/dev/null
done
echo "Reading $n files:"
time "$cli" --json "$dir"/*.kvh >/dev/null
