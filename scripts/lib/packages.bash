# Installs the Debian packages that a command needs and that are missing, from the lists in
# scripts/packages.txt. Sourced, not run:
#   require_packages PURPOSE...   (run, test, arm64)
# A name with an architecture (libncurses-dev:arm64) is that architecture's package through
# Debian multiarch: the architecture is added to dpkg first where it is missing. A machine that
# has them all installs nothing and prints nothing. Elsewhere (no dpkg) nothing is checked: the
# README says what to install.

require_packages() {
  local list
  list="$(dirname "${BASH_SOURCE[0]}")/../packages.txt"
  command -v dpkg-query >/dev/null 2>&1 || return 0
  local purpose line wanted=()
  for purpose in "$@"; do
    line=$(grep -E "^$purpose:" "$list") || { echo "packages.txt: no list for '$purpose'" >&2; return 1; }
    read -r -a words <<<"${line#*:}"
    wanted+=("${words[@]}")
  done
  local missing
  missing=$(missing_packages "${wanted[@]}")
  [ -z "$missing" ] && return 0

  # As root, through sudo otherwise; without either, or without apt-get, the user is told.
  local -a as_root=()
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null 2>&1 && as_root=(sudo) || as_root=(none)
  fi
  if ! command -v apt-get >/dev/null 2>&1 || [ "${as_root[*]}" = none ]; then
    echo "Quorva needs Debian packages that are not installed: $missing; install them as" \
      "root with: apt-get install --no-install-recommends $missing" >&2
    exit 1
  fi
  echo "Installing the Debian packages that are missing: $missing"
  local architecture
  for architecture in $(foreign_architectures $missing); do
    echo "Adding the architecture $architecture to dpkg (multiarch)"
    "${as_root[@]}" dpkg --add-architecture "$architecture"
  done
  # Another apt-get on the machine (an unattended upgrade) is waited for, not failed on.
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q \
    -o DPkg::Lock::Timeout=600
  # shellcheck disable=SC2086 # one word a package
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=600 $missing
  missing=$(missing_packages "${wanted[@]}")
  if [ -n "$missing" ]; then
    echo "Still not installed after apt-get: $missing" >&2
    exit 1
  fi
}

# The names among the arguments that dpkg does not know as installed, on one line. A name
# without an architecture is this machine's package (or one for all architectures).
missing_packages() {
  local status native
  native=$(dpkg --print-architecture)
  # One dpkg-query for them all; unknown names are reported on stderr and printed by nobody.
  status=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' "$@" 2>/dev/null ||
    true)
  local package name out=()
  for package in "$@"; do
    name=${package//+/\\+}
    [[ $package == *:* ]] || name="$name:($native|all)"
    grep -qE "^.i. +$name\$" <<<"$status" || out+=("$package")
  done
  echo "${out[*]}"
}

# The architectures named by the arguments (name:arch) that dpkg does not have yet, one a line.
foreign_architectures() {
  local known package architecture
  known=" $(dpkg --print-architecture) $(dpkg --print-foreign-architectures | tr '\n' ' ') "
  for package in "$@"; do
    [[ $package == *:* ]] || continue
    architecture=${package##*:}
    [[ $known == *" $architecture "* ]] && continue
    known+="$architecture "
    echo "$architecture"
  done
}
