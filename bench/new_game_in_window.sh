# Sourced by the benchmarks that play the game in a window: starts the game of BUILD_FOLDER (at
# $1) in a window under a virtual X display of its own, with the sample world and the sound on, and
# starts a new game with the pointer (the menu, the intro's pages, the new character accepted as
# offered). Afterwards $game_pid is the game's process, $window its window and $scratch its folder;
# all three go when the script ends. A launcher may go before the game ($launcher, an array, such
# as /usr/bin/time). BRIMVALE_MUSIC_VOLUME (0 to 10, default the game's own 5) sets the music's
# volume; SDL_AUDIODRIVER picks the sound driver (default disk, which takes sound at the device's
# pace and writes it to /dev/null). BENCH_SCREEN picks the screen size: 480x640 (the default) or
# 800x600. Needs Xvfb and xdotool.
build="${1:-build-release}"
screen="${BENCH_SCREEN:-480x640}"
game="$build/brimvale"
[ -x "$game" ] || { echo "no $game: build it first" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "needs xdotool (scripts/setup installs it)" >&2; exit 1; }

scratch="$(mktemp -d)"
display_pid=""
game_pid=""
started_pid=""
cleanup() {
    # The game saves the game it ends on: it is waited for before its folder goes.
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$started_pid" 2>/dev/null
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

"$build/tools/sampledata/brimvale-sampledata" "$scratch" >/dev/null
if [ -n "${BRIMVALE_MUSIC_VOLUME:-}" ]; then
    printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brimvale]\nMusicVolume=%s\n' "$BRIMVALE_MUSIC_VOLUME" >"$scratch/registry.ini"
fi
# Where the pointer taps at each size: the menu's picture (which does nothing), the menu's first row
# (Start new game), a spot on the intro's picture (a tap there turns the page), and creation's tick; and how many taps the
# intro takes at most. On a display of this size the window is the device's screen at a factor of one,
# so a pointer position in the window is a position on the device's screen.
case "$screen" in
    480x640) taps=(240 60 87 399 120 100 211 610) pages=40 ;;
    800x600) taps=(200 100 487 179 400 130 180 555) pages=60 ;;
    *) echo "BENCH_SCREEN: 480x640 or 800x600, not $screen" >&2; exit 1 ;;
esac
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
display_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$scratch/display")"
export BRIMVALE_HOME="$scratch" XDG_RUNTIME_DIR="$scratch"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-disk}" SDL_DISKAUDIOFILE=/dev/null

"${launcher[@]}" "$game" --screen "$screen" >"$scratch/game.log" 2>&1 &
started_pid=$!
window="$(timeout 20 xdotool search --sync --name '^Brim Vale$' | head -1)"
game_pid="$(xdotool getwindowpid "$window" 2>/dev/null || echo "$started_pid")"
# A tap as a finger makes it: the press and the release a moment apart.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1
    sleep "${3:-0.15}"
}
sleep 4
tap "${taps[0]}" "${taps[1]}" 1  # on the menu's picture: the window has the focus after it
tap "${taps[2]}" "${taps[3]}" 2  # Start new game
for _ in $(seq "$pages"); do tap "${taps[4]}" "${taps[5]}"; done
sleep 1
tap "${taps[6]}" "${taps[7]}" 3  # the character as offered: the tick
sleep 5            # the first frames of the play screen, the music starting
