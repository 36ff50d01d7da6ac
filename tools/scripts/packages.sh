# Sourced by run.sh and test.sh: the Debian packages that the project needs, and how to get the missing ones.

BUILD_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev libpango1.0-dev
  fonts-noto-cjk fonts-noto-core libgl1-mesa-dri libegl-mesa0 libegl1 libgl1
  libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  nlohmann-json3-dev libpugixml-dev libfmt-dev libglm-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev tzdata
)
TEST_PACKAGES=(xvfb xauth xdotool clang-format)

install_missing() {
  local missing=() package sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root (apt-get install ${missing[*]}), or install sudo, and run this again." >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
