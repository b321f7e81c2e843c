#!/usr/bin/env bash
# Unpacks the Debian source package PACKAGE into FOLDER/PACKAGE (patches applied), unless it is
# there, and prints that folder. The deb-src list is private to FOLDER: it is made from the
# machine's own deb lines, and the machine's apt setup is left as it is.
set -euo pipefail
package="$1"
folder="$(mkdir -p "$2" && cd "$2" && pwd)"
if [ -d "$folder/$package" ]; then
  echo "$folder/$package"
  exit 0
fi
apt_dir="$folder/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/tmp"
chmod 1777 "$apt_dir/tmp"
for list in /etc/apt/sources.list.d/*.sources; do
  [ -f "$list" ] && sed 's/^Types: deb$/Types: deb-src/' "$list" >"$apt_dir/sources/$(basename "$list")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources/main.list"
fi
apt=(apt-get -qq -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root")
# apt's own temporary files need a folder that its user may write.
export TMPDIR="$apt_dir/tmp"
if [ ! -f "$apt_dir/updated" ]; then
  "${apt[@]}" update >&2
  touch "$apt_dir/updated"
fi
download="$folder/download/$package"
mkdir -p "$download"
(cd "$download" && "${apt[@]}" source --download-only "$package" >&2)
dpkg-source -x --no-check "$download"/*.dsc "$folder/$package.partial" >&2
mv "$folder/$package.partial" "$folder/$package"
echo "$folder/$package"
