#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
packages=(g++ cmake ninja-build ccache qt6-base-dev qt6-declarative-dev
  libgtest-dev libgmock-dev libbenchmark-dev gerbv hershey-fonts-data xvfb poppler-utils xauth
  xdotool imagemagick openbox x11-utils shared-mime-info xdg-utils libfile-mimeinfo-perl desktop-file-utils libxcb1-dev
  libboost1.81-dev libabsl-dev robin-map-dev
  clang libclang-rt-dev lld
  libtbb-dev libmimalloc-dev zlib1g-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi
