#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_data_structures/juce_data_structures.h>

class Vort3ComponentComm;

/** The undo record of one parameter change a panel made through its undo manager:
    performing sends the new value, undoing the previous one, each on the block's channel
    the change was made on (the device sets only the channel it plays, so the block is
    put back on that channel first when it plays another). The undo manager owns it
    after perform; the panel keeps a copy as its last record to group quick changes of
    one control. Message thread. */
class ParameterAction final : public juce::UndoableAction
{
public:
    struct CHANGE
    {
        PARAM_SET set;
        bool coalesce = false;
        int32_t prevAction = 0;
        float prevValue = 0.0f;
        int channel = -1; // the block's channel when the change was made; -1 none
    };

    /** An empty record: no owner, performs and undoes nothing. */
    ParameterAction() = default;
    /** Stamps the record with the clock's millisecond counter. */
    ParameterAction (Vort3ComponentComm* owner, const CHANGE& change);

    bool perform() override;
    bool undo() override;

    /** True when the other change is of another parameter, channel or action code, or
        made 100 ms or more apart from this one. */
    bool IsSeparateFrom (const ParameterAction& other) const;

    void CopyFrom (const ParameterAction& other);

    Vort3ComponentComm* GetOwner() const { return m_owner; }
    const PARAM_SET& GetSet() const { return m_set; }
    bool GetCoalesce() const { return m_coalesce; }
    int32_t GetPrevAction() const { return m_prevAction; }
    float GetPrevValue() const { return m_prevValue; }
    int GetChannel() const { return m_channel; }
    uint32_t GetTimeMs() const { return m_timeMs; }

private:
    Vort3ComponentComm* m_owner = nullptr;
    PARAM_SET m_set;
    bool m_coalesce = false;
    int32_t m_prevAction = 0;
    float m_prevValue = 0.0f;
    int m_channel = -1;
    uint32_t m_timeMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParameterAction)
};
