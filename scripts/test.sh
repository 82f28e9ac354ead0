#!/usr/bin/env bash
# Builds the client and runs every test, the credential-store tests against a private gnome-keyring.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/with-keyring.sh ctest --test-dir build --output-on-failure -j"$(nproc)"
