#!/usr/bin/env bash
# expect_share.sh LOG DATA -- COMMAND...: runs COMMAND, a play script that presses the win
# screen's Share, on a fresh data folder DATA, writing the event log LOG, and checks that the
# picture is a PNG in DATA's pictures folder and that the message on the screen says where.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1 data=$2
shift 3
rm -rf "$data"
run_logged "$log" "$@" --data-dir "$data"

said=$(jq -rs '[.[] | select(.kind == "label" and .path == "Win/Toast/Box/Text") | .text] | last // ""' "$log")
picture=${said#The picture is saved in }
[ "$picture" != "$said" ] || fail "the screen never said where the picture is; it said '$said'"
case $picture in "$data/pictures/"*.png) ;; *) fail "the picture is at $picture, not in $data/pictures" ;; esac
[ "$(head -c 4 "$picture" | od -An -c | tr -d ' ')" = "211PNG" ] || fail "$picture is not a PNG"
