#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests: ./test.sh [release|sanitize] [ctest arguments]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/scripts/packages.sh

preset=release
[[ $# == 0 || $1 == -* ]] || { preset=$1; shift; }

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
