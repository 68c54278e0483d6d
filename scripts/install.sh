#!/usr/bin/env bash
# Puts the program's desktop entry into the user's applications folder. Files dropped on the entry
# (in a file manager, on the desktop or in a dock) go through the launcher and the drop handler to the
# program, which opens with them; a click on it starts the program.
#
#   bash scripts/install.sh [PROGRAM_FOLDER]     default: build/bin of this repository
#
# The entry starts the launcher in PROGRAM_FOLDER, which must hold HV_Varnex, libHV_VarnexQt.so, VarnexDrop,
# libVarnexCShellExt.so and VarnexIcon (build them first: bash scripts/build.sh); VarnexIcon puts the
# program's icon into the user's icon folder, and the entry names it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-$root/build/bin}
if [[ ! -d $folder ]]; then
    echo "install.sh: no program folder $folder; build first (bash scripts/build.sh)" >&2
    exit 1
fi
# A line end would end the Exec line and start a key of its own; a backslash is an escape of the
# entry's values, which file managers do not all undo alike.
refuse_odd_name() {
    if [[ $1 == *$'\n'* || $1 == *$'\r'* || $1 == *\\* ]]; then
        echo "install.sh: the program folder's path holds a line end or a backslash; move it to another folder" >&2
        exit 1
    fi
}
refuse_odd_name "$folder"
folder=$(cd "$folder" && pwd)
refuse_odd_name "$folder"
for name in HV_Varnex libHV_VarnexQt.so VarnexDrop libVarnexCShellExt.so VarnexIcon; do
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

# The Exec value that starts the launcher with the dropped files. A "%" of the path is written "%%" as
# the entry's field codes want, but a loader that looks for the program before it expands them finds no
# "...%%..." and drops the entry: then the shell starts the launcher, named as its first argument.
exec_value() {
    local program=$1
    if [[ $program == *%* ]]; then
        printf 'sh -c %s %s %%F' "$(quote_exec 'exec "$0" "$@"')" "$(quote_exec "$program")"
    else
        printf '%s %%F' "$(quote_exec "$program")"
    fi
}

"$folder/VarnexIcon" "${XDG_DATA_HOME:-$HOME/.local/share}/icons/hicolor"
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
Exec=$(exec_value "$folder/VarnexDrop")
Icon=HV_Varnex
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
