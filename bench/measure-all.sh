#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Sorvenka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every performance figure of docs/performance.md in one run: the core and
# screen benchmarks (median of 5 repetitions), then start-up time and memory
# on Xvfb.
#
#   bench/measure-all.sh [BUILD_DIR]     (default: build)
set -eu
build="${1:-build}"
here="$(cd "$(dirname "$0")" && pwd)"
echo "== machine: $(nproc) cores, $(uname -r), $(date -u +%Y-%m-%dT%H:%MZ)"
for bench in bench_core bench_screens; do
    echo "== $bench"
    QT_QPA_PLATFORM=offscreen "$build/bench/$bench" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true 2>&1 | grep -E '^(BM_|Benchmark|-)' | grep -vE '_(mean|stddev|cv) '
done
echo "== start-up and memory"
sh "$here/startup.sh" "$build" 20
