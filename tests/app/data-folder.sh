#!/bin/sh
# Checks of the data folder at start: data-folder.sh GEARTIDE SCRATCH-FOLDER
set -u
bin=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
first=
fail() {
    [ -n "$first" ] && kill -9 "$first" 2>/dev/null
    echo "FAIL: $*" >&2
    exit 1
}

# refused WHAT NEEDLE ARGS...: geartide exits 2 and its message names NEEDLE.
refused() {
    what=$1 needle=$2
    shift 2
    "$bin" --fast --frames 1 --log-level error "$@" 2>"$scratch/err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "$what: exit $rc, not 2: $(cat "$scratch/err")"
    grep -qF -- "$needle" "$scratch/err" || fail "$what: the message does not name $needle: $(cat "$scratch/err")"
}

: >"$scratch/file"
refused "a file as the data folder" "$scratch/file" --data "$scratch/file"
refused "a data folder under a file" "$scratch/file/data" --data "$scratch/file/data"
refused "a data folder that cannot be written" "/proc" --data /proc

# Two hosts on one folder: the second is refused while the first runs, and the folder is free
# once the first is killed.
shared="$scratch/shared"
mkdir -p "$shared"
inode=$(stat -c %i "$shared")
"$bin" --seconds 120 --log-level error --data "$shared" &
first=$!
tries=0
until grep -q ":$inode " /proc/locks; do
    kill -0 "$first" 2>/dev/null || fail "the first host ended before it held the folder"
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || fail "the first host never held the folder"
    sleep 0.1
done
refused "a second host on a folder in use" "$shared" --data "$shared"
grep -qF "in use by another running host" "$scratch/err" || fail "the refusal does not say why: $(cat "$scratch/err")"
kill -9 "$first"
wait "$first" 2>/dev/null
first=
"$bin" --fast --frames 30 --log-level error --data "$shared" || fail "a host could not start after the first was killed"
echo "data folder checks passed"
