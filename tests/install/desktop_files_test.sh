#!/usr/bin/env bash
# Installs the built program into a temporary prefix, as "cmake --install"
# does for a user, and checks what the desktop makes of it there alone: the
# file type database built from the installed entry knows a saved document
# by its content and by its name, the desktop entry is valid and opens that
# type, and the program, its data folder and its icon are in place.
# Usage: desktop_files_test.sh <build folder> <a saved document>. Exits 77
# (skipped) where the desktop's tools are missing.
set -uo pipefail
build=$1
document=$2
for tool in update-mime-database update-desktop-database desktop-file-validate xdg-mime mimetype; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() {
  echo "FAILED: $*"
  exit 1
}
type=application/x-ondes-document

cmake --install "$build" --prefix "$root/usr" >/dev/null || fail "cmake --install failed"
share="$root/usr/share"
[ -x "$root/usr/bin/Ondes" ] || fail "no Ondes among the commands"
[ -f "$(dirname "$(readlink -f "$root/usr/bin/Ondes")")/Ondes Datas/English/Ondes_Lang.txt" ] \
  || fail "no data folder beside the program"
[ -s "$share/icons/hicolor/128x128/apps/ondes.png" ] || fail "no icon"
# Only what was installed here, no desktop environment's own tools.
export XDG_DATA_DIRS="$share" XDG_DATA_HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_CONFIG_DIRS="$root/config"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
desktop-file-validate "$share/applications/ondes.desktop" || fail "the desktop entry is not valid"
update-mime-database "$share/mime" || fail "update-mime-database refused the type"
update-desktop-database "$share/applications" || fail "update-desktop-database failed"
files="$root/files"
mkdir -p "$files"
cp "$document" "$files/no name hint"
cp "$document" "$files/board.OND"
cp "$document" "$files/board.ond"
for file in "$files/no name hint" "$files/board.OND" "$files/board.ond"; do
  found=$(xdg-mime query filetype "$file")
  [ "$found" = "$type" ] || fail "$(basename "$file") is taken for \"$found\""
done
printf 'A note that is no document.\n' >"$files/note"
[ "$(xdg-mime query filetype "$files/note")" != "$type" ] || fail "any text is taken for a document"
default=$(xdg-mime query default "$type")
[ "$default" = "ondes.desktop" ] || fail "documents open with \"$default\""
echo "PASSED"
