# The Debian packages the project builds, tests and runs with.
PARLOMAT_PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev
  libsdl2-dev
  espeak-ng libespeak-ng-dev
  libsoundtouch-dev
  qt6-base-dev libfontconfig-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xdotool imagemagick sox python3 openbox x11-utils
  pulseaudio pulseaudio-utils
  libxcb1-dev
  desktop-file-utils appstream man-db groff-base lintian dpkg-dev file
  python3-html5lib
  at-spi2-core python3-pyatspi dbus-daemon
  libbotan-2-dev
  libicu-dev
  clang libclang-rt-14-dev
)

# The Windows programs: the mingw-w64 cross compiler, wine to test them, NSIS.
PARLOMAT_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64 mingw-w64-tools wine wine64 fonts-wine nsis
  fonts-dejavu-core
  xvfb xdotool imagemagick
)

# The web build and its tests: Emscripten, node (with npm, for the tests'
# browser driver) and Chromium to run the page in.
PARLOMAT_WEB_PACKAGES=(emscripten nodejs chromium python3)

# Installs whatever of the named packages (default PARLOMAT_PACKAGES) is
# missing (as root, or through sudo).
install_packages() {
  local missing=() p wanted=("$@")
  [ $# -gt 0 ] || wanted=("${PARLOMAT_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
