#pragma once

#include "updater/device/firmletDevice.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <utility>
#include <vector>

/** What a confirmed send streams and how: filled by firmletDevice::PlanSend, run by the
    updater window's send flow. */
struct SEND_PLAN
{
    juce::MemoryBlock data;
    /** The sender keeps its minimum pace for short delays when the device answers. */
    bool paced = true;
    bool hasStartMessage = false;
    juce::MidiMessage startMessage;
    bool startExpectsReply = false;
    int32_t startWaitMs = 0;
    /** Sent through the window's request layer before the stream (the transfer mode). */
    bool hasPreMessage = false;
    juce::MidiMessage preMessage;
    /** A stream message with that function byte waits that long for its reply. */
    std::vector<std::pair<uint8_t, int32_t>> functionTimeouts;
};

/** The confirmation sheets a send may ask: nonzero when the user chose Send. The updater
    shows firmletSheets; tests answer them. Message thread. */
class firmletSendSheets
{
public:
    virtual ~firmletSendSheets() = default;
    virtual int32_t DisplayDialogBank (uint8_t model, int32_t fileType, const juce::String& itemName,
                                       const juce::String& message, const juce::StringArray& banks, int32_t& chosenIndex,
                                       const juce::String& kindLabel) = 0;
    virtual int32_t DisplayDialogCabFile (uint8_t model, int32_t fileType, const juce::String& itemName,
                                          int32_t scratchpadSlots, const juce::StringArray& banks, int32_t slotCount,
                                          firmletDevice::DLG_CAB_DATA& choice, const juce::String& kindLabel) = 0;
    virtual int32_t DisplayDialogSystemFile (uint8_t model, const juce::String& itemName) = 0;
};
