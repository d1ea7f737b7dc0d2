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

  local -a install=(apt-get install -y --no-install-recommends)
  local -a as_root=()
  if [ "$(id -u)" != 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      as_root=(sudo)
    else
      as_root=(none)
    fi
  fi
  if ! command -v apt-get >/dev/null 2>&1 || [ "${as_root[*]}" = none ]; then
    # shellcheck disable=SC2086 # the names are single words
    echo "Quorva needs these Debian packages, not installed: $missing (install them as root:" \
      "apt-get install" $missing")" >&2
    exit 1
  fi
  # shellcheck disable=SC2086
  echo "Installing the Debian packages that are missing:" $missing
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" -q $missing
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
