/*
 * Builds the rows of the device and port menus as plain data, with no menu or device touched. A
 * row's id is what tells the choices apart: a model number or a one-based port index for items,
 * negative values for the heading and the "no port" entry.
 */
#include "updater/device/FirmletMenuRows.h"

std::vector<FIRMLET_MENU_ROW> ListDeviceRows (const juce::Array<firmletDevice::MODEL_ENTRY>& entries, int current,
                                              bool sendMode)
{
    using Kind = FIRMLET_MENU_ROW::Kind;
    std::vector<FIRMLET_MENU_ROW> rows;
    bool any = false, headed = false;
    const firmletDevice::MODEL_ENTRY* last = nullptr;
    // Two passes over the same list put current models ahead of legacy ones while keeping the
    // given order within each group, so the entries need no sorting beforehand.
    for (bool legacyPass : { false, true })
        for (const auto& row : entries)
        {
            if (row.model == 0)
                continue;
            if (row.model == 255)
            {
                // Held back until both passes are done, so this row ends the menu wherever it
                // stands in the entries.
                if (sendMode)
                    last = &row;
                continue;
            }
            if (row.legacy != legacyPass)
                continue;
            if (legacyPass && ! headed)
            {
                // Without a current model above it, the heading opens the menu with no separator.
                if (any)
                    rows.push_back ({ Kind::Separator });
                rows.push_back ({ Kind::Heading, -2, "LEGACY" });
                headed = true;
            }
            rows.push_back ({ Kind::Item, row.model, row.displayName, row.model == current });
            any = true;
        }
    if (last != nullptr)
    {
        rows.push_back ({ Kind::Separator });
        rows.push_back ({ Kind::Item, 255, last->displayName, current == 255 });
    }
    return rows;
}

std::vector<FIRMLET_MENU_ROW> ListPortRows (const juce::Array<MIDI_PORT_INFO>& ports, const juce::String& noPort,
                                            bool noPortChosen, const juce::String& openId)
{
    using Kind = FIRMLET_MENU_ROW::Kind;
    std::vector<FIRMLET_MENU_ROW> rows { { Kind::Item, -1, noPort, noPortChosen }, { Kind::Separator } };
    for (int i = 0; i < ports.size(); ++i)
        rows.push_back ({ Kind::Item, i + 1, ports[i].name, openId.isNotEmpty() && ports[i].identifier == openId });
    return rows;
}
