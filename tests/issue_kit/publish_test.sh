#!/usr/bin/env bash
# quorvane-issue publish as an editor runs it: an issue folder published into a scratch folder
# with the programs of the build (no compiler), its issue file opened by the reader, its album
# valid HTML; and a broken issue published nowhere, with the check's message.
# Usage: publish_test.sh ISSUE_TOOL SHOT_PROGRAM ISSUE_DIR
set -euo pipefail
tool=$1
shot=$2
issue=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$tool" publish "$issue" "$out/site" >"$out/said.txt" || fail "publish: $(cat "$out/said.txt")"
name=quorvane-$(basename "$issue").qvz
[ -f "$out/site/$name" ] || fail "no $name"
[ -f "$out/site/album/index.html" ] || fail "no album"
pages=$(find "$out/site/album" -name '*.html' | wc -l)
[ "$pages" -ge 20 ] || fail "the album has $pages pages"
if command -v tidy >/dev/null; then
  for page in "$out"/site/album/*.html; do tidy -q -e "$page" || fail "tidy: $page"; done
fi
# The published file is the issue: the reader shows its date in the page frame.
date=$(sed -n 's/^date = //p' "$issue/facts.txt")
"$shot" --issue "$out/site/$name" --keys '  a' --cells "$out/cells.txt" >/dev/null
grep -q "$date" "$out/cells.txt" || fail "the reader did not show $name (no '$date' on its first page)"

# A broken issue: the check's message, exit status 1, nothing written.
cp -r "$issue" "$out/broken"
printf 'title = \n' >"$out/broken/facts.txt"
if "$tool" publish "$out/broken" "$out/nothing" 2>"$out/err.txt"; then fail "a broken issue was published"; fi
grep -q "facts.txt" "$out/err.txt" || fail "the message does not name facts.txt: $(cat "$out/err.txt")"
[ ! -e "$out/nothing" ] || fail "a broken issue wrote $out/nothing"
echo "published $name and an album of $pages pages"
