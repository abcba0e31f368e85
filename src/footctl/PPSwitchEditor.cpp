/*
 * Edits the switches a preset defines and the per-preset overrides of the foot controller's layout
 * switches. PeriodicUpdate drives it: while the editor is visible and no dialog is open, it polls
 * the fields of the current page through Ask, then lets ProcessReplies deliver answers. Text
 * answers arrive in OnParamValue and fill tiles, rows and headers; integer answers arrive in
 * OnParamValueEx and drive the drop-downs, values and colours. Requests and replies meet in the
 * trackers of m_switches, m_rows, m_tap and m_hold. SelectSwitch, ShowPage and some device
 * notifications only raise flags that force the next poll to ask for everything.
 */
#include "footctl/PPSwitchEditor.h"

#include "core/Clock.h"
#include "device/family/PedlParamIds.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/MidiProcessing.h"
#include "footctl/PedlFunctionLists.h"
#include "footctl/PedlSwitchEditor.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"

namespace
{
constexpr int kGlobal = PedlParamMap::kGlobal;
constexpr int kFoot = PedlParamMap::kFootController;
constexpr int kPreset = PedlParamMap::kPresetPedl;

// Parameter id of the first switch's ring colour; switch p uses 1069 + p, so switch 2 is 1071.
// PollDefinitions and OnParamValueEx both rely on this run being contiguous.
constexpr int kRingColours = 1069;
constexpr int kLooperCategory = 8;

// Notifications of the device manager.
constexpr int kChangePresetBegin = 25, kRevertPresetBegin = 27, kClearPresetBegin = 29, kPresetSwitchReset = 106,
              kPresetSwitchCopied = 108, kPresetSwitchPasted = 110;

// Replies carry 16-bit values in an int, so negatives need their sign restored: 0xFFFF becomes -1,
// 0x0005 stays 5. UpdateOverrideCell depends on this, because a negative override means there is
// none.
int Signed16 (int value) { return (int) (int16_t) (value & 0xFFFF); }
} // namespace

PPSwitchEditor::PPSwitchEditor (const SERVICES& services) : Vort3ComponentComm (services.comm), m_services (services)
{
    // Ask consults these blocks through ShouldRequest, so each block this editor polls has to be
    // watched here.
    for (const int block : { kGlobal, kFoot, kPreset })
        AddWatchedBlock ((int16_t) block);
    SetOriginalBounds (0, 147, 1280, 789);
    setBounds (0, 147, 1280, 789);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);

    m_widgets.Build (m_services.skin, *this, { this, this, this });
    m_widgets.SetFocusOrder();
    if (auto* paste = m_widgets.btnPasteAll.get())
        paste->setEnabled (false);   // until a copy fills the clipboard
    // The page is set before the first tile is clicked, so the editor starts on the definitions
    // page with a switch chosen.
    ShowPage (1);
    if (auto* first = m_widgets.Tile (0))
        first->ClickWithoutFlash();
}

// Covers an editor destroyed while still open. After CloseDialog m_open is false, so the listener
// is not removed a second time; without the removal the device would keep a pointer to a dead
// object.
PPSwitchEditor::~PPSwitchEditor()
{
    if (m_open && m_services.device != nullptr && m_services.device->GetEvents() != nullptr)
        m_services.device->GetEvents()->RemoveListener (this);
    CancelPendingRequests();
}

// Opening and closing -----------------------------------------------------------------------

void PPSwitchEditor::ShowDialog()
{
    // Forgetting the known preset with -1 makes the first valid status count as a preset change,
    // so PeriodicUpdate marks the rows unanswered and requests a refresh of the preset block each
    // time the editor is shown.
    JUCE_ASSERT_MESSAGE_THREAD
    m_currentPreset = -1;
    auto* device = m_services.device;
    if (device != nullptr)
    {
        TakeDeviceIdentity();
        // Registered only when not already open, so a second ShowDialog without a close does not
        // add the listener twice. This test needs the old m_open, which is why the flag is set
        // afterwards.
        if (auto* events = device->GetEvents(); events != nullptr && ! m_open)
            events->AddListener (this);
    }
    m_open = true;
    // PollDefinitions repeats these two fills while a list is still empty; keep the arguments
    // alike in both places.
    PedlFunctionColumn::FillCategoryList (m_widgets.tap.category.get(), m_services.device, kPreset, 0);
    PedlFunctionColumn::FillCategoryList (m_widgets.hold.category.get(), m_services.device, kPreset, 216);
    setVisible (true);
    // Comes after setVisible because keyboard focus can only go to a component that is showing. On
    // the overrides page the focus stays where it is.
    if (auto* dd = m_widgets.tap.category.get(); m_page == 1 && dd != nullptr && dd->isShowing())
        dd->grabKeyboardFocus();
}

// On failure the codec's model is left alone and false is returned. PeriodicUpdate tries again for
// as long as m_info.model is 0, so opening the editor before the device has identified itself is
// fine.
bool PPSwitchEditor::TakeDeviceIdentity()
{
    if (m_services.device == nullptr || ! m_services.device->ReadIdentity (m_info, m_caps))
        return false;
    GetCodec().SetModel (m_info.model);
    return true;
}

// The listener goes first and only if the editor was open, matching ShowDialog. Requests still
// under way are cancelled so that their answers are not awaited by a hidden editor.
void PPSwitchEditor::CloseDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* device = m_services.device;
    if (m_open && device != nullptr && device->GetEvents() != nullptr)
        device->GetEvents()->RemoveListener (this);
    m_open = false;
    setVisible (false);
    CancelPendingRequests();
}

// Polling -----------------------------------------------------------------------------------

void PPSwitchEditor::Ask (REQUEST_TRACKER& request, int blockId, int paramId, bool force, bool text)
{
    // A request goes out when the block or its tracker calls for one, or when force is set. The
    // text flag picks the route: RequestParamValue is answered in OnParamValue,
    // RequestParamValueEx in OnParamValueEx. Asking by the wrong route would bring the answer to a
    // handler that updates other fields. MarkSent follows only a real request, so a skipped one
    // leaves the tracker as it was.
    const bool due = GetWatchedBlocks().ShouldRequest ((int16_t) blockId, &request);
    if (! due && ! force)
        return;
    if (text)
        RequestParamValue (blockId, paramId);
    else
        RequestParamValueEx (blockId, paramId);
    request.MarkSent();
}

// Polling is limited to a visible editor with no dialog over it, but the paste button and
// ProcessReplies at the end run on every call, so answers are still taken in when no new questions
// are asked.
void PPSwitchEditor::PeriodicUpdate()
{
    JUCE_ASSERT_MESSAGE_THREAD
    // Hidden nearly always: the dialog question walks the main content's panels.
    if (isVisible() && (m_services.owner == nullptr || ! m_services.owner->IsDialogOpen()))
    {
        if (m_info.model == 0)
            TakeDeviceIdentity();
        // A failed status read or a negative preset number is ignored and the last known preset
        // kept.
        PRESET_STATUS status;
        if (m_services.device != nullptr && m_services.device->GetPresetStatus (status) && status.preset >= 0
            && status.preset != m_currentPreset)
        {
            m_currentPreset = status.preset;
            // The rows answered so far are the previous preset's.
            for (auto& layout : m_rows)
                for (auto& row : layout)
                    row.answered = false;
            m_services.device->RequestBlockRefresh ((uint16_t) kPreset);
        }
        const uint32_t now = Clock::Get().Now();
        const int pending = m_transport != nullptr ? m_transport->GetNumPendingTransactions() : 0;
        // A refresh rate of 2 gives an interval of 1000 and no configuration gives 500. The rate
        // is clamped at 0 before the cast, since a negative one would wrap to a huge unsigned
        // interval and stop the polling.
        const uint32_t interval
            = m_config != nullptr ? (uint32_t) juce::jmax (0, m_config->m_globalRefreshRate) * 500u : 500u;
        // With more than 19 transactions queued the pass waits whole: its force flags and
        // the blocks' changes stay for the pass that runs (a forced refresh is not lost).
        if (PedlSwitchEditor::PollGateOpens (now, m_lastPoll, interval, pending))
        {
            m_lastPoll = now;
            // Read once before the page is polled and cleared after it, so one page change or
            // refresh request forces exactly one full pass.
            const bool force = m_pageChanged || m_refreshRequested;
            if (m_page == 0)
                PollOverrides (force);
            else if (m_page == 1)
                PollDefinitions (force);
            m_pageChanged = false;
            m_refreshRequested = false;
            // Follows the page's requests because Ask looks at the blocks' state; acknowledging
            // first could hide a change from the fields that have yet to ask about it.
            GetWatchedBlocks().AcknowledgeAll();
            PollWatchedBlocks();
        }
    }
    if (auto* paste = m_widgets.btnPasteAll.get())
        paste->setEnabled (m_overridesClipboardValid);
    ProcessReplies();
}

// Asks for the layout names first, then for three fields of each row. The category and function
// texts describe the layout's own switch, while the override is a number and so goes the other
// route. Each helper fills block and param and returns false where there is no such parameter; the
// two are valid only after a true.
void PPSwitchEditor::PollOverrides (bool force)
{
    if (! m_widgets.overrides.isVisible())
        return;
    uint16_t block = 0, param = 0;
    for (int L = 0; L < kLayouts; ++L)
        if (PedlLayoutNameParam (L, block, param))
            Ask (m_layoutNames[(size_t) L], block, param, force, true);
    for (int L = 0; L < kLayouts; ++L)
        for (int s = 0; s < kRows; ++s)
        {
            auto& row = m_rows[(size_t) L][(size_t) s];
            if (PedlSwitchCategoryParam (true, L, s, block, param))
                Ask (row.category, block, param, force, true);
            if (PedlSwitchFunctionParam (true, L, s, block, param))
                Ask (row.function, block, param, force, true);
            if (PresetPedlSwitchParam (L, s, block, param))
                Ask (row.override, block, param, force, false);
        }
}

// Works in two parts: tile texts and colours for all switches, then the edited fields of the
// selected switch alone. The selected switch's category and function are therefore asked twice, as
// text for its tile and as a number for the drop-downs.
void PPSwitchEditor::PollDefinitions (bool force)
{
    if (! m_widgets.definitions.isVisible())
        return;
    // The catalogue may still be reading the device's definitions when the editor opens.
    for (const bool tap : { true, false })
        if (auto* dd = SideWidgets (tap).category.get(); dd != nullptr && dd->GetItemCount() == 0)
        {
            // The category's number may have arrived while the list was empty, when there was
            // nothing to select, so the selection is repeated after the fill.
            PedlFunctionColumn::FillCategoryList (dd, m_services.device, kPreset, tap ? 0 : 216);
            dd->SelectItemById (Side (tap).category.value, false);
        }
    // The bank size and the default colours change with the device, not with the page.
    m_global.Poll ([this] (REQUEST_TRACKER& r, int block, int param) { Ask (r, block, param, false, false); });
    uint16_t block = 0, param = 0;
    for (int p = 0; p < kSwitches; ++p)
    {
        auto& sw = m_switches[(size_t) p];
        Ask (sw.colour, kPreset, kRingColours + p, force, false);
        if (PresetPedlCategoryParam (true, p, block, param))
            Ask (sw.tapCategory, block, param, force, true);
        if (PresetPedlFunctionParam (true, p, block, param))
        {
            Ask (sw.tapFunction, block, param, force, true);
            // Set in OnParamValue when a tap category newly becomes the looper. Clearing it here
            // sends a single information request per change instead of one on each poll.
            if (sw.definitionWanted)
            {
                sw.definitionWanted = false;
                RequestParamInfo (block, param);
            }
        }
        if (PresetPedlCategoryParam (false, p, block, param))
            Ask (sw.holdCategory, block, param, force, true);
        if (PresetPedlFunctionParam (false, p, block, param))
            Ask (sw.holdFunction, block, param, force, true);
    }
    for (const bool tap : { true, false })
    {
        auto& side = Side (tap);
        const auto a = PEDL_FUNCTION_ADDRESS::OfPresetSwitch (tap, m_selectedSwitch);
        // A negative parameter id marks a field this function address does not have, so nothing is
        // sent for it.
        const auto ask = [&] (REQUEST_TRACKER& r, int p, bool text) {
            if (p >= 0)
                Ask (r, a.block, p, force, text);
        };
        ask (side.category, a.category, false);
        ask (side.function, a.function, false);
        ask (side.display, a.display, false);
        ask (side.custom, a.label, true);
        auto& w = SideWidgets (tap);
        // Only visible value drop-downs are asked. ShowValueDropDowns settles which those are once
        // the function is known, so values follow category and function over several passes.
        for (size_t v = 0; v < side.values.size(); ++v)
            if (w.values[v] != nullptr && w.values[v]->isVisible())
                ask (side.values[v], a.values[v], false);
    }
}

// Replies -----------------------------------------------------------------------------------

void PPSwitchEditor::OnParamValue (const PARAM_VALUE& value)
{
    // Takes the text answers. A preset-block parameter is tried as a label of the selected switch
    // first, then as a category or function of any switch; a foot-controller parameter belongs to
    // a row or a layout name. A parameter that matches none of these changes nothing.
    JUCE_ASSERT_MESSAGE_THREAD
    const int b = value.effectId, p = value.paramId;
    // The number arrives as a float, so it is rounded rather than cut: 7.9999 must become 8 for
    // the looper comparison below to hold.
    const int number = juce::roundToInt (value.floatValue);
    const auto text = value.text.trimEnd();
    if (b == kPreset)
    {
        int w = -1;
        uint16_t block = 0, first = 0;
        bool handled = false;
        for (const bool tap : { true, false })
        {
            // Only the selected switch's label is asked; a late one of another is not its.
            if (PresetPedlLabelParam (tap, m_selectedSwitch, block, first) && first == p)
            {
                auto& custom = Side (tap).custom;
                custom.Take (number);
                custom.text = text;
                if (auto* dd = SideWidgets (tap).custom.get())
                    dd->SetValueText (text);
                handled = true;
            }
        }
        for (const bool tap : { true, false })
        {
            // Stops once the label or the tap side has claimed the parameter, so one answer
            // updates one field.
            if (handled)
                break;
            const bool category = PresetPedlFromCategoryParam (tap, (uint16_t) p, w);
            if (! category && ! PresetPedlFromFunctionParam (tap, (uint16_t) p, w))
                continue;
            handled = true;
            // Whichever of the two lookups succeeded has set w, so this must stay behind the test
            // that skips unmatched parameters.
            auto& sw = m_switches[(size_t) w];
            auto& r = tap ? (category ? sw.tapCategory : sw.tapFunction) : (category ? sw.holdCategory : sw.holdFunction);
            r.Take (number);
            r.text = text;
            // IsNew is asked after Take, since it is Take that brings in the new value. Repeated
            // answers with category 8 do not ask for the definition again.
            if (tap && category && r.IsNew() && r.value == kLooperCategory)
                sw.definitionWanted = true;
            UpdateTileTexts (w);
            // The default ring colour comes from the tap category and function, so only tap
            // answers can change it.
            if (tap)
                UpdateRingColour (w);
        }
    }
    else if (b == kFoot)
    {
        int L = -1, s = -1;
        if (PedlSwitchFromCategoryParam (true, (uint16_t) p, L, s) || PedlSwitchFromFunctionParam (true, (uint16_t) p, L, s))
        {
            auto& row = m_rows[(size_t) L][(size_t) s];
            auto& r = PedlSwitchFromCategoryParam (true, (uint16_t) p, L, s) ? row.category : row.function;
            // Only the text is kept for these read-only cells; the number is dropped, and pending
            // is cleared by hand because Take is not called.
            r.text = text;
            r.pending = false;
            UpdateOverrideCell (L, s);
        }
        else if (PedlLayoutFromNameParam ((uint16_t) p, L))
        {
            auto& r = m_layoutNames[(size_t) L];
            r.text = text;
            r.pending = false;
            UpdateLayoutHeader (L);
        }
    }
    // The device answered the last set of a paste: the switch is read anew.
    if (m_pasteCheck.armed && b == m_pasteCheck.blockId && p == m_pasteCheck.paramId)
    {
        // Disarmed at once, so later answers for the same parameter do not force further
        // refreshes.
        m_pasteCheck.armed = false;
        m_refreshRequested = true;
    }
}

// Field 0 is the category, 1 the function and anything else the display mode. Take must come
// before the handlers, which read the new value and ask IsNew whether the lists have to be
// rebuilt.
void PPSwitchEditor::TakeSideReply (bool tap, int field, int value)
{
    auto& side = Side (tap);
    auto& r = field == 0 ? side.category : field == 1 ? side.function : side.display;
    r.Take (value);
    if (field == 0)
        OnCategoryChanged (tap);
    else if (field == 1)
        OnFunctionChanged (tap);
    else
        UpdateCustomLabelField (tap);
}

void PPSwitchEditor::OnParamValueEx (const PARAM_VALUE& reply)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const int b = reply.effectId, p = reply.paramId, value = reply.intValue;
    if (b == kPreset)
    {
        int w = -1, v = -1, L = -1, s = -1;
        // Each match returns, even for a switch that is not selected, so a late answer cannot fall
        // through to the colour and override lookups below.
        for (const bool tap : { true, false })
        {
            // Replies for another switch than the selected one are late: not this one's.
            if (PresetPedlFromCategoryParam (tap, (uint16_t) p, w))
            {
                if (w == m_selectedSwitch)
                    TakeSideReply (tap, 0, value);
                return;
            }
            if (PresetPedlFromFunctionParam (tap, (uint16_t) p, w))
            {
                if (w == m_selectedSwitch)
                    TakeSideReply (tap, 1, value);
                return;
            }
            if (PresetPedlFromDisplayParam (tap, (uint16_t) p, w))
            {
                if (w == m_selectedSwitch)
                    TakeSideReply (tap, 2, value);
                return;
            }
            if (PresetPedlFromValueParam (tap, (uint16_t) p, w, v))
            {
                // Values may be negative, hence the sign restoration; category, function and
                // display are passed on as they come.
                if (w == m_selectedSwitch)
                    PedlFunctionColumn::TakeValue (ListSources(), SideWidgets (tap), Side (tap), v, Signed16 (value));
                return;
            }
        }
        // The range test also keeps the index valid: with the base 1069, parameter 1070 is switch
        // 1.
        if (p >= kRingColours && p < kRingColours + kSwitches)
        {
            m_switches[(size_t) (p - kRingColours)].colour.Take (value);
            UpdateRingColour (p - kRingColours);
        }
        else if (PresetPedlFromSwitchParam ((uint16_t) p, L, s))
        {
            auto& row = m_rows[(size_t) L][(size_t) s];
            row.override.Take (Signed16 (value));
            // PeriodicUpdate clears this mark when the preset changes, so it tells a row answered
            // for the current preset from one that still holds the previous preset's value.
            row.answered = true;
            UpdateOverrideCell (L, s);
        }
    }
    else if (b == kGlobal && m_global.Take (p, value))
    {
        // A category's default colour may be shared by several switches, so all rings are
        // refreshed, not just the selected one.
        for (int n = 0; n < kSwitches; ++n)
            UpdateRingColour (n);
    }
}

// Notifications -----------------------------------------------------------------------------

void PPSwitchEditor::OnDeviceNotification (int code)
{
    // When a change, revert or clear of the preset begins, outstanding requests concern contents
    // about to be replaced, so they are dropped. A reset or paste of one switch forces a full read
    // on the next pass, and a copy fetches the device's switch clipboard.
    if (code == kChangePresetBegin || code == kRevertPresetBegin || code == kClearPresetBegin)
        CancelPendingRequests();
    else if (code == kPresetSwitchReset || code == kPresetSwitchPasted)
        m_refreshRequested = true;
    else if (code == kPresetSwitchCopied && m_services.device != nullptr)
        m_services.device->GetSwitchClipboard (m_switchList);
}

// Tiles, colours, rows ----------------------------------------------------------------------

void PPSwitchEditor::UpdateTileTexts (int p)
{
    auto* tile = m_widgets.Tile (p);
    if (tile == nullptr)
        return;
    // Uses the texts kept from earlier answers; fields not answered yet show whatever their
    // tracker holds, and the next answer calls this again.
    const auto& sw = m_switches[(size_t) p];
    tile->SetTapHoldText (sw.tapCategory.text, true);
    tile->SetTapHoldValue (sw.tapFunction.text, true);
    tile->SetTapHoldText (sw.holdCategory.text, false);
    tile->SetTapHoldValue (sw.holdFunction.text, false);
}

// The index is clamped, so an out-of-range switch reads the nearest valid one instead of running
// past the array.
int PPSwitchEditor::GetDefaultRingColour (int p) const
{
    const auto& sw = m_switches[(size_t) juce::jlimit (0, kSwitches - 1, p)];
    const int category = sw.tapCategory.value;
    // Unlike a layout switch, a per-preset switch of category 9 or above 13 keeps 0.
    if (category == 9 || category > 13)
        return 0;
    return PedlDefaultRingColour (category, sw.tapFunction.value, m_global.DefaultColourOfCategory (category));
}

void PPSwitchEditor::UpdateRingColour (int p)
{
    if (p < 0 || p >= kSwitches)
        return;
    const int c = m_switches[(size_t) p].colour.value;
    // The buttons get the stored colour, not the resolved one, so that a switch left on its
    // default shows as default and not as the colour it happens to resolve to.
    if (p == m_selectedSwitch)
    {
        PedlWidgetMaking::ShowColourChoice (m_widgets.btnColorDefault.get(), m_widgets.colourButtons,
                                            m_widgets.btnColorOff.get(), c, m_services.skin, m_widgets.colourSelectionImage,
                                            m_widgets.colourSelectionPlacement);
    }
    // A stored 0 means "use the default": with category 9 that resolves to 0 and picks ring image
    // 0, while a stored 3 picks image 3 directly. The range check below is needed because the
    // result indexes the image list.
    const int e = c == 0 ? GetDefaultRingColour (p) : c;
    auto* tile = m_widgets.Tile (p);
    if (tile == nullptr || e < 0 || e >= m_widgets.ringImages.size() || m_services.skin == nullptr)
        return;
    const auto& name = m_widgets.ringImages[e];
    tile->SetRingImage (name, m_services.skin->GetDrawable (name, false));
}

void PPSwitchEditor::UpdateOverrideCell (int L, int s)
{
    if (L < 0 || L >= kLayouts || s < 0 || s >= kRows)
        return;
    const auto& row = m_rows[(size_t) L][(size_t) s];
    const int o = row.override.value;
    // Zero is a real override; only negative values such as -1 leave the layout's own switch in
    // force.
    const bool overridden = o >= 0;
    if (auto* type = m_widgets.types[(size_t) L][(size_t) s].get())
        type->setText (row.category.text.trim() + ", " + row.function.text.trim(), juce::dontSendNotification);
    if (auto* dd = m_widgets.overrideDropDowns[(size_t) L][(size_t) s].get())
    {
        dd->SelectItemById (o, false);
        if (auto* shown = dd->GetValueLabel())
            shown->SetSelected (overridden);
    }
    if (auto* edit = m_widgets.editLabels[(size_t) L][(size_t) s].get())
    {
        // The edit label exists only for an overridden row and carries the override's number as
        // its message id, so the two must be updated together.
        edit->setVisible (overridden);
        edit->SetMessageId (o);
    }
}

void PPSwitchEditor::UpdateLayoutHeader (int L)
{
    if (L < 0 || L >= kLayouts)
        return;
    // Layouts count from 0 in the code and from 1 on screen: L = 0 shows "LAYOUT 1: " followed by
    // the trimmed name.
    if (auto* header = m_widgets.headers[(size_t) L].get())
        header->setText (juce::String::formatted ("LAYOUT %d: ", L + 1) + m_layoutNames[(size_t) L].text.trim(),
                         juce::dontSendNotification);
}

// Pages and selection -----------------------------------------------------------------------

void PPSwitchEditor::ShowPage (int page)
{
    // Page 0 is the overrides, page 1 the definitions. Only the flag is raised here; the requests
    // go out when PeriodicUpdate next passes its gate, which forces a read of the page just shown.
    JUCE_ASSERT_MESSAGE_THREAD
    for (int t = 0; t < 2; ++t)
        if (auto* tab = m_widgets.tabs[(size_t) t].get())
        {
            tab->SetSelected (t == page);
            if (t == page)
            {
                // The frame behind the selected tab joins it to the page.
                m_widgets.pageStroke.bounds.setX ((float) tab->getX());
                m_widgets.pageFill.bounds.setX ((float) tab->getX() + 1.0f);
            }
        }
    m_widgets.overrides.setVisible (page == 0);
    m_widgets.definitions.setVisible (page == 1);
    m_page = page;
    m_pageChanged = true;
    repaint();
}

void PPSwitchEditor::ClickSwitch (int presetSwitch)
{
    // Goes through the tile's click, not straight to SelectSwitch, so the tile reacts as it does
    // to the user. An index without a tile does nothing.
    if (auto* tile = m_widgets.Tile (presetSwitch))
        tile->triggerClick();
}

void PPSwitchEditor::SelectSwitch (int presetSwitch)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_refreshRequested = true;
    // Set before the controls are bound and the trackers reset, because the address is built from
    // it. From here on, integer answers for the previously selected switch no longer match and are
    // dropped.
    m_selectedSwitch = juce::jlimit (0, kSwitches - 1, presetSwitch);
    for (const bool tap : { true, false })
        PedlFunctionColumn::Bind (SideWidgets (tap), PEDL_FUNCTION_ADDRESS::OfPresetSwitch (tap, m_selectedSwitch));
    // Every field of the new switch is read anew, and its first replies count as new.
    m_tap.Reset();
    m_hold.Reset();
    // Makes the last poll look long past, so the new switch does not wait out the refresh
    // interval. The limit on queued transactions still applies.
    m_lastPoll = 0;
    GetWatchedBlocks().SetState (kFoot, 0);
    GetWatchedBlocks().SetState (kPreset, 0);
    UpdateRingColour (m_selectedSwitch);
}

// Lists -------------------------------------------------------------------------------------

PEDL_LIST_SOURCES PPSwitchEditor::ListSources() const
{
    // Put together on each call, so a rebuild sees the current bank size, device identity and
    // configuration rather than a stale copy.
    return PEDL_LIST_SOURCES::Of (m_services.device, m_services.owner, m_config, m_global.bankSize.value, m_info);
}

void PPSwitchEditor::RebuildValueLists (bool tap)
{
    // ListsBuilt is reported only when a rebuild took place, because BankSizeChangedSinceLists
    // measures against it.
    if (PedlFunctionColumn::RebuildValueLists (ListSources(), SideWidgets (tap), Side (tap)))
        m_global.ListsBuilt();
}

void PPSwitchEditor::OnCategoryChanged (bool tap)
{
    if (auto* dd = SideWidgets (tap).category.get())
        dd->SelectItemById (Side (tap).category.value, false);
    // The polls keep bringing the same category; rebuilding only for a new one leaves the lists
    // alone in between.
    if (Side (tap).category.IsNew())
        RebuildValueLists (tap);
}

void PPSwitchEditor::OnFunctionChanged (bool tap)
{
    auto& side = Side (tap);
    auto& w = SideWidgets (tap);
    if (w.function != nullptr)
        w.function->SelectItemById (side.function.value, false);
    // Every rebuild closes an open picker.
    if (side.function.IsNew() || m_global.BankSizeChangedSinceLists())
        RebuildValueLists (tap);
    // Runs after any rebuild and on every function answer, so the visible drop-downs match the
    // current lists. PollDefinitions then asks for exactly those.
    PedlFunctionColumn::ShowValueDropDowns (m_services.device, w, side);
}

void PPSwitchEditor::UpdateCustomLabelField (bool tap)
{
    PedlFunctionColumn::UpdateCustomLabelField (SideWidgets (tap), Side (tap));
}

// Painting and scaling ----------------------------------------------------------------------

void PPSwitchEditor::paint (juce::Graphics& g)
{
    // The drawing depends on m_page and on the frame positions ShowPage moves, which is why
    // ShowPage ends with a repaint.
    m_widgets.Paint (g, m_page);
}

void PPSwitchEditor::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}
