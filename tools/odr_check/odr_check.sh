#!/usr/bin/env bash
# Fails when one name of the reader is defined twice in different ways: with one type here and
# another there (libstdc++ then tells the two apart only by an ABI tag, so the program links
# and each part silently uses its own object), or once inline and once out of line (the linker
# then keeps one of them and the other part reads the wrong object). Both break the
# one-definition rule, and neither the compiler nor the linker reports them.
#
# Usage: odr_check.sh archive-or-object...   NM names the symbol lister (nm by default).
set -euo pipefail
nm_tool=${NM:-nm}
"$nm_tool" -A --defined-only --extern-only "$@" | awk '
  # "file:member:address type name" (GNU nm) or "file:member: address type name" (LLVM)
  NF >= 3 {
    name = $NF; type = $(NF - 1); object = $1
    sub(/:[0-9a-fA-F]*$/, "", object)
    if (type !~ /^[TDBRVWuCi]$/) next
    strength = (type ~ /^[VWu]$/) ? "inline" : "out of line"
    # The name without the ABI tag that libstdc++ adds for its std::string and std::list.
    plain = name; gsub(/B5cxx11/, "", plain)
    if (!(plain in first)) { first[plain] = name; first_object[plain] = object }
    else if (first[plain] != name)
      clash[plain] = "defined with two types: as " first[plain] " in " first_object[plain] " and as " name " in " object
    if (!((name, strength) in where)) where[name, strength] = object
    if (((name, "inline") in where) && ((name, "out of line") in where))
      clash[plain] = "defined inline in " where[name, "inline"] " and out of line in " where[name, "out of line"]
    if (strength == "out of line") {
      if ((name in strong) && strong[name] != object) clash[plain] = "defined in " strong[name] " and in " object
      strong[name] = object
    }
  }
  END {
    found = 0
    for (plain in clash) { print plain "\t" clash[plain]; found = 1 }
    exit found
  }' | while IFS=$'\t' read -r plain what; do
    echo "one name, two definitions: $plain is $what" | c++filt >&2
    false
  done
