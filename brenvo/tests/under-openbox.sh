#!/bin/sh
# Runs a test program on an X display of its own (Xvfb) managed by the openbox window manager,
# so that window stacking and focus are decided as on a user's desktop.
# Exits 77 (skipped) only when openbox is not installed; tools/install-deps.sh installs it.
set -u
if ! command -v openbox >/dev/null 2>&1; then
  echo "SKIP: openbox is not installed; the window-manager tests need it (tools/install-deps.sh)"
  exit 77
fi
for tool in Xvfb xprop xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed (tools/install-deps.sh)"; exit 1; }
done

work="$(mktemp -d)"
xvfb=""
wm=""
finish() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

# Polls a condition ten times a second, for at most $1 tenths.
within() {
  n="$1"
  shift
  while [ "$n" -gt 0 ]; do
    "$@" && return 0
    n=$((n - 1))
    sleep 0.1
  done
  return 1
}

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
if ! within 100 grep -q '[0-9]' "$work/display"; then
  echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
DISPLAY=":$(tr -dc 0-9 <"$work/display")"
export DISPLAY

HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# openbox manages the screen once it has set its check window on the root.
if ! within 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'; then
  echo "FAIL: openbox did not start"; cat "$work/openbox.log"; exit 1
fi

QT_QPA_PLATFORM=xcb "$@"
