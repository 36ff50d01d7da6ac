#!/usr/bin/env bash
# Checks the include rules of docs/architecture.md, and prints each line that breaks one.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."

status=0
# forbid RULE PATTERN GREP-ARGUMENTS...
forbid() {
  local rule=$1 pattern=$2
  shift 2
  if grep -rnE "^#include $pattern" "$@"; then
    echo "^ $rule"
    status=1
  fi
}

platform='<(SDL|pango|cairo|librsvg|fontconfig|curl|httplib|sqlite3|openssl)'
layers=(framework data online game ui minigames app)
game_layers=$(IFS='|'; echo "${layers[*]}")

forbid "the engine includes nothing of the game or the server" "\"($game_layers|server)/" src/engine
forbid "the server includes nothing of the game" "\"($game_layers)/" src/server
forbid "only the engine and the server see the platform's libraries" "$platform" src tools bench \
  --exclude-dir=engine --exclude-dir=server
forbid "no header includes a platform library" "$platform" src --include='*.h'
forbid "headers use json_fwd.hpp" '<nlohmann/json\.hpp' src tools --include='*.h'

for i in "${!layers[@]}"; do
  above=$(IFS='|'; echo "${layers[*]:i+1}")
  if [[ -n $above && -d src/${layers[i]} ]]; then
    forbid "headers include downward only" "\"($above)/" "src/${layers[i]}" --include='*.h'
  fi
done
exit $status
