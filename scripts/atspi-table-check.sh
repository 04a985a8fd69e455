#!/usr/bin/env bash
# Asks every list, tree and table of real windows every Table, TableCell and
# Selection question over AT-SPI out of range and on empty lists, and every
# text its bounded ranges, and every hidden or greyed list a choice
# (scripts/atspi_table_questions.py, run by scripts/atspi-check.sh): a
# question never answered, the program gone after one, or a choice a hidden
# or greyed list takes, fails the check.
#
# Usage: scripts/atspi-table-check.sh [TEST_BINARY] [WINDOW,...]
#   TEST_BINARY  build-asan/tests/datafiles_tests unless given
#   WINDOW,...   the windows to hold, by their names: thermal expansion, wall
#                thickness, the file manager and the PDF file dialog over a
#                folder of files and over an empty one, unless given
# Exits 77 when a tool is missing (CTest counts the check as skipped).
exec "$(dirname "$0")/atspi-check.sh" table "$@"
