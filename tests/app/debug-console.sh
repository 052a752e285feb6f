#!/bin/sh
# The development build's debug console: debug-console.sh GEARTIDE INPUT-SCRIPT SCRATCH-FOLDER
# Commands from the input script and from standard input run on the console; a refused one warns.
set -u
bin=$1
script=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
checks=0

"$bin" --fast --seconds 20 --log-level info --data "$scratch/script" --input "$script" </dev/null 2>"$scratch/err" >/dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "the scripted run exited $rc"
grep -qF "[DebugConsole] PlayerDataCheats.Gems = 321" "$scratch/err" || fail "no gems set: $(grep -i debug "$scratch/err")"
grep -qF "[DebugConsole] TimescaleCheats.TimeScale = 2" "$scratch/err" || fail "no time scale set"
grep -qF "Input script line 6: debug console: no option group NoSuchGroup" "$scratch/err" || fail "no warning for the bad command"
checks=$((checks + 1))

# Standard input: the same folder, consent given, a command once the game runs (real time).
(sleep 8; echo "PlayerDataCheats.Bucks 4321") |
    "$bin" --seconds 10 --log-level info --data "$scratch/script" 2>"$scratch/err-stdin" >/dev/null
rc=$?
[ "$rc" -eq 0 ] || fail "the run with standard input exited $rc"
grep -qF "[DebugConsole] PlayerDataCheats.Bucks = 4321" "$scratch/err-stdin" ||
    fail "no command from standard input: $(grep -i debug "$scratch/err-stdin")"
checks=$((checks + 1))

[ "$checks" -eq 2 ] || fail "only $checks of 2 checks ran"
echo "debug console: $checks checks passed"
