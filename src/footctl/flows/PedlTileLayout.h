#pragma once

/** How the switch editor's twelve tiles stand for the unit it is shown as: which switch each
    tile slot edits, which slots the chosen view uses, and the views a unit offers. "Show as"
    0 is a Pedl-3, 1 a Pedl-6, 2 a Pedl-9, 3 (and any other) a Pedl-12. Pure functions; any
    thread. */
namespace PedlTileLayout
{
/** The switch count the settings keep for a "show as" type. */
int SwitchCountOf (int showAs);
/** The "show as" type of a switch count the settings kept; a Pedl-12 for any other. */
int ShowAsOfCount (int switchCount);
/** How many of the four view buttons the unit offers. */
int ViewCountOf (int showAs);
/** The switch tile slot s edits: a Pedl-6 numbering its switches as two rows of three
    (numbering 0) and a Pedl-9 number theirs across the rows of the tiles. */
int SwitchOfSlot (int showAs, int view, int pedl6Numbering, int slot);
/** The slot belongs to the switches the view shows. */
bool SlotInView (int showAs, int view, int slot);
} // namespace PedlTileLayout
