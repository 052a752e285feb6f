#!/bin/sh
# The program's boot from "Splash": boot.sh GEARTIDE CONTENT ACCEPT-SCRIPT SCRATCH-FOLDER
# A fresh data folder boots through the consent window to the running world and its opening tutorial
# with nothing else warned;
# a boot that fails (the main scene missing, the core's preload failing) exits 1 within a second of
# game time of its failure, naming it.
set -u
bin=$1
content=$2
accept=$3
scratch=$4
rm -rf "$scratch"
mkdir -p "$scratch"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
checks=0

# A fresh folder: the window is accepted, the loading page sets the first launch's values and the
# world starts with the opening tutorial; the log holds no other warning.
"$bin" --fast --seconds 30 --log-level warning --data "$scratch/fresh" --input "$accept" 2>"$scratch/err"
rc=$?
[ "$rc" -eq 0 ] || fail "a fresh boot exited $rc: $(cat "$scratch/err")"
[ ! -s "$scratch/err" ] || fail "a fresh boot warned: $(cat "$scratch/err")"
grep -q "cons" "$scratch/fresh/PlayerPrefs.dat" || fail "the consent was not stored"
# The station's record (the starting bay) and the wallet are saved.
[ "$(find "$scratch/fresh" -maxdepth 1 -type f -name '????????????????????????????????' | wc -l)" -ge 2 ] ||
    fail "no saves of the first launch: $(ls "$scratch/fresh")"
checks=$((checks + 1))

# failing NAME NEEDLE LATEST: a copy of the content broken by the caller fails the boot with code 1,
# naming NEEDLE, the run stopping by LATEST seconds of game time.
failing() {
    name=$1 needle=$2 latest=$3
    "$bin" --fast --seconds 30 --log-level error --content "$scratch/$name" --data "$scratch/$name-data" \
        --input "$accept" 2>"$scratch/err"
    rc=$?
    [ "$rc" -eq 1 ] || fail "$name: exit $rc, not 1: $(cat "$scratch/err")"
    grep -qF "geartide: $needle" "$scratch/err" || fail "$name: no '$needle' in: $(cat "$scratch/err")"
    "$bin" --fast --seconds 30 --log-level log --content "$scratch/$name" --data "$scratch/$name-data2" \
        --input "$accept" 2>"$scratch/log" >/dev/null
    ran=$(sed -n 's/.*Geartide ran [0-9]* frames (\([0-9.]*\) s of game time).*/\1/p' "$scratch/log")
    [ -n "$ran" ] || fail "$name: the run's length is not in its log"
    awk -v ran="$ran" -v latest="$latest" 'BEGIN { exit !(ran <= latest) }' || fail "$name: ran $ran s, past $latest s"
    checks=$((checks + 1))
}

cp -r "$content" "$scratch/no-main"
rm "$scratch/no-main/Scenes/Main.json"
failing no-main "The splash sequence failed" 3.2

cp -r "$content" "$scratch/no-location"
sed -i 's/"id": "Location 1"/"id": "No Such Location"/' "$scratch/no-location/RemoteContent/Catalog.json"
failing no-location "The core's preload failed" 6.5

[ "$checks" -eq 3 ] || fail "only $checks of 3 checks ran"
echo "boot checks passed ($checks)"
