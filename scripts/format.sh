#!/usr/bin/env bash
# Formats every C++ file of the project with its .clang-format (`apply`), or
# lists those that differ and fails (`check`, run by CI). Only files git knows,
# so a build tree or a stray copy is never touched.
set -euo pipefail
cd "$(dirname "$0")/.."

modus=${1:-check}
format=${CLANG_FORMAT:-clang-format}
command -v "$format" >/dev/null || { echo "$format not found: bash scripts/deps.sh format" >&2; exit 2; }

mapfile -t dateien < <(git ls-files -- '*.cpp' '*.h')
case "$modus" in
  apply) "$format" -i -- "${dateien[@]}" ;;
  check)
    abweichend=()
    for f in "${dateien[@]}"; do
      "$format" --dry-run -Werror -- "$f" >/dev/null 2>&1 || abweichend+=("$f")
    done
    if [ ${#abweichend[@]} -gt 0 ]; then
      echo "Not formatted by .clang-format ($("$format" --version)):" >&2
      printf '  %s\n' "${abweichend[@]}" >&2
      echo "make format rewrites them." >&2
      exit 1
    fi
    echo "All ${#dateien[@]} C++ files formatted."
    ;;
  *) echo "usage: $0 [check|apply]" >&2; exit 2 ;;
esac
