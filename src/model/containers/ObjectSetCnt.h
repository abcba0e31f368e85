#pragma once

#include "model/catalogue/VEXLEffectParam.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

/** One object's last reported state and the state the panel last acted on. */
struct OBJECT_STATE
{
    int16_t objectId = 0;
    int32_t state = 0;
    int32_t acknowledged = -1; // -1: none yet
    REQUEST_TRACKER request;
};

/** Decides when a panel must re-read a control's value: when the device reported a new
    state for the control's block (or preset-level object) since the panel last acted,
    or, on devices that report no states, by the control's own request pacing.
    Owned by its panel; message thread only. */
class ObjectSetCnt
{
public:
    ObjectSetCnt() = default;
    virtual ~ObjectSetCnt() = default;

    OBJECT_STATE& FindOrAdd (int16_t id);
    void AddParam (VEXLEffectParam* param);
    void Remove (int16_t id);
    void Clear() { m_entries.clear(); }
    void SetState (int16_t id, int state);
    void SetAllStates (int state);
    void Acknowledge (int16_t id);
    void AcknowledgeAll();
    bool HasStateChanged (int16_t id) const;
    bool ShouldRequestParam (VEXLEffectParam* param);
    bool ShouldRequest (int16_t id, REQUEST_TRACKER* tracker);

    virtual bool IsSupported() { return true; }

    int GetNumEntries() const { return (int) m_entries.size(); }
    /** The id of the entry at the index (0 to GetNumEntries() - 1), in the order added. */
    int16_t GetIdAt (int index) const { return m_entries[(size_t) index]->objectId; }
    const OBJECT_STATE* Find (int16_t id) const;

protected:
    /** -1 not yet asked, 0 no, 1 yes. */
    int32_t m_supported = -1;

private:
    static void SetEntryState (OBJECT_STATE& entry, int state);
    bool Decide (int16_t id, REQUEST_TRACKER& tracker);
    OBJECT_STATE* FindEntry (int16_t id);

    std::vector<std::unique_ptr<OBJECT_STATE>> m_entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjectSetCnt)
};

/** The block-state table every device panel holds. */
class BlockSetCnt : public ObjectSetCnt
{
public:
    bool IsSupported() override;
};

/** The table for preset-level objects. */
class PatchSetCnt : public ObjectSetCnt
{
public:
    bool IsSupported() override;
};
