#!/usr/bin/env bash
# scripts/many-farms on GNU Parallel: twelve farms, a corrupt file and a missing name; the
# per-farm files, the merged CSV and JSON, the failures, resumed and refused resumes and bad
# command lines.
#   many-farms-test.sh MANY-FARMS PROGRAM STANDARDFARM
set -euo pipefail
script=$1
program=$2
export VERDANE_PROGRAM=$program
key=stock.OnFarm.GrossMilkSolids
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=many-farms-fixture.sh
source "$(dirname "$0")/many-farms-fixture.sh"
command -v parallel >/dev/null || fail "GNU Parallel is not installed (scripts/setup installs it)"
make_farms "$3"

# CSV: twelve farms written and merged in LIST order, two failures named, status 1.
status=0
summary=$("$script" "$work/list.txt" "$work/out" /CMC "$key" -- -j 3 2>&1) || status=$?
[ $status -eq 1 ] || fail "the first run ended with status $status, not 1: $summary"
[ "$summary" = "12 of 14 farms written; failures in $work/out/failed.txt" ] ||
  fail "the summary reads: $summary"
for name in "${names[@]}"; do
  [ -s "$work/out/farms/$name.csv" ] || fail "no output for $name"
done
[ ! -e "$work/out/farms/corrupt.csv" ] || fail "the corrupt farm has an output"
expect_csv "$work/expected.csv" "${names[@]}"
[ "$(wc -l <"$work/out/all.csv")" -eq 145 ] || fail "all.csv holds $(wc -l <"$work/out/all.csv") lines, not 12 x 12 + 1"
cmp "$work/expected.csv" "$work/out/all.csv" || fail "all.csv is not the single runs' rows in LIST order"
grep -q '^corrupt: Cannot open the farm file ".*corrupt.vdnd": it is not a farm file\.$' "$work/out/failed.txt" ||
  fail "failed.txt does not name the corrupt file: $(cat "$work/out/failed.txt")"
grep -q '^missing: Cannot open the farm file ".*missing.vdnd": ' "$work/out/failed.txt" ||
  fail "failed.txt does not name the missing file: $(cat "$work/out/failed.txt")"
[ "$(wc -l <"$work/out/failed.txt")" -eq 2 ] || fail "failed.txt holds more than the two bad lines"

# Mended, the resumed run reruns only the two farms that failed, not the batches that held them;
# the corrupt farm joins in its place.
cp "$work/farms/farm 3.vdnd" "$work/farms/corrupt.vdnd"
: >"$work/marker"
sleep 0.05
status=0
summary=$("$script" "$work/list.txt" "$work/out" /CMC "$key" -- --resume-failed 2>&1) || status=$?
[ $status -eq 1 ] || fail "the resumed run ended with status $status, not 1: $summary"
[ "$summary" = "13 of 14 farms written; failures in $work/out/failed.txt" ] || fail "the summary reads: $summary"
rerun=$(cd "$work/out" && find errors farms -newer "$work/marker" -type f | sort | tr '\n' ' ')
[ "$rerun" = "errors/corrupt.txt errors/missing.txt farms/corrupt.csv " ] ||
  fail "the resumed run wrote $rerun, not only the two farms that failed"
expect_csv "$work/expected13.csv" "${names[@]:0:6}" corrupt "${names[@]:6}"
cmp "$work/expected13.csv" "$work/out/all.csv" || fail "all.csv after the resumed run is not the 13 farms in LIST order"
[ "$(cat "$work/out/failed.txt")" = "missing: Cannot open the farm file \"$work/farms/missing.vdnd\": No such file or directory." ] ||
  fail "failed.txt after the resumed run: $(cat "$work/out/failed.txt")"

# A resume with other switches than the run it resumes, of another list or of no run is refused
# before anything runs or is written.
printf 'farms/farm 1.vdnd\n' >"$work/other.txt"
: >"$work/marker"
sleep 0.05
while IFS='|' read -r expected outdir list switches; do
  status=0
  # shellcheck disable=SC2086 # the switches are split on purpose
  message=$("$script" "$list" "$outdir" $switches -- --resume-failed 2>&1 >/dev/null) || status=$?
  [ $status -eq 1 ] || fail "the resume \"$switches\" of $list in $outdir ended with status $status"
  [[ $message == *"$expected"* ]] || fail "the resume \"$switches\" says \"$message\", not \"$expected\""
done <<TABLE
a resume takes the switches of the run in $work/out (/CMC $key), not these (/KMJ)|$work/out|$work/list.txt|/KMJ
a resume takes the switches of the run in $work/out|$work/out|$work/list.txt|/CMC stock.OnFarm.All.Number
a resume takes the farm list of the run in $work/out|$work/out|$work/other.txt|/CMC $key
holds no many-farms run to resume|$work/none|$work/list.txt|/CMC $key
TABLE
[ -z "$(find "$work/out" -newer "$work/marker")" ] || fail "a refused resume changed $work/out"
[ ! -e "$work/none" ] || fail "a refused resume made its OUTDIR"

# All fourteen written: status 0, no failed.txt left.
cp "$work/farms/farm 5.vdnd" "$work/farms/missing.vdnd"
summary=$("$script" "$work/list.txt" "$work/out" /CMC "$key" -- --resume-failed 2>&1) ||
  fail "the run with every farm written failed: $summary"
[ "$summary" = "14 of 14 farms written" ] || fail "the summary reads: $summary"
[ ! -e "$work/out/failed.txt" ] || fail "failed.txt is left after every farm was written"
rm "$work/farms/missing.vdnd"
echo "not a farm" >"$work/farms/corrupt.vdnd"

# JSON: one document with each farm's KPIs under its name, equal to its single run.
status=0
summary=$("$script" "$work/list.txt" "$work/json" /KMJ 2>&1) || status=$?
[ $status -eq 1 ] || fail "the JSON run ended with status $status, not 1: $summary"
python3 - "$work" "$program" "${names[@]}" <<'PY' || fail "all.json does not hold the single runs"
import json, subprocess, sys
work, program, names = sys.argv[1], sys.argv[2], sys.argv[3:]
with open(work + "/json/all.json", encoding="utf-8") as f:
    merged = json.load(f)
assert list(merged) == names, list(merged)
for name in names:
    single = subprocess.run([program, "%s/farms/%s.vdnd" % (work, name), "/KMJ"],
                            check=True, capture_output=True, text=True).stdout
    assert merged[name] == json.loads(single), name
PY
[ "$(cut -d: -f1 "$work/json/failed.txt" | tr '\n' ' ')" = "corrupt missing " ] ||
  fail "the JSON run's failed.txt: $(cat "$work/json/failed.txt")"

# A rerun of the same inputs writes the same bytes.
cp "$work/json/all.json" "$work/first.json"
"$script" "$work/list.txt" "$work/json" /KMJ >/dev/null 2>&1 || true
cmp "$work/first.json" "$work/json/all.json" || fail "a rerun changed all.json"

# A console that stops without a word (killed): each of its farms fails with the status, and a
# resume with the real program writes them.
printf '#!/bin/sh\nkill -9 $$\n' >"$work/killed.sh"
chmod +x "$work/killed.sh"
printf 'farms/farm 1.vdnd\nfarms/farm 2.vdnd\n' >"$work/two.txt"
status=0
VERDANE_PROGRAM="$work/killed.sh" "$script" "$work/two.txt" "$work/killed" /CMC "$key" >/dev/null 2>&1 ||
  status=$?
[ $status -eq 1 ] || fail "the run of killed consoles ended with status $status, not 1"
[ "$(cat "$work/killed/failed.txt")" = "farm 1: the console stopped with status 137
farm 2: the console stopped with status 137" ] ||
  fail "failed.txt of the killed consoles: $(cat "$work/killed/failed.txt")"
"$script" "$work/two.txt" "$work/killed" /CMC "$key" -- --resume-failed >/dev/null 2>&1 ||
  fail "the resume after the killed consoles did not write both farms"
[ ! -e "$work/killed/failed.txt" ] && [ "$(wc -l <"$work/killed/all.csv")" -gt 2 ] ||
  fail "the resume after the killed consoles left failures or no merge"

# Command lines it cannot carry out: one line on the standard error, status 1, nothing run.
printf 'farms/farm 1.vdnd\nelsewhere/farm 1.brkd\n' >"$work/twice.txt"
set -f
while IFS='|' read -r expected args; do
  # shellcheck disable=SC2086 # the table's arguments are split on purpose
  status=0
  message=$("$script" $args 2>&1 >/dev/null) || status=$?
  [ $status -eq 1 ] || fail "\"$args\" ended with status $status"
  [[ $message == *"$expected"* ]] || fail "\"$args\" says \"$message\", not \"$expected\""
done <<TABLE
give one console action (found 2: /CMC /KMJ)|$work/list.txt $work/bad /CMC $key /KMJ
give one console action (found 0: none)|$work/list.txt $work/bad /B*
SWITCHES hold no file names|$work/list.txt $work/bad /CMC $key report.csv
needs its argument|$work/list.txt $work/bad /CMC
cannot read the farm list|$work/nolist.txt $work/bad /KMJ
both name a farm "farm 1"|$work/twice.txt $work/bad /KMJ
--max-jobs is for --slurm|--max-jobs 4 $work/list.txt $work/bad /KMJ
TABLE
[ ! -e "$work/bad/farms" ] || [ -z "$(ls "$work/bad/farms")" ] || fail "a refused command line ran farms"
echo "many-farms: all checks passed"
