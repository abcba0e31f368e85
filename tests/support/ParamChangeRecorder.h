#pragma once

#include "model/catalogue/VEXLEffectParam.h"
#include "support/DispatchUntil.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Listens to one control's binding and keeps every change code it is told, in order.
// Drain lets the queued (asynchronous) changes arrive: a marker posted after them runs
// once they have been delivered. A few rounds, since a message (a button's triggered
// click) may itself post the change it sends.
class ParamChangeRecorder final : private juce::ChangeListener
{
public:
    /** With `dataIsZero` every change must carry data 0; TakeChanges gives the data too. */
    explicit ParamChangeRecorder (VEXLEffectParam& control, bool dataIsZero = true)
        : m_control (control), m_dataIsZero (dataIsZero)
    {
        m_control.addChangeListener (this);
    }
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
        m_changes.clear();
        return codes;
    }

    /** The (code, data) pairs told so far, and forgets them. */
    std::vector<std::pair<int, int>> TakeChanges()
    {
        Drain();
        m_codes.clear();
        return std::exchange (m_changes, {});
    }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        m_codes.push_back (m_control.GetChangeCode());
        m_changes.push_back ({ m_control.GetChangeCode(), m_control.GetChangeData() });
        if (m_dataIsZero)
        {
            EXPECT_EQ (m_control.GetChangeData(), 0) << "every widget here sends data 0";
        }
    }

    VEXLEffectParam& m_control;
    const bool m_dataIsZero;
    std::vector<int> m_codes;
    std::vector<std::pair<int, int>> m_changes;
};
