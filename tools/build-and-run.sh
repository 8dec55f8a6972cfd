#!/usr/bin/env bash
# Installs what Brenvo needs, builds it (Release) and starts the program.
# Without a display (no DISPLAY or WAYLAND_DISPLAY) it runs under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENVO_BUILD_TESTS=OFF
cmake --build "$root/build/release"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$root/build/release/bin/brenvo" "$@"
fi
exec "$root/build/release/bin/brenvo" "$@"
