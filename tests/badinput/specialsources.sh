#!/bin/sh
# Runs an Image whose source is a FIFO, a folder and a dangling link through tevrun ($1),
# printing each run's warnings and exit status.
tevrun=$1
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
mkdir "$top/fifo" "$top/folder" "$top/link"
mkfifo "$top/fifo/p.png"
mkdir "$top/folder/p.png"
ln -s missing.png "$top/link/p.png"
for kind in fifo folder link; do
    printf 'import OrvaSorn\nImage { source: "p.png" }\n' >"$top/$kind/doc.tev"
    "$tevrun" "$top/$kind/doc.tev" 2>&1
    echo "exit $?"
done
