#!/usr/bin/env bash
# The game as a player installs it: the desktop entry passes
# desktop-file-validate; the Debian package made from this build holds the
# programs, the desktop entry, the icons, the English translation and the
# manual pages and names the packages it needs; unpacked into a scratch root, the game started there on
# Xvfb with a fresh HOME shows its main menu, and a save made through the
# options lands in ~/.local/share/turvel (or $XDG_DATA_HOME/turvel), not in
# the folder it was started from; --folder names another. A data folder that
# cannot be made gives a message and an exit, not a crash.
#   package_test.sh BUILD_DIR SOURCE_DIR OUTPUT_DIR
set -uo pipefail
build=$1
source_dir=$2
out=$3
mkdir -p "$out"
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/driver.sh"
scratch=$(mktemp -d)  # the package, the unpacked root and the player's home

# 1. The desktop entry.
desktop-file-validate "$source_dir/dist/turvel.desktop" >"$out/validate.log" 2>&1 &&
  ok "desktop entry valid" || { fail "desktop entry valid"; cat "$out/validate.log"; }

# 2. The package, made from this build as scripts/package makes it from a Release build.
# What the package holds is built first (nothing to do after a full build).
if cmake --build "$build" --target turvel turvel-sim turvel_man_pages >"$out/cpack.log" 2>&1 &&
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >>"$out/cpack.log" 2>&1; then
  deb=$(ls "$scratch"/package/turvel_*.deb 2>/dev/null | head -n 1)
fi
if [ -n "${deb:-}" ]; then
  ok "package built: $(basename "$deb")"
else
  fail "package built"
  tail -n 30 "$out/cpack.log"
  rm -rf "$scratch"
  echo "package e2e: $passes passed, $failures failed"
  exit 1
fi
dpkg-deb --info "$deb" >"$out/package-info.txt"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = turvel ] && [ "$(field Section)" = games ] && [ -n "$(field Maintainer)" ] &&
  ok "package name, section and maintainer" || fail "package name, section and maintainer"
depends=$(field Depends)
missing_depends=""
for needed in libqt6widgets6 libqt6multimedia6 libfluidsynth3 libstdc++6 timgm6mb-soundfont; do
  grep -q "\b$needed\b" <<<"$depends" || missing_depends+=" $needed"
done
[ -z "$missing_depends" ] && ok "depends on Qt 6, FluidSynth, the C++ runtime and a sound font" ||
  fail "depends lacks$missing_depends: $depends"
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$out/package-files.txt"
missing_files=""
for file in /usr/bin/turvel /usr/bin/turvel-sim /usr/share/applications/turvel.desktop \
  /usr/share/turvel/translations/turvel_en.qm /usr/share/man/man6/turvel.6.gz /usr/share/man/man6/turvel-sim.6.gz; do
  grep -qx "$file" "$out/package-files.txt" || missing_files+=" $file"
done
for size in 16 32 48 64 128 256; do
  grep -qx "/usr/share/icons/hicolor/${size}x$size/apps/turvel.png" "$out/package-files.txt" ||
    missing_files+=" icon $size"
done
[ -z "$missing_files" ] && ok "programs, desktop entry, icons, translation and manual pages packed" ||
  fail "missing from the package:$missing_files"
grep -q turvel-uses-working-folder "$out/package-files.txt" && fail "the build's marker was packed" ||
  ok "the build's marker is not packed"

# 3. Unpacked into a scratch root: both programs answer --help without a display.
root=$scratch/root
dpkg-deb -x "$deb" "$root"
game=$root/usr/bin/turvel
help=$(env -u DISPLAY "$game" --help 2>&1)
[ $? -eq 0 ] && grep -q -- "--folder" <<<"$help" && ok "turvel --help" || fail "turvel --help: $help"
# Under an English locale the unpacked game speaks English.
help=$(env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$game" --help 2>&1)
grep -q "^Usage: turvel" <<<"$help" && ! grep -q "^turvel:" <<<"$help" && ok "turvel --help in English" ||
  fail "turvel --help in English: $help"
"$root/usr/bin/turvel-sim" --help | grep -q "turvel-sim new" && ok "turvel-sim --help" || fail "turvel-sim --help"
"$game" --no-such-option >/dev/null 2>&1
[ $? -eq 2 ] && ok "an unknown option ends with code 2" || fail "an unknown option ends with code 2"
for page in turvel turvel-sim; do
  zcat "$root/usr/share/man/man6/$page.6.gz" | grep -q "^\.TH.*\"Turvel [0-9.]*\"" && ok "manual page $page with the version" ||
    fail "manual page $page with the version"
done

start_xvfb 1024x768 "$out/xvfb.log"
export XDG_RUNTIME_DIR=$out QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent/turvel-no-sound
unset XDG_DATA_HOME
home=$scratch/home
mkdir -p "$home"
started_in=$scratch/desktop-folder  # where the desktop happens to start the game
mkdir -p "$started_in"
data=$home/.local/share/turvel

# start_installed LOG [VAR=VALUE...]: starts the unpacked game in $started_in
# with the scratch HOME; sets pid and menu
start_installed() {
  local log=$1
  shift
  start_game "$started_in" "$log" env HOME="$home" "$@" "$game"
  menu=$(wait_menu 20)
}

# 4. The first start makes the data folder and shows the main menu; a save
# through the options goes there, and so do the settings.
if start_installed "$out/installed.log"; then
  ok "installed game: main menu shown"
  import -window root "$out/installed_main_menu.png"
  [ "$(stat -c %a "$data" 2>/dev/null)" = 700 ] && ok "data folder made with mode 0700" ||
    fail "data folder made with mode 0700"
  if open_slots "Сохранить игру"; then
    click_named "$slots" "Ячейка 1"
    xdotool type --window "$slots" --delay 20 "Installed"
    press_return "$slots"
    saved_into "$data/Saves/1.sav" Installed &&
      ok "save lands in ~/.local/share/turvel/Saves/1.sav" || fail "save lands in ~/.local/share/turvel/Saves/1.sav"
    click_named "$options" Закрыть
    wait_gone "$options" 10 || fail "options screen closes"
    # Closing the options writes the settings: 10 s at most for the file.
    for _ in $(seq 100); do [ -f "$data/Turvel.ini" ] && break; sleep 0.1; done
    [ -f "$data/Turvel.ini" ] && ok "settings written to the data folder" || fail "settings written to the data folder"
  else
    fail "save screen shown"
  fi
  [ -z "$(ls -A "$started_in")" ] && ok "nothing written where the game was started" ||
    fail "written where the game was started: $(ls -A "$started_in")"
  click_named "$menu" Выход
  wait_exit "$pid" 10 && ok "exit button ends the installed game" || fail "exit button ends the installed game"
else
  fail "installed game: main menu shown"
  cat "$out/installed.log"
fi
kill "$pid" 2>/dev/null

# 5. An absolute XDG_DATA_HOME takes the place of ~/.local/share.
if start_installed "$out/xdg.log" XDG_DATA_HOME="$scratch/xdg"; then
  [ -d "$scratch/xdg/turvel" ] && ok "XDG_DATA_HOME: data folder made there" || fail "XDG_DATA_HOME: data folder made there"
  click_named "$menu" Выход
  wait_exit "$pid" 10 || fail "XDG_DATA_HOME: exit button ends the game"
else
  fail "XDG_DATA_HOME: main menu shown"
fi
kill "$pid" 2>/dev/null

# 6. --folder names the folder instead, relative to where the game starts.
start_game "$started_in" "$out/folder.log" env HOME="$home" "$game" --folder games
if menu=$(wait_window 'Футбольный клуб "Турвель"' 20); then
  [ "$(stat -c %a "$started_in/games" 2>/dev/null)" = 700 ] && ok "--folder: that folder made" ||
    fail "--folder: that folder made"
  click_named "$menu" Выход
  wait_exit "$pid" 10 || fail "--folder: exit button ends the game"
else
  fail "--folder: main menu shown"
fi
kill "$pid" 2>/dev/null

# 7. A file where the data folder's parent should be: a message box, then code 1.
: >"$scratch/not-a-folder"
start_game "$started_in" "$out/unmakeable.log" env XDG_DATA_HOME="$scratch/not-a-folder" "$game"
if box=$(wait_window '"ФК Турвель"' 30); then
  ok "unmakeable data folder: message box shown"
  # shellcheck disable=SC2046  # "X Y WIDTH HEIGHT": four words
  wait_shot unmakeable_folder 10 area_drawn $(window_rect "$box") || fail "unmakeable data folder: message box drawn"
  press_return "$box"
  wait "$pid"
  code=$?
  [ "$code" -eq 1 ] && ok "unmakeable data folder: the game ends with code 1" ||
    fail "unmakeable data folder: exit code $code"
  grep -q "not-a-folder is not a folder" "$out/unmakeable.log" && ok "unmakeable data folder: the reason on stderr" ||
    fail "unmakeable data folder: the reason on stderr"
else
  fail "unmakeable data folder: message box shown"
  import -window root "$out/unmakeable_folder.png"
  kill -0 "$pid" 2>/dev/null && echo "the game still runs" || echo "the game has ended"
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/visible window: /'
fi
kill "$pid" 2>/dev/null
rm -rf "$scratch"

echo "package e2e: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
