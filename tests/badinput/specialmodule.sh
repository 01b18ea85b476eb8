#!/bin/sh
# Runs a document importing a module whose tevdir is a FIFO through tevrun ($1): the run ends at
# once (a FIFO read would block; the test's timeout ends such a run) with the file named.
tevrun=$1
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
mkdir -p "$top/imports/Fifo"
mkfifo "$top/imports/Fifo/tevdir"
printf 'import Fifo\nItem {}\n' >"$top/doc.tev"
ORVA_TEV_IMPORT_PATH="$top/imports" "$tevrun" "$top/doc.tev" 2>&1
echo "exit $?"
