# Sourced by the tests of the support scripts: the verdict of one case of
# their table, and the count of the cases that failed.
failures=0

# verdict NAME OUTPUT LINES: with the caller's `problems` empty, "ok NAME";
# else "FAIL NAME: " and the problems, then the last LINES lines of what the
# case printed, and one more failure counted.
verdict() {
  local name=$1 output=$2 lines=$3
  if ((${#problems[@]})); then
    echo "FAIL $name: $(IFS=';'; echo "${problems[*]}")"
    sed 's/^/    /' <<<"$output" | tail -n "$lines"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}
