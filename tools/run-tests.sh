#!/usr/bin/env bash
# Installs what Brenvo needs, builds it with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
jobs="$(nproc)"
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRENVO_SANITIZE=ON
cmake --build "$build" --parallel "$jobs"
cd "$build"
# The tests may reach loopback only: ctest runs in a network namespace of its own whose one
# link is lo. Without root the namespace comes with a user namespace of its own.
ns=(unshare -n)
[ "$(id -u)" -ne 0 ] && ns=(unshare -r -n)
"${ns[@]}" sh -c 'ip link set lo up && BRENVO_LOOPBACK_ONLY=1 exec ctest --output-on-failure --parallel "$1"' sh "$jobs"
