#!/usr/bin/env bash
# compare_outputs.sh (path in $1) with a host that is not an executable file: save and compare
# each stop at once with exit code 2 and one line naming the host on the error stream, write
# nothing else, and leave the reference folder as it was. Compare with a reference folder that
# does not exist stops the same way, naming the folder, before the host runs once.
set -u

script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir ref folder
echo kept >ref/file.txt
touch not-executable
# A host that notes each time it runs, and an input for it to run on.
mkdir examples
touch examples/one.dat
printf '#!/bin/sh\necho ran >>host-ran.txt\n' >noting-host
chmod +x noting-host

failures=0
# One run: the host as QUARN_HOST gives it ("" leaves QUARN_HOST unset), the host the message
# names, and the mode.
check() {
    local given=$1 named=$2 mode=$3 rc
    if [[ -n $given ]]; then
        QUARN_HOST=$given "$script" "$mode" ref >out.txt 2>err.txt
    else
        env -u QUARN_HOST "$script" "$mode" ref >out.txt 2>err.txt
    fi
    rc=$?
    local expected="$script: the host $named is missing or not an executable file; build it or name another with QUARN_HOST"
    if [[ $rc != 2 || -s out.txt || $(cat err.txt) != "$expected" || $(ls ref) != file.txt ||
          $(cat ref/file.txt) != kept ]]; then
        echo "FAILED: host '$named', $mode: exit $rc"
        echo "  stdout: $(cat out.txt)"
        echo "  stderr: $(cat err.txt)"
        echo "  expected stderr: $expected"
        echo "  ref holds: $(ls ref)"
        failures=$((failures + 1))
    fi
}

for mode in save compare; do
    check "" build-test/quarn "$mode"
    check /no/such/folder/quarn /no/such/folder/quarn "$mode"
    check ./not-executable ./not-executable "$mode"
    check ./folder ./folder "$mode"
    check no-such-program-on-path no-such-program-on-path "$mode"
done
# Compare with reference folder $1 (absent), named $2 in the message, and the noting host.
check_missing_reference() {
    local given=$1 named=$2 rc
    QUARN_HOST=./noting-host "$script" compare "$given" >out.txt 2>err.txt
    rc=$?
    local expected="$script: the reference folder $named does not exist; make it with save"
    if [[ $rc != 2 || -s out.txt || $(cat err.txt) != "$expected" || -e host-ran.txt || -d $given ]]; then
        echo "FAILED: reference folder '$named': exit $rc"
        echo "  stdout: $(cat out.txt)"
        echo "  stderr: $(cat err.txt)"
        echo "  expected stderr: $expected"
        [[ -e host-ran.txt ]] && echo "  the host ran $(wc -l <host-ran.txt) times"
        failures=$((failures + 1))
    fi
}

check_missing_reference no-such-folder no-such-folder
check_missing_reference /no/such/folder/ref /no/such/folder/ref
check_missing_reference not-executable not-executable  # a file, not a folder
exit $((failures > 0))
