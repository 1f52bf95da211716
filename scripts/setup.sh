#!/bin/sh
# Sees to it that the tools for a purpose are there:
#
#     setup.sh [build] [test] [lint]
#
# On Debian and its relatives it installs the packages that are missing. Elsewhere it names them.
set -eu

missing=

need_command() {
    command -v "$1" >/dev/null 2>&1 || missing="$missing $2"
}

need_header() {
    echo "#include <$1>" | "${CXX:-c++}" -x c++ -E - >/dev/null 2>&1 || missing="$missing $2"
}

for purpose in "$@"; do
    case $purpose in
    build)
        need_command "${CXX:-c++}" g++
        need_command cmake cmake
        ;;
    test)
        need_header gtest/gtest.h libgtest-dev
        need_header gmock/gmock.h libgmock-dev
        ;;
    lint)
        need_command clang-format clang-format
        need_command clang-tidy clang-tidy
        ;;
    *)
        echo "setup.sh: unknown purpose '$purpose'" >&2
        exit 2
        ;;
    esac
done
[ -n "$missing" ] || exit 0

as_root=
[ "$(id -u)" -eq 0 ] || as_root=sudo
if ! command -v apt-get >/dev/null 2>&1 || ! command -v "${as_root:-env}" >/dev/null 2>&1; then
    echo "Please install what is missing (these are Debian's package names):$missing" >&2
    exit 1
fi

echo "Installing the missing packages:$missing"
$as_root apt-get update -qq
# shellcheck disable=SC2086 # one word for each package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
