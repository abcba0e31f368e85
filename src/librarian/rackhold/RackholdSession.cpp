/*
 * Gives the flows their shared lookups over the context: texts, warnings, cell names, emptiness
 * and per-tab settings. Nothing is cached, so each call reflects the tab and page that are current
 * at that moment.
 */
#include "librarian/rackhold/RackholdSession.h"

#include "core/Dialogs.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"

// An empty translation counts as missing and yields the fallback too.
juce::String RackholdText (const RACKHOLD_FLOW_CONTEXT& context, int id, const char* fallback)
{
    juce::String text;
    if (context.language != nullptr && context.language->LookupText (id, text) && text.isNotEmpty())
        return text;
    return juce::String (fallback);
}

void ShowRackholdWarning (const RACKHOLD_FLOW_CONTEXT& context, const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, context.session.title, text);
}

juce::String RackholdCellName (const RACKHOLD_FLOW_CONTEXT& context, int slot)
{
    const auto* item = context.view.ItemAt (slot);
    return item != nullptr ? item->name : juce::String();
}

// The tab test comes first, so the cab rule is not applied to a preset or NAM page.
bool RackholdCabSlotReadsEmpty (const RACKHOLD_FLOW_CONTEXT& context, int slot)
{
    return IsRackholdCabTab (context.session.tab)
           && IsRackholdCabSlotEmpty (context.session.page->slots, slot, RackholdCellName (context, slot));
}

bool RackholdNamSlotReadsEmpty (const RACKHOLD_FLOW_CONTEXT& context, int slot)
{
    return context.session.tab == RACKHOLD_TAB_NAM
           && IsRackholdNamSlotEmpty (context.session.page->slots, slot, RackholdCellName (context, slot));
}

// The returned function holds the device by reference, so it must not outlive it.
std::function<bool (int, NAM_SLOT_INFO&)> RackholdDeviceNamSlot (RackholdDialogDevice& device)
{
    return [&device] (int slot, NAM_SLOT_INFO& out) { return device.GetNamSlot (slot, out); };
}

// Points into the settings object, so writing through it changes the setting itself. Both cab tabs
// share one position.
double* RackholdSplitterSetting (GlobalConfiguration* settings, int tab)
{
    if (settings == nullptr)
        return nullptr;
    switch (tab)
    {
        case RACKHOLD_TAB_PRESETS: return &settings->m_browserSplitterPreset;
        case RACKHOLD_TAB_CABS:
        case RACKHOLD_TAB_PLENIX_CABS: return &settings->m_browserSplitterCab;
        case RACKHOLD_TAB_NAM: return &settings->m_browserSplitterNam;
        default: return nullptr;
    }
}

bool RackholdCanAudition (const RACKHOLD_FLOW_CONTEXT& context)
{
    return context.session.tab != RACKHOLD_TAB_NAM || context.device.CanInstallNamModels();
}

int RackholdContentKind (int tab)
{
    // NAM is singled out first, because clamping would fold it into 2. A tab of -1 gives 0.
    return tab == RACKHOLD_TAB_NAM ? 4 : juce::jlimit (0, 2, tab);
}
