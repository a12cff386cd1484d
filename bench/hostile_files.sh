#!/usr/bin/env bash
# Time and peak memory of opening hostile files in place of a sound and of a picture: a 1 GB
# file of zeros (written out, not sparse), a sparse file of 4 GB, an empty file and a small
# damaged one. Each open runs in a process of its own under /usr/bin/time, through
# bench_hostile_files, so the figures are those of one program start and one open.
#
# Usage: bench/hostile_files.sh [build folder]     (default build/; builds the driver if needed)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
driver=$build/bench/bench_hostile_files
if [ ! -x "$driver" ]; then
  cmake --build "$build" --target bench_hostile_files >/dev/null
fi
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c $((1 << 30)) /dev/zero > "$work/zeros_1GB"
truncate -s 4G "$work/sparse_4GB"
: > "$work/empty"
printf 'RIFF\x10\0\0\0WAVEfmt \x40\0\0\0' > "$work/damaged"
truncate -s 64 "$work/damaged"

printf '%-8s %-11s %-8s %10s %12s\n' kind file result seconds "peak memory"
for kind in sound picture; do
  for file in damaged empty zeros_1GB sparse_4GB; do
    out=$(/usr/bin/time -f '%e %M' -o "$work/time" "$driver" "$kind" "$work/$file")
    read -r seconds kb < "$work/time"
    printf '%-8s %-11s %-8s %10s %9s MB\n' "$kind" "$file" "${out##*: }" "$seconds" "$((kb / 1024))"
  done
done
