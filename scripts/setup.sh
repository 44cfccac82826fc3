#!/bin/sh
# Installs the Debian packages that the build, the program and the tests need.
# Safe to run again: packages already present are left alone.
set -eu

packages="g++ cmake make pkg-config git ca-certificates
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins
  libjpeg62-turbo-dev libmd-dev
  iproute2 kmod procps util-linux
  fonts-dejavu-core xvfb xauth clang-format"

missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    missing="$missing $p"
done

if [ -n "$missing" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: run as root to install:$missing" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing
fi
