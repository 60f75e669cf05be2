#!/bin/bash
# check_layers.sh ROOT QTCORE_INCLUDE_DIR
# Each layer includes only the layers below it: foundation → settings → features → platform → app.
# Under tests/, a folder named after a layer is held to that layer's rule (tests/support to
# foundation's, except tests/support/app, the main-window tests' support, to app's). Program code below platform includes QtCore headers at most. Prints one line per fault
# and exits 1 when there is any.
set -u
root=$1
qtcore=$2
layers=(foundation settings features platform app)

rank_of() {
    local i
    for i in "${!layers[@]}"; do
        [[ ${layers[$i]} == "$1" ]] && { echo "$i"; return; }
    done
    echo -1
}

faults=0
check_file() { # file (relative to root), rank of its layer
    local file=$1 rank=$2 line target top trank header
    while IFS= read -r line; do
        if [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]]; then
            target=${BASH_REMATCH[1]}
            top=${target%%/*}
            [[ $target == */* ]] || continue
            if [[ $top == tests && $file != tests/* ]]; then
                echo "$file includes $target: program code never includes tests"
                faults=$((faults + 1))
                continue
            fi
            trank=$(rank_of "$top")
            if ((trank > rank)); then
                echo "$file includes $target: ${layers[$rank]} is below $top"
                faults=$((faults + 1))
            fi
        elif ((rank <= 2)) && [[ $file != tests/* ]] && [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\<(Q[^\>]*)\> ]]; then
            header=${BASH_REMATCH[1]}
            header=${header#QtCore/}
            if [[ ! -e $qtcore/$header ]]; then
                echo "$file includes <${BASH_REMATCH[1]}>: ${layers[$rank]} uses QtCore at most"
                faults=$((faults + 1))
            fi
        fi
    done < "$root/$file"
}

cd "$root" || exit 2
while IFS= read -r -d '' file; do
    file=${file#./}
    case $file in
        tests/layers/*) continue ;;
        tests/support/app/*) rank=$(rank_of app) ;;
        tests/support/*) rank=0 ;;
        tests/*) rank=$(rank_of "$(cut -d/ -f2 <<< "$file")") ;;
        *) rank=$(rank_of "${file%%/*}") ;;
    esac
    ((rank >= 0)) || continue
    check_file "$file" "$rank"
done < <(find . \( -path ./build -o -path ./.git \) -prune -o \
              \( -name '*.h' -o -name '*.cpp' \) -type f -print0 | sort -z)

((faults == 0))
