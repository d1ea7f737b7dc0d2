# Installs the Debian packages that a command needs and that are missing, from the lists in
# scripts/packages.txt. Sourced, not run:
#   require_packages PURPOSE...   (run, test)
# A machine that has them all installs nothing and prints nothing. Elsewhere (no dpkg) nothing
# is checked: the README says what to install.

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
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086 # one word a package
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends $missing
  missing=$(missing_packages "${wanted[@]}")
  if [ -n "$missing" ]; then
    echo "Still not installed after apt-get: $missing" >&2
    exit 1
  fi
}

# The names among the arguments that dpkg does not know as installed, on one line.
missing_packages() {
  local status
  # One dpkg-query for them all; unknown names are reported on stderr and printed by nobody.
  status=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null || true)
  local package out=()
  for package in "$@"; do
    grep -qE "^.i. +${package//+/\\+}(:|$)" <<<"$status" || out+=("$package")
  done
  echo "${out[*]}"
}
