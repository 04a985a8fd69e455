#!/usr/bin/env bash
# Asks every label and field of real windows every text question a screen
# reader asks over AT-SPI, and every hidden or greyed control its actions and
# edits (scripts/atspi_text_questions.py, run by scripts/atspi-check.sh): a
# question the program never answers (it hangs) or answers wrong, or a call
# a hidden or greyed control takes, fails the check.
#
# Usage: scripts/atspi-text-check.sh [TEST_BINARY] [WINDOW,...]
#   TEST_BINARY  build-asan/tests/datafiles_tests unless given
#   WINDOW,...   the windows to hold, by their names: the input windows of
#                wall thickness, supports, trunnion, components and the
#                compressor, with the file manager as a module's Open
#                shows it, unless given
# Exits 77 when a tool is missing (CTest counts the check as skipped).
exec "$(dirname "$0")/atspi-check.sh" text "$@"
