#!/usr/bin/env bash
# Runs the host on every example and every test input file, with a decimal point and with a
# decimal comma, and saves each run's files and status line under DIR; or compares a fresh
# set of runs with DIR byte for byte, masking only the date, time and runtime lines.
#
#   tests/compare_outputs.sh save DIR       run everything into DIR
#   tests/compare_outputs.sh compare DIR    run into a scratch folder and compare with DIR
#
# Run from the worktree root after building build-test (or name the host with QUARN_HOST).
# Exit code 0 when every file matches, 1 when one differs, 2 on a usage error, when the
# host is not an executable file or when compare names no existing folder.
set -u

mode=${1:-}; ref=${2:-}
if [[ -z "$mode" || -z "$ref" ]]; then
    echo "usage: $0 save|compare DIR" >&2
    exit 2
fi
# Compared with a folder that is not there, every run would be skipped as having no reference
# and the comparison would read identical: stop before anything is run.
if [[ $mode != save && ! -d $ref ]]; then
    echo "$0: the reference folder $ref does not exist; make it with save" >&2
    exit 2
fi
host=${QUARN_HOST:-build-test/quarn}
# Without its host every run would fail alike and every file would compare identical: stop
# before anything is run or removed. A name without a slash is looked up on PATH, as the
# shell runs it.
exe=$host
[[ $exe == */* ]] || exe=$(type -P -- "$exe")
if [[ ! -f $exe || ! -x $exe ]]; then
    echo "$0: the host $host is missing or not an executable file; build it or name another with QUARN_HOST" >&2
    exit 2
fi

# Every run's files into $1/<decimal mark>/<input path without extension>/.
run_all() {
    local out=$1 input stem mark dir
    while IFS= read -r input; do
        stem=${input%.dat}
        for mark in point comma; do
            dir="$out/$mark/$stem"
            mkdir -p "$dir"
            if [[ $mark == comma ]]; then
                "$host" --comma -o "$dir" "$input" >"$dir/status.txt" 2>&1
            else
                "$host" -o "$dir" "$input" >"$dir/status.txt" 2>&1
            fi
            # the status line names the output folder: keep the part before it
            sed -i 's/; report .*//' "$dir/status.txt"
        done
    done < <(find examples tests/data -name '*.dat' | sort)
}

# The file without its date, time and runtime lines.
masked() {
    sed -E -e '/Date:  .*Time:  /d' -e '/^Runtime in .* seconds$/d' -e '/^Total runtime for analysis .* seconds$/d' "$1"
}

if [[ $mode == save ]]; then
    rm -rf "$ref"
    run_all "$ref"
    echo "saved $(find "$ref" -type f | wc -l) files in $ref"
    exit 0
fi

new=$(mktemp -d)
trap 'rm -rf "$new"' EXIT
run_all "$new"
status=0
diff -rq "$ref" "$new" | grep -E '^Only in' && status=1
compared=0
while IFS= read -r file; do
    rel=${file#"$ref"/}
    [[ -f "$new/$rel" ]] || continue
    compared=$((compared + 1))
    if ! cmp -s <(masked "$file") <(masked "$new/$rel"); then
        echo "differs: $rel"
        status=1
    fi
done < <(find "$ref" -type f | sort)
echo "compared $compared files: $([[ $status == 0 ]] && echo identical || echo DIFFERENCES)"
exit $status
