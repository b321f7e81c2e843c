#!/usr/bin/env bash
# Runs the Windows installer silently under Wine in each of its modes and checks what it leaves:
#   1. for the current user (/CurrentUser), with tessarin-cli on the PATH and a desktop shortcut:
#      the program in %LOCALAPPDATA%\Programs\Tessarin, nothing for all users, the user's PATH
#      extended and run from, then restored exactly by the uninstaller;
#   2. again for the current user, over a PATH longer than the installer's strings: the PATH left
#      as it was; then once more, which removes the installation already there first;
#   3. for all users (/AllUsers): Program Files, the machine's PATH, restored on uninstalling;
# and at the end that the registry holds nothing of Tessarin's but the user's own settings.
# Usage: windows-installer-check.sh INSTALLER.exe   (WINEPREFIX: the Wine prefix to use)
set -euo pipefail
installer="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
cd "$(dirname "$0")/.."
wine_run="$PWD/cmake/wine-run.sh"
wineserver=/usr/lib/wine/wineserver64
drive_c="$WINEPREFIX/drive_c"
profile="$drive_c/users/$(id -un)"
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessarin'
user_environment='HKCU\Environment'
machine_environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'

fail() {
  echo "windows installer check: FAIL: $*" >&2
  exit 1
}

# Each run ends when Wine has ended, before its X server goes; the uninstaller runs a copy of
# itself and returns at once, and the copy too has ended then.
run_under_x() {
  xvfb-run -a sh -c '"$@" && "$0" -w' "$wineserver" "$wine_run" "$@"
}
# A registry value as `reg query` prints it, or nothing when it is not there.
value() {
  "$wine_run" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$2 *REG_[A-Z_]* *//p" || true
}
has_key() { "$wine_run" reg query "$1" >/dev/null 2>&1; }
set_path() { "$wine_run" reg add "$1" /v Path /t REG_EXPAND_SZ /d "$2" /f >/dev/null; }
expect_files() {
  for file in "$@"; do
    [ -f "$file" ] || fail "the installer did not make $file"
  done
}
expect_gone() {
  for file in "$@"; do
    [ ! -e "$file" ] || fail "the uninstaller left $file"
  done
}
# The files of an installation in FOLDER with its Start-menu entries in MENU, into `files`.
installed_files() {
  files=("$1/bin/tessarin.exe" "$1/bin/tessarin-cli.exe" "$1/bin/libcsv.dll"
    "$1/bin/platforms/qwindows.dll" "$1/bin/LICENSE.txt" "$1/bin/THIRD-PARTY-NOTICES.txt"
    "$1/Uninstall.exe" "$2/Tessarin.lnk" "$2/卸载 Tessarin.lnk")
}
# The Windows name of the folder of an installation, as its uninstall entry gives it.
windows_folder() { value "$1\\$uninstall_key" InstallLocation; }

user_folder="$profile/AppData/Local/Programs/Tessarin"
user_menu="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tessarin"
desktop_shortcut="$profile/Desktop/Tessarin.lnk"
machine_folder="$drive_c/Program Files/Tessarin"
machine_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tessarin"
# What an interrupted run installed would pass for this run's.
rm -rf "$user_folder" "$user_menu" "$desktop_shortcut" "$machine_folder" "$machine_menu"
"$wine_run" reg delete "HKCU\\$uninstall_key" /f >/dev/null 2>&1 || true
"$wine_run" reg delete "HKLM\\$uninstall_key" /f >/dev/null 2>&1 || true
# The empty key that CPack's installer of earlier versions left behind (named after the vendor,
# Tessarin 项目; the name reaches Wine in UTF-8).
LANG=C.UTF-8 "$wine_run" reg delete 'HKLM\Software\Tessarin 项目' /f >/dev/null 2>&1 || true

# 1. For the current user, with both options, over a PATH of two entries.
user_path='C:\Tools;C:\Program Files\Other Tools'
set_path "$user_environment" "$user_path"
start=$SECONDS
run_under_x "$installer" /S /CurrentUser /AddToPath /DesktopShortcut
echo "windows installer check: installed for the current user in $((SECONDS - start)) s"
installed_files "$user_folder" "$user_menu"
expect_files "${files[@]}" "$desktop_shortcut"
[ ! -e "$machine_folder" ] && [ ! -e "$machine_menu" ] && ! has_key "HKLM\\$uninstall_key" ||
  fail "an installation for the current user put files or its entry where all users' go"
folder="$(windows_folder HKCU)"
[ "$folder" = 'C:\users\'"$(id -un)"'\AppData\Local\Programs\Tessarin' ] ||
  fail "the uninstall entry names the folder $folder"
[ "$(value "$user_environment" Path)" = "$user_path;$folder\\bin" ] ||
  fail "the user's PATH is $(value "$user_environment" Path), not $user_path;$folder\\bin"
# A new process finds tessarin-cli on the PATH.
rows="$("$wine_run" cmd /c tessarin-cli --cycles 1 --step 50 --final 100 --format tsv |
  tr -d '\r' | wc -l)"
[ "$rows" -eq 9 ] || fail "tessarin-cli run through the PATH wrote $rows rows, not 9"

start=$SECONDS
run_under_x "$user_folder/Uninstall.exe" /S
echo "windows installer check: uninstalled in $((SECONDS - start)) s"
expect_gone "${files[@]}" "$desktop_shortcut" "$user_folder" "$user_menu"
[ "$(value "$user_environment" Path)" = "$user_path" ] ||
  fail "the uninstaller left the user's PATH as $(value "$user_environment" Path)"
! has_key "HKCU\\$uninstall_key" || fail "the uninstaller left its entry"

# 2. Over a PATH longer than NSIS's strings (1,024 characters): left as it was. The second
# install finds the first and uninstalls it (the desktop shortcut of the first goes with it).
long_path="C:\\Tools$(printf ';C:\\Long folder %04d' $(seq 1 60))"
[ ${#long_path} -gt 1024 ] || fail "the long PATH is only ${#long_path} characters"
set_path "$user_environment" "$long_path"
run_under_x "$installer" /S /CurrentUser /AddToPath /DesktopShortcut
expect_files "${files[@]}" "$desktop_shortcut"
[ "$(value "$user_environment" Path)" = "$long_path" ] ||
  fail "the installer changed a PATH of ${#long_path} characters"
run_under_x "$installer" /S /CurrentUser
expect_files "${files[@]}"
expect_gone "$desktop_shortcut"
run_under_x "$user_folder/Uninstall.exe" /S
expect_gone "${files[@]}" "$user_folder"
[ "$(value "$user_environment" Path)" = "$long_path" ] ||
  fail "the uninstaller changed a PATH of ${#long_path} characters"
"$wine_run" reg delete "$user_environment" /v Path /f >/dev/null

# 3. For all users, with the command line on the machine's PATH.
machine_path="$(value "$machine_environment" Path)"
run_under_x "$installer" /S /AllUsers /AddToPath
installed_files "$machine_folder" "$machine_menu"
expect_files "${files[@]}"
! has_key "HKCU\\$uninstall_key" && [ -z "$(value "$user_environment" Path)" ] ||
  fail "an installation for all users put its entry or a PATH with the user's"
folder="$(windows_folder HKLM)"
[ "$folder" = 'C:\Program Files\Tessarin' ] || fail "the uninstall entry names the folder $folder"
[ "$(value "$machine_environment" Path)" = "$machine_path;$folder\\bin" ] ||
  fail "the machine's PATH is $(value "$machine_environment" Path)"
run_under_x "$machine_folder/Uninstall.exe" /S
expect_gone "${files[@]}" "$machine_folder" "$machine_menu"
[ "$(value "$machine_environment" Path)" = "$machine_path" ] ||
  fail "the uninstaller left the machine's PATH as $(value "$machine_environment" Path)"

# Nothing of Tessarin's in the registry (Wine writes it to these files once its server has
# ended) but the settings the program keeps for the user.
"$wineserver" -w
leftovers="$(grep -i -n 'tessarin' "$WINEPREFIX/system.reg" "$WINEPREFIX/user.reg" |
  grep -v -F '[Software\\Tessarin\\tessarin]' || true)"
[ -z "$leftovers" ] || fail "the registry still holds: $leftovers"
echo "windows installer check: passed"
