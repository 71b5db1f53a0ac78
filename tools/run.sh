#!/usr/bin/env bash
# Installs what is missing, builds what playing needs (the game, the launcher and the game data
# in build/game; not the tests and tools) and starts the game with build/game as its working
# folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash tools/install-deps.sh
BUILD_TARGET="jigsaw launcher_folder game_assets" bash tools/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cd build/game
exec "$root/build/GAME/app/jigsaw"
