# Sourced by ./play, ./check and .ci/run, from the project's root.

# Compiles of a clone in another folder reuse what the compiler cache holds of this one's.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# Installs the packages of packages.txt that are missing, as root or through sudo. A line "PACKAGE COMMAND" wants the
# package only where no such command is on the PATH, as when another source has put it there.
install_packages() {
  local package command missing=() elevate=()
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
  while read -r package command; do
    [ -n "$package" ] || continue
    [ -z "$command" ] || ! command -v "$command" >/dev/null || continue
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done < <(grep -v '^#' packages.txt)
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Installing ${missing[*]} needs root: run this as root, or install sudo." >&2
      return 1
    fi
    elevate=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${elevate[@]}" apt-get update -qq
  "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...] builds the targets, or everything, and bakes the content.
build() {
  local preset=$1 folder=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "$folder" --target "${@:-all}" content
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  local folder=$1
  shift
  ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
