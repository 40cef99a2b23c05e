#!/usr/bin/env bash
# check_layers.sh ROOT: the source tree keeps its layers. Fails, naming each offending include,
# when a game folder includes one listed after it in game/CMakeLists.txt (or one not listed),
# when the engine includes the game or the app, or when the files of the game include each
# other in a loop (a header and its source counting as one).
set -u
root=$1
cd "$root" || exit 2
failed=0
complain() {
  printf '%s\n' "$1"
  failed=1
}

# The game's layers, in the order game/CMakeLists.txt lists them.
mapfile -t layers < <(sed -nE 's/^add_subdirectory\(([a-z_]+)\).*/\1/p' game/CMakeLists.txt)
declare -A level
for i in "${!layers[@]}"; do level[${layers[i]}]=$i; done

# "FILE INCLUDED" for every include of the project's own headers.
includes() {
  grep -rHoE '^#include "(app|engine|game)/[^"]+"' --include='*.h' --include='*.cpp' "$@" |
    sed -E 's/:#include "(.*)"$/ \1/'
}

while read -r file included; do
  folder=$(cut -d/ -f2 <<<"$file")
  other=$(cut -d/ -f1-2 <<<"$included")
  case $other in
    app/*) complain "$file includes $included: the game never includes the app" ;;
    game/*)
      other=${other#game/}
      if [ -z "${level[$folder]+set}" ]; then
        complain "$file is in game/$folder, which game/CMakeLists.txt does not list"
      elif [ -z "${level[$other]+set}" ]; then
        complain "$file includes $included, from game/$other, which game/CMakeLists.txt does not list"
      elif [ "${level[$other]}" -gt "${level[$folder]}" ]; then
        complain "$file includes $included: game/$other comes after game/$folder in game/CMakeLists.txt"
      fi
      ;;
  esac
done < <(includes game)

while read -r file included; do
  case $included in
    game/* | app/*) complain "$file includes $included: the engine knows nothing of the game or the app" ;;
  esac
done < <(includes engine)

# The game's files, a header and its source as one, ordered by what they include: tsort
# names every loop.
loops=$(includes game | sed -E 's/\.(h|cpp)//g' | awk '$1 != $2' | tsort 2>&1 >/dev/null)
[ -z "$loops" ] || complain "$loops"

[ "$failed" -eq 0 ] && echo "layers: every include goes up the layers, with no loop"
exit "$failed"
