# shellcheck shell=bash
# The steps that run.sh, test.sh and .ci/run share.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever is missing of packages.txt.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: the equivalents of scripts/packages.txt have to be installed by hand." >&2
    return
  fi

  local package missing=() as_root=()
  while read -r package; do
    dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
      missing+=("$package")
  done < <(grep '^[a-z]' "$root/scripts/packages.txt")
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# The release preset builds in build/, and each sanitizer's in a folder of its own.
build_folder() {
  if [[ $1 == release ]]; then echo "$root/build"; else echo "$root/build-$1"; fi
}

# build PRESET [TARGET]
build() {
  cmake -S "$root" --preset "$1" --log-level WARNING
  cmake --build "$(build_folder "$1")" --target "${2:-all}"
}

# run_tests PRESET [ctest options...]
run_tests() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$(build_folder "$1")" --parallel "$(nproc)" --timeout 600 \
    --output-on-failure --no-tests=error "${@:2}"
}
