#!/usr/bin/env bash
# Installs what is needed, builds, and starts Tarvel (or the program named: vexlo, quorst).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
case "${1:-tarvel}" in
  tarvel) prog=build/main/tarvel ;;
  vexlo)  prog=build/mesh/vexlo ;;
  quorst) prog=build/figures/quorst ;;
  *) echo "unknown program: $1 (tarvel, vexlo, quorst)" >&2; exit 2 ;;
esac
# The programs read and write numbers with the decimal comma of a Russian
# numeric locale; keep the user's own choice when one is made. The name is
# handed to the program only (Qt reads it with its own locale data), so the
# shell never tries a system locale that may not be installed.
exec env LC_NUMERIC="${LC_NUMERIC:-ru_RU.UTF-8}" "$prog"
