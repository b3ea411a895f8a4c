# Sourced by the many-farms tests: twelve standard farms in $work/farms, a corrupt one and a
# missing name in $work/list.txt, and the expected merge of their single-farm runs.
#   make_farms STANDARDFARM; expect_csv FILE NAMES... (with $program and $key set)
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

make_farms() {
  local standard=$1
  mkdir -p "$work/farms"
  local variants=("1" "2" "3" "3 dry" "3 wet" "4" "4 dry" "4 wet" "5" "1" "2" "5")
  local i
  for i in "${!variants[@]}"; do
    # shellcheck disable=SC2086 # the variant is the system and its dry or wet form
    "$standard" "$work/farms/farm $((i + 1)).vdnd" ${variants[$i]}
  done
  echo "not a farm" >"$work/farms/corrupt.vdnd"
  {
    echo "# six farms, the corrupt one, a blank line, a missing name, six more"
    for i in 1 2 3 4 5 6; do echo "farms/farm $i.vdnd"; done
    echo "farms/corrupt.vdnd"
    echo
    echo "  farms/missing.vdnd  "
    for i in 7 8 9 10 11 12; do echo "farms/farm $i.vdnd"; done
  } >"$work/list.txt"
  names=("farm 1" "farm 2" "farm 3" "farm 4" "farm 5" "farm 6"
    "farm 7" "farm 8" "farm 9" "farm 10" "farm 11" "farm 12")

}

# The merge by hand into $1: one header whose first cell is "period", then each named farm's
# rows of its single run behind its name.
expect_csv() {
  local into=$1 first=1 name
  shift
  : >"$into"
  for name in "$@"; do
    "$program" "$work/farms/$name.vdnd" /CMC "$key" >"$work/single.csv"
    if [ $first -eq 1 ]; then
      sed -n '1s/^"[^"]*"/"farm","period"/p' "$work/single.csv" >>"$into"
      first=0
    fi
    tail -n +2 "$work/single.csv" | sed "s/^/\"$name\",/" >>"$into"
  done
}
