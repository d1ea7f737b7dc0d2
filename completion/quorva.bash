# Bash completion for quorva and quorva calcola: the commands, the options, the calculation
# codes (taken from `quorva calcola --help`, so they are always those of the installed
# program) and, for a plan, the rate kind N or E after the capital. Needs nothing of the
# bash-completion package.

# The codes the program knows, one a line, upper case.
_quorva_codes() {
  local line
  while IFS= read -r line; do
    [[ $line =~ ^\ \ ([A-Z][A-Z])\ \  ]] && printf '%s\n' "${BASH_REMATCH[1]}"
  done < <("${1:-quorva}" calcola --help 2>/dev/null)
  return 0
}

_quorva() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local program=${COMP_WORDS[0]}
  COMPREPLY=()
  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W 'calcola calc --help --version' -- "$cur")
    return 0
  fi
  case ${COMP_WORDS[1]} in
    calcola | calc) ;;
    *) return 0 ;;
  esac

  # The options stand before the code; after the code every word is a value.
  local k word format="" binder="" code="" code_at=0
  for ((k = 2; k < COMP_CWORD; k++)); do
    word=${COMP_WORDS[k]}
    case $word in
      --help | -h | -) return 0 ;;
      --csv | --json | --svg) format=$word ;;
      --faldone) binder=$word ;;
      --) ;;
      -*) ;;
      *)
        code=$word
        code_at=$k
        break
        ;;
    esac
  done

  if [[ -z $code ]]; then
    local words=""
    [[ -z $format ]] && words+=" --csv --json --svg"
    [[ -z $binder ]] && words+=" --faldone"
    ((COMP_CWORD == 2)) && words+=" --help"
    if [[ $cur == -* ]]; then
      # "-" alone reads the calculations from standard input, but not with --svg.
      [[ $format != --svg ]] && words+=" -"
      mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
      return 0
    fi
    local codes
    codes=$(_quorva_codes "$program")
    # The case the user began in: sm as well as SM.
    [[ $cur =~ ^[a-z] ]] && codes=${codes,,}
    mapfile -t COMPREPLY < <(compgen -W "$codes" -- "$cur")
    return 0
  fi

  # A plan: A, then the rate kind.
  case ${code^^} in
    AF | AI)
      if ((COMP_CWORD == code_at + 2)); then
        # In the case of the word begun, or else of the code.
        local kinds="N E" sample=${cur:-$code}
        [[ $sample =~ ^[a-z] ]] && kinds="n e"
        mapfile -t COMPREPLY < <(compgen -W "$kinds" -- "$cur")
      fi
      ;;
  esac
  return 0
}

complete -F _quorva quorva
