#!/usr/bin/env bash
# Builds the client and starts it against the sample service (tools/sample-service). The run has settings
# of its own in a throwaway folder and a throwaway keyring, so the user's own settings and keyring are
# never touched; the sample service stops when the client exits.
set -euo pipefail
cd "$(dirname "$0")/.."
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
# The sample shop's administrator, to be typed into the wizard's shop step.
shop_user=shopadmin
shop_password=$(od -An -tx1 -N6 /dev/urandom | tr -d ' \n')
TRADELOOM_SAMPLE_USER=$user TRADELOOM_SAMPLE_PASSWORD=$password \
  TRADELOOM_SAMPLE_SHOP_USER=$shop_user TRADELOOM_SAMPLE_SHOP_PASSWORD=$shop_password \
  build/sample-service >"$demo/address" &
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
XDG_CONFIG_HOME="$demo/config" bash scripts/with-keyring.sh build/tradeloom "$@"
