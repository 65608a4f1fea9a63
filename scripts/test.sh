#!/usr/bin/env bash
# Builds everything with warnings as errors, runs every test, then runs the unit tests
# again under address and undefined-behaviour sanitizers. Ends with one summary line.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh || exit 1
jobs=${JOBS:-$(nproc 2>/dev/null || echo 4)}

# SDL runs without a display or a sound card here and in CI.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

passed=0; failed=0; broken=0

run_ctest() { # dir, extra ctest args...
  local dir=$1; shift
  local log="$dir/ctest.log"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 600 "$@" 2>&1 | tee "$log"
  local line
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$line" ]; then broken=1; return; fi
  local total fail
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  fail=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
  passed=$((passed + total - fail)); failed=$((failed + fail))
}

echo "== build (warnings as errors)"
if cmake -S . -B build -DZEMBRIO_WERROR=ON >/dev/null && cmake --build build -j"$jobs"; then
  run_ctest build
else
  echo "build failed"; broken=1
fi

echo "== unit tests under address and undefined-behaviour sanitizers"
if cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZEMBRIO_WERROR=ON -DZEMBRIO_SANITIZE=ON \
     -DZEMBRIO_TESTS_ONLY=ON -DZEMBRIO_BENCHMARKS=OFF >/dev/null && cmake --build build-asan -j"$jobs"; then
  run_ctest build-asan -L unit
else
  echo "sanitizer build failed"; broken=1
fi

[ "$broken" = 0 ] || echo "some step did not run; see above"
echo "all: $passed passed, $failed failed"
[ "$broken" = 0 ] && [ "$failed" = 0 ]
