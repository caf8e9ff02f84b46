#!/usr/bin/env bash
# Installs the Debian packages the build and the program need, but only those
# that are missing, so that a second run costs nothing. The tests' and the
# other targets' packages come with their lists, so `make run` waits for none.
#
# Another apt or dpkg at work (a desktop's automatic updates after booting) is
# waited for, up to WW_APT_FRIST seconds (default 300); only then does apt's
# own message end the run. For its test, the commands are replaceable:
# WW_APT_GET (default apt-get) and WW_DPKG_QUERY (default dpkg-query).
set -euo pipefail

read -ra apt_get <<<"${WW_APT_GET:-apt-get}"
read -ra dpkg_query <<<"${WW_DPKG_QUERY:-dpkg-query}"
frist=${WW_APT_FRIST:-300}

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  fonts-liberation fontconfig
  qt6-translations-l10n
  qt6-wayland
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
    # The headless Wayland desktop the window's Wayland tests run on
    # (tests/qt/unter_wayland.sh).
    wayland) packages+=(sway) ;;
    # For trying the window on that desktop by hand: XWayland for the
    # fallback without qt6-wayland, and what types into the window, reads
    # its clipboard and photographs it.
    wayland-hand) packages+=(sway xwayland wtype grim wl-clipboard python3) ;;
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
    # expat: the conforming XML parser the rate list's reader is held against.
    fuzz) packages+=(clang libclang-rt-dev llvm libexpat1-dev) ;;
    # The formatter of the project's .clang-format.
    format) packages+=(clang-format) ;;
    *) echo "Unknown package list: $extra" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! "${dpkg_query[@]}" -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then sudo="sudo"; fi
# A replaced apt-get (the test's) needs no root.
[ -n "${WW_APT_GET:-}" ] && sudo=""

# Runs apt-get with the arguments again while another apt or dpkg holds one of
# its locks, which apt names by path in every language; says so once. apt's
# own DPkg::Lock::Timeout covers dpkg's locks but not that of the package
# lists, which `apt-get update` gives up on at once.
apt_warten() {
  local ende=$((SECONDS + frist)) gesagt=false ausgabe status
  ausgabe=$(mktemp)
  while :; do
    status=0
    $sudo "${apt_get[@]}" "$@" 2>"$ausgabe" || status=$?
    if [ "$status" -ne 0 ] && [ "$SECONDS" -lt "$ende" ] &&
      grep -Eq '/var/lib/dpkg/lock(-frontend)?|/lists/lock|/archives/lock|/lock-frontend' "$ausgabe"; then
      if ! $gesagt; then
        local wie_lange="$frist s"
        [ "$frist" -ge 120 ] && wie_lange="$((frist / 60)) min"
        echo "Another apt or dpkg is at work; waiting up to $wie_lange for it to finish" >&2
        gesagt=true
      fi
      sleep 2
      continue
    fi
    cat "$ausgabe" >&2
    rm -f "$ausgabe"
    return "$status"
  done
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] && [ -z "$sudo" ] && [ -z "${WW_APT_GET:-}" ]; then
    echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt_warten update -qq
  apt_warten install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check that results do not depend on the C library's locale, which
# needs locales with other separators than the C locale's, and one with a
# single-byte character set, whose separators the tool must still write as
# UTF-8. Every locale a test switches to is made here, so none is skipped.
$test_locales || exit 0
for loc in de_DE.UTF-8 de_CH.UTF-8 fr_FR.UTF-8 fr_FR.ISO-8859-1; do
  # `locale -a` writes the character set in lower case without dashes.
  kurz="${loc%%.*}.$(printf '%s' "${loc#*.}" | tr 'A-Z' 'a-z' | tr -d -)"
  locale -a 2>/dev/null | grep -qix -e "$loc" -e "$kurz" && continue
  if [ "$(id -u)" -ne 0 ] && [ -z "$sudo" ]; then
    echo "Note: the locale $loc is missing, and only root can make it" >&2
    continue
  fi
  $sudo localedef -i "${loc%%.*}" -f "${loc#*.}" "$loc" ||
    { echo "Could not make the locale $loc" >&2; exit 1; }
done
