/*
 * Turns the device's name lists into the rows of the current tab and starts the editable mirror
 * from them. OpenTab drives the flow: it switches the session to the tab, reads the device record,
 * prepares the empty-slot content, lets one builder fill the page's items and tags, then copies
 * those into the slot bank. The builders return the slot to select. Where a list's length
 * disagrees with the device's count, a refresh is requested and the rows at hand are still shown.
 */
#include "librarian/rackhold/RackholdListing.h"

#include "core/GeneralHelpers.h"
#include "device/presets/PresetTranslator.h"
#include "device/link/DeviceModelTables.h"
#include "editor/controls/NamTypeHelpers.h"
#include "librarian/flows/RackholdDialogDevice.h"
#include "model/settings/GlobalConfiguration.h"
#include "skin/ImageDepot.h"

namespace
{
// Builds the row shared by all tabs. The name is trimmed before it is compared with the empty
// name, so padded names from the device still get the empty colour.
SLC_ITEM MakeSlotItem (int id, const juce::String& number, const juce::String& name, juce::Colour emptyColour,
                       int32_t colourMark)
{
    static const juce::String printable = RackholdPrintableCharacters();
    SLC_ITEM item;
    item.id = id;
    item.number = number;
    item.name = name.trim();
    item.hasRenameLimits = true;
    item.renameMaxLength = 31;
    item.renameAllowedCharacters = printable;
    // A colour value of 0 means no assignment, so the marker stays off.
    item.numberMarker = colourMark != 0;
    item.numberMarkerColour = juce::Colour ((juce::uint32) colourMark);
    if (item.name == RackholdEmptyName())
    {
        item.hasNameColour = true;
        item.nameColour = emptyColour;
    }
    return item;
}
} // namespace

// Without an image depot a static blank skin is returned, so the reference stays valid for the
// caller.
const NAM_PICKER_SKIN& RackholdListing::NamIcons() const
{
    static const NAM_PICKER_SKIN none;
    return m_images != nullptr ? m_images->GetNamPicker() : none;
}

// Uses list position as both row index and id. The return value is the device's active preset, or
// 0 when its status cannot be read.
int RackholdListing::BuildPresetItems()
{
    auto& session = m_context.session;
    auto& page = session.pages[RACKHOLD_TAB_PRESETS];
    auto* settings = m_context.settings;
    const int offset = settings != nullptr ? settings->m_presetNumberOffset : 0;
    PRESET_STATUS status;
    const bool statusValid = m_context.device.GetPresetStatus (status);
    juce::StringArray names;
    m_context.device.GetPresetNames (names);
    // The names may still be incomplete here. The request goes out, but the page is built from
    // what has arrived.
    if (GetNumPresets (session.info, &session.caps) != names.size())
        m_hooks.requestRefresh (true, false, false);
    juce::StringArray numbers;
    AppendNumberedStrings (offset, names.size(), {}, " ", true, numbers);
    page.items.clear();
    page.items.reserve ((size_t) names.size());
    page.itemTags.assign ((size_t) names.size(), -1);
    auto* colours = settings != nullptr ? &settings->GetColorAssignments() : nullptr;
    for (int i = 0; i < names.size(); ++i)
        page.items.push_back (MakeSlotItem (i, numbers[i], names[i], m_emptyNameColour,
                                            colours != nullptr ? colours->GetColor (0, names[i].trim()) : 0));
    page.banks.clear();
    return statusValid ? (int) status.preset : 0;
}

// Lays the banks end to end in one list, so a row's position runs on across banks while its id
// keeps bank and index apart. Nothing is preselected.
int RackholdListing::BuildCabItems()
{
    auto& page = *m_context.session.page;
    page.items.clear();
    page.itemTags.clear();
    const bool plenix = m_context.session.tab == RACKHOLD_TAB_PLENIX_CABS;
    juce::Array<int32_t> banks;
    m_context.device.GetUserCabBanks (plenix, banks);
    auto* colours = m_context.settings != nullptr ? &m_context.settings->GetColorAssignments() : nullptr;
    int ordinal = 1;
    for (const auto bank : banks)
    {
        juce::StringArray names;
        juce::Array<int32_t> kinds;
        juce::Array<int16_t> ids;
        m_context.device.GetCabBankNames (bank, names, kinds, ids);
        // The ordinal counts banks from 1 in list order and is not the bank's own number. Two
        // Plenix banks give "UPX1." and "UPX2.", a single one just "UPX.".
        const auto prefix = plenix ? (banks.size() == 1 ? juce::String ("UPX.") : "UPX" + juce::String (ordinal) + ".")
                                   : "U" + juce::String (ordinal) + ".";
        juce::StringArray numbers;
        AppendNumberedStrings (1, names.size(), prefix, "  ", true, numbers);
        for (int i = 0; i < names.size(); ++i)
        {
            // With 1024 ids per bank, the cab at index 5 of bank 2 gets id 2053. This is not its
            // slot number in the mirror.
            auto item = MakeSlotItem (bank * 1024 + i, numbers[i], names[i], m_emptyNameColour,
                                      colours != nullptr ? colours->GetColor (11, names[i].trim()) : 0);
            // The tag stays -1 for Plenix cabs, empty slots and names that came without a kind. A
            // tag of 0 or more is kept even when the hook gives no badge.
            int tag = -1;
            if (! plenix && item.name != RackholdEmptyName())
            {
                tag = i < kinds.size() ? kinds[i] : -1;
                juce::String letter, word;
                juce::Colour colour;
                if (tag >= 0 && m_hooks.cabBadge && m_hooks.cabBadge (tag, letter, colour, word))
                {
                    item.hasBadge = true;
                    item.badgeLetter = letter;
                    item.badgeColour = colour;
                    item.badgeWord = word;
                }
            }
            page.items.push_back (std::move (item));
            page.itemTags.push_back (tag);
        }
        ++ordinal;
    }
    page.banks.clear();
    if (! plenix)
        page.banks = MakeUserCabJumpMarks (banks.size());
    return -1;
}

// Like the preset list, but each row also carries two sub-items made from the gear type. The
// search reads the text of the first one.
int RackholdListing::BuildNamItems()
{
    auto& page = m_context.session.pages[RACKHOLD_TAB_NAM];
    juce::Array<NAM_SLOT_INFO> slots;
    m_context.device.GetNamSlots (slots);
    if (m_context.device.GetNamSlotCount() != slots.size())
        m_hooks.requestRefresh (false, false, true);
    juce::StringArray numbers;
    AppendNumberedStrings (1, slots.size(), {}, " ", true, numbers);
    page.items.clear();
    page.itemTags.assign ((size_t) slots.size(), -1);
    auto* colours = m_context.settings != nullptr ? &m_context.settings->GetColorAssignments() : nullptr;
    for (int i = 0; i < slots.size(); ++i)
    {
        // Names and texts of the record are Latin-1, as the picker reads them.
        const auto texts = ReadNamSlotTexts (slots.getReference (i));
        const auto name = texts.name.trim();
        auto item = MakeSlotItem (i, numbers[i], name, m_emptyNameColour, colours != nullptr ? colours->GetColor (60, name) : 0);
        const auto gearType = texts.gearType.trim();
        item.subItems.resize (2);
        MakeNamTypeSubItems (gearType, name.isNotEmpty() && name != RackholdEmptyName(), NamIcons(), item.subItems[0],
                             item.subItems[1]);
        page.items.push_back (std::move (item));
    }
    page.banks.clear();
    return -1;
}

// Needs the page's items and tags already filled, since their sizes and values seed the bank. Cell
// states go back to 0, so pending and saved marks do not survive a reopened tab.
void RackholdListing::SyncSlotBank()
{
    auto& session = m_context.session;
    auto& page = *session.page;
    page.slots.Initialize (session.tab, (int) page.items.size());
    page.cellStates.assign (page.items.size(), 0);
    for (int i = 0; i < (int) page.items.size(); ++i)
    {
        const auto& item = page.items[(size_t) i];
        page.slots.SetSlotName (i, item.name.trim(), false);
        page.slots.SetSlotAttributes (i, item.numberMarker, (int) item.numberMarkerColour.getARGB());
        page.slots.SetSlotTag (i, i < (int) page.itemTags.size() ? page.itemTags[(size_t) i] : -1);
    }
}

int RackholdListing::OpenTab (int tab)
{
    auto& session = m_context.session;
    session.tab = tab;
    // A tab outside 0 to 3 borrows page 0, which keeps the page pointer usable while session.tab
    // holds the number given.
    session.page = &session.pages[tab >= 0 && tab <= 3 ? tab : 0];
    session.info = {};
    session.caps = {};
    m_context.device.GetDeviceInfo (session.info, session.caps);

    // The preset page empties slots with a dump of the connected model.
    auto& presetEmpty = session.pages[RACKHOLD_TAB_PRESETS].emptySlotData;
    // Byte 4 of the dump is compared with the model, so the cached dump is rebuilt when another
    // model is connected. The size test comes first because a block under 5 bytes has no such
    // byte. If the template does not load, the content stays empty.
    if (presetEmpty.getSize() < 5 || static_cast<const uint8_t*> (presetEmpty.getData())[4] != session.info.model)
    {
        presetEmpty.reset();
        PresetTranslator translator;
        if (translator.LoadTemplate (session.info.model))
            translator.EncodePresetDump (presetEmpty);
    }
    session.pages[RACKHOLD_TAB_NAM].emptySlotData = MakeRackholdEmptyNamDump (session.info.model);

    int select = -1;
    switch (tab)
    {
        case RACKHOLD_TAB_PRESETS: session.title = RackholdText (m_context, 98, "Manage Presets"); select = BuildPresetItems(); break;
        case RACKHOLD_TAB_CABS:
        case RACKHOLD_TAB_PLENIX_CABS: session.title = RackholdText (m_context, 99, "Manage Cabs"); select = BuildCabItems(); break;
        case RACKHOLD_TAB_NAM: session.title = "Manage NAM"; select = BuildNamItems(); break;
        default: session.title = "Rigwright III"; break;
    }
    // Must follow the builder, whose rows it mirrors; earlier it would copy the rows of the
    // previous opening.
    SyncSlotBank();
    return select;
}

// Drops rows, edits and buffers on all four pages but leaves emptySlotData, so OpenTab can reuse
// the preset dump while the model stays the same.
void RackholdListing::ResetPages()
{
    for (int tab = 0; tab < 4; ++tab)
    {
        auto& page = m_context.session.pages[tab];
        page.slots.Initialize (tab, 0);
        page.clipboard.clear();
        page.dragCopies.clear();
        page.items.clear();
        page.itemTags.clear();
        page.cellStates.clear();
        page.opPending = false;
        page.opSlots.clearQuick();
        page.fetchSlots.clearQuick();
        page.opTarget = -1;
    }
}
