#!/usr/bin/env bash
# Times marsline-cli --json over many birth-data files, whole process: files per
# second and peak resident memory.
#
#   bash scripts/bench-cli.sh [--jobs N] [--runs R] [--dir DIR] [COUNT]
#   bash scripts/bench-cli.sh --make DIR COUNT      # only make the files
#
# COUNT files (default 10000) with varied dates, times, zones and places are made
# once with marsline-cli --save and kept in DIR (default build/bench-births/COUNT)
# for later runs. --jobs goes to marsline-cli (its default: one per core). The
# best of R runs (default 3) is reported.
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${MARSLINE_CLI:-$PWD/build/src/marsline-cli}  # another build to compare: MARSLINE_CLI=path

# make_births DIR COUNT: 1.kvh .. COUNT.kvh; north and south, east and west, some
# with daylight saving, every zone row, hours 0 to 24.
make_births() {
  local dir=$1 n=$2
  [ -f "$dir/.complete" ] && [ "$(cat "$dir/.complete")" = "$n" ] && return 0
  mkdir -p "$dir"
  echo "Making $n birth files in $dir ..." >&2
  local part
  for part in 0 1; do
    (
      for ((i = 1 + part; i <= n; i += 2)); do
        ns=N; ew=E; dst=()
        ((i % 3 == 0)) && ns=S
        ((i % 5 < 2)) && ew=W
        ((i % 7 == 0)) && dst=(--dst)
        "$cli" --name "Person $i" --date "$((1901 + (i * 7) % 150))-$((1 + (i * 5) % 12))-$((1 + (i * 11) % 28))" \
          --time "$(((i * 13) % 25)):$(((i * 17) % 60))" --zone $(((i * 3) % 71)) "${dst[@]}" \
          --lat "$(((i * 19) % 90)):$(((i * 23) % 60))$ns" --lon "$(((i * 29) % 180)):$(((i * 31) % 60))$ew" \
          --city City --state State --country Land --save "$dir/$i.kvh" >/dev/null
      done
    ) &
  done
  wait
  echo "$n" >"$dir/.complete"
}

[ -x "$cli" ] || { echo "build first: cmake --build build" >&2; exit 2; }
command -v /usr/bin/time >/dev/null || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 2; }

if [ "${1:-}" = "--make" ]; then
  [ $# -eq 3 ] || { echo "usage: $0 --make DIR COUNT" >&2; exit 2; }
  make_births "$2" "$3"
  exit 0
fi

jobs=() runs=3 dir=""
while [ $# -gt 0 ]; do
  case $1 in
    --jobs) jobs=(--jobs "$2"); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --dir) dir=$2; shift 2 ;;
    -*) echo "usage: $0 [--jobs N] [--runs R] [--dir DIR] [COUNT]" >&2; exit 2 ;;
    *) n=$1; shift ;;
  esac
done
n=${n:-10000}
dir=${dir:-build/bench-births/$n}
make_births "$dir" "$n"

# Relative names keep the argument list short.
cd "$dir"
files=$(seq 1 "$n" | sed 's/$/.kvh/')
best=""
rss=0
for ((run = 1; run <= runs; ++run)); do
  start=$(date +%s.%N)
  # shellcheck disable=SC2086
  /usr/bin/time -f "%M %U %S" -o /tmp/marsline-bench-time.$$ "$cli" --json "${jobs[@]}" $files >/dev/null
  end=$(date +%s.%N)
  read -r kb user sys </tmp/marsline-bench-time.$$
  ((kb > rss)) && rss=$kb
  best=$(awk -v s="$start" -v e="$end" -v c="$user $sys" -v b="$best" \
    'BEGIN { t = e - s; split(c, x, " "); split(b, o, " "); print (b == "" || t < o[1]) ? t " " x[1] + x[2] : b }')
done
rm -f /tmp/marsline-bench-time.$$
read -r wall cpu <<<"$best"
printf '%d files, jobs %s: %.3f s (best of %d; CPU %.2f s), %.0f files/s, peak RSS %d KB\n' \
  "$n" "${jobs[1]:-default}" "$wall" "$runs" "$cpu" "$(awk -v n="$n" -v t="$wall" 'BEGIN { print n / t }')" "$rss"
