#!/usr/bin/env bash
# Installs what is missing, then builds and bakes: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

install_missing() {
    local installed missing=() reasons=() name reason sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii //p')
    while read -r name reason; do
        # A program may have come from elsewhere than Debian.
        if ! grep -qxF "$name" <<<"$installed" && ! command -v "$name" >/dev/null; then
            missing+=("$name")
            reasons+=("$name ($reason)")
        fi
    done < <(grep -v '^#' packages.txt)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "The Quendry needs these Debian packages, which will now be installed:"
    printf '  %s\n' "${reasons[@]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Installing needs root, so sudo may ask for your password."
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

if command -v dpkg-query >/dev/null; then
    install_missing
else
    echo "This is not Debian: see packages.txt for what has to be installed." >&2
fi
[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
cmake --build --preset "$preset" ${1:+--target "$@"}
