#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS, three at a time: tests/fuzz/run.sh SECONDS [TARGET...]
# Each keeps what it learns in build/fuzz/corpus/TARGET, which starts from the seeds in tests/fuzz/corpus/TARGET.
# An input that crashes, hangs or breaks a target's check is kept in build/fuzz/findings/TARGET/ and fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:?seconds for each target}
shift
targets=("$@")
((${#targets[@]})) || targets=(command content match stored stored_game text values)

missing=()
for package in clang-19 libclang-rt-19-dev; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
if ((${#missing[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

build=$root/build/fuzz
[[ -f $build/build.ninja ]] || cmake -S "$root" --preset fuzz
cmake --build "$build" --target "${targets[@]/#/fuzz-}" -j3

run() {
    local target=$1 corpus=$build/corpus/$1 findings=$build/findings/$1 options=()
    mkdir -p "$corpus" "$findings"
    cp -n "$root/tests/fuzz/corpus/$target/"* "$corpus/"
    # The content keeps all that it loaded and the game its caches, which the leak check would take for a leak after every input.
    [[ $target == content || $target == match || $target == stored_game ]] && options+=(-detect_leaks=0)
    [[ -f $root/tests/fuzz/corpus/$target.dict ]] && options+=(-dict="$root/tests/fuzz/corpus/$target.dict")
    (cd "$findings" && "$build/bin/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len=8192 -print_final_stats=1 "${options[@]}" "$corpus" >"$build/fuzz-$target.log" 2>&1)
}

failed=()
for ((i = 0; i < ${#targets[@]}; i += 3)); do
    pids=()
    for target in "${targets[@]:i:3}"; do
        run "$target" &
        pids+=("$!:$target")
    done
    for entry in "${pids[@]}"; do
        wait "${entry%%:*}" || failed+=("${entry#*:}")
    done
done

for target in "${targets[@]}"; do
    stats=$(grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/fuzz-$target.log" | tr '\n' ' ')
    echo "$target: ${stats:-no statistics}; log in build/fuzz/fuzz-$target.log"
done
if ((${#failed[@]})); then
    echo "Found faults in: ${failed[*]}; the inputs are in build/fuzz/findings/" >&2
    exit 1
fi
