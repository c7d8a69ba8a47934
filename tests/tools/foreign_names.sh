#!/bin/bash
# Every command-line tool takes paths whose names are not UTF-8 (here Latin-1
# bytes, as an old archive brings them) and writes under the very bytes given.
# Usage: foreign_names.sh BIN_FOLDER BOARD LANGUAGE_FOLDER WORK
set -u
bin=$1 board=$2 language=$3 work=$4
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
failed=0
expect() { # description, command...
    local what=$1
    shift
    if ! "$@" >out.txt 2>err.txt; then
        echo "FAILED: $what: $(cat err.txt)"
        failed=1
    fi
}
exists() { # description, path
    [ -e "$2" ] || { echo "FAILED: $1: $(printf '%q' "$2") was not written"; failed=1; }
}

folder=$'\xe9t\xe9'
mkdir "$folder"
cp "$board" "$folder/"$'caf\xe9.OND'
in="$folder/"$'caf\xe9.OND'

expect "ond-roundtrip" "$bin/ond-roundtrip" "$in" "$folder/"$'\xe9crit.OND'
cmp -s "$in" "$folder/"$'\xe9crit.OND' || { echo "FAILED: ond-roundtrip: the copy differs"; failed=1; }

mkdir "$folder/"$'g\xe9rber'
expect "ond-gerber" "$bin/ond-gerber" --clipboard "$folder/"$'press\xe9.gbr' "$in" "$folder/"$'g\xe9rber'
exists "ond-gerber --clipboard" "$folder/"$'press\xe9.gbr'
expect "ond-gerber" "$bin/ond-gerber" "$in" "$folder/"$'g\xe9rber'
[ -n "$(ls -A "$folder/"$'g\xe9rber')" ] || { echo "FAILED: ond-gerber wrote no layer"; failed=1; }

expect "ond-partslist" "$bin/ond-partslist" "$in" Ref

expect "make_pad_shapes" "$bin/make_pad_shapes" "$folder"
exists "make_pad_shapes" "$folder/Oblong.OND"

expect "make_pictures" "$bin/make_pictures" "$folder/"$'p\xe9'
exists "make_pictures" "$folder/"$'p\xe9/application_icon.png'

mkdir -p "$folder/"$'Engl\xe9sh'
cp -r "$language/Font" "$folder/"$'Engl\xe9sh/'
expect "make_starter_library" "$bin/make_starter_library" "$folder/"$'Engl\xe9sh'
[ -n "$(ls -A "$folder/"$'Engl\xe9sh/Lib' 2>/dev/null)" ] || { echo "FAILED: make_starter_library wrote no library"; failed=1; }

cp /usr/share/hershey-fonts/rowmans.jhf "$folder/"$'r\xe9mans.jhf'
expect "ondes_font_generator" "$bin/ondes_font_generator" "$folder/"$'r\xe9mans.jhf' "$folder/"$'d\xe9fault'
exists "ondes_font_generator" "$folder/"$'d\xe9fault'

exit $failed
