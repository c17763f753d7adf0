#!/usr/bin/env bash
# quorvane-issue publish as an editor runs it: an issue folder published into a scratch folder
# with the programs of the build (no compiler), its issue file opened by the reader, its album
# valid HTML, its web site opening it by default and storing it at install; and a broken issue
# published nowhere, with the check's message.
# Usage: publish_test.sh ISSUE_TOOL SHOT_PROGRAM ISSUE_DIR PAGE_SOURCES
set -euo pipefail
tool=$1
shot=$2
issue=$3
page=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The browser build's site as its page sources make it (the programs stand in as empty files:
# publish copies them as they are).
mkdir "$out/built"
cp "$page/index.html" "$out/built/index.html"
sed -e 's/@SITE_VERSION@/0123456789abcdef/' -e 's/@SITE_FILES@/["index.html"]/' -e 's/@SITE_LATER_FILES@/[]/' \
  "$page/service_worker.js.in" >"$out/built/service_worker.js"
touch "$out/built/quorvane-issues.wasm" "$out/built/fflate.js" "$out/built/issue_unpack.js" "$out/built/index.html.br"
"$tool" publish "$issue" "$out/site" --site "$out/built" >"$out/said.txt" || fail "publish: $(cat "$out/said.txt")"
name=quorvane-$(basename "$issue").qvz
[ -f "$out/site/$name" ] || fail "no $name"
[ -f "$out/site/album/index.html" ] || fail "no album"
pages=$(find "$out/site/album" -name '*.html' | wc -l)
[ "$pages" -ge 20 ] || fail "the album has $pages pages"
if command -v tidy >/dev/null; then
  for page in "$out"/site/album/*.html; do tidy -q -e "$page" || fail "tidy: $page"; done
fi
web=$out/site/web
cmp -s "$web/issue.qvz" "$out/site/$name" || fail "the site's issue.qvz is not $name"
grep -q '<meta name="quorvane-issue" content="issue.qvz">' "$web/index.html" || fail "the site's page does not open issue.qvz"
gunzip -c "$web/index.html.gz" | cmp -s - "$web/index.html" || fail "index.html.gz is not the page"
[ ! -e "$web/index.html.br" ] || fail "the stale index.html.br was kept"
grep -q 'const FILES = \["issue.qvz","quorvane-issues.js","quorvane-issues.wasm"' "$web/service_worker.js" ||
  fail "the worker does not store the issue at install"
grep -q "const STORE = 'quorvane-issue-[0-9]*-0123456789abcdef'" "$web/service_worker.js" || fail "the worker's store is not the issue's own"
if "$tool" publish "$issue" "$out/nosite" --site "$out" 2>"$out/err.txt"; then fail "published without a site"; fi
grep -q "web site" "$out/err.txt" || fail "no site, but: $(cat "$out/err.txt")"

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
