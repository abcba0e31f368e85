/*
 * Sends the strip's five periodic requests and sorts the replies. Poll marks a request as pending
 * and stamps it, and the matching reply handler clears the mark and counts the reply. Plain
 * replies go to the status, the tempo fields or the effects, extended ones to the settings.
 */
#include "editor/block/flows/StripPolling.h"

#include "device/manager/Vort3ComponentComm.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/flows/StripStatus.h"
#include "model/catalogue/EffectManager.h"

// The cast gives null for null settings or settings of another type; the interval then counts as 0
// and IsDue stays false.
StripPolling::StripPolling (Vort3ComponentComm& comm, ControlUnitDevice* device, StripStatus& status,
                            GlobalConfiguration* settings, EffectManager* effects)
    : m_comm (comm), m_device (device), m_status (status), m_settings (settings),
      m_era3 (dynamic_cast<Era3GlobalConfiguration*> (settings)), m_effects (effects)
{
    // Each row holds block, parameter, whether the request is extended, its tracker and the reply
    // count. The reply handlers pick rows by index, so a row must stay under its own enum value.
    m_polls[kPollAmp1] = { StripStatus::kAmp1, 0, false, {}, 0 };
    m_polls[kPollAmp2] = { StripStatus::kAmp2, 0, false, {}, 0 };
    m_polls[kPollTempo] = { StripStatus::kControllersBlock, 32, false, {}, 0 };
    m_polls[kPollOffset] = { 1, 72, true, {}, 0 };
    m_polls[kPollPresetsPerBank] = { 1, 67, true, {}, 0 };
}

void StripPolling::Poll (uint32_t now)
{
    // Set even when no request goes out, so the interval restarts with each call.
    m_lastPoll = now;
    auto& watched = m_comm.GetWatchedBlocks();
    for (auto& poll : m_polls)
    {
        if (! watched.ShouldRequest ((int16_t) poll.blockId, &poll.request))
            continue;
        poll.request.pending = true;
        poll.request.sentAt = now;
        if (poll.extended)
            m_comm.RequestParamValueEx (poll.blockId, poll.paramId);
        else
            m_comm.RequestParamValue (poll.blockId, poll.paramId);
    }
    // Acknowledged after the loop because the last two polls share block 1 and both must see the
    // same watched state.
    watched.AcknowledgeAll();
    m_comm.PollWatchedBlocks();
}

StripPolling::REPLY StripPolling::OnParamValue (const PARAM_VALUE& v)
{
    for (int i : { (int) kPollAmp1, (int) kPollAmp2, (int) kPollTempo })
    {
        auto& poll = m_polls[i];
        if (v.effectId != poll.blockId || v.paramId != poll.paramId)
            continue;
        poll.request.pending = false;
        ++poll.replies;
        if (i != kPollTempo)
        {
            m_status.SetAmpName (i == kPollAmp1 ? 0 : 1, v.text);
            return kAmpName;
        }
        // The fraction is cut off. 120 bpm gives a beat of 60000 / 120 = 500 ms; 0 keeps the
        // previous beat and avoids dividing by zero.
        const int bpm = (int) v.floatValue;
        if (bpm != m_bpm)
        {
            m_bpm = bpm;
            if (bpm != 0)
                m_beatPeriod = (uint32_t) (60000 / bpm);
        }
        return kTempo;
    }
    if (m_effects != nullptr)
    {
        // Channel 0 is used when there is no device to ask.
        uint32_t channel = 0;
        if (m_device != nullptr)
            m_device->GetBlockChannel (v.effectId, channel);
        m_effects->StoreParamValue ((int) channel, v);
    }
    return kNotPolled;
}

void StripPolling::OnParamValueEx (const PARAM_VALUE& v)
{
    // Both extended polls address block 1, so below this only the parameter needs comparing.
    if (v.effectId != 1)
        return;
    for (int i : { (int) kPollOffset, (int) kPollPresetsPerBank })
    {
        auto& poll = m_polls[i];
        if (v.paramId != poll.paramId)
            continue;
        poll.request.pending = false;
        ++poll.replies;
        const auto word = (uint16_t) (v.intValue & 0xFFFF);
        if (i == kPollOffset && m_settings != nullptr)
            m_settings->m_presetNumberOffset = word;
        else if (i == kPollPresetsPerBank && m_era3 != nullptr)
            m_era3->m_deviceValue2 = word;
    }
}
