#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset) and runs each for SECONDS (default 60), at most nproc
# at once. Seeds come from the shipped assets and from tests/fuzz/corpus/<target>/, where every crash
# is written too, to be kept in the tree once it is fixed. Ends with each target's coverage line;
# fails when any target crashed. Usage: tools/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_template fuzz_record fuzz_skeleton fuzz_script fuzz_config)

bash tools/setup.sh
cmake --preset fuzz
cmake --build --preset fuzz

# The shipped assets each target reads; records and scripts have their seeds in the tree only.
seeds_of() {
  case "$1" in
    fuzz_template) echo assets/LevelNormal assets/Prefabs assets/Scenes ;;
    fuzz_skeleton) echo assets/Skeletons ;;
    fuzz_config) echo assets/0GameConfig assets/Languages ;;
  esac
}

run=build/fuzz/run
for target in "${targets[@]}"; do
  kept="tests/fuzz/corpus/${target#fuzz_}"
  mkdir -p "$run/$target/corpus" "$kept"
  for dir in $(seeds_of "$target"); do
    find "$dir" -name '*.json' -exec cp {} "$run/$target/corpus/" \;
  done
  # Every quoted name in the seeds (field, type and object names) is a word worth trying.
  cat "$run/$target/corpus/"* "$kept/"* 2>/dev/null | grep -aoE '"[A-Za-z0-9_@/.]{1,40}"' | sort -u |
    sed 's/\\/\\\\/g; s/"/\\"/g; s/.*/"&"/' >"$run/$target/words.dict" || true
done

fuzz_one() {
  local target="$1" kept="tests/fuzz/corpus/${1#fuzz_}"
  local dict=()
  [ -s "$run/$target/words.dict" ] && dict=(-dict="$run/$target/words.dict")
  # New inputs go to the scratch corpus; crashes go to the kept one, beside the files already fixed.
  "build/fuzz/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${dict[@]}" -artifact_prefix="$kept/" "$run/$target/corpus" "$kept" >"$run/$target.log" 2>&1
}

jobs_max=$(nproc)
declare -A pids
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  fuzz_one "$target" &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  if wait "${pids[$target]}"; then status=ok; else status=CRASHED; failed=1; fi
  coverage=$(grep -aE '^#[0-9]+.*(DONE|cov:)' "$run/$target.log" | tail -1 || true)
  echo "$target: $status: $coverage"
  [ "$status" = ok ] || grep -aE 'ERROR|SUMMARY|Test unit written' "$run/$target.log" | head -5
done
exit "$failed"
