# Sourced by the turvel-sim script tests: a scratch folder, counters and checks.
#   sim must hold the path of turvel-sim.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

check() {  # check NAME COMMAND...: the command must succeed
  if "${@:2}"; then passes=$((passes + 1)); else echo "FAIL: $1"; failures=$((failures + 1)); fi
}

# expect_exit CODE NAME ARGS...: that exit code and exactly one line on stderr,
# within 60 seconds (a run that waits for ever fails instead of hanging the suite)
expect_exit() {
  local want=$1 name=$2
  shift 2
  timeout 60 "$sim" "$@" >"$work/out" 2>"$work/err"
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

# peak_kib COMMAND...: the command's peak resident memory in KiB
peak_kib() {
  python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}

# finish SUITE: prints the counts and fails when anything failed
finish() {
  echo "$1: $passes passed, $failures failed"
  [ "$failures" -eq 0 ]
}
