/*
 * Keeps a bounded list of preset numbers, newest at index 0, and turns it into text and menu
 * items. Menu ids pack a command with a preset, and HandleMenuResult unpacks them to recall that
 * preset or empty the list. Add, SetMaxSize and FromString all end in CutToMaxSize, which holds
 * the list to its limit.
 */
#include "model/settings/MostRecentPresetList.h"

#include "core/PackShorts.h"
#include "model/ModelDeviceServices.h"

void MostRecentPresetList::Add (int preset)
{
    // Removing first makes a repeat move to the front: adding 5 to 12,5,3 gives 5,12,3.
    m_presets.removeAllInstancesOf (preset);
    m_presets.insert (0, preset);
    CutToMaxSize();
}

void MostRecentPresetList::RemoveValue (int preset)
{
    m_presets.removeAllInstancesOf (preset);
}

void MostRecentPresetList::SetMaxSize (int n)
{
    m_maxSize = juce::jmax (1, n);
    CutToMaxSize();
}

void MostRecentPresetList::CutToMaxSize()
{
    // The oldest entries sit at the end and go first: 12 presets under a limit of 10 lose indexes
    // 10 and 11.
    if (m_presets.size() > m_maxSize)
        m_presets.removeRange (m_maxSize, m_presets.size() - m_maxSize);
}

int MostRecentPresetList::GetAt (int index) const
{
    return juce::isPositiveAndBelow (index, m_presets.size()) ? m_presets.getUnchecked (index) : -1;
}

juce::String MostRecentPresetList::ToString() const
{
    juce::String text;
    for (auto n : m_presets)
        text << n << ",";
    return text;
}

void MostRecentPresetList::FromString (const juce::String& text)
{
    m_presets.clear();
    for (const auto& piece : juce::StringArray::fromTokens (text, ",", ""))
    {
        // ToString ends with a comma, so the last piece is empty; unskipped, it would be read as
        // preset 0.
        const auto trimmed = piece.trim();
        if (trimmed.isEmpty())
            continue;
        m_presets.addIfNotAlreadyThere (trimmed.getIntValue());
    }
    CutToMaxSize();
}

void MostRecentPresetList::HandleMenuResult (int result)
{
    int16_t command = 0, argument = 0;
    UnpackShorts (result, command, argument);
    if (command == CMD_RECALL_RECENT_PRESET)
    {
        if (auto* services = ModelDeviceServices::Get())
            services->ChangePreset ((uint16_t) argument, true);
    }
    else if (command == CMD_CLEAR_RECENT_PRESETS)
        Clear();
}

juce::Array<MENU_ENTRY> MostRecentPresetList::GetMenuEntries() const
{
    juce::Array<MENU_ENTRY> entries;
    auto* services = ModelDeviceServices::Get();
    if (services == nullptr || m_presets.isEmpty())
    {
        entries.add ({ CMD_CLEAR_RECENT_PRESETS, "<Empty>", false });
        return entries;
    }

    const char* format = services->GetDevicePresetCount() <= 999 ? "%03d: " : "%04d: ";
    for (auto n : m_presets)
    {
        juce::String name;
        services->GetPresetName (n, name);
        // Only the visible number carries the offset; the id keeps the plain preset that
        // ChangePreset is given.
        entries.add ({ PackShorts (CMD_RECALL_RECENT_PRESET, n),
                       juce::String::formatted (format, n + services->GetPresetNumberOffset()) + name.trim() });
    }
    entries.add ({ 0, {}, true, true });
    entries.add ({ CMD_CLEAR_RECENT_PRESETS, "Clear" });
    return entries;
}
