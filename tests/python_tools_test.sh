#!/usr/bin/env bash
# The Python tools (interpreter in $1, source tree in $2, a host in $3) given a wrong argument:
# each stops with a non-zero exit code and exactly one line on the error stream, the line
# expected, nothing on the output stream and no traceback.
set -u

python=$1
source=$2
host=$3
sweep=$source/tests/sweep/random_sweep.py
ratio=$source/bench/process_ratio.py
mesh=$source/tests/sweep/mesh_error.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir folder

failures=0
# One run: the line expected on the error stream, then the command.
check() {
    local expected=$1 rc
    shift
    "$python" "$@" >out.txt 2>err.txt
    rc=$?
    if [[ $rc == 0 || -s out.txt || $(cat err.txt) != "$expected" ]] || grep -q Traceback err.txt; then
        echo "FAILED: $*: exit $rc"
        echo "  stdout: $(cat out.txt)"
        echo "  stderr: $(cat err.txt)"
        echo "  expected stderr: $expected"
        failures=$((failures + 1))
    fi
}

not_header="random_sweep.py: $ratio is not a ranges header: it defines no range k_Name = {lo US, hi US, \"unit\", lo SI, hi SI, \"unit\"}"
check "random_sweep.py: cannot read the ranges header no-such-file: No such file or directory" \
      "$sweep" --host "$host" --ranges no-such-file
check "random_sweep.py: cannot read the ranges header folder: Is a directory" "$sweep" --host "$host" --ranges folder
check "$not_header" "$sweep" --host "$host" --ranges "$ratio"
# A header of one range: the first input asks for the length of its sections first.
echo 'inline constexpr Value_Range k_DepthRange = {-10000.0, 10000.0, " ft", -3000.0, 3000.0, " m"};' >one.h
check "random_sweep.py: the ranges header one.h gives no range k_SectionLengthRange" \
      "$sweep" --host "$host" --ranges one.h --runs 1
check "random_sweep.py: the host $work/no-such-host is not an executable file" "$sweep" --host no-such-host
check "random_sweep.py: argument --runs: invalid int value: 'many'" "$sweep" --host "$host" --runs many
check "random_sweep.py: argument --runs: a count of 1 or more, not -3" "$sweep" --host "$host" --runs -3
check "random_sweep.py: argument --runs: a count of 1 or more, not 0" "$sweep" --host "$host" --runs 0
check "random_sweep.py: argument --jobs: a count of 1 or more, not 0" "$sweep" --host "$host" --jobs 0
check "random_sweep.py: argument --first: a number of 0 or more, not -1" "$sweep" --host "$host" --first -1
check "random_sweep.py: argument --timeout: seconds above 0, not 0" "$sweep" --host "$host" --timeout 0
check "random_sweep.py: argument --timeout: seconds above 0, not nan" "$sweep" --host "$host" --timeout nan
check "random_sweep.py: argument --mode: invalid choice: 'load' (choose from 'random', 'loads', 'thrust')" \
      "$sweep" --host "$host" --mode load

check "usage: process_ratio.py QUARN [INPUT] [ROUNDS]" "$ratio"
check "process_ratio.py: the host no-such-host is not an executable file" "$ratio" no-such-host
check "process_ratio.py: the input no-such-input is not a file" "$ratio" "$host" no-such-input
check "process_ratio.py: the input folder is not a file" "$ratio" "$host" folder
check "process_ratio.py: ROUNDS is a count of 1 or more, not many" "$ratio" "$host" "$ratio" many
check "process_ratio.py: ROUNDS is a count of 1 or more, not 0" "$ratio" "$host" "$ratio" 0

check "mesh_error.py: the host $work/no-such-host is not an executable file" "$mesh" --host no-such-host
exit $((failures > 0))
