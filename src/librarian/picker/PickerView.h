#pragma once

#include "editor/EditorPicker.h"

#include <array>
#include <vector>

/** What the picker window shows, worked out without a component: the bank's run of
    items, the search, colour and caller filters, the sort, the foot-controller bank
    grouping, quick-jump labels, block selection, the status line's texts and the
    list export. Pure functions; any thread. */

/** The bank drop-down's entry for every item. */
constexpr int kPickerAllBanks = 0xFFFF;

/** Half-open run [start, end) of `itemCount` items that bank `bank` holds; every item
    with no banks or for kPickerAllBanks, nothing for a bank past the list. */
juce::Range<int> PickerBankRange (const std::vector<PICKER_BANK>& banks, int bank, int itemCount);

/** The bank holding the first item whose id is `value`; 0 when none holds it. */
int FindBankOfValue (const std::vector<SLC_ITEM>& items, const std::vector<PICKER_BANK>& banks, int value);

struct PICKER_VIEW_OPTIONS
{
    int bank = kPickerAllBanks;
    juce::String search;
    juce::uint32 colourFilter = 0; // 0: none
    int searchMode = 0;            // 0 filters, 1 keeps every item and marks matches
    juce::Colour markColour;
    bool searchNumberAndName = false;
    bool sortAlpha = false;
    const PICKER_SORT_FILTER* sortFilter = nullptr;
};

struct PICKER_VIEW
{
    std::vector<SLC_ITEM> items;
    bool sorted = false;
    bool holdsEveryItem = false; // nothing was filtered out
};

PICKER_VIEW BuildPickerView (const std::vector<SLC_ITEM>& items, const std::vector<PICKER_BANK>& banks,
                             const PICKER_VIEW_OPTIONS& options);

/** Rows per column that keep whole banks of `bankSize` in a column of `rowsThatFit`. */
int PedlBankRows (int rowsThatFit, int bankSize);

/** Stripes every other bank of `bankSize`, starting with the first. */
void StripePedlBanks (std::vector<SLC_ITEM>& view, int bankSize, juce::Colour stripe);

struct PICKER_QUICK_JUMPS
{
    std::array<juce::String, 5> labels;
    std::array<int, 5> targets {};
};

/** The five numbered jump buttons over `cellsWithText` cells; a list of fewer than 512
    (but at least five) is split into quarters. The labels count from 0 or 1; the window
    labels them with the list's own numbers where its cells have them. */
PICKER_QUICK_JUMPS MakeQuickJumps (int cellsWithText, bool zeroBased);

/** The cell a numbered jump lands on: its target, or the last cell past the end. */
int ResolveQuickJump (int target, int cellsWithText);

/** First index of a block of `size` cells around the first selected one, ending no later
    than the last cell with text; -1 when nothing is selected or no cell has text. */
int BlockSelectionStart (int firstSelected, int lastWithText, int size);

struct PICKER_STATUS
{
    bool isMessage = true;
    juce::String message;
    juce::String number, name, description;
};

/** The status line: `first` the first selected cell's item (null when none has text),
    `current` the item of the current value (null when none). */
PICKER_STATUS MakePickerStatus (const SLC_ITEM* first, int selectedCount, bool multiSelect, const SLC_ITEM* current,
                                const juce::String& emptyText);

/** "number,name\n" per item, both trimmed, in the given order. */
juce::String MakePickerExportText (const std::vector<SLC_ITEM>& items);
