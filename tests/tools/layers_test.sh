#!/usr/bin/env bash
# tools/layers on small trees: each upward include below must fail it, however it is spaced, and the clean tree pass.
set -euo pipefail
layers=$(dirname "$(realpath "$0")")/../../tools/layers
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

plant() {  # plant FILE TEXT: a tree of one lower and one upper floor, with TEXT in FILE
    rm -rf "$tree/src"
    mkdir -p "$tree/src/core" "$tree/src/lobby"
    echo '#pragma once' >"$tree/src/lobby/menu.h"
    echo '#include "core/model.h"' >"$tree/src/lobby/menu.cpp"
    echo '#pragma once' >"$tree/src/core/model.h"
    printf '%s\n' "$2" >>"$tree/src/$1"
}

failed=0
plant core/model.cpp '#include "core/model.h"'
"$layers" "$tree/src" 2>/dev/null || { echo "the clean tree was refused"; failed=1; }

while IFS='|' read -r file text; do
    plant "$file" "$text"
    if "$layers" "$tree/src" 2>/dev/null; then echo "passed: $file: $text"; failed=1; fi
done <<'CASES'
core/model.cpp|#include "lobby/menu.h"
core/model.cpp|  #include "lobby/menu.h"
core/model.cpp|#  include <lobby/menu.h>
core/model.cpp|	# include"lobby/menu.h"
lobby/menu.cpp|   #include <QString>
core/View.qml|  import "../lobby"
CASES
exit "$failed"
