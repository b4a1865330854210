# What the scripts share. All chatter goes to standard error.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(cmake ninja-build g++ libxml2-dev)
test_packages=(libgtest-dev libgmock-dev clang libclang-rt-dev clang-format binutils)

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# prepare FOLDER TARGET CMAKE_OPTION...: installs ${packages[@]}, then builds the target in
# build/FOLDER. The lock lets two scripts stand in one pipeline.
prepare() {
  local folder=$root/build/$1 target=$2
  shift 2
  mkdir -p "$folder"
  (
    flock 9
    install_packages "${packages[@]}"
    [[ -f $folder/CMakeCache.txt ]] || echo "Building in $folder"
    if (($#)) || [[ ! -f $folder/cmake_install.cmake ]]; then
      CMAKE_GENERATOR=Ninja cmake -S "$root" -B "$folder" --log-level=WARNING "$@"
    fi
    cmake --build "$folder" --target "$target" --parallel "$(nproc)" -- --quiet |
      sed '/^ninja: no work to do/d'
  ) 9>"$root/build/.lock" </dev/null >&2
}

sanitized=(-DOCZEQ_TESTS=ON -DOCZEQ_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
  -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=-O1 -g")
