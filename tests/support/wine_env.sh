# Sourced by the Wine scripts: the environment every Wine run of the tests shares.
# Usage: . wine_env.sh PREFIX ARCH
export WINEPREFIX="$1"
export WINEARCH="$2"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Code page 932, as on the Japanese systems the program is written for, unless a test
# asks for another locale to show that nothing depends on it.
export LC_ALL="${VORTELO_WINE_LOCALE:-ja_JP.UTF-8}"
# The prefix's own X display, when `wine_prefix.sh up` started one.
if [ -s "$WINEPREFIX/.display" ]; then
  DISPLAY=$(cat "$WINEPREFIX/.display")
  export DISPLAY
fi
