#!/usr/bin/env bash
# Builds the Debian package from a build folder (default: build) and checks it:
# its contents, the desktop files, the unpacked programs on a sample, and lintian.
set -euo pipefail
build=$(cd "${1:-build}" 2>/dev/null && pwd) || { echo "check-package: no build folder ${1:-build}" >&2; exit 1; }
cd "$(dirname "$0")/.."

fail() { echo "check-package: $*" >&2; exit 1; }

echo "== Building the package in $build"
rm -f "$build"/marsline_*.deb
(cd "$build" && cpack -G DEB) || fail "cpack -G DEB failed"
debs=("$build"/marsline_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no marsline_*.deb in $build"
deb=${debs[0]}
echo "== $deb"

echo "== Contents"
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
required=(
  ./usr/bin/marsline
  ./usr/bin/marsline-cli
  ./usr/share/applications/org.marsline.Marsline.desktop
  ./usr/share/mime/packages/org.marsline.Marsline.xml
  ./usr/share/metainfo/org.marsline.Marsline.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/org.marsline.Marsline.svg
  ./usr/share/man/man1/marsline.1.gz
  ./usr/share/man/man1/marsline-cli.1.gz
  ./usr/share/doc/marsline/index.html
  ./usr/share/doc/marsline/copyright
  ./usr/share/doc/marsline/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  required+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.marsline.Marsline.png")
done
for path in "${required[@]}"; do
  grep -qxF -- "$path" <<<"$contents" || fail "the package lacks $path"
done
echo "all ${#required[@]} required paths present"

version=$(dpkg-deb -f "$deb" Version)
logged=$(dpkg-parsechangelog -l packaging/changelog -S Version)
[ "$version" = "$logged" ] || fail "package version $version, but packaging/changelog's latest entry is $logged"

echo "== Desktop entry and AppStream metadata"
desktop-file-validate packaging/org.marsline.Marsline.desktop || fail "desktop-file-validate found errors"
appstreamcli validate --no-net packaging/org.marsline.Marsline.metainfo.xml ||
  fail "appstreamcli validate found errors"
for page in packaging/man/*.1; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "groff warns about $page: $warnings"
done

echo "== The unpacked programs"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
# The metadata as installed: its desktop entry and icons found where it says.
appstreamcli validate-tree --no-net "$scratch" || fail "appstreamcli validate-tree found errors in the package"
set +e
report=$("$scratch/usr/bin/marsline-cli" samples/delhi-1947.kvh 2>&1)
status=$?
set -e
[ "$status" -eq 0 ] || fail "unpacked marsline-cli exited $status: $report"
grep -q "Position of Mars from Lagna is 2" <<<"$report" ||
  fail "unpacked marsline-cli did not print the Delhi reading: $report"
echo "marsline-cli: the sample's reading"

# Asked without a display, so a program that knows no --help cannot open a window.
if env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$scratch/usr/bin/marsline" --help 2>&1 |
  grep -q -- --export; then
  set +e
  QT_QPA_PLATFORM=offscreen "$scratch/usr/bin/marsline" --export "$scratch/out.pdf" samples/delhi-1947.kvh
  status=$?
  set -e
  [ "$status" -eq 0 ] || fail "unpacked marsline --export exited $status"
  [ "$(head -c 5 "$scratch/out.pdf" 2>/dev/null)" = "%PDF-" ] || fail "marsline --export wrote no PDF"
  echo "marsline --export: a PDF of $(stat -c %s "$scratch/out.pdf") bytes"
else
  echo "marsline has no --export yet; not tried"
fi

echo "== lintian"
lintian --fail-on error --display-info "$deb" || fail "lintian found errors in $deb"
echo "check-package: $deb is good"
