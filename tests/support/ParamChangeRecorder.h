#pragma once

#include "model/catalogue/VEXLEffectParam.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

#include <vector>

// Listens to one control's binding and keeps every change code it is told, in order.
// Drain lets the queued (asynchronous) changes arrive: a marker posted after them runs
// once they have been delivered. A few rounds, since a message (a button's triggered
// click) may itself post the change it sends.
class ParamChangeRecorder final : private juce::ChangeListener
{
public:
    explicit ParamChangeRecorder (VEXLEffectParam& control) : m_control (control) { m_control.addChangeListener (this); }
    ~ParamChangeRecorder() override { m_control.removeChangeListener (this); }

    const std::vector<int>& Drain()
    {
        for (int round = 0; round < 3; ++round)
        {
            auto arrived = std::make_shared<bool> (false);
            juce::MessageManager::callAsync ([arrived] { *arrived = true; });
            DispatchUntil ([arrived] { return *arrived; });
        }
        return m_codes;
    }

    /** The codes told so far, and forgets them. */
    std::vector<int> Take()
    {
        Drain();
        auto codes = std::move (m_codes);
        m_codes.clear();
        return codes;
    }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        m_codes.push_back (m_control.GetChangeCode());
        EXPECT_EQ (m_control.GetChangeData(), 0) << "every widget here sends data 0";
    }

    VEXLEffectParam& m_control;
    std::vector<int> m_codes;
};
