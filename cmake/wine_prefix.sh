# Sourced by the Wine tests: finds Wine and sets up a throwaway 64-bit Wine
# prefix under a work folder, removed again when the test ends.
#
#   find_wine                 sets $wine and $wineserver, or skips the test
#   start_wine_prefix WORK    a fresh prefix in WORK/prefix, booted

skip() { echo "SKIPPED: $*"; exit 77; }

find_wine() {
    wine=""
    if command -v wine64 >/dev/null; then wine=$(command -v wine64)
    elif [ -x /usr/lib/wine/wine64 ]; then wine=/usr/lib/wine/wine64
    fi
    [ -n "$wine" ] || skip "wine64 is not installed"
    wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
}

start_wine_prefix() {
    wine_work=$1
    export WINEPREFIX="$wine_work/prefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export DISPLAY=""
    export WINEARCH=win64

    rm -rf "$wine_work"
    mkdir -p "$wine_work"
    trap 'timeout 30 "$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$wine_work"' EXIT

    echo "creating the Wine prefix"
    # Generous: a first wineboot on a busy two-core machine takes minutes.
    timeout 900 "$wine" wineboot -i >"$wine_work/wineboot.log" 2>&1 ||
        { cat "$wine_work/wineboot.log"; echo "wineboot failed"; exit 1; }
}
