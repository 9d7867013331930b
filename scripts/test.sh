#!/usr/bin/env bash
# Installs what is missing, builds VESK with its tests and runs every test.
# PRESET=asan or PRESET=tsan runs the same suite under a sanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
preset=${PRESET:-default}
install_missing_packages
build_preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
