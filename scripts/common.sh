# What ./run and ./test share: installing the packages and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
  echo "$*" >&2
  exit 2
}

install_packages() {
  command -v dpkg-query >/dev/null || { echo "This is not Debian: install the equals of packages.txt yourself." >&2; return; }
  local package missing=() sudo=()
  for package in $(grep -v '^#' "$root/packages.txt"); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
  install_packages
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1" >&2
  cmake --build "$root/build/$1" --target "${2:-all}" >&2
}
