#pragma once

#include "device/family/DeviceRecords.h"
#include "editor/EditorPicker.h"
#include "skin/PickerSkinStores.h"
#include "widgets/SlcItem.h"

#include <juce_audio_basics/juce_audio_basics.h>

/*  What the NAM tools share about a stored model's gear type: its note, its picker icons
    and the NAM slot picker's sorts and filters. Message thread (the remembered picker
    choice is plain process-wide state). */

/** The texts of a NAM slot's metadata record, each up to its first zero byte (32 at most). */
struct NAM_SLOT_TEXTS
{
    juce::String name, author, gearMake, gearModel, gearType, toneType, trainer;
    bool calibrated = false; // the input level is a number
};

NAM_SLOT_TEXTS ReadNamSlotTexts (const NAM_SLOT_INFO& record);

/** One text field of a NAM record, Latin-1 up to its first zero byte (`size` at most);
    empty when it holds control codes, which no text does. */
juce::String ReadNamFieldText (const void* field, size_t size);

/** Whether `word` stands in `text` as a whole word: letters (A-Z, a-z) compare without
    case, anything else separates, and a run of separators in the word matches any
    run of one or more in the text. */
bool ContainsTypeWord (const juce::String& text, const juce::String& word);

/** The note on what a gear type needs, empty for types it does not know. Blanks are
    not trimmed: " amp" has no note. */
juce::String GetNamTypeLabel (const juce::String& gearType);

/** The picker's two sub-items for a slot: the type text (empty for a free slot) and its
    icons, amp, cab and pedal in three positions, or the `other` icon spanning all three
    for an occupied slot whose type names none. */
void MakeNamTypeSubItems (const juce::String& gearType, bool occupied, const NAM_PICKER_SKIN& icons,
                          SLC_SUBITEM& typeText, SLC_SUBITEM& typeIcons);

/** Sort 0 keeps slot order, 1 orders by name, 2 by type then name; free ("<EMPTY>")
    slots go last. */
int CompareNamPickerItems (const SLC_ITEM& a, const SLC_ITEM& b, int sortIndex);
/** Filter 0 keeps all; 1 amp, 2 amp+cab, 3 full rig, 4 pedal, 5 any other occupied slot. */
bool FilterNamPickerItem (const SLC_ITEM& item, int filterIndex);
/** The NAM slot picker's sorts and filters; the user's last choice is remembered for
    the next NAM picker while the program runs, never saved. */
void GetNamPickerSortFilter (PICKER_SORT_FILTER& out);
/** Forgets the remembered choice, as a fresh start of the program has it. */
void ResetNamPickerChoice();

void DeleteSysExMessages (juce::OwnedArray<juce::MidiMessage>& messages);
