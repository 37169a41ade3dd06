#!/usr/bin/env bash
# Benchmark (not a test): `parlomat-tool check` on a working folder against
# reading the same recordings with cat to /dev/null, warm cache, runs
# alternating, medians printed side by side.
#   check_vs_cat.sh PARLOMAT_TOOL FOLDER [RUNS]
set -euo pipefail
tool=$1 folder=$2 runs=${3:-7}
mapfile -d '' files < <(find "$folder/Audio" "$folder/Datafiles" -name '*.QebA' -print0)

millis() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}
median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

"$tool" check "$folder" > /dev/null 2>&1  # warm the cache
cat "${files[@]}" > /dev/null
checks=() cats=()
for _ in $(seq "$runs"); do
  checks+=("$(millis "$tool" check "$folder")")
  cats+=("$(millis cat "${files[@]}")")
done
check=$(median "${checks[@]}") cat=$(median "${cats[@]}")
bytes=$(du -cb "${files[@]}" | tail -n 1 | cut -f 1)
echo "parlomat-tool check on ${#files[@]} recordings ($(( bytes / 1000000 )) MB), warm cache, median of $runs alternating runs"
awk -v check="$check" -v cat="$cat" 'BEGIN {
  printf "%-34s %10s\n", "", "ms"
  printf "%-34s %10.1f\n", "parlomat-tool check", check / 1000
  printf "%-34s %10.1f\n", "cat of the same files > /dev/null", cat / 1000
  printf "%-34s %10.2f   (target <= 3)\n", "ratio", check / cat
}'
