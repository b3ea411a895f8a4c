#!/usr/bin/env bash
# The installed programs as a desktop, a user and apt meet them. One case a run:
#   packaging-test.sh CASE BUILD ROOT BINDIR MODULEDIR DATADIR MANDIR
#   install    `cmake --install` into ROOT (a DESTDIR) with the prefix /usr, then what a package's
#              triggers would run there (the MIME and desktop databases)
#   layout     the installed files, exactly; the validators on the desktop entry, the file types
#              and the AppStream data; the installed programs run from the installed tree
#   filetypes  the content types a desktop gives farm and group files, by name and by magic, and
#              the program that opens them
#   manpages   the manual page of VerdaneDairy says what "-?" says; both pages render cleanly
#   open       (under an X server) a farm file and a group index opened as a file manager opens
#              them start the installed window program on them; a screenshot of the window
#   deb        the .deb built by CPack: its control data, its files and its programs
# BINDIR ... MANDIR are the install folders under the prefix.
set -euo pipefail
case_name=$1
build=$2
root=$3
bindir=$4
moduledir=$5
datadir=$6
mandir=$7
here=$(cd "$(dirname "$0")" && pwd)
usr=$root/usr
metainfo=example.verdane_dairy.VerdaneDairy.metainfo.xml

fail() {
  echo "packaging $case_name: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A user of our own, who finds the installed tree's programs and data before the machine's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export XDG_CACHE_HOME=$work/home/cache TMPDIR=$work/tmp
mkdir -p "$HOME" "$TMPDIR"
export XDG_DATA_DIRS=$usr/share:/usr/share
export PATH=$usr/bin:$PATH
export LC_ALL=C.UTF-8
unset VERDANE_PROGRAM

# Every file the install puts under the prefix, one a line, sorted.
expected_files() {
  {
    printf '%s\n' "$bindir/VerdaneDairy" "$bindir/Tarnwell" "$bindir/StandardFarm" \
      "$bindir/verdane-many-farms" "$moduledir/VerdaneDairyWindow.so" \
      "$datadir/applications/VerdaneDairy.desktop" "$datadir/metainfo/$metainfo" \
      "$datadir/mime/packages/verdanedairy.xml" "$datadir/icons/hicolor/scalable/apps/VerdaneDairy.svg" \
      "$mandir/man1/VerdaneDairy.1.gz" "$mandir/man1/Tarnwell.1.gz"
    for size in 16 22 24 32 48 64 128 256; do
      echo "$datadir/icons/hicolor/${size}x$size/apps/VerdaneDairy.png"
    done
  } | LC_ALL=C sort
}

# A farm of the standard farm generator, written by the installed generator.
standard_farm() {
  StandardFarm "$1" "${2:-2}" >/dev/null || fail "StandardFarm could not write $1"
}

# The names of the windows on the screen, for a failure's message.
shown_windows() {
  local window
  for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    printf '"%s" ' "$(xdotool getwindowname "$window")"
  done
}

# The first visible window whose whole name matches (an extended regular expression), waited
# for; its id.
wait_for_window() {
  local name=$1 id="" tries=0
  while [ -z "$id" ] && [ $tries -lt 150 ]; do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1) || true
    [ -n "$id" ] || sleep 0.2
    tries=$((tries + 1))
  done
  [ -n "$id" ] || fail "no window \"$name\" within 30 seconds; shown: $(shown_windows)"
  echo "$id"
}

# The installed program shows its window on the file, opened through the desktop; the window's id.
# Its process runs the installed program with the file as its one argument.
expect_window_on() {
  local file=$1 title=$2 window pid
  window=$(wait_for_window "$title")
  pid=$(xdotool getwindowpid "$window")
  [ "$(readlink "/proc/$pid/exe")" = "$usr/bin/VerdaneDairy" ] ||
    fail "the window of $file is not the installed program's but $(readlink "/proc/$pid/exe")'s"
  [ "$(tr '\0' '\n' <"/proc/$pid/cmdline" | tail -n +2)" = "$file" ] ||
    fail "the program was started with $(tr '\0' ' ' <"/proc/$pid/cmdline"), not the file alone"
  echo "$window $pid"
}

stop_program() {
  local pid=$1 tries=0
  kill "$pid"
  while [ -e "/proc/$pid" ] && [ $tries -lt 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
}

case "$case_name" in
install)
  rm -rf "$root" "$root.files"
  DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$work/install.log")"
  (cd "$usr" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$root.files"
  # What the triggers of shared-mime-info and desktop-file-utils do on a real install; both
  # complain on the standard error about what they cannot read.
  messages=$(update-mime-database "$usr/share/mime" 2>&1) || fail "update-mime-database: $messages"
  [ -z "$messages" ] || fail "update-mime-database: $messages"
  messages=$(update-desktop-database "$usr/share/applications" 2>&1) ||
    fail "update-desktop-database: $messages"
  [ -z "$messages" ] || fail "update-desktop-database: $messages"
  ;;

layout)
  diff <(expected_files) "$root.files" >"$work/diff" ||
    fail "the installed files differ from the expected ones (< expected, > installed): $(cat "$work/diff")"
  for program in VerdaneDairy Tarnwell StandardFarm verdane-many-farms; do
    [ -x "$usr/$bindir/$program" ] || fail "$bindir/$program is not executable"
  done
  python3 "$here/packaging-check.py" icons "$usr/$datadir/icons/hicolor" VerdaneDairy
  # The validators: anything they print is a fault.
  messages=$(desktop-file-validate "$usr/$datadir/applications/VerdaneDairy.desktop" 2>&1) ||
    fail "desktop-file-validate: $messages"
  [ -z "$messages" ] || fail "desktop-file-validate: $messages"
  grep -qx 'Exec=VerdaneDairy %f' "$usr/$datadir/applications/VerdaneDairy.desktop" ||
    fail "the desktop entry does not start VerdaneDairy on the one file"
  python3 "$here/packaging-check.py" mime-types "$usr/$datadir/mime/packages/verdanedairy.xml" \
    "$usr/$datadir/applications/VerdaneDairy.desktop" "$usr/$datadir/metainfo/$metainfo"
  # The AppStream data with the tree it names (the desktop entry, the icon). The component's id
  # stands under the program's own site, a reserved example domain, which the validator cannot
  # know as such; that note is all it may say, and only as a hint.
  appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$root" \
    >"$work/appstream" 2>&1 || fail "appstreamcli validate-tree: $(cat "$work/appstream")"
  # The installed programs from the installed tree: the console, the generator, Tarnwell, the
  # window module found under the library folder (without a display the program says that it
  # needs one, after loading its module), and verdane-many-farms running the installed program.
  [ "$(VerdaneDairy /V)" = "$("$build/apps/VerdaneDairy/VerdaneDairy" /V)" ] ||
    fail "the installed program gives another version than the built one"
  standard_farm "$work/System 2.vdnd"
  [ "$(VerdaneDairy "$work/System 2.vdnd" /N)" = "System 2" ] || fail "the installed program cannot name the farm"
  Tarnwell || fail "Tarnwell failed with nothing to convert"
  status=0
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM VerdaneDairy "$work/System 2.vdnd" 2>&1) ||
    status=$?
  [ $status -eq 1 ] && [ "$message" = "Verdane Dairy needs a display for its window; use console switches to run without one." ] ||
    fail "the installed program did not find its window module (status $status): $message"
  cp "$work/System 2.vdnd" "$work/second.vdnd"
  printf '%s\n' "System 2.vdnd" "second.vdnd" >"$work/list.txt"
  summary=$(verdane-many-farms "$work/list.txt" "$work/many" /CMC stock.OnFarm.GrossMilkSolids 2>&1) ||
    fail "verdane-many-farms failed: $summary"
  [ "$summary" = "2 of 2 farms written" ] || fail "verdane-many-farms says: $summary"
  [ "$(wc -l <"$work/many/all.csv")" -eq 25 ] || fail "all.csv holds $(wc -l <"$work/many/all.csv") lines, not 2 x 12 + 1"
  ;;

filetypes)
  command -v gio >/dev/null || fail "gio is missing (scripts/setup installs libglib2.0-bin)"
  mkdir -p "$work/files"
  cd "$work/files"
  standard_farm "System 2.vdnd"
  VerdaneDairy "System 2.vdnd" farm.json.zip /JZ
  VerdaneDairy "System 2.vdnd" farm.json /J
  cp "System 2.vdnd" farm-without-extension
  cp "System 2.vdnd" older.brkd
  cp "System 2.vdnd" wedge.vdnw
  cp farm.json.zip json-without-extension
  # The older unzipped form's header: a file version, then the signature; one of the versions
  # that hold the file-type code instead.
  printf '\xcd\x19\xa9\x00V\x00E\x00R\x00D\x00A\x00\x11\x00\x00\x00\x00\x00\x00\x00' >older-without-extension
  cp older-without-extension older.brk
  printf '\xa4\x18\x11\x00\x00\x00\x00\x00\x00\x00' >older-6308
  printf '[Farms]\nFarm0=System 2.vdnd\n' >Both.vdndi
  cp Both.vdndi old.bkg
  cp Both.vdndi older.bkdg
  # A group file is told by its name alone (an empty file would be taken for text).
  printf '\x02\x00\x00\x00\x07\xff' >Both.vdndg
  python3 -c 'import zipfile; zipfile.ZipFile("notes", "w").writestr("notes.txt", "not a farm")'
  # The first entry "data" alone tells a farm: a zip whose first entry is longer is no farm.
  python3 -c 'import zipfile; zipfile.ZipFile("database", "w").writestr("database", "x")'
  while IFS='|' read -r file type; do
    found=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
    [ "$found" = "$type" ] || fail "$file is $found, not $type"
  done <<'EOF'
System 2.vdnd|application/x-verdane-dairy-farm
farm-without-extension|application/x-verdane-dairy-farm
older.brkd|application/x-verdane-dairy-farm
wedge.vdnw|application/x-verdane-dairy-wedge
farm.json.zip|application/x-verdane-dairy-farm-json-zip
json-without-extension|application/x-verdane-dairy-farm-json-zip
older-without-extension|application/x-verdane-dairy-farm-older
older-6308|application/x-verdane-dairy-farm-older
older.brk|application/x-verdane-dairy-farm-older
Both.vdndi|application/x-verdane-dairy-group-index
old.bkg|application/x-verdane-dairy-group-index
older.bkdg|application/x-verdane-dairy-group-index
Both.vdndg|application/x-verdane-dairy-group
farm.json|application/json
notes|application/zip
database|application/zip
EOF
  for type in farm farm-older farm-json-zip wedge group-index group; do
    handlers=$(gio mime "application/x-verdane-dairy-$type")
    grep -q '^Default application for .*: VerdaneDairy\.desktop$' <<<"$handlers" ||
      fail "VerdaneDairy does not open application/x-verdane-dairy-$type: $handlers"
  done
  ;;

manpages)
  python3 "$here/packaging-check.py" man-page "$usr/$bindir/VerdaneDairy" \
    "$usr/$mandir/man1/VerdaneDairy.1.gz"
  for page in VerdaneDairy Tarnwell; do
    found=$(MANPATH=$usr/$mandir man -w "$page") || fail "man finds no page $page"
    [ "$found" = "$usr/$mandir/man1/$page.1.gz" ] || fail "man finds $page at $found"
    warnings=$(MANWIDTH=80 man --warnings=w -l "$found" 2>&1 >/dev/null) || fail "man $page failed: $warnings"
    [ -z "$warnings" ] || fail "man $page warns: $warnings"
  done
  ;;

open)
  # The programs this case starts through the desktop end with it, whatever happens.
  trap 'for exe in /proc/[0-9]*/exe; do
          [ "$(readlink "$exe" 2>/dev/null)" = "$usr/bin/VerdaneDairy" ] || continue
          pid=${exe#/proc/}; kill "${pid%/exe}" 2>/dev/null || true
        done; rm -rf "$work"' EXIT
  for tool in xdotool gio xdg-open; do
    command -v $tool >/dev/null || fail "$tool is missing (scripts/setup installs it)"
  done
  [ -n "${DISPLAY:-}" ] || exit 77
  export QT_QPA_PLATFORM=xcb
  mkdir -p "$work/farms"
  standard_farm "$work/farms/System 2.vdnd" 2
  standard_farm "$work/farms/System 3.vdnd" 3
  printf '[Farms]\nFarm0=System 2.vdnd\nFarm1=System 3.vdnd\n' >"$work/farms/Both.vdndi"

  # A double-click on a farm: read-only, named in the caption. Without stored credentials the
  # program runs in training mode, which the caption says.
  gio open "$work/farms/System 2.vdnd"
  read -r window pid < <(expect_window_on "$work/farms/System 2.vdnd" \
    'Verdane Dairy - System 2\.vdnd \(read-only\) \(Training\)')
  # The screenshot of the AppStream data: the whole window, at the screen's corner.
  mkdir -p "$build/packaging/screenshots"
  xdotool windowmove "$window" 0 0
  sleep 1
  python3 "$here/packaging-check.py" screenshot "$window" "$build/packaging/screenshots/main-window.png"
  stop_program "$pid"

  # A group index through xdg-open, as a desktop that hands its files to GIO opens it: the
  # window holds its farms, so its caption names none.
  XDG_CURRENT_DESKTOP=GNOME xdg-open "$work/farms/Both.vdndi"
  read -r window pid < <(expect_window_on "$work/farms/Both.vdndi" 'Verdane Dairy \(Training\)')
  stop_program "$pid"
  ;;

deb)
  for tool in cpack dpkg-deb dpkg-shlibdeps fakeroot; do
    command -v $tool >/dev/null || fail "$tool is missing (scripts/setup installs it)"
  done
  rm -rf "$build/packaging/deb"
  (cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || fail "cpack failed: $(cat "$work/cpack.log")"
  debs=("$build"/packaging/deb/verdanedairy_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
  deb=${debs[0]}
  dpkg-deb -I "$deb" >"$work/info" || fail "dpkg-deb -I cannot read $deb"
  dpkg-deb -x "$deb" "$work/unpacked"
  python3 "$here/packaging-check.py" control "$work/info" "$work/unpacked" \
    "$(dpkg --print-architecture)" "$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
  # The same files as the install puts in place, under /usr, owned by root.
  dpkg-deb -c "$deb" >"$work/contents"
  grep -v '/$' "$work/contents" | awk '{print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort >"$work/files"
  diff <(expected_files) "$work/files" >"$work/diff" ||
    fail "the package's files differ from the installed ones (< installed, > packaged): $(cat "$work/diff")"
  awk '$2 != "root/root" {print; bad=1} END {exit bad}' "$work/contents" >"$work/owners" ||
    fail "files not owned by root: $(cat "$work/owners")"
  # The stripped programs of the package still work together: the program loads its module.
  status=0
  message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/unpacked/usr/bin/VerdaneDairy" \
    farm.vdnd 2>&1) || status=$?
  [ $status -eq 1 ] && [ "$message" = "Verdane Dairy needs a display for its window; use console switches to run without one." ] ||
    fail "the packaged program did not load its window module (status $status): $message"
  ;;

*)
  fail "no such case"
  ;;
esac
