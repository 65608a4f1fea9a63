#!/usr/bin/env bash
# Shoots every screen the game has, for looking at: headless, on the virtual clock, so the
# same build gives the same pictures. Usage: bash scripts/gallery.sh DIR
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: bash scripts/gallery.sh DIR}
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ ! -x build/src/zembrio ] || [ ! -d build/res ]; then
  bash scripts/setup.sh
  cmake -S . -B build >/dev/null
  cmake --build build -j"${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target zembrio resources
fi
game=build/src/zembrio
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shoot NAME DEVICE LANG SCRIPT-LINES...
shoot() {
  local name=$1 device=$2 lang=$3
  shift 3
  printf '%s\n' "$@" > "$work/$name.txt"
  # shellcheck disable=SC2086  # $extra holds whole flags
  if ! "$game" --headless --device "$device" --lang "$lang" ${extra:-} --script "$work/$name.txt"; then
    echo "gallery: $name failed" >&2
    return 1
  fi
}

status=0
# The first screen in each device class.
for device in ipad iphone5 fullhd-phone; do
  shoot "start-$device" "$device" en "wait 1500" "shot $out/start-$device.png" || status=1
done

# The main menu after the title's play button, in each class and in FI, DE and JA.
for device in ipad iphone5 fullhd-phone; do
  shoot "menu-$device" "$device" en "wait 2500" "tap titlePlayButton" "wait 3000" "shot $out/menu-$device.png" ||
    status=1
done
for lang in fi de ja; do
  shoot "menu-$lang" ipad "$lang" "wait 2500" "tap titlePlayButton" "wait 3000" "shot $out/menu-$lang.png" || status=1
done

# Levels on the board, after the drop-in, in the regular, phone and full-HD classes.
for level in 1 21 51 65 241 281 361 400; do
  for device in ipad iphone5 fullhd-phone; do
    shoot "level$level-$device" "$device" en "level $level" "wait 2000" "shot $out/level$level-$device.png" ||
      status=1
  done
done

# One level in each language: the banner's city name is localised.
for lang in en fi es de it pt fr ja; do
  shoot "level37-$lang" ipad "$lang" "level 37" "wait 2000" "shot $out/level37-$lang.png" || status=1
done

# The hint dialog over a level, and a won level's result, in the languages whose texts run longest
# or use the second font, in each class. Level 1's truck drives along one row: the drag runs from
# its cell to the house's cell, which lie at these canvas points in each class.
for device in ipad iphone5 fullhd-phone; do
  case $device in
    ipad) route="43 475 723 475" ;;
    iphone5) route="39 555 599 555" ;;
    fullhd-phone) route="69 881 1009 881" ;;
  esac
  for lang in de ja; do
    shoot "hint-$device-$lang" "$device" "$lang" "level 37" "wait 2000" "tap helpButton" "wait 800" \
      "shot $out/hint-$device-$lang.png" || status=1
    shoot "result-$device-$lang" "$device" "$lang" "level 1" "wait 2500" "drag $route" "wait 300" \
      "tap playButton" "wait 9000" "shot $out/result-$device-$lang.png" || status=1
  done
done

# The headquarters at each of its looks, a reward drop in the air, the credits pages and the
# fireworks, in the regular and phone classes. The game opens straight on the menu for these.
extra="--release-mode off"
for device in ipad iphone5; do
  for stage in 0 1 3 8 12 16 20 24 25 30 35 40; do
    shoot "hq$stage-$device" "$device" en "hq $stage" "wait 2600" "shot $out/hq$stage-$device.png" || status=1
  done
  shoot "hq-drop-$device" "$device" en "hq 13 reward" "wait 1200" "shot $out/hq-drop-$device.png" || status=1
  shoot "hq-credits-$device" "$device" en "hq 20" "wait 2600" "tap vlStatue" "wait 400" \
    "shot $out/hq-credits1-$device.png" "tap creditsRightButton" "wait 300" "shot $out/hq-credits2-$device.png" \
    "tap creditsRightButton" "wait 300" "shot $out/hq-credits3-$device.png" || status=1
  shoot "hq-fireworks-$device" "$device" en "hq 40" "wait 9600" "shot $out/hq-fireworks-$device.png" || status=1
done
extra=

# The look tests' pictures: every island page, an open set, a locked city and each dialog (menu), a route half
# drawn, a run, a crash, a failure, the result, the share menu with its saved photo.png on both builds and the
# alert of a mail that cannot go (play), and the online stand-ins' views.
looks() { # variable folder binary filter
  local bin=build/tests/$3
  if [ ! -x "$bin" ]; then cmake --build build --target "$(basename "$3")" >/dev/null; fi
  mkdir -p "$out/$2"
  env "$1=$out/$2" "$bin" --gtest_filter="$4" >/dev/null || { echo "gallery: $2 failed" >&2; return 1; }
}
looks ZEMBRIO_MENU_SHOTS menu-look screens/screens_tests 'MenuLook.*' || status=1
looks ZEMBRIO_PLAY_SHOTS play-look play/play_tests 'PlayLook.*' || status=1
looks ZEMBRIO_ONLINE_SHOTS online-look services/services_game_tests '*Pictures*:*Look*' || status=1

echo "gallery: pictures in $out"
exit $status
