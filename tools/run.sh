#!/usr/bin/env bash
# Installs what is missing, builds (which also makes the game data in build/game) and starts
# the game with build/game as its working folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash tools/install-deps.sh
bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd build/game
exec "$root/build/GAME/app/jigsaw"
