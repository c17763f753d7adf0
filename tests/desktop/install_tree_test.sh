#!/usr/bin/env bash
# The install tree as `cmake --install` makes it, and as the Debian package packs it: installed
# with DESTDIR into a scratch folder, every file checked, the menu entry, the metadata and the
# manual page validated with Debian's own tools where they are installed.
# Usage: install_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

expected=(usr/bin/quorvane usr/share/quorvane/PORTRAIT.QVP
          "usr/share/applications/$app.desktop" "usr/share/metainfo/$app.metainfo.xml"
          usr/share/man/man1/quorvane.1.gz "usr/share/mime/packages/$app.xml")
for part in $(seq 1 12); do expected+=("usr/share/quorvane/S$part"); done
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) \
  || fail "the install tree holds other files than these"

# Every icon is a PNG of its size (the width and height of the IHDR chunk).
for size in "${sizes[@]}"; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app.png"
  mapfile -t header < <(od -An -tu1 -v -w1 -N24 "$icon")
  [ "$((header[1])) $((header[2])) $((header[3]))" = "80 78 71" ] || fail "$icon is not a PNG"
  width=$(( (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19] ))
  height=$(( (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23] ))
  [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height"
done

[ -x "$root/usr/bin/quorvane" ] || fail "the program is not executable"
version=$("$root/usr/bin/quorvane" --version)
[[ $version =~ ^quorvane\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
grep -qx "Exec=quorvane %f" "$root/usr/share/applications/$app.desktop" || fail "the menu entry does not start quorvane on a file"
grep -qx "Icon=$app" "$root/usr/share/applications/$app.desktop" || fail "the menu entry names another icon"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/$app.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml" >/dev/null \
    || { appstreamcli validate --no-net "$root/usr/share/metainfo/$app.metainfo.xml"; fail "appstreamcli validate"; }
fi
manual=$(zcat "$root/usr/share/man/man1/quorvane.1.gz")
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z <<<"$manual" 2>&1)
  [ -z "$warnings" ] || fail "the manual page: $warnings"
fi
grep -q "writes no files but these two" <<<"$manual" || fail "the manual page does not say what is written"

# A file manager's view of an issue file: its type from the installed MIME package, and the
# reader as the program that opens that type (the databases built as the system's triggers do).
mime_type=$(sed -n 's/.*mime-type type="\([^"]*\)".*/\1/p' "$root/usr/share/mime/packages/$app.xml")
grep -qx "MimeType=$mime_type;" "$root/usr/share/applications/$app.desktop" || fail "the menu entry does not open $mime_type"
if command -v update-mime-database >/dev/null && command -v xdg-mime >/dev/null && command -v gio >/dev/null; then
  XDG_DATA_DIRS="$root/usr/share" update-mime-database "$root/usr/share/mime"
  if command -v update-desktop-database >/dev/null; then update-desktop-database "$root/usr/share/applications"; fi
  mkdir -p "$root/files" "$root/home"
  (cd "$root/usr/share/quorvane" && python3 -m zipfile -c "$root/files/quorvane-1995-01-16.qvz" S1)
  found=$(XDG_DATA_DIRS="$root/usr/share" XDG_DATA_HOME="$root/home" XDG_CURRENT_DESKTOP=GNOME \
          xdg-mime query filetype "$root/files/quorvane-1995-01-16.qvz")
  [ "$found" = "$mime_type" ] || fail "an issue file is taken for '$found', not $mime_type"
  opener=$(XDG_DATA_DIRS="$root/usr/share" XDG_DATA_HOME="$root/home" XDG_CURRENT_DESKTOP=X-Generic \
           xdg-mime query default "$mime_type")
  [ "$opener" = "$app.desktop" ] || fail "$mime_type opens with '$opener', not $app.desktop"
fi

# A double click in a file manager, as it is made: `gio open` on each sample issue file starts the
# installed reader through the menu entry's association, on Xvfb, and its title names that issue.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v gio >/dev/null; then
  for display in $(seq 120 199); do [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] || break; done
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -rf "$root"' EXIT
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  for issue_file in "$build"/issue-files/quorvane-*.qvz; do
    date=$(python3 -c 'import sys, zipfile; print(next(l[7:] for l in zipfile.ZipFile(sys.argv[1]).read("issue.txt").decode().splitlines() if l.startswith("date = ")))' "$issue_file")
    env DISPLAY=":$display" HOME="$root/home" XDG_CONFIG_HOME="$root/home/config" XDG_DATA_DIRS="$root/usr/share" \
        XDG_DATA_HOME="$root/home" XDG_CURRENT_DESKTOP=X-Generic PATH="$root/usr/bin:$PATH" gio open "$issue_file"
    title=
    for _ in $(seq 600); do
      window=$(DISPLAY=":$display" xdotool search --onlyvisible --class '^quorvane$' 2>/dev/null | head -1 || true)
      [ -n "$window" ] && title=$(DISPLAY=":$display" xprop -id "$window" _NET_WM_NAME 2>/dev/null || true)
      [[ $title == *"$date"* ]] && break
      sleep 0.1
    done
    [[ $title == *"$date"* ]] || fail "a double click on $(basename "$issue_file") showed no window naming $date: '$title'"
    DISPLAY=":$display" xdotool windowclose "$window"
    for _ in $(seq 100); do pgrep -f "^$root/usr/bin/quorvane" >/dev/null || break; sleep 0.1; done
    echo "double click: $(basename "$issue_file") opened as ${title#*= }"
  done
fi
echo "install tree: ${#expected[@]} files, all as they should be"
