#pragma once

#include "support/FakeDeviceReplies.h"

/** A device on the scripted transport: answers identification and parameter requests
    (echoing what it is sent), each kind of answer can be switched off. */
struct FakeParamDevice
{
    bool answersModel = true, answersVersion = true, answersCaps = true, answersParams = true;
    bool versionIsStatusReply = false;
    int insertTypeValue = 1;
    int insertResult = 0;
    uint8_t model = 0x10; // the model byte the device frames its answers with

    juce::Array<juce::MidiMessage> operator() (const juce::MidiMessage& request) const
    {
        const auto r = FakeDeviceReplies::Decode (request);
        switch (r.function)
        {
            case 0x00: return answersModel ? juce::Array<juce::MidiMessage> { FakeDeviceReplies::Status (0x00, 0, model) } : juce::Array<juce::MidiMessage>();
            case 0x08:
                if (! answersVersion)
                    return {};
                return { versionIsStatusReply ? FakeDeviceReplies::Status (0x08, 1) : FakeDeviceReplies::Firmware (33, 4, "Vortane III", model) };
            case 0x47: return answersCaps ? juce::Array<juce::MidiMessage> { FakeDeviceReplies::Caps (3, 128, 128, 0, 1024, model) } : juce::Array<juce::MidiMessage>();
            case 0x01:
                if (! answersParams)
                    return {};
                if (r.action == 26 && r.effectId == 1 && r.paramId == 1334)
                    return { FakeDeviceReplies::ParamText (26, 1, 1334, 0.0f, "Stage Rig") };
                if (r.action == 56)
                    return { FakeDeviceReplies::Param (56, 0, 0, insertTypeValue, insertResult) };
                return { FakeDeviceReplies::Param (r.action, r.effectId, r.paramId, r.value) };
            default: return {};
        }
    }
};
