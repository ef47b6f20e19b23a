# SPDX-FileCopyrightText: 2026 Ternolax developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Escaping for values written into desktop entries and man pages, which name
# installed paths: a prefix may hold spaces, quotes, dollars or backslashes.

# A desktop entry value of type string: \\, \n, \t and \r escaped.
function(desktop_entry_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  string(REPLACE "\t" "\\t" value "${value}")
  string(REPLACE "\r" "\\r" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# One argument of an Exec key: in double quotes, with ", `, $ and \ escaped
# inside them and % doubled, then escaped once more as a string value, since
# Exec is read as a string before it is split into arguments.
function(desktop_entry_exec_argument out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "`" "\\`" value "${value}")
  string(REPLACE "$" "\\$" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  desktop_entry_string(value "\"${value}\"")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Text within a man page line: backslashes and hyphen-minus signs escaped,
# spaces kept from breaking the line.
function(roff_text out value)
  string(REPLACE "\\" "\\e" value "${value}")
  string(REPLACE "-" "\\-" value "${value}")
  string(REPLACE " " "\\ " value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
