#!/usr/bin/env bash
# Fails when a C++ source file kept in git drifts from the project's .clang-format, or when one grows
# past 1,500 lines. Data tables that begin with "// clang-format off" pass the format check as they are.
set -uo pipefail
cd "$(dirname "$0")/.."
limit=1500
status=0

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' -t files < <(git ls-files -z -- '*.cpp' '*.h')
else
    # An unpacked copy without git: every source file outside the build folders.
    mapfile -d '' -t files < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) \
        -printf '%P\0' | sort -z)
fi

report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1)
if [ $? -ne 0 ]; then
    drifted=$(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' |
        sort -u)
    if [ -n "$drifted" ]; then
        echo "Not in the project's format (fix with clang-format -i FILE):"
        printf '    %s\n' $drifted
    else
        printf '%s\n' "$report"
    fi
    status=1
fi

too_long=$(wc -l -- "${files[@]}" | awk -v limit=$limit '$2 != "total" && $1 > limit { print "    " $2 " (" $1 " lines)" }')
if [ -n "$too_long" ]; then
    echo "Longer than $limit lines (split them):"
    printf '%s\n' "$too_long"
    status=1
fi

[ $status -eq 0 ] && echo "Format and file lengths: ${#files[@]} files fine"
exit $status
