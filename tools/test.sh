#!/usr/bin/env bash
# Installs what is missing, builds a normal and an ASan + UBSan tree and runs every test in
# both, under a private Xvfb with Mesa's software OpenGL; then builds the libFuzzer targets
# with clang (build-fuzz) and runs each for a few seconds on a copy of its seeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash tools/install-deps.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
bash tools/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DJIGSAW_SANITIZE=ON
BUILD_TARGET=fuzzers bash tools/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DJIGSAW_FUZZ=ON \
  -DJIGSAW_TESTS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

# A display of our own, so tests that draw run the same everywhere.
display_num=$((90 + RANDOM % 100))
while [ -e "/tmp/.X11-unix/X$display_num" ] || [ -e "/tmp/.X$display_num-lock" ]; do
  display_num=$((display_num + 1))
done
Xvfb ":$display_num" -screen 0 1920x1080x24 -nolisten tcp > /tmp/xvfb-$display_num.log 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display_num" ] && break
  sleep 0.1
done
export DISPLAY=":$display_num"
export LIBGL_ALWAYS_SOFTWARE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp

# Several work trees on one machine take turns at the test runs rather than all at once.
lock=/tmp/jigsaw-tests.lock
exec 9> "$lock"
if command -v flock > /dev/null && [ -z "${CI:-}" ]; then
  echo "== waiting for other test runs on this machine"
  flock 9
fi

status=0
# A test that hangs fails on its own after this many seconds instead of holding up the run.
test_timeout=600
echo "== tests (normal build)"
ctest --test-dir build -j "$(nproc)" --timeout $test_timeout --output-on-failure || status=1
echo "== tests (ASan + UBSan build)"
ctest --test-dir build-asan -j "$(nproc)" --timeout $test_timeout --output-on-failure || status=1

echo "== fuzz targets (${FUZZ_SECONDS:=5} s each)"
for src in tests/fuzz/*_fuzz.cpp; do
  [ -e "$src" ] || continue
  program=$(basename "$src" .cpp)
  name=${program%_fuzz}
  corpus=$(mktemp -d)
  # The fuzzer adds to its corpus folder: it works on a copy so the seeds stay as they are.
  [ -d "tests/fuzz/seeds/$name" ] && cp -r "tests/fuzz/seeds/$name/." "$corpus/"
  if build-fuzz/tests/fuzz/$program -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$root/build-fuzz/$program-" "$corpus" > "build-fuzz/$program.log" 2>&1; then
    echo "$program: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "build-fuzz/$program.log" || echo ok)"
  else
    echo "$program: FAILED (log and crashing input in build-fuzz/)"
    tail -n 60 "build-fuzz/$program.log"
    status=1
  fi
  rm -rf "$corpus"
done
exit $status
