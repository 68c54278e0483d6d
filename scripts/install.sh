#!/usr/bin/env bash
# Puts the program's desktop entry into the user's applications folder. Files dropped on the entry
# (in a file manager, on the desktop or in a dock) go through the launcher and the drop handler to the
# program, which opens with them; a click on it starts the program.
#
#   bash scripts/install.sh [PROGRAM_FOLDER]     default: build/bin of this repository
#
# The entry starts the launcher in PROGRAM_FOLDER, which must hold HV_Varnex, libHV_VarnexQt.so, VarnexDrop and
# libVarnexCShellExt.so (build them first: bash scripts/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/build/bin}
if [[ ! -d $folder ]]; then
    echo "install.sh: no program folder $folder; build first (bash scripts/build.sh)" >&2
    exit 1
fi
folder=$(cd "$folder" && pwd)
for name in HV_Varnex libHV_VarnexQt.so VarnexDrop libVarnexCShellExt.so; do
    if [[ ! -f $folder/$name ]]; then
        echo "install.sh: $folder/$name is missing; build first (bash scripts/build.sh)" >&2
        exit 1
    fi
done

# The Exec key's own quoting: inside double quotes \, ", ` and $ take a backslash, then the value's
# escapes double every backslash; a % of the path is written %%.
quote_exec() {
    local text=$1
    text=${text//\\/\\\\}
    text=${text//\"/\\\"}
    text=${text//\`/\\\`}
    text=${text//\$/\\\$}
    text=${text//\\/\\\\}
    text=${text//%/%%}
    printf '"%s"' "$text"
}

apps=${XDG_DATA_HOME:-$HOME/.local/share}/applications
mkdir -p "$apps"
entry=$apps/HV_Varnex.desktop
temporary=$(mktemp "$apps/.HV_Varnex.desktop.XXXXXX")
trap 'rm -f "$temporary"' EXIT
cat >"$temporary" <<ENTRY
[Desktop Entry]
Type=Application
Version=1.0
Name=Varnex ZT-PW4410 Series
Name[ja]=Varnex ZT-PW4410シリーズ
Exec=$(quote_exec "$folder/VarnexDrop") %F
Terminal=false
Categories=Office;
MimeType=application/postscript;application/eps;image/x-eps;application/pdf;image/tiff;image/jpeg;
ENTRY
chmod 644 "$temporary"
mv -f "$temporary" "$entry"
trap - EXIT
if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$apps" || true
fi
echo "installed $entry"
