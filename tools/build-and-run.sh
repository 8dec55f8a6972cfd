#!/usr/bin/env bash
# Installs what Brenvo needs, builds it (Release) and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENVO_BUILD_TESTS=OFF
cmake --build "$root/build/release" --parallel
if [ -x "$root/build/release/bin/brenvo" ]; then
  exec "$root/build/release/bin/brenvo"
else
  echo "Built the libraries into build/release; the program itself is not part of this build yet."
fi
