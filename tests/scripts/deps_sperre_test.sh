#!/usr/bin/env bash
# scripts/deps.sh while another apt holds the package lists' lock, as a
# desktop's automatic updates do after booting: it waits, says so once, and
# goes on when the lock is free; held for longer than it waits, it fails with
# apt's own message. The real apt-get updates a sandbox of its own (no
# sources, its own lists and cache), so the machine's apt is never touched;
# the install step only records what it was asked.
set -uo pipefail
deps=${1:?usage: $0 scripts/deps.sh}
tmp=$(mktemp -d)
halter=""
trap '[ -n "$halter" ] && kill "$halter" 2>/dev/null; rm -rf "$tmp"' EXIT
fehler=0
falsch() { echo "FAIL: $*" >&2; fehler=1; }

mkdir -p "$tmp/lists/partial" "$tmp/leer" "$tmp/cache/archives/partial"
touch "$tmp/status"
cat >"$tmp/apt-get" <<EOS
#!/bin/sh
case "\$1" in
  update) exec apt-get -o Dir::State::Lists=$tmp/lists -o Dir::Etc::SourceList=/dev/null \
    -o Dir::Etc::SourceParts=$tmp/leer -o Dir::Cache=$tmp/cache -o Dir::State::status=$tmp/status "\$@" ;;
  *) echo "\$*" >>$tmp/auftraege ;;
esac
EOS
chmod +x "$tmp/apt-get"

# Holds apt's lock as apt does, with fcntl, for $1 seconds.
halte() {
  perl -e 'use Fcntl; open(my $f, "+>>", $ARGV[0]) or die "$ARGV[0]: $!";
    my $sperre = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 0, 0);
    fcntl($f, F_SETLKW, $sperre) or die "lock: $!";
    print "gehalten\n"; STDOUT->flush; sleep $ARGV[1];' "$tmp/lists/lock" "$1" >"$tmp/gehalten" &
  halter=$!
  for _ in $(seq 100); do [ -s "$tmp/gehalten" ] && return; sleep 0.05; done
  echo "the lock was never taken" >&2; exit 1
}

lauf() { # frist; runs deps.sh with every package missing
  WW_APT_GET="$tmp/apt-get" WW_DPKG_QUERY=false WW_APT_FRIST=$1 \
    bash "$deps" >"$tmp/aus" 2>"$tmp/err"
}

# Released after 4 s: waited for, then updated and installed.
halte 4
beginn=$SECONDS
lauf 60; status=$?
dauer=$((SECONDS - beginn))
wait "$halter"; halter=""
[ "$status" -eq 0 ] || falsch "exit status $status after the lock was released: $(cat "$tmp/err")"
[ "$dauer" -ge 3 ] || falsch "did not wait for the lock (${dauer} s)"
[ "$(grep -c 'waiting up to 60 s' "$tmp/err")" -eq 1 ] ||
  falsch "the wait not said exactly once: $(cat "$tmp/err")"
grep -q "Could not get lock" "$tmp/err" && falsch "apt's message shown although the wait succeeded"
grep -q '^install .*--no-install-recommends g++ cmake' "$tmp/auftraege" 2>/dev/null ||
  falsch "nothing installed after the wait"

# Held for longer than deps.sh waits: apt's own message, and a failure.
rm -f "$tmp/auftraege"
halte 30
beginn=$SECONDS
lauf 3; status=$?
dauer=$((SECONDS - beginn))
kill "$halter"; wait "$halter" 2>/dev/null; halter=""
[ "$status" -ne 0 ] || falsch "succeeded while the lock was held"
[ "$dauer" -ge 3 ] && [ "$dauer" -lt 20 ] || falsch "gave up after ${dauer} s, not after its 3 s"
grep -q "Could not get lock $tmp/lists/lock" "$tmp/err" || falsch "apt's message missing: $(cat "$tmp/err")"
[ "$(grep -c 'waiting up to' "$tmp/err")" -eq 1 ] || falsch "the wait not said exactly once"
[ -e "$tmp/auftraege" ] && falsch "installed although the update failed"

[ "$fehler" -eq 0 ] && echo "deps.sh waits for another apt's lock: ok"
exit "$fehler"
