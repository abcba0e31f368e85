#include "editor/block/ControlUnitContent.h"

#include "editor/block/AmpInfoPopup.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "device/manager/ops/DeviceOps.h"
#include "model/catalogue/EffectManager.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VortaneReadout.h"

// Replies -----------------------------------------------------------------------------

void ControlUnitContent::OnParamValue (const PARAM_VALUE& v)
{
    for (int i : { (int) kPollAmp1, (int) kPollAmp2, (int) kPollTempo })
    {
        auto& poll = m_polls[i];
        if (v.effectId != poll.blockId || v.paramId != poll.paramId)
            continue;
        poll.request.pending = false;
        ++poll.replies;
        poll.lastValue = v.floatValue;
        if (i == kPollTempo)
        {
            if (m_editTempo != nullptr)
                m_editTempo->SetText (v.text.toUpperCase());
            const int bpm = (int) v.floatValue;
            if (bpm != m_bpm)
            {
                m_bpm = bpm;
                if (bpm != 0)
                    m_beatPeriod = (uint32_t) (60000 / bpm);
            }
        }
        else
            m_amps[i == kPollAmp1 ? 0 : 1].name = v.text;
        return;
    }
    if (m_effects != nullptr)
    {
        uint32_t channel = 0;
        if (m_device != nullptr)
            m_device->GetBlockChannel (v.effectId, channel);
        m_effects->StoreParamValue ((int) channel, v);
    }
}

void ControlUnitContent::OnParamValueEx (const PARAM_VALUE& v)
{
    if (v.effectId != 1)
        return;
    for (int i : { (int) kPollOffset, (int) kPollPresetsPerBank })
    {
        auto& poll = m_polls[i];
        if (v.paramId != poll.paramId)
            continue;
        poll.request.pending = false;
        ++poll.replies;
        poll.lastValue = (float) v.intValue;
        const auto word = (uint16_t) (v.intValue & 0xFFFF);
        if (auto* settings = m_services.editor.settings)
        {
            if (i == kPollOffset)
                settings->m_presetNumberOffset = word;
            else if (auto* era3 = dynamic_cast<Era3GlobalConfiguration*> (settings))
                era3->m_deviceValue2 = word;
        }
    }
}

// Broadcasts --------------------------------------------------------------------------

void ControlUnitContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    OnWidgetChange (source);
}

void ControlUnitContent::OnDeviceEvent (const DeviceEvent& event)
{
    // The operations DeviceOps.inc marks DISABLES_STRIP.
    if (event.op.has_value() && event.phase == DevicePhase::Begin && TraitsOf (*event.op).disablesStrip)
    {
        SetControlsEnabled (false);
        return;
    }
    switch (event.code)
    {
        case 4:
            RefreshDeviceInfo();
            SetControlsEnabled (true);
            return;
        case 6:
            SetDeviceText (false, {});
            return;
        case 8:
            if (m_ampPopup != nullptr)
                m_ampPopup->RefreshDeviceInfo();
            m_amp2Available = m_device != nullptr && m_device->IsBlockAvailable (59);
            ReleaseMenus();
            SetControlsEnabled (true);
            return;
        case 16:
            if (m_ampPopup != nullptr)
                m_ampPopup->RefreshDeviceInfo();
            SetControlsEnabled (true);
            return;
        case 34:
            SetControlsEnabled (true);
            ShowBubble (LanguageText (42, {}), m_buttons[kSave].get());
            return;
        case 44:
        case 56:
            m_statusValid = false;
            m_statusGeneration.reset();
            ResetAmps();
            SetControlsEnabled (true);
            return;
        case 48:
            SetControlsEnabled (true);
            if (m_host != nullptr)
                m_host->ShowBundleExport();
            return;
        // The reads of 36, 38 and 42 hand their dumps to PresetFileWriter.
        case 10: case 20: case 22: case 36: case 38: case 40: case 42: case 46: case 50: case 66: case 116:
            SetControlsEnabled (true);
            return;
        default:
            return;
    }
}
