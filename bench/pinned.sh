# Shared by the comparison scripts: runs on pinned cores and min/median/max of what they print.
# GAME_CORES (default 0,1) carry the game, XVFB_CORE (default 2) the virtual display. BENCH_NICE
# (default 0; below 0 needs root) runs both ahead of other programs sharing those cores.
export vblank_mode=0 ALSOFT_DRIVERS=null
game_cores=${GAME_CORES:-0,1}
xvfb_core=${XVFB_CORE:-2}

# pinned SIZE COMMAND...: COMMAND on the game's cores under a virtual display on its own core.
pinned() {
  local size=$1
  shift
  nice -n "${BENCH_NICE:-0}" taskset -c "$xvfb_core" xvfb-run -a -s "-screen 0 ${size}x24 -br" \
    taskset -c "$game_cores" "$@"
}

# spread LABEL VALUES...: "LABEL: min A, median B, max C" of numbers.
spread() {
  local label=$1
  shift
  printf '%s\n' "$@" | sort -g | awk -v label="$label" '
    { v[++n] = $1 }
    END { printf "%s: min %s, median %s, max %s (%d runs)\n", label, v[1], v[int((n + 1) / 2)], v[n], n }'
}
