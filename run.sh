#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# With --sandbox it starts the stock sandbox instead. Every other argument goes to the program.
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/scripts/common.sh"

program=jiaye
arguments=()
for argument in "$@"; do
  if [[ $argument == --sandbox ]]; then program=jiaye-sandbox; else arguments+=("$argument"); fi
done

install_packages
build release "$program"
exec "$(build_folder release)/bin/$program" "${arguments[@]}"
