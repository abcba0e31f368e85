#pragma once

#include "device/link/MidiPortBackend.h"
#include "updater/device/firmletDevice.h"

#include <juce_core/juce_core.h>

#include <vector>

/** A row of the updater window's device or port menu; the window makes its popup menu of
    them. The lists below are pure; any thread. */
struct FIRMLET_MENU_ROW
{
    enum class Kind
    {
        Item,
        Separator,
        Heading
    };
    Kind kind = Kind::Item;
    int id = 0;
    juce::String text;
    bool ticked = false;
};

/** The device menu: the current models, then the legacy ones under their heading, then the
    row for any other device (model 255), which only the Send tab offers; `current` ticked. */
std::vector<FIRMLET_MENU_ROW> ListDeviceRows (const juce::Array<firmletDevice::MODEL_ENTRY>& entries, int current,
                                              bool sendMode);

/** A port menu: "no port" (-1), then each port (its index + 1), the open one ticked by its
    identifier; `openId` is empty when none is open. */
std::vector<FIRMLET_MENU_ROW> ListPortRows (const juce::Array<MIDI_PORT_INFO>& ports, const juce::String& noPort,
                                            bool noPortChosen, const juce::String& openId);
