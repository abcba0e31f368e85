#pragma once

#include "updater/device/FirmletAlerts.h"
#include "updater/device/SendPlan.h"

#include <vector>

/** What an updater flow said and asked, in order, with whether it waited; each question is
    answered with `answer`. Message thread. */
struct FakeFirmletAlerts final : FirmletAlerts
{
    struct ALERT
    {
        Kind kind;
        juce::String title, text;
        bool later = false, asked = false;
    };

    void Tell (Kind kind, const juce::String& title, const juce::String& text) override { said.push_back ({ kind, title, text }); }
    void TellLater (Kind kind, const juce::String& title, const juce::String& text) override
    {
        said.push_back ({ kind, title, text, true });
    }
    bool Ask (Kind kind, const juce::String& title, const juce::String& text) override
    {
        said.push_back ({ kind, title, text, false, true });
        return answer;
    }

    std::vector<ALERT> said;
    bool answer = false;
};

/** Send sheets that refuse every send and count the askings. */
struct RefusingSendSheets final : firmletSendSheets
{
    int32_t DisplayDialogBank (uint8_t, int32_t, const juce::String&, const juce::String&, const juce::StringArray&, int32_t&,
                               const juce::String&) override
    {
        return ++asked, 0;
    }
    int32_t DisplayDialogCabFile (uint8_t, int32_t, const juce::String&, int32_t, const juce::StringArray&, int32_t,
                                  firmletDevice::DLG_CAB_DATA&, const juce::String&) override
    {
        return ++asked, 0;
    }
    int32_t DisplayDialogSystemFile (uint8_t, const juce::String&) override { return ++asked, 0; }

    int asked = 0;
};
