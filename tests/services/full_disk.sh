#!/usr/bin/env bash
# The full-disk test's fixture: `mount DIR` mounts a 64 KB tmpfs at DIR, `unmount DIR` takes it away.
# Mounting needs root; without it DIR is left absent and the test skips, saying so.
set -u
case "$1" in
  mount)
    mkdir -p "$2"
    if ! mountpoint -q "$2" && ! mount -t tmpfs -o size=64k dralen-full-disk "$2" 2>/dev/null; then
      rmdir "$2"
      echo "cannot mount a tmpfs at $2 (not root?): the full-disk test will skip"
    fi ;;
  unmount)
    if mountpoint -q "$2"; then umount "$2"; fi
    rmdir "$2" 2>/dev/null || true ;;
esac
exit 0
