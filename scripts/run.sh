#!/usr/bin/env bash
# Builds the client and starts it against the sample service (tools/sample-service). The run has settings
# of its own in a throwaway folder and a throwaway keyring, so the user's own settings and keyring are
# never touched; the sample service stops when the client exits. What the sample service is sent (saved
# and created stores, filters, mappings) stays in build/sample-state for the next run; --fresh starts
# from the sample stores again.
set -euo pipefail
cd "$(dirname "$0")/.."
fresh=no
client_args=()
for arg in "$@"; do
  if [ "$arg" = "--fresh" ]; then fresh=yes; else client_args+=("$arg"); fi
done
# Without a display the window could not open; say so before the build takes its minutes.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "run.sh: on a machine without one, start it on a virtual display: xvfb-run -a bash scripts/run.sh" >&2
  exit 1
fi
bash scripts/build.sh

demo=$(mktemp -d)
chmod 700 "$demo"
service=""
cleanup() {
  if [ -n "$service" ]; then kill "$service" 2>/dev/null || true; wait "$service" 2>/dev/null || true; fi
  rm -rf "$demo"
}
trap cleanup EXIT

# A login made up for this run only; the throwaway settings hold it as a password given in plain form.
user=demo
password=$(od -An -tx1 -N12 /dev/urandom | tr -d ' \n')
# The sample shop's administrator, to be typed into the wizard's shop step. The kept stores hold this
# login, so it is kept with them.
state=build/sample-state
if [ "$fresh" = yes ]; then rm -rf "$state"; fi
mkdir -p "$state"
chmod 700 "$state"
shop_user=shopadmin
if [ -s "$state/shop-password" ]; then
  shop_password=$(cat "$state/shop-password")
else
  shop_password=$(od -An -tx1 -N6 /dev/urandom | tr -d ' \n')
  (umask 077 && printf '%s' "$shop_password" >"$state/shop-password")
fi
TRADELOOM_SAMPLE_USER=$user TRADELOOM_SAMPLE_PASSWORD=$password \
  TRADELOOM_SAMPLE_SHOP_USER=$shop_user TRADELOOM_SAMPLE_SHOP_PASSWORD=$shop_password \
  build/sample-service --state "$state" >"$demo/address" &
service=$!
for _ in $(seq 50); do
  [ -s "$demo/address" ] && break
  sleep 0.1
done
url=$(head -n 1 "$demo/address")
if [ -z "$url" ]; then
  echo "run.sh: the sample service did not start" >&2
  exit 1
fi

mkdir -p "$demo/config/Tradeloom"
printf '[Tradeloom]\nURL=%s\nUser=%s\nPass=%s\n' "$url" "$user" "$password" >"$demo/config/Tradeloom/Tradeloom.ini"
echo "Tradeloom: trying the client against the sample service at $url"
echo "Tradeloom: the wizard's sample shop is $url/shop, administrator $shop_user, password $shop_password"
echo "Tradeloom: the sample service keeps what it is sent in $state; scripts/run.sh --fresh starts it afresh"
XDG_CONFIG_HOME="$demo/config" bash scripts/with-keyring.sh build/tradeloom "${client_args[@]}"
