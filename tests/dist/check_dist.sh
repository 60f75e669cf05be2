#!/bin/bash
# check_dist.sh CASE ARGS...: checks of what an installation puts on a user's machine.
#   manual MANPAGE             the manual page formats without a single warning
#   options PROGRAM MANPAGE    every option --help lists is in the manual's OPTIONS, and back
#   version PROGRAM VERSION    --version prints the product name and VERSION
#   install BUILD_DIR EXPECTED an installation into a scratch DESTDIR writes exactly the files
#                              listed in EXPECTED (paths below the prefix /usr)
set -u
fail() { echo "FAIL: $*"; exit 1; }

case $1 in
manual)
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$2" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "the manual has warnings:"$'\n'"$warnings"
    ;;
options)
    help=$("$2" --help) || fail "--help exited with $?"
    # Long and short options as --help shows them ("-h, --help"), and as the manual's OPTIONS
    # section names them in its roff source ("\-h", "\-\-help").
    from_help=$(grep -oE '(^|[ ,])--?[a-z][a-z-]*' <<< "$help" | tr -d ' ,' | sort -u)
    from_manual=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$3" | sed 's/\\-/-/g' |
                  grep -oE '(^|[ ,"])--?[a-z][a-z-]*' | tr -d ' ,"' | sort -u)
    [[ -n $from_help ]] || fail "no options found in --help"
    [[ $from_help == "$from_manual" ]] ||
        fail "--help and the manual list different options:"$'\n'"$(diff <(echo "$from_help") <(echo "$from_manual"))"
    ;;
version)
    out=$("$2" --version) || fail "--version exited with $?"
    [[ $out == "Vesko Vare $3" ]] || fail "--version printed '$out', expected 'Vesko Vare $3'"
    ;;
install)
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    DESTDIR=$stage cmake --install "$2" --prefix /usr > "$stage.log" 2>&1 ||
        { cat "$stage.log"; rm -f "$stage.log"; fail "the installation failed"; }
    rm -f "$stage.log"
    actual=$(cd "$stage/usr" && find . -type f -o -type l | sed 's|^\./||' | sort)
    expected=$(grep -v '^#' "$3" | sort)
    [[ $actual == "$expected" ]] ||
        fail "installed files differ from the list (< expected, > installed):"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
    [[ -x $stage/usr/bin/zarorevad ]] || fail "the program is not executable"
    ;;
*)
    fail "unknown case $1"
    ;;
esac
echo "ok: $1"
