#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 30 seconds, every target)
# A finding stops the run with a non-zero status; the input that caused it is
# left in build-fuzz/ as crash-*, leak-* or timeout-*. The corpus grows in
# build-fuzz/corpus/TARGET between runs, seeded from fuzz/seeds/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(birth_file stored_text cli_args place_search)

if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq clang libclang-rt-14-dev
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
  -DMARSLINE_BUILD_GUI=OFF -DMARSLINE_BUILD_BENCHMARKS=OFF -DMARSLINE_BUILD_TESTS=OFF \
  -DMARSLINE_BUILD_FUZZERS=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}")

for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  echo "== fuzz_$target for ${seconds}s"
  log=build-fuzz/fuzz_$target.log
  if ! (cd build-fuzz && ./fuzz/fuzz_"$target" -max_total_time="$seconds" -max_len=4096 -timeout=20 \
          -print_final_stats=1 "corpus/$target" ../fuzz/seeds/"$target") >"$log" 2>&1; then
    tail -40 "$log"
    echo "fuzz_$target found a fault (log: $log)"
    exit 1
  fi
  grep -E "^stat::number_of_executed_units" "$log" | sed "s/^/  /"

done
