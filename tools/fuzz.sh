#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer),
# replays every committed regression input and seed, then fuzzes each target for SECONDS (default
# 25) from a scratch copy of its seed corpus. Any crash, leak, hang or sanitizer report fails the
# run and leaves the input under build/fuzz/findings/TARGET/.
#   bash tools/fuzz.sh [SECONDS] [TARGET...]     targets: save_file save_import land_bytes
#                                                land_edits script (default: all)
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-25}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_file save_import land_bytes land_edits script)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
findings=build/fuzz/findings
failed=0
for t in "${targets[@]}"; do
    bin=build/fuzz/fuzz/fuzz_$t
    inputs=(fuzz/corpus/$t)
    [ -d fuzz/regressions/$t ] && inputs+=(fuzz/regressions/$t)
    rm -rf "$findings/$t" && mkdir -p "$findings/$t"
    # Every committed input once: a mended crash must stay mended.
    if ! "$bin" -runs=0 -rss_limit_mb=2048 -timeout=20 -artifact_prefix="$findings/$t/" \
        "${inputs[@]}" >build/fuzz/replay_$t.log 2>&1; then
        echo "FAILED: fuzz_$t crashes on a committed input (its copy: $(ls "$findings/$t")):"
        grep -E "ERROR|SUMMARY|what\(\)" build/fuzz/replay_$t.log | tail -5
        failed=1
        continue
    fi
    work=$(mktemp -d)
    if "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
        -artifact_prefix="$findings/$t/" "$work" "${inputs[@]}" >build/fuzz/run_$t.log 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' build/fuzz/run_$t.log)
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' build/fuzz/run_$t.log)
        echo "fuzz_$t: $runs executions in ${seconds} s ($rate a second), nothing found"
    else
        echo "FAILED: fuzz_$t found $(ls "$findings/$t")"
        grep -E "ERROR|SUMMARY|what\(\)" build/fuzz/run_$t.log | head -5
        failed=1
    fi
    rm -rf "$work"
done
exit $failed
