#!/usr/bin/env bash
# The README and the documents beside it stay true to the repository: the
# README's two commands are there, as written, and runnable; every file,
# folder or document they name (`scripts/...`, `src/...`, a link to
# docs/...) exists. Prints each that is not, and fails.
set -uo pipefail
cd "$(dirname "$0")/.."
bad=0
for cmd in scripts/run.sh scripts/test.sh; do
  grep -qx "    $cmd" README.md || { echo "README.md: the command '$cmd' is not given on a line of its own"; bad=1; }
  [ -x "$cmd" ] || { echo "README.md: $cmd is not an executable file"; bad=1; }
done
for doc in README.md docs/*.md; do
  dir=$(dirname "$doc")
  # Links to other documents, relative to the document.
  while IFS= read -r link; do
    [ -e "$dir/$link" ] || { echo "$doc: the link $link leads nowhere"; bad=1; }
  done < <(grep -o '](\([^)#:]*\))' "$doc" | sed 's/^](//; s/)$//')
  # Paths of the repository named in backticks.
  while IFS= read -r path; do
    path=${path%%[ :]*}
    case "$path" in *'<'* | *'*'*) continue ;; esac
    [ -e "$path" ] || [ -e "${path%/}" ] || { echo "$doc: \`$path\` does not exist"; bad=1; }
  done < <(grep -o '`\(scripts\|src\|docs\|bench\|tests\|data\|\.ci\)/[^`]*`' "$doc" | tr -d '`')
done
exit $bad
