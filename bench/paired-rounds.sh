#!/bin/bash
# Runs one benchmark of two builds in turns, so that both meet the same load, and prints each build's figures and
# their min / median / max. A busy machine moves wall times by a third between minutes; side by side it moves both.
# With COUNTER=cpuTimesRealTime it gives the game seconds per second of the process's own processor time, which the
# load blurs far less than the wall time when the machine has fewer cores free than it has jobs.
#   bench/paired-rounds.sh OLD_BIN_DIR NEW_BIN_DIR [ROUNDS] [FILTER] [COUNTER]
# e.g. bench/paired-rounds.sh /tmp/old/bin build/release/bin 7 GameSecondOfAFullRestaurant timesRealTime
set -euo pipefail
old=$1 new=$2 rounds=${3:-5} filter=${4:-GameSecondOfAFullRestaurant} counter=${5:-timesRealTime}

figure() {
  "$1/bistro-bench" --benchmark_filter="$filter" --benchmark_min_time=2 --benchmark_format=json 2>/dev/null |
    python3 -c "
import json, sys
b = json.load(sys.stdin)['benchmarks'][0]
scale = {'ns': 1e9, 'us': 1e6, 'ms': 1e3, 's': 1}[b['time_unit']]
b['cpuTimesRealTime'] = scale / b['cpu_time']
print(round(b['$counter'], 1))"
}

declare -a olds news
for ((round = 1; round <= rounds; ++round)); do
  olds+=("$(figure "$old")")
  news+=("$(figure "$new")")
  echo "round $round: old ${olds[-1]}  new ${news[-1]}"
done
summary() { python3 -c "import statistics,sys; v=sorted(map(float,sys.argv[1:])); print(f'min {v[0]} / median {statistics.median(v)} / max {v[-1]}')" "$@"; }
echo "old: $(summary "${olds[@]}")"
echo "new: $(summary "${news[@]}")"
