#!/usr/bin/env bash
# Installs the Debian packages Tessarune needs to build, run and test.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-image-formats-plugins libgtest-dev fonts-liberation2 poppler-utils
          qt6-translations-l10n libxcb1-dev
          # The linker the build uses when it is there: it links the test
          # programs several times faster than the default one.
          lld
          # The compiler of the test code when it is there: unoptimised, it
          # compiles the tests in about half the time gcc takes.
          clang
          # Opens the help document in the desktop's application for HTML files.
          xdg-utils
          # Following the clipboard's owner: XFixes notices, the toolkit's display name.
          libxcb-xfixes0-dev libx11-dev
          # The install test: what the installed program opens, and the desktop's
          # MIME and application databases.
          strace shared-mime-info desktop-file-utils
          # Tests on a real display: a private X server, a window manager, and
          # the tools that look at and drive its windows as a person would; xclip
          # serves the clipboard in manual checks (the tests' own owner is
          # tests/support/selection_owner).
          xvfb openbox xdotool wmctrl x11-utils xclip
          # Reads the tests' properties as CTest holds them.
          jq
          # The accessibility bus read as a screen reader reads it: a private
          # D-Bus session, the bus and its registry, and the reader's library.
          dbus-bin at-spi2-core gir1.2-atspi-2.0 python3-gi)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
