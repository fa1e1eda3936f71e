# TOVI Theme Studio
# Shared steps of studio.sh and test.sh: Debian packages, configure and build.
# shellcheck shell=bash

TOVI_PACKAGES=(
  build-essential cmake pkg-config
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-ttf2.0-dev
  libjpeg62-turbo-dev libpng-dev zlib1g-dev libdeflate-dev libfreetype-dev libgif-dev libsystemd-dev
  libutf8proc-dev
  libleptonica-dev
  libgtest-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev
  xfonts-efont-unicode fonts-dejavu-core xfonts-base xfonts-wqy fonts-noto-core fonts-freefont-ttf
  fonts-droid-fallback xfonts-unifont unicode-data
)

# What only the test command needs besides them: the layout check, clang with its sanitizer
# runtime for the sanitizer build (so every change is built by both compilers), dbus-daemon
# for the private session bus of the media player tests, and the Debian package's checks.
TOVI_TEST_PACKAGES=(clang-format clang libclang-rt-14-dev dbus-daemon dpkg-dev file man-db lintian
  desktop-file-utils)

# What the benchmarks' references need: djpeg, a timer for other programs, a private session bus,
# and an X server with its tools for the desktop figures.
TOVI_BENCH_PACKAGES=(libjpeg-turbo-progs hyperfine dbus-daemon xvfb xdotool x11-apps imagemagick)

# tovi_ensure_packages [more packages...]: installs whichever of the project's packages (and the
# ones named) are missing; apt-get update runs once, only then.
tovi_ensure_packages() {
  local missing=() pkg
  for pkg in "${TOVI_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "Missing Debian packages: ${missing[*]} (run this as root to install them)" >&2
      return 1
    fi
  fi
  echo "Installing Debian packages: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# tovi_build <build dir> [cmake options...]: configures once, then builds incrementally.
tovi_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$TOVI_TOP" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$dir" -j "$(nproc)"
}

# tovi_build_target DIR TARGET [cmake options...]: configures DIR once and builds one target.
tovi_build_target() {
  local dir=$1 target=$2
  shift 2
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$TOVI_TOP" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$dir" -j "$(nproc)" --target "$target"
}

# tovi_build_studio <build dir>: builds what the studio needs (the target "studio": the program,
# its libraries, skintool and the generators of the working directory) with one progress line,
# the build's own output going to a log file. On a failure: the log's last lines and its path.
tovi_build_studio() {
  local dir=$1 log=$1/studio-build.log
  mkdir -p "$dir"
  echo "Building the studio (log: $log)"
  : >"$log"
  if [ ! -f "$dir/CMakeCache.txt" ] &&
    ! cmake -S "$TOVI_TOP" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >>"$log" 2>&1; then
    tovi_build_failed "$log"
    return 1
  fi
  local line percent= status=$dir/studio-build.status
  echo 1 >"$status"
  # The build tool's "[ 42%]" lines become one line that counts up.
  while IFS= read -r line; do
    if [[ $line =~ ^\[\ *([0-9]+)%\] ]] && [ "${BASH_REMATCH[1]}" != "$percent" ]; then
      percent=${BASH_REMATCH[1]}
      printf '\r  %3d%%' "$percent"
    fi
  done < <(
    cmake --build "$dir" -j "$(nproc)" --target studio 2>&1 | tee -a "$log"
    echo "${PIPESTATUS[0]}" >"$status"
  )
  [ -z "$percent" ] || printf '\n'
  if [ "$(cat "$status")" != 0 ]; then
    tovi_build_failed "$log"
    return 1
  fi
}

# tovi_build_failed <log>: the end of a failed build's log, and where the whole of it is.
tovi_build_failed() {
  echo "studio.sh: the build failed; its last lines:" >&2
  tail -n 30 "$1" >&2
  echo "studio.sh: the whole log is $1" >&2
}

# tovi_check_format: every C++ file of the repository as .clang-format lays it out.
tovi_check_format() {
  local files
  mapfile -t files < <(git -C "$TOVI_TOP" ls-files '*.cpp' '*.h' '*.c')
  (cd "$TOVI_TOP" && clang-format --dry-run --Werror "${files[@]}")
}
