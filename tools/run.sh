#!/usr/bin/env bash
# Installs what is missing, builds, makes the game data and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash tools/install-deps.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
game=build/GAME/app/jigsaw
if [ ! -x "$game" ]; then
  echo "The game program is not built yet; the engine tests are: bash tools/test.sh"
  exit 0
fi
workdir=build/game
mkdir -p "$workdir"
cd "$workdir"
exec "$root/$game"
