#!/usr/bin/env bash
# Gives the Start menu shortcut of an installer made by wixl its Greek name.
# wixl writes its database in the neutral code page, where a Greek string
# reads back empty; once the database is forced to Windows-1253 the name and
# description can be set with an SQL update, and msiexec creates the link
# under that name.
#
#   name-shortcut.sh INSTALLER.msi
set -euo pipefail
msi=$1
name='Tessaro - Μετατροπή Συντεταγμένων'
description='Μετατροπή συντεταγμένων σημείων μεταξύ των ελληνικών συστημάτων προβολής'

idt=$(mktemp -d)
trap 'rm -rf "$idt"' EXIT
printf '\r\n\r\n1253\t_ForceCodepage\r\n' >"$idt/_ForceCodepage.idt"
msibuild "$msi" -i "$idt/_ForceCodepage.idt"
msibuild "$msi" -q "UPDATE Shortcut SET Name='Tessaro|$name', Description='$description' WHERE Shortcut='TessaroShortcut'"
