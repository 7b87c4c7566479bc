# Sourced by the turvel-sim script tests: a scratch folder, counters and checks.
#   sim must hold the path of turvel-sim.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

check() {  # check NAME COMMAND...: the command must succeed
  if "${@:2}"; then passes=$((passes + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi
}

# expect_exit CODE NAME ARGS...: that exit code and exactly one line on stderr
expect_exit() {
  local want=$1 name=$2
  shift 2
  "$sim" "$@" >"$work/out" 2>"$work/err"
  local code=$?
  if [ "$code" -eq "$want" ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q '^turvel-sim: ' "$work/err"; then
    passes=$((passes + 1))
  else
    echo "FAIL: $name (exit $code): $(cat "$work/err")"
    failures=$((failures + 1))
  fi
}

# expect_error NAME ARGS...: a usage error, exit code 2
expect_error() {
  expect_exit 2 "$@"
}

# finish SUITE: prints the counts and fails when anything failed
finish() {
  echo "$1: $passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
