#!/usr/bin/env bash
# The tool's bash completion: every word it offers must, typed as offered,
# reach the tool as the character meant; ";" or "|" bare would end the command.
#   bash vervollstaendigung_test.sh <completion file>
# Skipped (77) without bash-completion, whose helpers the completion uses.
datei=${1:?completion file}
bibliothek=/usr/share/bash-completion/bash_completion
[ -r "$bibliothek" ] || { echo "bash-completion is not installed"; exit 77; }
# shellcheck disable=SC1090
source "$bibliothek"
# shellcheck disable=SC1090
source "$datei"
# Outside a real completion there are no options to set.
compopt() { :; }

fehler=0
# pruefe "WORDS BEFORE THE CURSOR" CUR "EXPECTED ARGUMENTS...": completes CUR
# after the words and compares what the offered words become in the shell.
pruefe() {
  local vorne=$1 cur=$2; shift 2
  local -a COMP_WORDS
  read -ra COMP_WORDS <<<"wechselwerk-umrechnen $vorne"
  COMP_WORDS+=("$cur")
  local COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  local COMP_LINE="${COMP_WORDS[*]}"
  local COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _wechselwerk_umrechnen wechselwerk-umrechnen "$cur" "${COMP_WORDS[COMP_CWORD - 1]}"
  local ergebnis=() wort wert
  for wort in "${COMPREPLY[@]}"; do
    # As the shell reads the word: exactly one argument, or it was not quoted right.
    wert=$(eval "set -- $wort; [ \$# -eq 1 ] && printf '%s' \"\$1\"") || wert="<$wort: not one word>"
    ergebnis+=("$wert")
  done
  local soll ist
  soll=$(printf '[%s]' "$@" | LC_ALL=C sort)
  ist=$( ((${#ergebnis[@]})) && printf '[%s]' "${ergebnis[@]}" | LC_ALL=C sort)
  if [ "$ist" != "$soll" ]; then
    echo "FAIL: '$vorne' '$cur': got $ist (offered: ${COMPREPLY[*]}), expected $soll" >&2
    fehler=$((fehler + 1))
  fi
}

# The tool reads a backslash and t as the tab.
pruefe "--von DEM --trenner" "" ";" "," '\t' "|"
pruefe "--von DEM --trenner" "'" ";" '\t' "|"
pruefe "--von DEM --trenner" "'|" "|"
pruefe "--von DEM --trenner" "," ","
pruefe "--von DEM" "--trenner=" ";" "," '\t' "|"
pruefe "--dezimal" "" "," "." "'"
pruefe "--tausender" "\"" "'"
pruefe "--von" "DE" "DEM"
pruefe "--nach" "EUR,I" "EUR,IEP" "EUR,ITL"
pruefe "" "--ku" "--kurse" "--kurse-holen"
pruefe "--kurse-holen" "--q" "--quelle"

[ $fehler -eq 0 ] || exit 1
echo "completion: all checks passed"
