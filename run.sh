#!/usr/bin/env bash
# Builds the game if needed, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh release quendry
exec build/release/quendry
