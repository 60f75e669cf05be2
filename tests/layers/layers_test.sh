#!/bin/bash
# The layer rule holds for the tree, and the checker finds each kind of fault in a fixture.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$1
qtcore=$2

if ! "$here/check_layers.sh" "$root" "$qtcore"; then
    echo "FAIL: the tree breaks the layer rule (above)"
    exit 1
fi

expected='app/bad_test_include.cpp includes tests/support/temp_dir.h: program code never includes tests
features/widget.cpp includes <QWidget>: features uses QtCore at most
foundation/up.h includes settings/attri.h: foundation is below settings
platform/app_include.cpp includes app/window/frmeditor.h: platform is below app
tests/settings/reaches_up.cpp includes features/documents/qazvare.h: settings is below features
tests/support/reaches_app.cpp includes app/window/frmeditor.h: foundation is below app'
actual=$("$here/check_layers.sh" "$here/fixture" "$qtcore")
status=$?
if [[ $status -ne 1 || $actual != "$expected" ]]; then
    echo "FAIL: on the fixture the checker exited $status and printed:"
    echo "$actual"
    echo "expected:"
    echo "$expected"
    exit 1
fi
echo "layer rule holds; the checker finds every fault of the fixture"
