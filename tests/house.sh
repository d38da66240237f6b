#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The boltdesign developers
# SPDX-License-Identifier: MIT
# The house drawn from the includes: the pure core at the bottom, the widget kit on it, the
# four screens above, the shell on top. No file includes one of a floor above its own.
# Usage: tests/house.sh SRC_DIR
set -euo pipefail
src=${1:-src}

floor() { # the floor of a file under src/: 0 core, 1 kit, 2 screens, 3 shell
    case $1 in
    kit/* | input/fields.* | input/num_filter.* | input/series_entry.* | figures/* | \
        sheet/sheet_output.* | design/variant_files.*) echo 1 ;;
    group/formjin1.* | tight/formjin2.* | shear/formjian.* | loose/formsong.*) echo 2 ;;
    app/* | design/snapshot.* | design/design_commands.* | report/report_writer.*) echo 3 ;;
    *) echo 0 ;;
    esac
}
names=(core kit screens shell)

wrong=0
while IFS= read -r file; do
    own=${file#"$src"/}
    mine=$(floor "$own")
    while IFS= read -r included; do
        # An include names a file from src/, or one beside the including file.
        if [ -f "$src/$included" ]; then
            target=$included
        elif [ -f "$(dirname "$file")/$included" ]; then
            target=$(dirname "$own")/$included
        else
            continue
        fi
        theirs=$(floor "$target")
        if [ "$theirs" -gt "$mine" ]; then
            echo "house: $own (${names[$mine]}) includes $target (${names[$theirs]})"
            wrong=1
        fi
    done < <(sed -n 's/^#include "\(.*\)"/\1/p' "$file")
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)
[ "$wrong" -eq 0 ] && echo "house: core, kit, screens, shell; no include runs back up"
exit "$wrong"
