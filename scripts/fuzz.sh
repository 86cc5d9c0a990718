#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for SECONDS, several at a time. Prints one line per
# target, and fails if any target found an input that breaks its reader; the input is kept in build-fuzz/findings.
# scripts/fuzz.sh [SECONDS]. FUZZ_JOBS says how many run at once, half as many as there are processors if unset.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

seconds=${1:-30}
install_packages
build fuzz jiaye_fuzz_targets
folder=$(build_folder fuzz)
"$folder/bin/jiaye-fuzz-seeds" "$folder/seeds" "$folder/share/jiaye" "$root/content/tables"

# Inputs are capped far above any real file, and so are the memory and the time that one may take.
options=(-max_total_time="$seconds" -max_len=262144 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512
  -print_final_stats=1)
# The targets write their files many thousand times a second, which a disk of memory takes best.
[[ -d /dev/shm && -w /dev/shm ]] && export TMPDIR=/dev/shm

# fuzz_one NAME: runs a target over its corpus, which grows from the seeds, and says what it found.
fuzz_one() {
  local name=$1 corpus=$folder/corpus/$1 findings=$folder/findings/$1 log=$folder/logs/$1.log
  mkdir -p "$corpus" "$findings"
  local inputs=("$corpus" "$folder/seeds/$name") status=0
  [[ -d $root/tests/fuzz/findings/$name ]] && inputs+=("$root/tests/fuzz/findings/$name")
  "$folder/bin/fuzz-$name" "${options[@]}" -artifact_prefix="$findings/" "${inputs[@]}" >"$log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if ((status == 0)); then
    echo "fuzz $name: ${runs:-0} runs, no finding"
  else
    echo "fuzz $name: FOUND after ${runs:-?} runs: $(grep -m1 -E '^(finding|==[0-9]+==ERROR|SUMMARY)' "$log" || echo "exit $status")"
    echo "  the input is in $findings, the whole report in $log"
    return 1
  fi
}

mkdir -p "$folder/logs"
targets=()
for program in "$folder"/bin/fuzz-*; do targets+=("${program##*/fuzz-}"); done
jobs=${FUZZ_JOBS:-$((($(nproc) + 1) / 2))}
failed=0
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
  pids=()
  for name in "${targets[@]:first:jobs}"; do
    fuzz_one "$name" >"$folder/logs/$name.line" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  for name in "${targets[@]:first:jobs}"; do cat "$folder/logs/$name.line"; done
done
exit "$failed"
