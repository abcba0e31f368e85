/*
 * Reads the texts out of a raw slot record and turns the gear type into a note, picker icons, a
 * sort order and a filter. MakeNamTypeSubItems writes the type text into the sub-item that the
 * compare and filter functions later read back, so those three depend on each other. The chosen
 * sort and filter sit in two file-wide variables: the callback set by GetNamPickerSortFilter
 * writes them, and the next picker that asks starts from them.
 */
#include "editor/controls/NamTypeHelpers.h"

#include "device/link/SysExUtils.h"

#include <cmath>
#include <cstring>

namespace
{
const juce::String kEmptySlot ("<EMPTY>");

juce::String TextAt (const void* field) { return ReadNamFieldText (field, 32); }

bool IsTypeLetter (juce::juce_wchar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Splits a text at everything that is not an ASCII letter: "Amp-Cab 2" gives "Amp" and "Cab".
juce::StringArray LetterRuns (const juce::String& text)
{
    juce::StringArray runs;
    juce::String run;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (IsTypeLetter (c))
            run += juce::String::charToString (c);
        else if (run.isNotEmpty())
        {
            runs.add (run);
            run.clear();
        }
    }
    // A word at the end of the text has no separator after it to store it, so it is added here.
    if (run.isNotEmpty())
        runs.add (run);
    return runs;
}

// Makes spellings comparable: "Amp-Cab" becomes "amp_cab". Spaces stay, so "amp cab" remains
// different.
juce::String NormalisedType (const juce::String& type) { return type.toLowerCase().replaceCharacter ('-', '_'); }

juce::String FirstSubItemText (const SLC_ITEM& item) { return item.subItems.empty() ? juce::String() : item.subItems[0].text; }

// The user's last sort and filter in any NAM slot picker.
int g_namPickerSort = 0;
int g_namPickerFilter = 0;
} // namespace

juce::String ReadNamFieldText (const void* field, size_t size)
{
    // The device's texts are Latin-1: read as UTF-8 its accented names trip the string's
    // check. A field holding control codes is not text (an unwritten or damaged record).
    const auto* bytes = static_cast<const uint8_t*> (field);
    // A text that fills the whole field needs no terminating zero; reading stops at `size`.
    const int length = (int) ::strnlen (static_cast<const char*> (field), size);
    // One control code empties the whole field. An accented letter such as 0xE9 lies above the
    // refused range 0x7F to 0x9F and passes.
    for (int i = 0; i < length; ++i)
        if (bytes[i] < 0x20 || (bytes[i] >= 0x7F && bytes[i] < 0xA0))
            return {};
    return Latin1ToString (bytes, length);
}

NAM_SLOT_TEXTS ReadNamSlotTexts (const NAM_SLOT_INFO& record)
{
    NAM_SLOT_TEXTS texts;
    texts.name = TextAt (record.name);
    // The order here is the record's layout in steps of 32: the author at offset 0, the gear type
    // at 96, the trainer at 160. Reordering the list would mix up the texts.
    juce::String* fields[] = { &texts.author, &texts.gearMake, &texts.gearModel, &texts.gearType, &texts.toneType, &texts.trainer };
    for (size_t i = 0; i < std::size (fields); ++i)
        *fields[i] = TextAt (record.metadata + 32 * i);
    texts.calibrated = ! std::isnan (record.values[2]);
    return texts;
}

bool ContainsTypeWord (const juce::String& text, const juce::String& word)
{
    // The word is split like the text, so "full-rig" also finds "Full Rig" and "full_rig". Whole
    // runs are compared: "amp" is not found in "amplifier".
    const auto wanted = LetterRuns (word);
    const auto runs = LetterRuns (text);
    // With no letters to look for, the inner loop would never run and any text with a run in it
    // would match.
    if (wanted.isEmpty())
        return false;
    for (int start = 0; start + wanted.size() <= runs.size(); ++start)
    {
        bool all = true;
        for (int k = 0; k < wanted.size() && all; ++k)
            all = runs[start + k].equalsIgnoreCase (wanted[k]);
        if (all)
            return true;
    }
    return false;
}

juce::String GetNamTypeLabel (const juce::String& gearType)
{
    // The whole type has to match here, unlike in ContainsTypeWord: "amp head" gets no label
    // although its amp icon is shown.
    const auto type = NormalisedType (gearType);
    if (type == "amp")
        return "Amp Head - Requires Cabinet IR";
    if (type == "amp_cab")
        return "Amp+Cab - No IR Required";
    if (type == "amp_pedal_cab" || type == "full_rig")
        return "Full Rig - No IR Required";
    if (type == "pedal")
        return "Pedal";
    return {};
}

void MakeNamTypeSubItems (const juce::String& gearType, bool occupied, const NAM_PICKER_SKIN& icons,
                          SLC_SUBITEM& typeText, SLC_SUBITEM& typeIcons)
{
    // A free slot counts as having no type, whatever its record says, so it gets neither text nor
    // icons.
    const auto working = occupied ? gearType.trim() : juce::String();
    const bool fullRig = ContainsTypeWord (working, "full-rig");
    const bool flags[] = { fullRig || ContainsTypeWord (working, "amp"), fullRig || ContainsTypeWord (working, "cab"),
                           fullRig || ContainsTypeWord (working, "pedal") };

    typeText = SLC_SUBITEM();
    typeText.spacing = 2;
    typeText.text = working;

    typeIcons = SLC_SUBITEM();
    typeIcons.iconSize = icons.iconSize;
    typeIcons.spacing = icons.iconSpacing;
    const auto add = [&typeIcons] (const juce::Image& image, bool wanted, int span)
    {
        OwnedDrawable entry;
        if (wanted && image.isValid())
        {
            juce::DrawableImage drawable (image);
            entry.Reset (&drawable);
        }
        // An entry is added even without an image, which keeps icons and spans equally long and
        // each gear in its own place: "pedal" gives two empty entries, then the pedal.
        typeIcons.icons.push_back (std::move (entry));
        typeIcons.spans.push_back (span);
    };
    const auto& other = icons.icons[NAM_PICKER_SKIN::OTHER];
    if (! flags[0] && ! flags[1] && ! flags[2] && occupied && other.isValid())
    {
        // A filled slot with no known gear word gets one icon across the three places. If that
        // image is missing, the loop below adds three empty entries instead.
        add (other, true, 3);
        return;
    }
    const NAM_PICKER_SKIN::GEAR gears[] = { NAM_PICKER_SKIN::AMP, NAM_PICKER_SKIN::CAB, NAM_PICKER_SKIN::PEDAL };
    for (size_t i = 0; i < std::size (gears); ++i)
        add (icons.icons[gears[i]], flags[i], 1);
}

int CompareNamPickerItems (const SLC_ITEM& a, const SLC_ITEM& b, int sortIndex)
{
    // "Number" calls each pair equal, so the comparison imposes no order of its own.
    if (sortIndex == 0)
        return 0;
    const bool aFilled = a.name != kEmptySlot, bFilled = b.name != kEmptySlot;
    // Free slots go behind the filled ones for both "Name" and "Type".
    if (aFilled != bFilled)
        return aFilled ? -1 : 1;
    if (! aFilled)
        return 0;
    // Rows of the same type fall through to the comparison by name.
    if (sortIndex == 2)
        if (const int byType = FirstSubItemText (a).compareIgnoreCase (FirstSubItemText (b)); byType != 0)
            return byType;
    return a.name.compareIgnoreCase (b.name);
}

bool FilterNamPickerItem (const SLC_ITEM& item, int filterIndex)
{
    if (filterIndex == 0)
        return true;
    // Only "All" shows free slots; even "Other" leaves them out.
    if (item.name == kEmptySlot)
        return false;
    const auto type = NormalisedType (FirstSubItemText (item));
    switch (filterIndex)
    {
        case 1: return type == "amp";
        case 2: return type == "amp_cab";
        case 3: return type == "amp_pedal_cab" || type == "full_rig";
        case 4: return type == "pedal";
        // "Other" takes any filled slot whose type is none of the five names, a blank type
        // included.
        default: return ! juce::StringArray { "amp", "amp_cab", "amp_pedal_cab", "full_rig", "pedal" }.contains (type);
    }
}

void GetNamPickerSortFilter (PICKER_SORT_FILTER& out)
{
    // The positions in both lists are the numbers that CompareNamPickerItems and
    // FilterNamPickerItem test: sort 2 is "Type", filter 3 is "Full-Rig". A list and its function
    // must change together.
    out.sortNames = { "Number", "Name", "Type" };
    out.sortIndex = g_namPickerSort;
    out.filterNames = { "All", "Amp Head", "Amp+Cab", "Full-Rig", "Pedal", "Other" };
    out.filterIndex = g_namPickerFilter;
    out.compare = CompareNamPickerItems;
    out.accept = FilterNamPickerItem;
    // The lambda captures nothing and writes only the file-wide variables, so it does not depend
    // on the picker's lifetime.
    out.onChoiceChanged = [] (int sortIndex, int filterIndex)
    {
        g_namPickerSort = sortIndex;
        g_namPickerFilter = filterIndex;
    };
}

void ResetNamPickerChoice()
{
    g_namPickerSort = 0;
    g_namPickerFilter = 0;
}

// The argument true deletes the message objects as well as emptying the array, so pointers taken
// from it earlier are no longer valid.
void DeleteSysExMessages (juce::OwnedArray<juce::MidiMessage>& messages) { messages.clear (true); }
