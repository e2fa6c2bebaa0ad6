#!/usr/bin/env bash
# Creates, starts and stops a private Wine prefix for the tests.
#   wine_prefix.sh create PREFIX ARCH   make and configure the prefix unless it is ready
#   wine_prefix.sh up PREFIX ARCH       create, start a private Xvfb display for it and keep
#                                       a wineserver running (fast launches)
#   wine_prefix.sh down PREFIX ARCH     stop that prefix's wineserver and its display
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
action=$1
. "$here/wine_env.sh" "$2" "$3"
ready="$WINEPREFIX/.vortelo-ready"

configure() {
  # Without a window manager Wine's managed mode blocks every hide for 2 s and draws no
  # caption; the font replacements make Japanese text render with the IPA font.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ Ｐゴシック' /d IPAPGothic /f
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /d IPAPGothic /f
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'ＭＳ ゴシック' /d IPAGothic /f
  # Test programs with this name see the 9x family.
  wine reg add 'HKCU\Software\Wine\AppDefaults\win9x_test.exe' /v Version /d win98 /f
}

start_display() {
  # Xvfb picks a free display number itself and reports it on the given descriptor, so
  # test runs started at the same moment never share a display.
  rm -f "$WINEPREFIX/.display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$WINEPREFIX/.display.tmp" >/dev/null 2>&1 </dev/null &
  echo $! >"$WINEPREFIX/.xvfb-pid"
  for _ in $(seq 200); do
    if [ -s "$WINEPREFIX/.display.tmp" ]; then
      echo ":$(tr -d '\n' <"$WINEPREFIX/.display.tmp")" >"$WINEPREFIX/.display"
      rm -f "$WINEPREFIX/.display.tmp"
      return 0
    fi
    sleep 0.05
  done
  echo "wine_prefix.sh: Xvfb did not start" >&2
  return 1
}

stop_display() {
  if [ -s "$WINEPREFIX/.xvfb-pid" ]; then
    kill "$(cat "$WINEPREFIX/.xvfb-pid")" 2>/dev/null || true
    rm -f "$WINEPREFIX/.xvfb-pid" "$WINEPREFIX/.display"
  fi
}

case "$action" in
  create)
    if [ ! -f "$ready" ]; then
      rm -rf "$WINEPREFIX"
      mkdir -p "$(dirname "$WINEPREFIX")"
      wineboot -i >/dev/null 2>&1
      configure >/dev/null 2>&1
      wineserver -w
      touch "$ready"
    fi
    ;;
  up)
    "$0" create "$2" "$3"
    stop_display
    start_display
    . "$here/wine_env.sh" "$2" "$3"
    wineserver -p >/dev/null 2>&1 </dev/null
    ;;
  down)
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    stop_display
    ;;
  *)
    echo "usage: $0 create|up|down PREFIX ARCH" >&2
    exit 2
    ;;
esac
