# Installs the Debian packages the build needs that are missing. Sourced by ./run and ./test.
# Usage: qv_install_missing package...
qv_install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# What building and running the reader needs: libzip reads and writes issue files; the word list
# (wamerican) is where the build's issue check looks up the crossword's answers, and where
# tools/crossword_fill finds words.
QV_BUILD_PACKAGES=(build-essential cmake pkg-config libsdl2-dev libx11-dev console-data console-setup-linux
                   libpng-dev zlib1g-dev libzip-dev wamerican)
# What the tests add: GoogleTest, Google Benchmark, clang with its sanitizer and fuzzer runtimes;
# the validators of the album's pages, the menu entry and the metadata; the window's tests on X
# (a virtual display, a window manager, and the tools that type into it and look at it); a file
# manager's view of the issue file (its MIME type, the program that opens it, the double click);
# screenshots for the live preview's measurement.
QV_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev tidy
                  desktop-file-utils appstream python3 xvfb xdotool x11-utils openbox
                  shared-mime-info xdg-utils libglib2.0-bin imagemagick)
