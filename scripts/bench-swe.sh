#!/usr/bin/env bash
# Side by side: marsline-cli --json over COUNT birth files (whole process), and the
# ephemeris library (Debian's libswe-dev, with the data files of swe-basic-data)
# computing the planets, the mean node and the houses of the same births.
#
#   bash scripts/bench-swe.sh [--jobs N] [COUNT]     # COUNT defaults to 10000
#
# Installs the two packages when missing; they are needed for nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=()
while [ $# -gt 0 ]; do
  case $1 in
    --jobs) jobs=(--jobs "$2"); shift 2 ;;
    -*) echo "usage: $0 [--jobs N] [COUNT]" >&2; exit 2 ;;
    *) n=$1; shift ;;
  esac
done
n=${n:-10000}

missing=()
for p in libswe-dev swe-basic-data time; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DMARSLINE_BUILD_SWE_COMPARE=ON >/dev/null
cmake --build build --target marsline-cli marsline_births_text swe_compare >/dev/null

dir=build/bench-births/$n
bash scripts/bench-cli.sh --make "$dir" "$n"
files=$(seq 1 "$n" | sed "s|^|$dir/|; s|$|.kvh|")
# shellcheck disable=SC2086
build/bench/marsline_births_text $files >"$dir/births.txt"

# Best of three, whole process: "wall-seconds cpu-seconds" of the fastest run.
best_of_three() {
  local best="" start end cpu
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    /usr/bin/time -f "%U %S" -o "$dir/time" "$@" >/dev/null
    end=$(date +%s.%N)
    cpu=$(awk '{ print $1 + $2 }' "$dir/time")
    best=$(awk -v s="$start" -v e="$end" -v c="$cpu" -v b="$best" \
      'BEGIN { t = e - s; split(b, o, " "); print (b == "" || t < o[1]) ? t " " c : b }')
  done
  echo "$best"
}

# shellcheck disable=SC2086
marsline=$(best_of_three build/src/marsline-cli --json "${jobs[@]}" $files)
ephemeris=$(best_of_three build/bench/swe_compare "$dir/births.txt")
build/bench/swe_compare "$dir/births.txt"

awk -v n="$n" -v m="$marsline" -v e="$ephemeris" -v j="${jobs[1]:-default}" 'BEGIN {
  split(m, a, " "); split(e, b, " ")
  printf "%d births, whole process, best of 3:         wall       CPU   births/s\n", n
  printf "  marsline-cli --json (jobs %s)             %6.3f s  %5.2f s  %8.0f\n", j, a[1], a[2], n / a[1]
  printf "  ephemeris library, planets and houses   %6.3f s  %5.2f s  %8.0f\n", b[1], b[2], n / b[1]
  printf "  marsline-cli is %.1f times as fast (wall)\n", b[1] / a[1]
}'
