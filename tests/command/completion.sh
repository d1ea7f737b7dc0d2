#!/usr/bin/env bash
# The bash completion of quorva as bash calls it: COMP_WORDS and COMP_CWORD set, the function
# run, COMPREPLY read. The codes come from the built program's own calcola --help. A second
# argument names the completion file to test (the installed one); else the source tree's.
set -euo pipefail
quorva=$(realpath "$1")
completion=${2:-$(dirname "$0")/../../completion/quorva.bash}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The program found on PATH under its own name, as after an install.
mkdir "$work/bin"
ln -s "$quorva" "$work/bin/quorva"
PATH="$work/bin:$PATH"
# shellcheck source=/dev/null
source "$completion"
[ "$(complete -p quorva)" = "complete -F _quorva quorva" ] || fail "no completion for quorva"

codes="AF AI RA RI RN RR RS SA SC SE SI SM SN SP"
# The words on the line (the last one is the word being completed), then the replies sorted.
cases=(
  "quorva |--help --version calc calcola"
  "quorva c|calc calcola"
  "quorva --|--help --version"
  "quorva calcola |$codes"
  "quorva calc S|SA SC SE SI SM SN SP"
  "quorva calcola s|sa sc se si sm sn sp"
  "quorva calcola --|--csv --faldone --help --json --svg"
  "quorva calcola -|- --csv --faldone --help --json --svg"
  "quorva calcola --csv -|- --faldone"
  "quorva calcola --svg --|--faldone"
  "quorva calcola --json --faldone A|AF AI"
  "quorva calcola --help |"
  "quorva calcola - |"
  "quorva calcola AF 10000 |E N"
  "quorva calcola ai 10000 |e n"
  "quorva calcola AF 10000 N |"
  "quorva calcola SM 1000 |"
  "quorva calcola -- R|RA RI RN RR RS"
  "quorva --version |"
)
for c in "${cases[@]}"; do
  line=${c%%|*}
  expected=${c#*|}
  read -r -a COMP_WORDS <<<"$line"
  # A line ending in a blank: completing a new, empty word.
  [ "${line: -1}" = " " ] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=(unchanged)
  _quorva
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  got=${got% }
  [ "$got" = "$expected" ] || fail "'$line': got '$got', expected '$expected'"
done

# The codes are the program's, however it was called.
COMP_WORDS=("$quorva" calcola "")
COMP_CWORD=2
_quorva
[ "$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')" = "$codes " ] ||
  fail "called by its path: ${COMPREPLY[*]}"
echo "completion: ${#cases[@]} lines completed as expected"
