#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with a fresh, unlocked gnome-keyring (a real Secret
# Service), so that tests never touch the user's own keyring. The keyring folder is thrown away after.
set -euo pipefail
data=$(mktemp -d)
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$data" "$runtime"' EXIT
export XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$runtime"
export TRADELOOM_KEYRING=1
dbus-run-session -- sh -c 'printf %s throwaway | gnome-keyring-daemon --unlock --components=secrets >/dev/null; exec "$@"' sh "$@"
