#!/usr/bin/env bash
# tests/app/read_only_data_folder.sh PLAYTEST: a game started on a read-only data folder says why it cannot start,
# and leaves the last save good. Needs a mount namespace of its own; skipped (77) without one. A save that the disk
# refuses during a game is GameTest.AFullDiskIsToldAndTheLastSaveStaysGood.
set -euo pipefail
playtest=$1
if [[ ${READ_ONLY_IN_NAMESPACE:-} != 1 ]]; then
  unshare --mount true 2>/dev/null || exit 77
  READ_ONLY_IN_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$@"
fi
data=$(mktemp -d /tmp/pitwall-read-only.XXXXXX)
trap 'umount "$data" 2>/dev/null || true; rm -rf "$data"' EXIT
mount --bind "$data" "$data" || exit 77

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
cached() { jq -c 'select(.cached) | .cached'; }

saved=$(printf 'play races 1 idle\ncareer\n' | "$playtest" --data-dir "$data" 2>/dev/null | cached)

mount -o remount,bind,ro "$data"
if error=$(echo ui | "$playtest" --data-dir "$data" 2>&1 >/dev/null); then fail "it started on a read-only folder"; fi
grep -q "Cannot write to the data folder .*Read-only" <<<"$error" || fail "no clear error: $error"

mount -o remount,bind,rw "$data"
[[ $(echo career | "$playtest" --data-dir "$data" 2>/dev/null | cached) == "$saved" ]] || fail "the last save changed"
echo "1 passed, 0 failed"
