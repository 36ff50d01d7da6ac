#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")
source "$project/tools/scripts/packages.sh"

install_missing "${BUILD_PACKAGES[@]}"
(cd "$project" && build release bistro)
exec "$project/build/release/bin/bistro" "$@"
