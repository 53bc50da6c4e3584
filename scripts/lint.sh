#!/usr/bin/env bash
# Checks the format of every C++ file against .clang-format and runs
# clang-tidy (.clang-tidy) over every source file of the build.
# Argument: the build folder with compile_commands.json.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${files[@]}"
echo "lint: format ok (${#files[@]} files)"
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$PWD/(engine|game|app|bot|tools|bench|tests)/" \
  > "$build/clang-tidy.log" 2>&1 || {
  grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u
  echo "lint: clang-tidy found the above (full output in $build/clang-tidy.log)"
  exit 1
}
echo "lint: clang-tidy ok"
