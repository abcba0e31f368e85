/*
 * Keeps, for each object id, the last reported state beside the state last acted on, and answers
 * from the difference whether a value must be read again. Reports come in through SetState or
 * SetAllStates, ShouldRequest and ShouldRequestParam compare, and Acknowledge or AcknowledgeAll
 * closes the difference. Asking leaves the entry as it is, so the answer stays yes until an
 * acknowledge. Where IsSupported says no, the entries are ignored and the caller's tracker
 * decides.
 */
#include "model/containers/ObjectSetCnt.h"

#include "model/ModelDeviceServices.h"

#include <algorithm>

namespace
{
/** Asks the device once it has been identified; an answer given before then (always
    "no", since nothing is known yet) is not kept, so a later connection can still say yes. */
bool AskOnce (int32_t& supported, bool (ModelDeviceServices::*question)() const)
{
    if (supported != -1)
        return supported == 1;
    auto* device = ModelDeviceServices::Get();
    if (device == nullptr)
        return false;
    const bool answer = (device->*question)();
    if (! device->IsDeviceIdentified())
        return answer;
    supported = answer ? 1 : 0;
    return answer;
}
} // namespace

OBJECT_STATE* ObjectSetCnt::FindEntry (int16_t id)
{
    for (auto& e : m_entries)
        if (e->objectId == id)
            return e.get();
    return nullptr;
}

const OBJECT_STATE* ObjectSetCnt::Find (int16_t id) const
{
    for (const auto& e : m_entries)
        if (e->objectId == id)
            return e.get();
    return nullptr;
}

OBJECT_STATE& ObjectSetCnt::FindOrAdd (int16_t id)
{
    if (auto* e = FindEntry (id))
        return *e;
    // A new entry holds state 0 against acknowledged -1, so it counts as changed at once. It is
    // its own heap object, so the returned reference survives growth of the vector, until Remove
    // or Clear.
    auto entry = std::make_unique<OBJECT_STATE>();
    entry->objectId = id;
    m_entries.push_back (std::move (entry));
    return *m_entries.back();
}

void ObjectSetCnt::AddParam (VEXLEffectParam* param)
{
    if (param != nullptr)
        FindOrAdd ((int16_t) param->GetEffectId());
}

void ObjectSetCnt::Remove (int16_t id)
{
    std::erase_if (m_entries, [id] (const auto& e) { return e->objectId == id; });
}

void ObjectSetCnt::SetEntryState (OBJECT_STATE& entry, int state)
{
    // A report of 0 counts as changed even if 0 was acknowledged before, because acknowledged
    // drops back to -1. A repeated 3 after an acknowledged 3 does not.
    entry.state = state;
    if (state == 0)
        entry.acknowledged = -1;
    entry.request.pending = false;
}

void ObjectSetCnt::SetState (int16_t id, int state)
{
    if (auto* e = FindEntry (id))
        SetEntryState (*e, state);
}

void ObjectSetCnt::SetAllStates (int state)
{
    for (auto& e : m_entries)
        SetEntryState (*e, state);
}

void ObjectSetCnt::Acknowledge (int16_t id)
{
    if (auto* e = FindEntry (id))
        e->acknowledged = e->state;
}

void ObjectSetCnt::AcknowledgeAll()
{
    for (auto& e : m_entries)
        e->acknowledged = e->state;
}

bool ObjectSetCnt::HasStateChanged (int16_t id) const
{
    const auto* e = Find (id);
    return e != nullptr && e->state != e->acknowledged;
}

bool ObjectSetCnt::Decide (int16_t id, REQUEST_TRACKER& tracker)
{
    if (IsSupported())
    {
        const auto* e = Find (id);
        if (e == nullptr || e->state == e->acknowledged)
            return false;
        tracker.pending = false;
        return true;
    }
    // A tracker that is not pending gets yes at once; a pending one must wait for MaySend, and its
    // flag is then cleared. This class never sets the flag to true.
    if (tracker.pending && tracker.MaySend())
    {
        tracker.pending = false;
        return true;
    }
    return ! tracker.pending;
}

bool ObjectSetCnt::ShouldRequestParam (VEXLEffectParam* param)
{
    if (param == nullptr)
        return false;
    // An enabled modifier bypasses both the state comparison and the pacing, and leaves the
    // tracker untouched.
    if (param->IsModifierEnabled())
        return true;
    return Decide ((int16_t) param->GetEffectId(), param->GetValueRequest());
}

bool ObjectSetCnt::ShouldRequest (int16_t id, REQUEST_TRACKER* tracker)
{
    return tracker != nullptr && Decide (id, *tracker);
}

bool BlockSetCnt::IsSupported()
{
    return AskOnce (m_supported, &ModelDeviceServices::ReportsBlockStates);
}

bool PatchSetCnt::IsSupported()
{
    return AskOnce (m_supported, &ModelDeviceServices::ReportsPresetStates);
}
