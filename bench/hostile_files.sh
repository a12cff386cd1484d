#!/usr/bin/env bash
# Time and peak memory of opening hostile files in place of a sound and of a picture: a 1 GB
# file of zeros (written out, not sparse), a sparse file of 4 GB, an empty file and a small
# damaged one. Each open runs in a process of its own under /usr/bin/time, through
# bench_hostile_files, so the figures are those of one program start and one open. Then the
# same, with the bytes read, for a mission, the settings and a campaign (see their block).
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

# RIFF files in place of a sound: a RIFF WAVE header then zeros (sparse), a million empty
# eight-byte chunks before the sound, a chunk reaching past the end, a RIFF file of another kind
# whose chunks fill it, and for comparison a sound followed by zeros and a 10 MB sound. Each open
# in a process of its own: time and peak memory of the process (/usr/bin/time), and the bytes
# the open itself read and the time it took (the driver, from /proc/self/io and its clock).
riff() { # FILE SIZE FORM CHUNKS...: a RIFF header of the file's length (SIZE, or 0 for just the
         # chunks), the chunks (hexadecimal, COUNT*HEX for COUNT times HEX), then zeros to SIZE
  local file=$1 size=$2 form=$3
  shift 3
  perl -e 'my ($size, $form, @c) = @ARGV;
           my $b = join "", map { /^(\d+)\*(.*)$/ ? pack("H*", $2) x $1 : pack("H*", $_) } @c;
           $size = 12 + length $b if $size == 0;
           print "RIFF", pack("V", $size - 8), $form, $b' "$size" "$form" "$@" > "$work/$file"
  [ "$size" = 0 ] || truncate -s "$size" "$work/$file"
}
chunk() { # ID LENGTH [BODY-HEX]: one chunk, in hexadecimal
  perl -e 'print unpack("H*", $ARGV[0] . pack("V", $ARGV[1])), $ARGV[2] // ""' "$@"
}
fmt=$(chunk 'fmt ' 16 01000200225600008858010004001000)  # 16-bit stereo at 22050 Hz
mib=$((1 << 20))
riff wave_zeros_1MiB $mib WAVE
riff wave_zeros_64MiB $((64 * mib)) WAVE
riff wave_zeros_255MiB $((255 * mib)) WAVE
riff million_chunks 0 WAVE "1000000*$(chunk JUNK 0)" "$fmt" "$(chunk data 400)" "400*00"
riff chunk_past_end $mib WAVE "$fmt" "$(chunk data 4294967280)"
riff riff_not_wave_255MiB $((255 * mib)) 'AVI ' "$fmt" "$(chunk data $((255 * mib - 44)))"
riff sound_then_zeros_255MiB $((255 * mib)) WAVE "$fmt" "$(chunk data 400)"
riff sound_10MB $((44 + 10000000)) WAVE "$fmt" "$(chunk data 10000000)"

echo
printf '%-24s %10s %-8s %9s %12s %14s %12s\n' file size result seconds "peak memory" "bytes read" "open (ms)"
for file in wave_zeros_1MiB wave_zeros_64MiB wave_zeros_255MiB million_chunks chunk_past_end \
            riff_not_wave_255MiB sound_then_zeros_255MiB sound_10MB; do
  out=$(/usr/bin/time -f '%e %M' -o "$work/time" "$driver" sound "$work/$file")
  read -r seconds kb < "$work/time"
  read -r bytes ms < <(sed -E 's/.*\(([0-9]+) bytes read, ([0-9.]+) ms\).*/\1 \2/' <<< "$out")
  printf '%-24s %10s %-8s %9s %9s MB %14s %12s\n' "$file" "$(stat -c %s "$work/$file")" "${out##*: }" \
    "$seconds" "$((kb / 1024))" "$bytes" "$ms"
done

# --- Missions, settings and campaigns ---------------------------------------------------------
# The 1 GB of zeros and the 4 GB sparse file above, a sparse file at the kind's bound and one byte
# over it (missions 32 MiB, settings 64 KiB, campaigns 8 MiB), and a FIFO that no writer opens:
# a reader that waited for it would wait for ever, so every run is cut off after 60 s ("hung").
# A mission is read as the mission editor's preview and open, the game's briefing and battle
# load; a campaign as the title screen and the campaign editor read it. Each run may take at most
# 8 GiB of address space, so that a reader that takes a file whole cannot exhaust the machine: it
# ends instead ("aborted").
mkfifo "$work/fifo"
printf '\n%-16s %-11s %-9s %10s %12s %12s\n' kind file result seconds "peak memory" "bytes read"
for spec in mission-preview:$((32 << 20)) mission-open:$((32 << 20)) briefing:$((32 << 20)) \
            battle:$((32 << 20)) settings:$((64 << 10)) campaign-title:$((8 << 20)) \
            campaign-editor:$((8 << 20)); do
  kind=${spec%%:*}
  bound=${spec##*:}
  rm -f "$work/at_bound" "$work/over_bound"
  truncate -s "$bound" "$work/at_bound"
  truncate -s "$((bound + 1))" "$work/over_bound"
  for file in zeros_1GB sparse_4GB at_bound over_bound fifo; do
    : > "$work/time"
    # The driver's own scratch files go below $work too, so that an aborted run leaves none.
    out=$(ulimit -v $((8 << 20)); TMPDIR=$work timeout 60 /usr/bin/time -f '%e %M' -o "$work/time" \
            "$driver" "$kind" "$work/$file" 2>/dev/null) && status=0 || status=$?
    read -r seconds kb < <(tail -n 1 "$work/time") || true
    if [ "$status" = 0 ]; then
      told=${out##*: }
      result=${told%%,*}
      bytes=${told#*, }
      bytes=${bytes%% *}
    else
      [ "$status" = 124 ] && result=hung || result=aborted
      bytes=-
    fi
    printf '%-16s %-11s %-9s %10s %9s MB %12s\n' "$kind" "$file" "$result" "${seconds:--}" \
      "$(( ${kb:-0} / 1024 ))" "$bytes"
  done
done
# --- End of missions, settings and campaigns --------------------------------------------------
