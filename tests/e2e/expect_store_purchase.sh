#!/usr/bin/env bash
# expect_store_purchase.sh HORROR PLAYS DATA: from a fresh data folder, coins given at start buy
# the graveyard in the store window (store_buy_map.play): the wallet pays 300 of 600, the
# product is unlocked, the graveyard's cell loses its price, and choosing it starts its match.
# A second run on the same folder, with no coins given, opens the level choice with the
# graveyard bought and the snow factory still for sale.
set -u
. "$(dirname "$0")/logged_run.sh"
horror=$1 plays=$2 data=$3
rm -rf "$data"
mkdir -p "$data"
cell=Menu/ChooseLevel/Maps/Pages/Page1

run_logged "$data/buy.jsonl" "$horror" --headless --scene MenuLoader --set giftedCoins=600 \
  --play "$plays/store_buy_map.play" --log "$data/buy.jsonl" --data-dir "$data/player"
count() { jq -rs "[.[] | select($2)] | length" "$1"; }
[ "$(count "$data/buy.jsonl" '.kind == "message" and .id == "COINS" and .payload == 300')" -eq 1 ] ||
  fail "the purchase did not leave 300 coins"
[ "$(count "$data/buy.jsonl" '.kind == "message" and .id == "PRODUCT_UNLOCKED" and .payload == "forest"')" -eq 1 ] ||
  fail "the graveyard was not unlocked once"
[ "$(count "$data/buy.jsonl" ".kind == \"label\" and .path == \"$cell/FOREST/Lock/Price\" and .text == \"\"")" -ge 1 ] ||
  fail "the graveyard's cell kept its price"
[ "$(count "$data/buy.jsonl" '.kind == "scene" and .name == "FOREST"')" -eq 1 ] || fail "the graveyard's match did not start"

printf 'expect-scene Menu within 5\nwait 0.5\npress Menu/MainMenu/Play\nwait 0.5\nquit\n' >"$data/again.play"
run_logged "$data/again.jsonl" "$horror" --headless --scene MenuLoader --play "$data/again.play" \
  --log "$data/again.jsonl" --data-dir "$data/player"
[ "$(count "$data/again.jsonl" ".kind == \"label\" and .path == \"$cell/FOREST/Lock/Price\" and .text == \"300\"")" -eq 0 ] ||
  fail "after a restart the graveyard is for sale again"
[ "$(count "$data/again.jsonl" ".kind == \"label\" and .path == \"$cell/Factory/Lock/Price\" and .text == \"500\"")" -eq 1 ] ||
  fail "after a restart the snow factory does not show its price"
echo "the purchase holds"
