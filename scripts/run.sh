#!/usr/bin/env bash
# Installs what is missing, builds VESK and starts it. Arguments are passed to vesk.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_missing_packages
build_preset default
exec "$root/build/default/launcher/vesk" --content "$root/content" "$@"
