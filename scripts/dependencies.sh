# Sourced by run.sh and test.sh: installs the Debian packages the build, the programs and
# the tests need, when any is missing.
vadi_packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev libjpeg-dev pkg-config
  timgm6mb-soundfont lame
  fonts-dejavu-core
  xvfb xauth xdotool imagemagick faketime x11-utils
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi procps
  desktop-file-utils appstream lintian dpkg-dev file shared-mime-info libglib2.0-bin man-db
)

vadi_install_dependencies() {
  local missing=()
  local package
  for package in "${vadi_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
