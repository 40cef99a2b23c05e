#!/usr/bin/env bash
# expect_custom_monster.sh DATA GOOD_PLAY REFUSED_PLAY -- COMMAND...: two runs of COMMAND on the
# data folder DATA, each from the menu through the custom monster's editor into the Mansion.
# The first drops a picture and zooms it with the wheel: it is saved as the mask file and the
# Krasue of the match wears it.
# The second names a damaged picture: the editor's toast refuses it, the saved mask file stays
# as it was, and the match still starts with that face. The runs start in the second play
# script's folder, where the file names it types are found.
set -u
. "$(dirname "$0")/logged_run.sh"
data=$1 good=$2 refused=$3
shift 4
mask=$data/tovis_custom_mask.png
rm -rf "$data"

wears_the_face() {
  local log=$1
  jq -e -s 'any(.[]; .kind == "custom monster" and .event == "editor open")' "$log" >/dev/null ||
    fail "the editor never opened"
  jq -e -s 'any(.[]; .kind == "scene" and .name == "Mansion")' "$log" >/dev/null || fail "the match never started"
  jq -e -s 'any(.[]; .kind == "monster" and .object == "Enemy_Krasue" and .event == "custom face")' "$log" >/dev/null ||
    fail "the Krasue of the match does not wear the face"
}

run_logged "$data/good.jsonl" "$@" --data-dir "$data/folder" --play "$good" --log "$data/good.jsonl"
mask=$data/folder/tovis_custom_mask.png
[ -s "$mask" ] || fail "the dropped picture was not saved as $mask"
jq -e -s 'any(.[]; .kind == "custom monster" and .event == "face picture" and .file == "face.png")' \
  "$data/good.jsonl" >/dev/null || fail "the dropped picture was not taken"
wears_the_face "$data/good.jsonl"
scale=$(jq -rs '[.[] | select(.kind == "custom monster" and .event == "play")][0].scale[0]' "$data/good.jsonl")
jq -e -n --argjson s "$scale" '$s > 0.69 and $s < 0.71' >/dev/null || fail "three notches of the wheel left the scale at $scale, not 0.7"
before=$(sha256sum <"$mask")

cd "$(dirname "$refused")" || fail "no folder for $refused"
run_logged "$data/refused.jsonl" "$@" --data-dir "$data/folder" --play "$refused" --log "$data/refused.jsonl"
toast=$(jq -r 'select(.kind == "label" and .path == "CustomMonster/Window/Controls/Toast/Box/Text") | .text' \
  "$data/refused.jsonl")
grep -q '^Error: .*(code: 16)$' <<<"$toast" || fail "the damaged picture gave no toast; the toast read '$toast'"
[ "$(sha256sum <"$mask")" = "$before" ] || fail "the damaged picture changed the saved face"
wears_the_face "$data/refused.jsonl"
