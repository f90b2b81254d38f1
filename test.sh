#!/usr/bin/env bash
# Builds everything if needed, and runs the tests. Arguments go to ctest: ./test.sh -R Garage
# PRESET=sanitize runs them under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}
tools/build.sh "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
