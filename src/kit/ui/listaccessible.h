#pragma once
// What an assistive tool is given of a list, tree or table (every item view:
// list boxes, drop-down lists, the file lists of the file windows), by one
// rule for every window: whatever it asks, the program answers and goes on.
// Debian's Qt 6.4 bridge takes the cell it asks the list for (a selected
// state, a row or column extent, the extents at an index) without looking
// whether there is one, and a row or column below 0 or at or past the end,
// or any cell of an empty list, stopped the program. A cell asked for where
// the list has none is a placeholder that answers nothing: not selected,
// no extent, at row and column -1, no headers; it is no child of the list
// (a screen reader meets only the real rows) and lives as long as the list's
// own accessible object. Rows and columns out of range are not selected and
// cannot be. A hidden or greyed list (itself, or a frame it stands in)
// takes no choice and no action, and a drop-down list's press, which opens
// its list, does nothing there (kit/ui/handlerwait.h): the keys and the
// pointer could not reach it. Everything else is what Qt gives a list, tree
// or table, or a drop-down list.

namespace kit {

// Installs the rule above; a second call does nothing. Every window runs it
// as it is made; a list asked for before then keeps what Qt gave it.
void describeListsToScreenReaders();

}  // namespace kit
