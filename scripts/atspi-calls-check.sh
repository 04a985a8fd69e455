#!/usr/bin/env bash
# Sends one object of each kind of real windows raw D-Bus calls over the
# accessibility bus, as any client or inspector may send them: every member
# of every interface with no, too few, wrongly typed and too many arguments,
# members of interfaces it does not offer, the properties interface
# malformed, GetAll of every interface against Get of each property, gdbus
# introspect; then EN ISO 5199's Execute pressed with Global chosen straight
# after (scripts/atspi_calls_questions.py, run by scripts/atspi-check.sh). A
# call never answered, a malformed one answered done or changing anything,
# GetAll answering otherwise than Get, a verdict from the greyed Execute or
# the program gone fails the check.
#
# Usage: scripts/atspi-calls-check.sh [TEST_BINARY] [WINDOW,...]
#   TEST_BINARY  build-asan/tests/datafiles_tests unless given
#   WINDOW,...   the windows to hold, by their names: wall thickness, the
#                file manager as Open shows it, the PDF file dialog and the
#                EN ISO 5199 window ready for Execute, unless given
# Exits 77 when a tool is missing (CTest counts the check as skipped).
exec "$(dirname "$0")/atspi-check.sh" calls "$@"
