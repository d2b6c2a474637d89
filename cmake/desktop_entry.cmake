# Writes the desktop entry at install time, when the prefix is known. A prefix whose name holds spaces, quotes or
# dollar signs must still give an entry that starts the game.

# A value of the entry's string type: a backslash and the characters that cannot stand on a line are escaped.
function(desktop_entry_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(REPLACE "\t" "\\t" value "${value}")
    string(REPLACE "\r" "\\r" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# One argument of an Exec line. A literal percent sign is doubled; an argument that holds a reserved character, such as
# a space, is quoted whole, with `"`, `` ` ``, `$` and `\` escaped inside the quotes. An ordinary path stays as it is.
function(desktop_entry_argument out value)
    string(REPLACE "%" "%%" value "${value}")
    if(value MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
        string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" value "${value}")
        set(value "\"${value}\"")
    endif()
    desktop_entry_string(value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Sets the value of a key that the entry holds. A plain replacement: a regular expression's would read the
# backslashes of the value as its own.
function(desktop_entry_set variable key value)
    string(REGEX MATCH "\n${key}=[^\n]*" line "${${variable}}")
    if(line STREQUAL "")
        message(FATAL_ERROR "The desktop entry has no ${key} line")
    endif()
    string(REPLACE "${line}" "\n${key}=${value}" text "${${variable}}")
    set(${variable} "${text}" PARENT_SCOPE)
endfunction()

function(desktop_entry_install source program icon destination)
    file(READ "${source}" entry)
    desktop_entry_argument(exec "${program}")
    desktop_entry_set(entry Exec "${exec}")
    desktop_entry_string(icon "${icon}")
    desktop_entry_set(entry Icon "${icon}")
    message(STATUS "Installing: ${destination}/quorvath.desktop")
    file(MAKE_DIRECTORY "${destination}")
    file(WRITE "${destination}/quorvath.desktop" "${entry}")
endfunction()
