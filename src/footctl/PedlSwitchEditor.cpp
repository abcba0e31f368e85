#include "footctl/PedlSwitchEditor.h"

#include "core/Clock.h"
#include "core/GeneralHelpers.h"
#include "device/link/DeviceModelTables.h"
#include "device/family/PedlParamIds.h"
#include "device/link/MidiProcessing.h"
#include "footctl/PedlFunctionLists.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"

#include <functional>

namespace
{
    constexpr int kGlobal = PedlParamMap::kGlobal;
    constexpr int kFoot = PedlParamMap::kFootController;
    constexpr int kPreset = PedlParamMap::kPresetPedl;

    // Block 199: the EZ-mode state, the mini-display layout and its texts.
    constexpr int kEzMode = 2232, kEzUnit = 2233, kEzSwitch = 2234, kEzUnits = 2236, kEzLayout = 4617,
                  kEzSwitchCount = 4726, kEzView = 5652;
    constexpr int kLcdLayout = 5602, kLcdTexts = 5603;
    constexpr int kRingColours = 4618;
    constexpr int kOverrides = 960, kPresetRingColours = 1069;
    // Values no reply gives, so that entering EZ mode applies every value again.
    constexpr int kEzNoUnit = 4, kEzNoSwitch = 12, kEzNoLayout = 9, kEzNoView = 2, kEzNoCount = 13;

    constexpr int kPresetCategory = 9;
    constexpr int kLooperCategory = 8;

    // Notifications of the device manager.
    constexpr int kChangePresetBegin = 25, kRevertPresetBegin = 27, kClearPresetBegin = 29, kLayoutsCopied = 94, kSwitchCopied = 100;

    int Signed16 (int value) { return (int) (int16_t) (value & 0xFFFF); }
}

PedlSwitchEditor::PedlSwitchEditor (const SERVICES& services)
    : Vort3ComponentComm (services.comm), m_services (services)
{
    m_ez.unit.value = kEzNoUnit;
    m_ez.switchIndex.value = kEzNoSwitch;
    m_ez.layout.value = kEzNoLayout;
    m_ez.view.value = kEzNoView;
    m_ez.switchCount.value = kEzNoCount;

    for (const int block : { kGlobal, kFoot, kPreset })
        AddWatchedBlock ((int16_t) block);

    m_widgets.Build (m_services.skin, *this, { this, this, this, this });
    m_widgets.SetFocusOrder();

    ShowLayout (0, true);
    if (m_widgets.btnFunctionLcd != nullptr)
        m_widgets.btnFunctionLcd->setToggleState (true, juce::dontSendNotification);
    if (m_widgets.btnFunctionFuncs != nullptr)
        m_widgets.btnFunctionFuncs->setToggleState (false, juce::dontSendNotification);
    for (auto& t : m_widgets.tiles)
        if (t != nullptr)
            t->SetLcdView (true);

    const int pedlDevice = m_config != nullptr ? m_config->m_pedlDevice : 0;
    SetShowAs (pedlDevice == 6 ? 1 : pedlDevice == 9 ? 2 : pedlDevice == 3 ? 0 : 3);

    if (auto* first = m_widgets.tiles[0].get())
        first->ClickWithoutFlash();

    SetOriginalBounds (0, 147, 1280, 789);
    setBounds (0, 147, 1280, 789);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
}

PedlSwitchEditor::~PedlSwitchEditor()
{
    if (m_open && m_services.device != nullptr && m_services.device->GetEvents() != nullptr)
        m_services.device->GetEvents()->RemoveListener (this);
    CancelPendingRequests();
}

const juce::String& PedlSwitchEditor::GetLayoutName (int layout) const
{
    return m_layoutNames[(size_t) juce::jlimit (0, kLayouts - 1, layout)].text;
}

// Opening and closing -----------------------------------------------------------------------

void PedlSwitchEditor::ShowDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* device = m_services.device;
    m_deviceKnown = false;
    if (device != nullptr)
    {
        TakeDeviceIdentity();
        device->EnableBlockStatePolling (false);
        if (auto* events = device->GetEvents(); events != nullptr && ! m_open)
            events->AddListener (this);
    }
    m_open = true;
    FillCategoryLists();
    m_pedl6Mode.Reset();
    ShowLayout (m_currentLayout, true);
    setVisible (true);
    if (auto* dd = m_widgets.tap.category.get(); dd != nullptr && dd->isShowing())
        dd->grabKeyboardFocus();
}

bool PedlSwitchEditor::TakeDeviceIdentity()
{
    auto* device = m_services.device;
    // Opened before the device was identified, the editor would address model 0, which
    // no device answers (issue 66): it waits for the identity instead.
    if (device == nullptr || ! device->ReadIdentity (m_info, m_caps))
        return false;
    GetCodec().SetModel (m_info.model);
    m_pedl6Offered = device->GetPedlSwitchParams (m_pedl6Block, m_pedl6Param, m_ezSwitchBlock, m_ezSwitchParam);
    m_deviceKnown = true;
    return true;
}

void PedlSwitchEditor::FillCategoryLists()
{
    FillFromValueList (m_widgets.tap.category.get(), kFoot, 0);
    FillFromValueList (m_widgets.hold.category.get(), kFoot, 972);
}

void PedlSwitchEditor::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* device = m_services.device;
    if (m_open && device != nullptr && device->GetEvents() != nullptr)
        device->GetEvents()->RemoveListener (this);
    setVisible (false);
    for (auto* readout : { m_widgets.editLayoutNumber.get(), m_widgets.editLayoutName.get() })
        if (readout != nullptr)
            readout->HideEditor();
    if (m_open && device != nullptr)
        device->EnableBlockStatePolling (true);
    CancelPendingRequests();
    if (m_ez.mode.value == 1)
        SetParamValue (MakeParamSet (kFoot, kEzMode, 9, 0.0f), false, nullptr);
    m_open = false;
}

// Polling -----------------------------------------------------------------------------------

bool PedlSwitchEditor::BlockAsksAgain (int blockId, REQUEST_TRACKER& request)
{
    return GetWatchedBlocks().ShouldRequest ((int16_t) blockId, &request);
}

void PedlSwitchEditor::Ask (REQUEST_TRACKER& request, int blockId, int paramId, bool force, bool text)
{
    if (! BlockAsksAgain (blockId, request) && ! (force && m_refreshRequested))
        return;
    if (text)
        RequestParamValue (blockId, paramId);
    else
        RequestParamValueEx (blockId, paramId);
    request.MarkSent();
}

bool PedlSwitchEditor::PollGateOpens (uint32_t now, uint32_t lastPoll, uint32_t interval, int pending)
{
    return interval != 0 && now - lastPoll > interval && pending <= kMaxPendingForPoll;
}

void PedlSwitchEditor::PeriodicUpdate()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // Hidden nearly always: the dialog question walks the main content's panels.
    if (isVisible() && (m_services.owner == nullptr || ! m_services.owner->IsDialogOpen()))
    {
        const uint32_t now = Clock::Get().Now();
        const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
        const uint32_t interval = m_config != nullptr ? (uint32_t) juce::jmax (0, m_config->m_globalRefreshRate) * 500u : 500u;
        if (PollGateOpens (now, m_lastPoll, interval, pending))
        {
            m_lastPoll = now;
            RunPollPass();
        }
    }
    ProcessReplies();
}

void PedlSwitchEditor::RunPollPass()
{
    if (! m_deviceKnown && m_services.device != nullptr)
    {
        if (! TakeDeviceIdentity())
            return;
        ShowLayout (m_currentLayout, true);
    }
    // The catalogue may still be reading the device's definitions when the editor opens.
    if (auto* dd = m_widgets.tap.category.get(); dd != nullptr && dd->GetItemCount() == 0)
        FillCategoryLists();
    if (m_services.device != nullptr)
    {
        PRESET_STATUS status;
        if (m_services.device->GetPresetStatus (status))
        {
            if (m_presetStatusHeld && status.preset != m_presetStatus.preset)
                m_refreshRequested = true;
            m_presetStatus = status;
            m_presetStatusHeld = true;
        }
    }
    m_global.Poll ([this] (REQUEST_TRACKER& r, int block, int param) { Ask (r, block, param, false, false); });
    if (m_pedl6Offered && m_pedl6Param != 0xFFFF)
        Ask (m_pedl6Mode, m_pedl6Block, m_pedl6Param, false, false);

    PollSelectedSide (true);
    PollSelectedSide (false);

    for (int L = 0; L < kLayouts; ++L)
    {
        uint16_t block = 0, param = 0;
        if (PedlLayoutNameParam (L, block, param))
            Ask (m_layoutNames[(size_t) L], block, param, true, true);
    }

    auto& watched = GetWatchedBlocks();
    if (watched.HasStateChanged (kFoot) || watched.HasStateChanged (kPreset) || m_refreshRequested)
    {
        // Each set of 5602 changes block 199 on the device, so it goes out only when the
        // layout changed; otherwise every pass would see block 199 changed and ask again.
        if (m_lcdLayoutWritten != m_currentLayout)
        {
            SetParamValue (MakeParamSet (kFoot, kLcdLayout, 9, (float) m_currentLayout), false, nullptr);
            m_lcdLayoutWritten = m_currentLayout;
            ++m_lcdWritesUnanswered;
            m_lcdWriteTime = Clock::Get().Now();
        }
        for (int s = 0; s < kSwitches; ++s)
        {
            RequestParamValue (kFoot, kLcdTexts + s);
            m_switches[(size_t) s].lcdTexts.MarkSent();
        }
    }

    PollSwitches();
    PollEz();
    PollFollowers();

    m_refreshRequested = false;
    watched.AcknowledgeAll();
    PollWatchedBlocks();
}

void PedlSwitchEditor::PollSelectedSide (bool tap)
{
    if (m_selectedSwitch < 0 || m_currentLayout < 0)
        return;
    auto& side = Side (tap);
    auto& widgets = SideWidgets (tap);
    const int L = m_currentLayout, s = m_selectedSwitch;
    uint16_t block = 0, param = 0;
    if (PedlSwitchCategoryParam (tap, L, s, block, param))
        Ask (side.category, block, param, true, false);
    if (PedlSwitchFunctionParam (tap, L, s, block, param))
        Ask (side.function, block, param, true, false);
    if (PedlSwitchDisplayParam (tap, L, s, block, param))
        Ask (side.display, block, param, true, false);
    if (PedlSwitchLabelParam (tap, L, s, block, param))
        Ask (side.custom, block, param, true, true);
    for (int v = 0; v < PedlSwitchEditorWidgets::kValueCount; ++v)
    {
        auto* dd = widgets.values[(size_t) v].get();
        if (! PedlSwitchValueParam (tap, L, s, v, block, param))
            continue;
        const bool shown = dd != nullptr && dd->isVisible();
        if (tap)
        {
            if (shown)
                Ask (side.values[(size_t) v], block, param, true, false);
        }
        else if ((shown || m_refreshRequested) && BlockAsksAgain (block, side.values[(size_t) v]))
        {
            RequestParamValueEx (block, param);
            side.values[(size_t) v].MarkSent();
        }
    }
}

void PedlSwitchEditor::PollSwitches()
{
    if (m_currentLayout < 0)
        return;
    const int L = m_currentLayout;
    uint16_t block = 0, param = 0;
    for (int s = 0; s < kSwitches; ++s)
    {
        auto& st = m_switches[(size_t) s];
        if (PedlSwitchRingColorParam (L, s, block, param))
            Ask (st.ringColour, block, param, true, false);
        if (PresetPedlSwitchParam (L, s, block, param))
            Ask (st.override, block, param, true, false);
        const int o = st.override.value;
        if (o >= 0 && o < kPresetSwitches)
        {
            // The fallback colour is that of the per-preset switch the override names.
            if (PresetPedlCategoryParam (true, o, block, param))
                Ask (st.presetTapCategory, block, param, true, true);
            if (PresetPedlFunctionParam (true, o, block, param))
                Ask (st.presetTapFunction, block, param, true, true);
            Ask (m_presetColours[(size_t) o], kPreset, kPresetRingColours + o, true, false);
        }
        if (PedlSwitchCategoryParam (true, L, s, block, param))
            Ask (st.tapCategory, block, param, true, true);
        if (st.tapCategory.value == kPresetCategory && PedlSwitchValueParam (true, L, s, 0, block, param))
        {
            Ask (st.tapPresetNumber, block, param, true, false);
            const int m = st.tapPresetNumber.value - 1;
            if (m >= 0 && m < kPresetSwitches)
                Ask (m_presetColours[(size_t) m], kPreset, kPresetRingColours + m, true, false);
        }
        if (PedlSwitchFunctionParam (true, L, s, block, param))
        {
            Ask (st.tapFunction, block, param, true, true);
            if (st.definitionWanted)
            {
                st.definitionWanted = false;
                RequestParamInfo (block, param);
            }
        }
        if (PedlSwitchCategoryParam (false, L, s, block, param))
            Ask (st.holdCategory, block, param, true, true);
        if (st.holdCategory.value == kPresetCategory && PedlSwitchValueParam (false, L, s, 0, block, param))
            Ask (st.holdPresetNumber, block, param, true, false);
        if (PedlSwitchFunctionParam (false, L, s, block, param))
            Ask (st.holdFunction, block, param, true, true);
    }
}

void PedlSwitchEditor::PollEz()
{
    Ask (m_ez.mode, kFoot, kEzMode, true, false);
    if (m_ez.mode.value != 1)
        return;
    Ask (m_ez.units, kFoot, kEzUnits, true, false);
    Ask (m_ez.unit, kFoot, kEzUnit, true, false);
    if (m_ez.unit.value >= 0 && m_ez.unit.value < 4)
        Ask (m_ez.switchCount, kFoot, kEzSwitchCount + m_ez.unit.value, true, false);
    Ask (m_ez.view, kFoot, kEzView, true, false);
    Ask (m_ez.layout, kFoot, kEzLayout, true, false);
    if (m_pedl6Offered && m_ezSwitchParam != 0xFFFF)
        Ask (m_ez.switchIndex, m_ezSwitchBlock, m_ezSwitchParam, true, false);
    else
        Ask (m_ez.switchIndex, kFoot, kEzSwitch, true, false);
}

// Text replies and replies to sets ----------------------------------------------------------

void PedlSwitchEditor::OnParamValue (const PARAM_VALUE& value)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const int b = value.effectId, p = value.paramId;
    const int L = m_currentLayout;
    // The answer to a paste's last set ends it: the next pass reads the whole switch.
    if (m_pasteWait.waiting && b == m_pasteWait.blockId && p == m_pasteWait.paramId)
    {
        m_pasteWait.waiting = false;
        m_refreshRequested = true;
    }
    if (TakeFollowReply (b, p, juce::roundToInt (value.floatValue)))
        return;
    // A text reply carries its number as the float; the integer is only filled in for
    // parameters with a value list.
    const int number = juce::roundToInt (value.floatValue);
    const auto text = value.text.trimEnd();
    if (b == kFoot)
    {
        int layout = -1, s = -1;
        if (p == kLcdLayout)
        {
            m_lcdWritesUnanswered = juce::jmax (0, m_lcdWritesUnanswered - 1);
        }
        else if (PedlLayoutFromNameParam ((uint16_t) p, layout))
        {
            auto& request = m_layoutNames[(size_t) layout];
            request.Take (number);
            request.text = text;
            if (layout == L && m_widgets.editLayoutName != nullptr)
                m_widgets.editLayoutName->SetText (text);
        }
        else if (p >= kLcdTexts && p < kLcdTexts + kSwitches)
        {
            // Texts asked before the answer to the latest 5602 set belong to the layout before.
            // A refused set never answers; past the time-out the wait ends.
            if (m_lcdWritesUnanswered > 0 && (int64_t) Clock::ElapsedSince (m_lcdWriteTime) > kTimeoutMs)
                m_lcdWritesUnanswered = 0;
            if (m_lcdWritesUnanswered > 0)
                return;
            s = p - kLcdTexts;
            auto& st = m_switches[(size_t) s];
            SplitPedlLcdText (value.text, st.lcdTexts.text, st.lcdTexts.secondText);
            st.lcdTexts.Take (number);
            UpdateTileTexts (s);
        }
        else if (p >= 2241 && p <= 4616)
        {
            const bool tap = p < 3429;
            uint16_t block = 0, first = 0;
            if (m_selectedSwitch >= 0 && PedlSwitchLabelParam (tap, L, m_selectedSwitch, block, first) && first == p)
            {
                auto& custom = Side (tap).custom;
                custom.Take (number);
                custom.text = text;
                if (auto* dd = SideWidgets (tap).custom.get())
                    dd->SetValueText (text);
            }
        }
        else
        {
            struct NAMED { bool tap; bool category; };
            for (const NAMED n : { NAMED { true, true }, NAMED { true, false }, NAMED { false, true }, NAMED { false, false } })
            {
                const bool found = n.category ? PedlSwitchFromCategoryParam (n.tap, (uint16_t) p, layout, s)
                                              : PedlSwitchFromFunctionParam (n.tap, (uint16_t) p, layout, s);
                if (! found)
                    continue;
                if (layout != L)
                    return;
                auto& st = m_switches[(size_t) s];
                auto& request = n.tap ? (n.category ? st.tapCategory : st.tapFunction)
                                      : (n.category ? st.holdCategory : st.holdFunction);
                request.Take (number);
                request.text = text;
                if (n.tap && n.category && request.IsNew() && request.value == kLooperCategory)
                    st.definitionWanted = true;
                UpdateTileTexts (s);
                if (n.tap)
                    UpdateRingColour (s);
                break;
            }
        }
    }
    else if (b == kPreset)
    {
        int w = -1;
        const bool category = PresetPedlFromCategoryParam (true, (uint16_t) p, w);
        if (category || PresetPedlFromFunctionParam (true, (uint16_t) p, w))
            for (int s = 0; s < kSwitches; ++s)
            {
                auto& st = m_switches[(size_t) s];
                if (st.override.value != w)
                    continue;
                auto& request = category ? st.presetTapCategory : st.presetTapFunction;
                request.Take (number);
                request.text = text;
                UpdateRingColour (s);
            }
    }
}

// Value replies -----------------------------------------------------------------------------

bool PedlSwitchEditor::TakeSideValue (PEDL_SIDE_REQUESTS& side, bool tap, int field, int layout, int switchIndex,
                                      int value)
{
    // A late answer for another layout or switch would show that one's value here.
    if (layout != m_currentLayout || switchIndex != m_selectedSwitch)
        return false;
    auto& request = field == 0 ? side.category : field == 1 ? side.function : side.display;
    request.Take (value);
    if (field == 0)
        OnCategoryValue (tap);
    else if (field == 1)
        OnFunctionValue (tap);
    else
        OnDisplayValue (tap);
    return true;
}

void PedlSwitchEditor::TakeSwitchValue (int /*base*/, int p, int value, bool tap)
{
    int layout = -1, s = -1, v = -1;
    if (! PedlSwitchFromValueParam (tap, (uint16_t) p, layout, s, v) || layout != m_currentLayout)
        return;
    const int word = Signed16 (value);
    if (s == m_selectedSwitch)
        PedlFunctionColumn::TakeValue (ListSources(), SideWidgets (tap), Side (tap), v, word);
    if (v != 0)
        return;
    auto& st = m_switches[(size_t) s];
    auto& number = tap ? st.tapPresetNumber : st.holdPresetNumber;
    if (! number.pending)
        return;
    if (number.HasTimedOut())
    {
        number.pending = false;
        return;
    }
    number.Take (word);
    UpdateTileTexts (s);
    if (tap)
        UpdateRingColour (s);
}

void PedlSwitchEditor::OnParamValueEx (const PARAM_VALUE& reply)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const int b = reply.effectId, p = reply.paramId, value = reply.intValue;
    int layout = -1, s = -1;
    if (TakeFollowReply (b, p, value))
        return;
    if (b == kFoot)
    {
        bool handled = false;
        for (const bool tap : { true, false })
        {
            if (PedlSwitchFromCategoryParam (tap, (uint16_t) p, layout, s))
                handled = TakeSideValue (Side (tap), tap, 0, layout, s, value) || true;
            else if (PedlSwitchFromFunctionParam (tap, (uint16_t) p, layout, s))
                handled = TakeSideValue (Side (tap), tap, 1, layout, s, value) || true;
            else if (PedlSwitchFromDisplayParam (tap, (uint16_t) p, layout, s))
                handled = TakeSideValue (Side (tap), tap, 2, layout, s, value) || true;
            else
            {
                int v = -1;
                if (PedlSwitchFromValueParam (tap, (uint16_t) p, layout, s, v))
                {
                    TakeSwitchValue (0, p, value, tap);
                    handled = true;
                }
            }
            if (handled)
                break;
        }
        if (! handled)
        {
            if (p == kEzMode)
            {
                m_ez.mode.Take (value);
                ApplyEzState();
            }
            else if (p == kEzUnit)
                m_ez.unit.Take (value);
            else if (p == kEzSwitch && ! (m_pedl6Offered && m_ezSwitchParam != 0xFFFF))
                m_ez.switchIndex.Take (value);
            else if (p == kEzUnits)
                m_ez.units.Take (value);
            else if (p >= kEzSwitchCount && p < kEzSwitchCount + 4)
            {
                if (p - kEzSwitchCount == m_ez.unit.value)
                    m_ez.switchCount.Take (value);
            }
            else if (p == kEzView)
                m_ez.view.Take (value);
            else if (p == kEzLayout)
            {
                m_ez.layout.Take (value);
                ApplyEzState();
            }
            else if (p >= kRingColours && p < kRingColours + kLayouts * kSwitches)
            {
                if ((p - kRingColours) / kSwitches == m_currentLayout)
                {
                    s = (p - kRingColours) % kSwitches;
                    m_switches[(size_t) s].ringColour.Take (value);
                    UpdateRingColour (s);
                }
            }
        }
    }
    else if (b == kPreset)
    {
        if (PresetPedlFromSwitchParam ((uint16_t) p, layout, s))
        {
            if (layout == m_currentLayout)
            {
                m_switches[(size_t) s].override.Take (Signed16 (value));
                UpdateTileTexts (s);
                UpdateRingColour (s);
                if (s == m_selectedSwitch)
                    UpdateOverrideSection();
            }
        }
        else if (p >= kPresetRingColours && p < kPresetRingColours + kPresetSwitches)
        {
            m_presetColours[(size_t) (p - kPresetRingColours)].Take (value);
            // Any switch may show this per-preset switch's colour.
            for (int n = 0; n < kSwitches; ++n)
                UpdateRingColour (n);
        }
    }
    else if (b == kGlobal && m_global.Take (p, value))
    {
        for (int n = 0; n < kSwitches; ++n)
            UpdateRingColour (n);
    }

    if (m_pedl6Offered)
    {
        if (b == m_pedl6Block && p == m_pedl6Param)
        {
            m_pedl6Mode.Take (value);
            if (m_pedl6Mode.IsNew())
            {
                SetShowAs (m_showAsType);
                for (auto& t : m_widgets.tiles)
                    if (t != nullptr && t->getToggleState())
                    {
                        t->triggerClick();
                        break;
                    }
            }
        }
        else if (b == m_ezSwitchBlock && p == m_ezSwitchParam)
            m_ez.switchIndex.Take (value);
    }
}

// Notifications -----------------------------------------------------------------------------

void PedlSwitchEditor::OnDeviceNotification (int code)
{
    if (code == kChangePresetBegin || code == kRevertPresetBegin || code == kClearPresetBegin)
        CancelPendingRequests();
    else if (code == kLayoutsCopied)
        ExportLayouts();
    else if (code == kSwitchCopied && m_services.device != nullptr)
    {
        juce::Array<PEDL_SWITCH> clipboard;
        m_services.device->GetSwitchClipboard (clipboard);
        if (! clipboard.isEmpty())
        {
            m_switchClipboard = clipboard.getFirst();
            m_switchClipboardValid = true;
        }
    }
}

// EZ mode -----------------------------------------------------------------------------------

void PedlSwitchEditor::ApplyEzState()
{
    juce::String text;
    if (m_ez.mode.value != 0)
    {
        if (m_ez.unit.value < m_ez.units.value)
            text = juce::String::formatted ("(Pedl# %d of %d)", m_ez.unit.value + 1, m_ez.units.value);
        switch (m_ez.switchCount.value)
        {
            case 3: SetShowAs (0); break;
            case 6: SetShowAs (1); break;
            case 9: SetShowAs (2); break;
            case 12: SetShowAs (3); break;
            default: break;
        }
        if (m_ez.layout.value >= 0 && m_ez.layout.value <= 8 && m_ez.layout.value != m_currentLayout)
            ShowLayout (m_ez.layout.value, false);
        if (m_ez.view.value >= 0 && m_ez.view.value < 2 && m_ez.view.value != m_currentView)
            SelectView (m_ez.view.value);
        if (m_ez.switchIndex.value > 11)
        {
            for (auto& t : m_widgets.tiles)
                if (t != nullptr)
                    t->setToggleState (false, juce::sendNotificationSync);
        }
        else if (m_ez.switchIndex.value != m_selectedSwitch)
        {
            if (auto* tile = m_widgets.TileOfSwitch (m_ez.switchIndex.value))
                tile->setToggleState (true, juce::sendNotificationSync);
        }
        m_ezShown = true;
    }
    else
    {
        m_ez.unit.value = kEzNoUnit;
        m_ez.switchIndex.value = kEzNoSwitch;
        m_ez.layout.value = kEzNoLayout;
        m_ez.view.value = kEzNoView;
        m_ez.switchCount.value = kEzNoCount;
        m_ezShown = false;
    }
    if (auto* label = m_widgets.labelEzMode.get())
    {
        label->setVisible (m_ezShown);
        label->setText (text, juce::dontSendNotification);
    }
    if (auto* help = m_widgets.labelEzModeHelp.get())
        help->setVisible (m_ezShown);
    if (auto* ez = m_widgets.btnEZMode.get())
        ez->setToggleState (m_ezShown, juce::dontSendNotification);
    for (auto& b : m_widgets.btnShowEdits)
        if (b != nullptr)
            b->setEnabled (! m_ezShown);
    UpdateEzControls();
}

void PedlSwitchEditor::UpdateEzControls()
{
    const bool ez = m_ez.mode.value == 1;
    for (auto* b : { m_widgets.btnShow3.get(), m_widgets.btnShow6.get(), m_widgets.btnShow12.get() })
        if (b != nullptr)
            b->setEnabled (! ez);
    for (auto& t : m_widgets.tiles)
        if (t != nullptr)
        {
            t->setEnabled (! ez);
            t->SetBlinking (ez);
        }
}

// Layout, switch and tiles ------------------------------------------------------------------

void PedlSwitchEditor::ShowLayout (int layout, bool force)
{
    const int n = juce::jlimit (0, kLayouts - 1, layout);
    if (n != m_currentLayout || force)
    {
        m_currentLayout = n;
        SelectSwitch (m_selectedSwitch);
        ResetSelectedSwitchRequests();
    }
    ToggleLayoutButtons();
    if (auto* number = m_widgets.editLayoutNumber.get())
        number->SetText (juce::String::formatted ("%d", m_currentLayout + 1));
}

void PedlSwitchEditor::ToggleLayoutButtons()
{
    for (int i = 0; i < kLayouts; ++i)
        if (auto* b = m_widgets.layoutButtons[(size_t) i].get())
            b->setToggleState (i == m_currentLayout, juce::dontSendNotification);
}

void PedlSwitchEditor::SelectSwitch (int switchIndex)
{
    m_overlayDismissed = false;
    m_selectedSwitch = juce::jlimit (0, kSwitches - 1, switchIndex);
    const int L = juce::jmax (0, m_currentLayout), s = m_selectedSwitch;
    for (const bool tap : { true, false })
        PedlFunctionColumn::Bind (SideWidgets (tap), PEDL_FUNCTION_ADDRESS::OfLayoutSwitch (tap, L, s));
    // The lookup runs before the control takes the numbers: as arguments of one call their
    // order of evaluation is unspecified, and the binding took the previous lookup's
    // numbers (issue 66).
    using Lookup = std::function<bool (uint16_t&, uint16_t&)>;
    const auto bind = [] (VEXLEffectParam* control, const Lookup& lookup) {
        uint16_t block = 0, param = 0;
        if (control != nullptr && lookup (block, param))
        {
            control->SetEffectId (block);
            control->SetParamId (param);
        }
    };
    bind (m_widgets.ddOverride.get(), [&] (uint16_t& b, uint16_t& p) { return PresetPedlSwitchParam (L, s, b, p); });
}

void PedlSwitchEditor::ResetSelectedSwitchRequests()
{
    m_refreshRequested = true;
    m_tap.Reset();
    m_hold.Reset();
    GetWatchedBlocks().SetState (kFoot, 0);
    GetWatchedBlocks().SetState (kPreset, 0);
}

void PedlSwitchEditor::UpdateTileTexts (int switchIndex)
{
    auto* tile = m_widgets.TileOfSwitch (switchIndex);
    if (tile == nullptr || switchIndex < 0 || switchIndex >= kSwitches)
        return;
    const auto& st = m_switches[(size_t) switchIndex];
    tile->SetLcdText (st.lcdTexts.text, true);
    tile->SetLcdText (st.lcdTexts.secondText, false);
    tile->SetOverrideText (st.override.value < 0 ? juce::String()
                                                 : juce::String::formatted ("Override: PP# %d", st.override.value + 1));
    tile->SetCategoryLabel (st.tapCategory.text, true);
    tile->SetFunctionLabel (st.tapCategory.value == kPresetCategory
                                ? juce::String::formatted ("PP#%d", st.tapPresetNumber.value)
                                : st.tapFunction.text,
                            true);
    tile->SetCategoryLabel (st.holdCategory.text, false);
    tile->SetFunctionLabel (st.holdCategory.value == kPresetCategory
                                ? juce::String::formatted ("PP#%d", st.holdPresetNumber.value)
                                : st.holdFunction.text,
                            false);
}

int PedlSwitchEditor::GetDefaultRingColour (int category, int function) const
{
    return PedlDefaultRingColour (category, function, m_global.DefaultColourOfCategory (category));
}

void PedlSwitchEditor::UpdateRingColour (int switchIndex)
{
    if (switchIndex < 0 || switchIndex >= kSwitches)
        return;
    const auto& st = m_switches[(size_t) switchIndex];
    const int c = st.ringColour.value;
    if (switchIndex == m_selectedSwitch)
    {
        PedlWidgetMaking::ShowColourChoice (m_widgets.btnColorDefault.get(), m_widgets.colourButtons,
                                            m_widgets.btnColorOff.get(), c, m_services.skin, m_widgets.colourSelectionImage,
                                            m_widgets.colourSelectionPlacement);
    }
    int e = c;
    const int o = st.override.value;
    if (o < 0)
    {
        if (st.tapCategory.value == kPresetCategory)
        {
            const int m = st.tapPresetNumber.value - 1;
            if (m >= 0 && m < kPresetSwitches)
                e = m_presetColours[(size_t) m].value;
        }
        else if (c == 0)
            e = GetDefaultRingColour (st.tapCategory.value, st.tapFunction.value);
    }
    else
    {
        if (o < kPresetSwitches)
            e = m_presetColours[(size_t) o].value;
        if (e == 0)
            e = GetDefaultRingColour (st.presetTapCategory.value, st.presetTapFunction.value);
    }
    auto* tile = m_widgets.TileOfSwitch (switchIndex);
    if (tile == nullptr || e < 0 || e >= m_widgets.ringImages.size() || m_services.skin == nullptr)
        return;
    const auto& name = m_widgets.ringImages[e];
    tile->SetRingImage (name, m_services.skin->GetDrawable (name, false));
}

void PedlSwitchEditor::UpdateOverrideSection()
{
    if (m_selectedSwitch < 0)
        return;
    const auto& request = m_switches[(size_t) m_selectedSwitch].override;
    const int o = request.value;
    const bool active = o >= 0;
    if (auto* dd = m_widgets.ddOverride.get())
    {
        dd->SelectItemById (o, false);
        if (auto* caption = dd->GetCaptionLabel())
            caption->SetSelected (active);
    }
    if (auto* label = m_widgets.labelOverride.get())
        label->SetSelected (active);
    if (auto* help = m_widgets.labelOverrideHelp.get())
        help->setText (active ? "Don't forget to save the preset after making any changes!"
                              : "Select a Per-Preset Switch # above to enable the current preset to override this "
                                "footswitch with custom settings.",
                       juce::dontSendNotification);
    for (auto* b : { m_widgets.btnOverrideEdit.get(), m_widgets.btnOverrideClear.get() })
        if (b != nullptr)
            b->setEnabled (active);
    if (request.IsNew())
        m_overlayDismissed = false;
    if (auto* overlay = m_widgets.labelPPOverlay.get())
        overlay->setVisible (active && ! m_overlayDismissed);
}

void PedlSwitchEditor::SetShowAs (int type)
{
    m_showAsType = type;
    static constexpr int kCounts[] = { 3, 6, 9, 12 };
    const int index = type >= 0 && type <= 2 ? type : 3;
    if (m_config != nullptr)
        m_config->m_pedlDevice = kCounts[index];
    auto* on = index == 1 ? m_widgets.btnShow6.get() : index == 3 ? m_widgets.btnShow12.get() : m_widgets.btnShow3.get();
    for (auto* b : { m_widgets.btnShow3.get(), m_widgets.btnShow6.get(), m_widgets.btnShow12.get() })
        if (b != nullptr)
            b->setToggleState (b == on, juce::dontSendNotification);
    if (auto* dd = m_widgets.ddShowAs.get())
        if (! dd->SelectItemById (type, false))
            dd->SetSelectedIndex (-1, false);
    const int enabledViews = index == 0 ? 4 : index == 3 ? 0 : 2;
    for (int v = 0; v < 4; ++v)
        if (auto* b = m_widgets.btnView[(size_t) v].get())
            b->setEnabled (v < enabledViews);
    SelectView (0);
    ShowLayout (m_currentLayout, true);
    SetTileEnablement();
}

void PedlSwitchEditor::SelectView (int view)
{
    if (view != m_currentView)
        m_refreshRequested = true;
    m_currentView = view;
    const int shown = view >= 0 && view <= 3 ? view : 0;
    for (int v = 0; v < 4; ++v)
        if (auto* b = m_widgets.btnView[(size_t) v].get())
            b->setToggleState (v == shown, juce::dontSendNotification);
    SetTileEnablement();
}

void PedlSwitchEditor::SetTileEnablement()
{
    static constexpr int kPedl6[] = { 0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10, 11 };
    static constexpr int kNineView1[] = { 9, 10, 11, 3, 4, 5, 0, 1, 2, 6, 7, 8 };
    static constexpr int kNine[] = { 0, 1, 2, 3, 4, 5, 9, 10, 11, 6, 7, 8 };
    const int S = m_showAsType, V = m_currentView;
    const int numbering = m_pedl6Mode.value;
    const int* order = nullptr;
    if (S == 1 && numbering == 0)
        order = kPedl6;
    else if (S == 2)
        order = V == 1 ? kNineView1 : kNine;
    const auto active = [S, V] (int slot) {
        switch (S)
        {
            case 0: return V >= 1 && V <= 3 ? slot >= 3 * V && slot <= 3 * V + 2 : slot <= 2;
            case 1: return V == 1 ? (slot >= 3 && slot <= 5) || slot >= 9 : slot <= 2 || (slot >= 6 && slot <= 8);
            case 2: return V == 1 ? slot <= 2 : slot <= 5 || slot >= 9;
            default: return true;
        }
    };
    for (int slot = 0; slot < kSwitches; ++slot)
        if (auto* t = m_widgets.tiles[(size_t) slot].get())
        {
            t->SetSwitchIndex ((juce::uint16) (order != nullptr ? order[slot] : slot));
            t->setAlpha (active (slot) ? 1.0f : 0.33f);
        }
    for (auto& t : m_widgets.tiles)
        if (t != nullptr && t->getToggleState())
        {
            SelectSwitch (t->GetSwitchIndex());
            UpdateTileTexts (t->GetSwitchIndex());
            break;
        }
}

// Function and value lists ------------------------------------------------------------------

PEDL_LIST_SOURCES PedlSwitchEditor::ListSources() const
{
    return PEDL_LIST_SOURCES::Of (m_services.device, m_services.owner, m_config, m_global.bankSize.value, m_info);
}

void PedlSwitchEditor::FillFromValueList (Vort3DropDownCtrl* dropDown, int blockId, int paramId)
{
    PedlFunctionColumn::FillCategoryList (dropDown, m_services.device, blockId, paramId);
}

void PedlSwitchEditor::SetListItems (Vort3DropDownCtrl* dropDown, const juce::StringArray* names, int count, int first,
                                     int select)
{
    PedlFunctionColumn::FillValueList (dropDown, names, count, first, select);
}

void PedlSwitchEditor::SetPresetListItems (Vort3DropDownCtrl* dropDown, int select)
{
    PedlFunctionColumn::FillPresetList (dropDown, ListSources(), select);
}

void PedlSwitchEditor::UpdateFunctionLists (bool tap)
{
    if (PedlFunctionColumn::RebuildValueLists (ListSources(), SideWidgets (tap), Side (tap)))
        m_global.ListsBuilt();
    m_refreshRequested = true;
}

void PedlSwitchEditor::OnCategoryValue (bool tap)
{
    auto& side = Side (tap);
    if (auto* dd = SideWidgets (tap).category.get())
        dd->SelectItemById (side.category.value, false);
    if (side.category.IsNew())
        UpdateFunctionLists (tap);
}

void PedlSwitchEditor::OnFunctionValue (bool tap)
{
    auto& side = Side (tap);
    auto& w = SideWidgets (tap);
    if (w.function != nullptr)
        w.function->SelectItemById (side.function.value, false);
    // Every rebuild asks for a refresh.
    if (side.function.IsNew() || m_global.BankSizeChangedSinceLists())
        UpdateFunctionLists (tap);
    PedlFunctionColumn::ShowValueDropDowns (m_services.device, w, side);
    if (w.ppEdit != nullptr && m_selectedSwitch >= 0)
    {
        const auto& st = m_switches[(size_t) m_selectedSwitch];
        w.ppEdit->setVisible ((tap ? st.tapCategory.value : st.holdCategory.value) == kPresetCategory);
    }
}

void PedlSwitchEditor::OnDisplayValue (bool tap)
{
    PedlFunctionColumn::UpdateCustomLabelField (SideWidgets (tap), Side (tap));
}

// Painting and scaling ----------------------------------------------------------------------

void PedlSwitchEditor::paint (juce::Graphics& g)
{
    m_widgets.Paint (g);
}

void PedlSwitchEditor::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}
