#!/usr/bin/env bash
# Installs what is needed, builds, and starts Tarvel (or the program named: vexlo, quorst).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
# The programs read and write numbers with the decimal comma of a Russian
# numeric locale; keep the user's own choice when one is made.
export LC_NUMERIC="${LC_NUMERIC:-ru_RU.UTF-8}"
case "${1:-tarvel}" in
  tarvel) exec build/main/tarvel ;;
  vexlo)  exec build/mesh/vexlo ;;
  quorst) exec build/figures/quorst ;;
  *) echo "unknown program: $1 (tarvel, vexlo, quorst)" >&2; exit 2 ;;
esac
