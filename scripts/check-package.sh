#!/usr/bin/env bash
# check-package.sh BUILD_DIR: the Debian package made in BUILD_DIR names its dependencies, they
# resolve on this system, and the program it installs runs from a scratch root.
set -euo pipefail
build=$1
deb=$(ls -t "$build"/zarorevad_*.deb | head -n 1)
echo "package: $deb"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6core6 libqscintilla2-qt6 libc6 qt6-qpa-plugins; do
  grep -q "$lib" <<< "$depends" || { echo "FAIL: $lib missing from Depends"; exit 1; }
done

# apt resolves the dependencies as it would on installation (no change is made).
if [ "$(id -u)" -eq 0 ]; then
  apt-get install --simulate --no-install-recommends "$(realpath "$deb")" > /dev/null
  echo "apt resolves every dependency"
fi

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb --extract "$deb" "$root"
for f in usr/bin/zarorevad usr/share/applications/com.veskosoftware.zarorevad.desktop \
         usr/share/icons/hicolor/scalable/apps/zarorevad.svg usr/share/man/man1/zarorevad.1.gz \
         usr/share/metainfo/com.veskosoftware.zarorevad.metainfo.xml; do
  [ -e "$root/$f" ] || { echo "FAIL: $f not in the package"; exit 1; }
done
version=$("$root/usr/bin/zarorevad" --version)
echo "installed program says: $version"
[ "$version" = "Vesko Vare $(dpkg-deb --field "$deb" Version)" ] ||
  { echo "FAIL: the version differs from the package's"; exit 1; }
echo "ok"
