# TOVI Theme Studio
# bash completion for skintool: its commands and options as skintool's own --help tells them,
# and the skins of the working directory (-C DIR, else the current folder) where one is named.
# shellcheck shell=bash

# The words of a section of `skintool [COMMAND] --help` ("Subcommands", "Options",
# "Positionals"): the first word of each of its entries.
_skintool_section() {
  local program=$1 section=$2
  shift 2
  "$program" "$@" --help 2>/dev/null | awk -v section="$section:" '
    /^[A-Z][a-z]*:$/ { inside = ($0 == section); next }
    inside && /^  [^ ]/ { print $1 }'
}

_skintool() {
  local cur=${COMP_WORDS[COMP_CWORD]} program=${COMP_WORDS[0]}
  local workdir=. command= positional=0 i word
  # The command so far: the working directory, the command, and how many of its positional
  # arguments come before the word being completed.
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    case $word in
      -C | --workdir)
        ((i++))
        workdir=${COMP_WORDS[i]:-.}
        ;;
      --workdir=*) workdir=${word#--workdir=} ;;
      -*) ;;
      *)
        if [ -z "$command" ]; then command=$word; else ((positional++)); fi
        ;;
    esac
  done
  # COMP_WORDS holds the words as typed: the folder's quotes go, a leading ~ is the home folder.
  # Never evaluated, so nothing typed on the line runs.
  workdir=${workdir#[\"\']}
  workdir=${workdir%[\"\']}
  workdir=${workdir/#\~/$HOME}

  case ${COMP_WORDS[COMP_CWORD - 1]} in
    -C | --workdir)
      mapfile -t COMPREPLY < <(compgen -d -- "$cur")
      return
      ;;
  esac
  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W "$(_skintool_section "$program" Options $command |
      tr ',' '\n')" -- "$cur")
    return
  fi
  if [ -z "$command" ]; then
    mapfile -t COMPREPLY < <(compgen -W "$(_skintool_section "$program" Subcommands)" -- "$cur")
    return
  fi
  # The positional argument being completed, by the name the command's help gives it.
  local names
  mapfile -t names < <(_skintool_section "$program" Positionals "$command")
  case ${names[positional]:-} in
    SKIN | SKINDIR)
      local skins=() entry
      for entry in "$workdir"/skin/*; do
        [ -d "$entry" ] || [[ $entry == *.vqs ]] || continue
        skins+=("${entry##*/}")
      done
      [ "${names[positional]}" = SKIN ] && [ "$command" != check ] && skins+=(-)
      mapfile -t COMPREPLY < <(compgen -W "${skins[*]}" -- "$cur")
      ;;
    PACKAGE)
      mapfile -t COMPREPLY < <(cd "$workdir" 2>/dev/null && compgen -f -X '!*.vqs' -- "$cur"
        compgen -d -S / -- "$cur")
      ;;
    DIR | OUT)
      mapfile -t COMPREPLY < <(cd "$workdir" 2>/dev/null && compgen -f -- "$cur")
      ;;
  esac
}
complete -F _skintool skintool
