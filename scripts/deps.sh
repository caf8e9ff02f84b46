#!/usr/bin/env bash
# Installs the Debian packages the build and the program need, but only those
# that are missing, so that a second run costs nothing. The tests' and the
# other targets' packages come with their lists, so `make run` waits for none.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation fontconfig
  qt6-translations-l10n
  libcurl4-openssl-dev ca-certificates
)
test_locales=false

# Opt-in lists, e.g. `bash scripts/deps.sh windows`.
for extra in "$@"; do
  case "$extra" in
    # GoogleTest, Google Benchmark, the locales the tests switch to, and Xvfb
    # with openbox for the tests that need a real window manager; bash-completion
    # for the test of the tool's completion; openssl makes the test authority
    # and python3 runs the tests' own web servers on loopback.
    tests) packages+=(libgtest-dev libgmock-dev libbenchmark-dev locales xvfb openbox x11-utils bash-completion openssl python3); test_locales=true ;;
    # The Debian package: Qt's SVG module for the scalable icon, scdoc for the
    # manual pages, CPack's helpers (dpkg-shlibdeps, file) and the checkers.
    paket) packages+=(qt6-svg-dev scdoc dpkg-dev file lintian desktop-file-utils appstream) ;;
    # The Windows cross build and Wine to run its tests; GoogleTest is built
    # from Debian's sources for it. Python drives X11 in the window's check
    # under a window manager (tests/win32/x11.py).
    windows) packages+=(g++-mingw-w64-x86-64-posix googletest wine wine64 python3) ;;
    # The screen reader and what drives it for the manual check
    # tests/qt/mit_orca.sh; no automatic test needs them.
    orca) packages+=(orca at-spi2-core dbus-x11 xdotool python3-pyatspi xvfb openbox) ;;
    # The display the Windows window's benchmark starts (Xvfb under openbox)
    # and what watches and closes the window there.
    bench-windows) packages+=(xvfb openbox x11-utils xdotool) ;;
    # The Windows installer; the zip is packed by CMake itself.
    windows-paket) packages+=(nsis) ;;
    # clang with libFuzzer's runtime, and the symbolizer for readable findings.
    fuzz) packages+=(clang-14 libclang-rt-14-dev llvm-14) ;;
    *) echo "Unknown package list: $extra" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then sudo="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] && [ -z "$sudo" ]; then
    echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check that results do not depend on the C library's locale, which
# needs locales with other separators than the C locale's.
$test_locales || exit 0
for loc in de_DE fr_FR de_CH; do
  if ! locale -a 2>/dev/null | grep -qix "$loc.utf-\?8"; then
    if [ "$(id -u)" -eq 0 ] || [ -n "$sudo" ]; then
      $sudo localedef -i "$loc" -f UTF-8 "$loc.UTF-8" 2>/dev/null || echo "Note: could not build the locale $loc.UTF-8" >&2
    fi
  fi
done
