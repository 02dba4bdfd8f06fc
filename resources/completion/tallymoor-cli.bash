# bash completion for tallymoor-cli. The commands, options, worksheet types
# and choices are the program's own: it lists them with --completion-data.

_tallymoor_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    local data
    data=$("${words[0]}" --completion-data 2>/dev/null) || return

    local command=${words[1]} type=${words[2]//[\"\']/}
    # preset save NAME TYPE: the type comes after the name.
    [[ $command == preset ]] && type=${words[4]//[\"\']/}
    local -a commands=() types=() scopes=("$command") options=() values=()
    local kind a b c
    while IFS=$'\t' read -r kind a b c; do
        case $kind in
            command) commands+=("$a") ;;
            type)
                types+=("$a")
                # The type may be given by its key or its name, in any case.
                if [[ ( $command == new || $command == preset ) &&
                      ( ${type,,} == "${a,,}" || ${type,,} == "${b,,}" ) ]]; then
                    scopes+=("$a")
                fi
                ;;
        esac
    done <<<"$data"
    while IFS=$'\t' read -r kind a b c; do
        [[ $kind == option ]] || continue
        local scope
        for scope in "${scopes[@]}"; do
            if [[ $a == "$scope" ]]; then
                options+=("$b")
                values+=("$c")
            fi
        done
    done <<<"$data"

    if ((cword == 1)); then
        mapfile -t COMPREPLY < <(compgen -W "${commands[*]} --help --version" -- "$cur")
        return
    fi
    if [[ ( $command == new || $command == presets ) && $cword == 2 ]] ||
        [[ $command == preset && $cword == 4 ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${types[*]}" -- "$cur")
        return
    fi
    if [[ $command == preset ]] && ((cword == 2)); then
        mapfile -t COMPREPLY < <(compgen -W "save" -- "$cur")
        return
    fi
    # A preset's name is the teacher's to type; the options after the type.
    [[ $command == preset ]] && ((cword < 4)) && return
    [[ $command == presets ]] && return

    # The value of the option before.
    local i
    for i in "${!options[@]}"; do
        [[ ${options[i]} == "$prev" && -n ${values[i]} ]] || continue
        case ${values[i]} in
            *'|'*)
                local choices=${values[i]//|/ }
                # Placeholders such as N stand for a number to type.
                mapfile -t COMPREPLY < <(compgen -W "$(tr ' ' '\n' <<<"$choices" | grep -v '^[A-Z]*$')" -- "$cur")
                ;;
            *.pdf) _filedir pdf ;;
            FILE) _filedir ;;
            DIR) _filedir -d ;;
        esac
        return
    done
    $split && return

    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$cur")
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
    elif [[ $command == print ]]; then
        _filedir tmy
    fi
} &&
    complete -F _tallymoor_cli tallymoor-cli
