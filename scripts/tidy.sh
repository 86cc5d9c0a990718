#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every file that the release build compiles, and fails on any
# warning. Qt's generated files are not ours, and clang is told to pass over GCC's own warning options.
# scripts/tidy.sh [JOBS]
set -euo pipefail
# shellcheck source=scripts/common.sh
source "$(dirname "$0")/common.sh"

install_packages
folder=$(build_folder release)
[[ -f $folder/compile_commands.json ]] || build release
# Each file says how many warnings it found in headers that are not ours; only the warnings themselves are of use.
sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' "$folder/compile_commands.json" | grep -E "^$root/(src|tools|tests|bench)/" |
  sort -u | xargs -P "${1:-$(nproc)}" -n 4 clang-tidy-14 -p "$folder" --quiet --warnings-as-errors='*' \
  --extra-arg=-Wno-unknown-warning-option 2>&1 | sed '/^[0-9]* warnings\{0,1\}\( and [0-9]* errors\{0,1\}\)\{0,1\} generated\.$/d'
