#!/usr/bin/env bash
# Frame rate of the real game under a virtual display with Mesa's software renderer: the
# autopilot playing, at 1280x720 and 1280x960, on 2 cores and on all of them, measured by the
# game's own frame timer and by the Mesa HUD, which times every frame: its mean, 99th percentile
# and worst frame after the first second. Then the renderers on a crowded track, quiet and with
# twenty explosions going off every half second.
#   bench/desktop_fps.sh BUILD_DIR [FRAMES]
set -euo pipefail
build=${1:?usage: bench/desktop_fps.sh BUILD_DIR [FRAMES]}
frames=${2:-1200}
here=$(dirname "$0")
game=$build/apps/vantraxis
crowd=$build/bench/vx_desktop_fps_bench
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export vblank_mode=0 ALSOFT_DRIVERS=null

for size in 1280x720 1280x960; do
  for cores in 2 all; do
    pin=()
    [[ $cores == 2 ]] && pin=(taskset -c 0,1)
    hud=$data/hud-$size-$cores
    mkdir -p "$hud"
    line=$(GALLIUM_HUD=frametime GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=0 GALLIUM_HUD_DUMP_DIR=$hud \
      xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$game" --window "$size" --seed 7 --mute \
      --play --autopilot --controls tilt --benchmark --frames "$frames" --data-dir "$data")
    mesa=$(awk -f "$here/frame_stats.awk" "$hud/frametime_(ms)" 2>/dev/null || echo -)
    echo "game, $cores cores: $line; Mesa HUD: $mesa"
  done
done
if [[ -x $crowd ]]; then
  for size in 1280x720 1280x960; do
    for cores in 2 all; do
      pin=()
      [[ $cores == 2 ]] && pin=(taskset -c 0,1)
      echo "crowded track, $cores cores: $(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$crowd" "$size" 600 300)"
      echo "crowded track with bursts, $cores cores: $(xvfb-run -a -s "-screen 0 ${size}x24" "${pin[@]}" "$crowd" "$size" 600 300 20)"
    done
  done
fi
