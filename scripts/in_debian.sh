#!/usr/bin/env bash
# Runs a make target of this checkout on a fresh root of a named Debian
# release, as on a new machine: `bash scripts/in_debian.sh trixie test`
# (or `make test-in DEBIAN=trixie TARGET=test`). Needs root and debootstrap.
#
# The release's minimal root is made once with debootstrap and kept in
# $WW_ROOTS (default ~/.cache/wechselwerk/roots); every run works on a copy of
# it, thrown away afterwards, so each run starts from nothing but the release.
# The checkout is copied in as git sees it (tracked files and new ones that
# are not ignored, with their changes, but no build/), so what is tried is
# what would be committed. With DISPLAY set, the X server's sockets are bound
# in, so `make run` shows its window on the caller's display.
#
# Environment: WW_ROOTS (the cache), WW_MIRROR (default Debian's mirror),
# WW_BEHALTEN=1 keeps the used root and says where, JOBS (default 4).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "Usage: $0 RELEASE TARGET [MAKE ARGUMENTS...]   (e.g. $0 trixie test)" >&2
  exit 2
fi
release=$1
ziel=$2
shift 2
case "$release" in
  *[!a-z]* | "") echo "Not a release name: $release" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "Needs root (debootstrap, chroot and mounts): sudo $0 $release $ziel" >&2
  exit 1
fi
command -v debootstrap >/dev/null || {
  echo "Needs debootstrap: apt-get install debootstrap" >&2; exit 1; }

quelle=$(cd "$(dirname "$0")/.." && pwd)
roots=${WW_ROOTS:-$HOME/.cache/wechselwerk/roots}
mirror=${WW_MIRROR:-http://deb.debian.org/debian}
basis=$roots/$release
mkdir -p "$roots"

# The release's minimal root, made once; a half-made one never counts, since
# it only takes its name when debootstrap has finished.
if [ ! -f "$basis/.fertig" ]; then
  echo "Making a root of Debian $release in $basis (once; some minutes)"
  neu=$(mktemp -d "$roots/.$release.XXXXXX")
  debootstrap --variant=minbase --include=make,git,ca-certificates \
    "$release" "$neu" "$mirror" >"$neu.log" 2>&1 || {
    echo "debootstrap failed, see $neu.log" >&2; exit 1; }
  touch "$neu/.fertig"
  rm -rf "$basis"
  mv "$neu" "$basis"
  rm -f "$neu.log"
fi

arbeit=$(mktemp -d "$roots/.lauf-$release.XXXXXX")
wurzel=$arbeit/root
eingehaengt=()
aufraeumen() {
  local i
  for ((i = ${#eingehaengt[@]} - 1; i >= 0; i--)); do
    umount -l "${eingehaengt[i]}" 2>/dev/null || true
  done
  if [ "${WW_BEHALTEN:-0}" = 1 ]; then
    echo "Root kept: $wurzel"
  else
    rm -rf --one-file-system "$arbeit"
  fi
}
trap aufraeumen EXIT
trap 'exit 130' INT TERM

echo "Copying the root of Debian $release"
cp -a "$basis" "$wurzel"
rm -f "$wurzel/.fertig"
chmod 755 "$wurzel"  # mktemp's 0700 would keep apt's own user out

einhaengen() { # $1 source, $2 target inside the root, $3... mount options
  local ziel=$wurzel$2
  mkdir -p "$ziel"
  mount "${@:3}" "$1" "$ziel"
  eingehaengt+=("$ziel")
}
einhaengen proc /proc -t proc
einhaengen /dev /dev --rbind
mount --make-rslave "$wurzel/dev"
einhaengen tmpfs /dev/shm -t tmpfs -o mode=1777,nosuid,nodev
einhaengen tmpfs /tmp -t tmpfs -o mode=1777,nosuid,nodev
if [ -n "${DISPLAY:-}" ] && [ -d /tmp/.X11-unix ]; then
  einhaengen /tmp/.X11-unix /tmp/.X11-unix --bind
fi
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"

echo "Copying the checkout"
mkdir -p "$wurzel/src/wechselwerk"
(cd "$quelle" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$wurzel/src/wechselwerk"
# A checkout of its own, so that what reads git's state there finds one.
(cd "$wurzel/src/wechselwerk" && git init -q && git add -A &&
  git -c user.name=in_debian -c user.email=in_debian@localhost commit -qm Kopie) >/dev/null

echo "make $ziel on Debian $release ($(. "$wurzel/etc/os-release" && echo "$PRETTY_NAME"))"
beginn=$(date +%s)
status=0
chroot "$wurzel" /usr/bin/env -i \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" ${DISPLAY:+DISPLAY="$DISPLAY"} \
  ${CI:+CI="$CI"} \
  make -C /src/wechselwerk "$ziel" JOBS="${JOBS:-4}" "$@" || status=$?
echo "make $ziel on Debian $release: exit status $status after $(($(date +%s) - beginn)) s"
exit "$status"
