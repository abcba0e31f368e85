/*
 * Shows a foot controller's switches from device replies and lets the selected switch be edited.
 * PeriodicUpdate drives it: when the gate opens, RunPollPass lets the readback send its requests,
 * and ProcessReplies then delivers answers to the readback, which calls the Show and Update
 * methods here to change the widgets. The current layout and selected switch live in the readback,
 * while the view and the show-as type live in the editor. Changing any of these leads to
 * SelectSwitch, which binds the drop-downs to the right parameters. ShowDialog and CloseDialog
 * bracket the listening and hand block state polling over and back.
 */
#include "footctl/PedlSwitchEditor.h"

#include "core/Clock.h"
#include "core/GeneralHelpers.h"
#include "device/link/DeviceModelTables.h"
#include "device/family/PedlParamIds.h"
#include "device/link/MidiProcessing.h"
#include "footctl/PedlFunctionLists.h"
#include "footctl/flows/PedlTileLayout.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "skin/SkinManager.h"

#include <functional>

namespace
{
    constexpr int kGlobal = PedlParamMap::kGlobal;
    constexpr int kFoot = PedlParamMap::kFootController;
    constexpr int kPreset = PedlParamMap::kPresetPedl;
    constexpr int kEzMode = 2232;
    // The per-preset edit button is visible only while the side's category has this value.
    constexpr int kPresetCategory = 9;

    // Notifications of the device manager.
    constexpr int kChangePresetBegin = 25, kRevertPresetBegin = 27, kClearPresetBegin = 29, kLayoutsCopied = 94, kSwitchCopied = 100;
}

// The initializers lean on the order of declaration in the class: m_clipboards takes m_link and
// m_files, so both must stay declared before it.
PedlSwitchEditor::PedlSwitchEditor (const SERVICES& services)
    : Vort3ComponentComm (services.comm),
      m_services (services),
      m_files (services.device, m_config, [this] { return GetCurrentLayout(); }),
      m_clipboards (m_link, services.device, m_files)
{
    for (const int block : { kGlobal, kFoot, kPreset })
        AddWatchedBlock ((int16_t) block);

    m_widgets.Build (m_services.skin, *this, { this, this, this, this });
    m_widgets.SetFocusOrder();

    // Forced, so the drop-downs are bound even if the readback already stands at layout 0.
    ShowLayout (0, true);
    m_widgets.ShowTileView (0);

    // The configuration stores a number of switches, not a show-as type. SetShowAs converts the
    // type back and stores the count again.
    const int pedlDevice = m_config != nullptr ? m_config->m_pedlDevice : 0;
    SetShowAs (PedlTileLayout::ShowAsOfCount (pedlDevice));

    if (auto* first = m_widgets.tiles[0].get())
        first->ClickWithoutFlash();

    SetOriginalBounds (0, 147, 1280, 789);
    setBounds (0, 147, 1280, 789);
    setFocusContainerType (juce::Component::FocusContainerType::keyboardFocusContainer);
}

PedlSwitchEditor::~PedlSwitchEditor()
{
    // The listener is registered only while the editor is open, so a closed editor has nothing to
    // remove.
    if (m_open && m_services.device != nullptr && m_services.device->GetEvents() != nullptr)
        m_services.device->GetEvents()->RemoveListener (this);
    CancelPendingRequests();
}

// Opening and closing -----------------------------------------------------------------------

void PedlSwitchEditor::ShowDialog()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* device = m_services.device;
    // Each opening reads the identity anew. If that fails here, RunPollPass tries again on its
    // next passes.
    m_deviceKnown = false;
    if (device != nullptr)
    {
        TakeDeviceIdentity();
        // The editor polls its own blocks while open; CloseDialog turns the general polling on
        // again.
        device->EnableBlockStatePolling (false);
        // m_open is still the old state here, which keeps a second ShowDialog without a close from
        // adding the listener twice.
        if (auto* events = device->GetEvents(); events != nullptr && ! m_open)
            events->AddListener (this);
    }
    m_open = true;
    FillCategoryLists();
    m_readback.ResetPedl6Mode();
    ShowLayout (GetCurrentLayout(), true);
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
    // These defaults go to the readback even when the device offers no such parameters; the
    // offered flag tells it which case holds.
    uint16_t modeBlock = 0, modeParam = 0xFFFF, ezBlock = 0, ezParam = 0xFFFF;
    const bool offered = device->GetPedlSwitchParams (modeBlock, modeParam, ezBlock, ezParam);
    m_readback.SetPedl6Params (offered, modeBlock, modeParam, ezBlock, ezParam);
    m_files.SetDeviceInfo (m_info);
    // Set last, once the codec, the readback and the layout files have all taken the device's
    // data.
    m_deviceKnown = true;
    return true;
}

void PedlSwitchEditor::FillCategoryLists()
{
    // The list of categories comes from parameter 0 for the tap side and 972 for the hold side.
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
    // Tested against m_open, so closing an editor that is not open leaves the device's polling as
    // it was.
    if (m_open && device != nullptr)
        device->EnableBlockStatePolling (true);
    // Cancelling comes before the EZ mode write below; in the other order the cancel could take
    // that write with it.
    CancelPendingRequests();
    if (GetEzState().mode.value == 1)
        m_link.Write (kFoot, kEzMode, 0);
    m_open = false;
}

// Polling -----------------------------------------------------------------------------------

bool PedlSwitchEditor::PollGateOpens (uint32_t now, uint32_t lastPoll, uint32_t interval, int pending)
{
    // The unsigned difference stays right when the clock wraps: with lastPoll 0xFFFFFFF0 and now
    // 0x10 it is 32. The comparison is strict, so with interval 500 a difference of 500 keeps the
    // gate shut and 501 opens it.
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
        // A refresh rate of 2 gives an interval of 1000. Zero or a negative rate gives 0, which
        // stops polling, and without a configuration the interval is 500.
        const uint32_t interval = m_config != nullptr ? (uint32_t) juce::jmax (0, m_config->m_globalRefreshRate) * 500u : 500u;
        if (PollGateOpens (now, m_lastPoll, interval, pending))
        {
            // Taken before the pass, so a pass that ends early for want of an identity is also
            // retried only after a full interval.
            m_lastPoll = now;
            RunPollPass();
        }
    }
    // Outside the condition: replies are processed even while the editor is hidden, another dialog
    // is open or the gate is shut.
    ProcessReplies();
}

void PedlSwitchEditor::RunPollPass()
{
    // While a device is present but not identified, the pass ends here and nothing is requested.
    // Once it is, the forced ShowLayout binds the selected switch again and resets its requests.
    if (! m_deviceKnown && m_services.device != nullptr)
    {
        if (! TakeDeviceIdentity())
            return;
        ShowLayout (GetCurrentLayout(), true);
    }
    // The catalogue may still be reading the device's definitions when the editor opens.
    if (auto* dd = m_widgets.tap.category.get(); dd != nullptr && dd->GetItemCount() == 0)
        FillCategoryLists();
    PRESET_STATUS status;
    if (m_services.device != nullptr && m_services.device->GetPresetStatus (status))
        m_readback.TakePresetStatus (status);
    m_readback.Poll();
}

// What the readback asks and tells ----------------------------------------------------------

bool PedlSwitchEditor::IsValueShown (bool tap, int valueIndex) const
{
    const auto* dd = (tap ? m_widgets.tap : m_widgets.hold).values[(size_t) valueIndex].get();
    return dd != nullptr && dd->isVisible();
}

bool PedlSwitchEditor::TakeFollowReply (int blockId, int paramId, int value)
{
    // The followers need to know whether EZ mode is on to judge a reply. The result is true for
    // each reply they claim, even one that changes neither layout nor view, so the caller can tell
    // it from an ordinary value.
    const auto reply = m_followers.TakeReply (blockId, paramId, value, GetEzState().mode.value != 0);
    if (reply.kind == PedlFollowers::REPLY::LAYOUT)
        ShowLayout (reply.index, false);
    else if (reply.kind == PedlFollowers::REPLY::VIEW)
        SelectView (reply.index);
    return reply.kind != PedlFollowers::REPLY::NOT_FOLLOWED;
}

void PedlSwitchEditor::ShowLayoutName (const juce::String& text)
{
    if (m_widgets.editLayoutName != nullptr)
        m_widgets.editLayoutName->SetText (text);
}

void PedlSwitchEditor::ShowCustomLabel (bool tap, const juce::String& text)
{
    if (auto* dd = SideWidgets (tap).custom.get())
        dd->SetValueText (text);
}

void PedlSwitchEditor::ShowSideField (bool tap, int field)
{
    if (field == 0)
        OnCategoryValue (tap);
    else if (field == 1)
        OnFunctionValue (tap);
    else
        OnDisplayValue (tap);
}

void PedlSwitchEditor::ShowSideValue (bool tap, int valueIndex, int word)
{
    PedlFunctionColumn::TakeValue (ListSources(), SideWidgets (tap), Side (tap), valueIndex, word);
}

void PedlSwitchEditor::ShowPedl6Mode()
{
    // Setting the same type again renumbers the tiles, because SetTileEnablement reads the
    // readback's Pedl6 numbering. It also returns to view 0. The click then repeats the selection
    // with the tile's new switch number.
    SetShowAs (m_showAsType);
    if (auto* tile = m_widgets.ToggledTile())
        tile->triggerClick();
}

// Notifications -----------------------------------------------------------------------------

void PedlSwitchEditor::OnDeviceNotification (int code)
{
    if (code == kChangePresetBegin || code == kRevertPresetBegin || code == kClearPresetBegin)
        CancelPendingRequests();
    else if (code == kLayoutsCopied)
        ExportLayouts();
    else if (code == kSwitchCopied)
        m_clipboards.TakeSwitchCopied();
}

// EZ mode -----------------------------------------------------------------------------------

void PedlSwitchEditor::ApplyEzState()
{
    const auto& ez = GetEzState();
    juce::String text;
    if (ez.mode.value != 0)
    {
        // The unit counts from 0 and is shown from 1: unit 0 of 2 reads "(Pedl# 1 of 2)". A unit
        // outside the count leaves the text empty.
        if (ez.unit.value < ez.units.value)
            text = juce::String::formatted ("(Pedl# %d of %d)", ez.unit.value + 1, ez.units.value);
        // Must come before the view and the switch below: SetShowAs goes back to view 0 and
        // renumbers the tiles, so a view or tile chosen earlier would be lost. Any other count
        // keeps the present type.
        switch (ez.switchCount.value)
        {
            case 3: SetShowAs (0); break;
            case 6: SetShowAs (1); break;
            case 9: SetShowAs (2); break;
            case 12: SetShowAs (3); break;
            default: break;
        }
        if (ez.layout.value >= 0 && ez.layout.value <= 8 && ez.layout.value != GetCurrentLayout())
            ShowLayout (ez.layout.value, false);
        if (ez.view.value >= 0 && ez.view.value < 2 && ez.view.value != m_currentView)
            SelectView (ez.view.value);
        // An index above 11 means that no switch is selected, so all tiles are released.
        if (ez.switchIndex.value > 11)
        {
            for (auto& t : m_widgets.tiles)
                if (t != nullptr)
                    t->setToggleState (false, juce::sendNotificationSync);
        }
        else if (ez.switchIndex.value != GetSelectedSwitch())
        {
            // Found by switch number rather than by slot, since the numbers depend on type and
            // view. If no tile carries the switch, the selection stays.
            if (auto* tile = m_widgets.TileOfSwitch (ez.switchIndex.value))
                tile->setToggleState (true, juce::sendNotificationSync);
        }
        m_ezShown = true;
    }
    else
    {
        m_readback.ForgetEzValues();
        m_ezShown = false;
    }
    m_widgets.ShowEzMode (m_ezShown, text);
    UpdateEzControls();
}

void PedlSwitchEditor::UpdateEzControls()
{
    // Stricter than the display: a mode of 2, for example, still shows the EZ text but passes
    // false here.
    m_widgets.EnableForEz (GetEzState().mode.value == 1);
}

// Layout, switch and tiles ------------------------------------------------------------------

void PedlSwitchEditor::ShowLayout (int layout, bool force)
{
    // Out-of-range layouts are pulled to the nearest end: 12 becomes 8 and -3 becomes 0.
    const int n = juce::jlimit (0, kLayouts - 1, layout);
    if (n != GetCurrentLayout() || force)
    {
        // The layout has to be stored first, because SelectSwitch reads it back to work out the
        // addresses it binds.
        m_readback.SetLayout (n);
        SelectSwitch (GetSelectedSwitch());
        ResetSelectedSwitchRequests();
    }
    m_widgets.ShowLayout (GetCurrentLayout());
}

void PedlSwitchEditor::SelectSwitch (int switchIndex)
{
    // Choosing a switch brings back an override overlay that was dismissed for the one before.
    m_overlayDismissed = false;
    m_readback.SetSelectedSwitch (juce::jlimit (0, kSwitches - 1, switchIndex));
    // Negative values are raised to 0, so the addresses below are always formed from a valid
    // layout and switch.
    const int L = juce::jmax (0, GetCurrentLayout()), s = GetSelectedSwitch();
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
    // If the lookup fails, the control keeps the ids it had.
    bind (m_widgets.ddOverride.get(), [&] (uint16_t& b, uint16_t& p) { return PresetPedlSwitchParam (L, s, b, p); });
}

void PedlSwitchEditor::ResetSelectedSwitchRequests()
{
    m_readback.ResetSelectedSwitch();
}

void PedlSwitchEditor::UpdateTileTexts (int switchIndex)
{
    if (switchIndex >= 0 && switchIndex < kSwitches)
        m_widgets.ShowSwitchTexts (switchIndex, GetSwitchState (switchIndex));
}

void PedlSwitchEditor::UpdateRingColour (int switchIndex)
{
    if (switchIndex < 0 || switchIndex >= kSwitches)
        return;
    // The colour buttons describe only the selected switch, while the ring further down is redrawn
    // for whichever switch changed.
    if (switchIndex == GetSelectedSwitch())
    {
        PedlWidgetMaking::ShowColourChoice (m_widgets.btnColorDefault.get(), m_widgets.colourButtons,
                                            m_widgets.btnColorOff.get(), GetSwitchState (switchIndex).ringColour.value,
                                            m_services.skin, m_widgets.colourSelectionImage,
                                            m_widgets.colourSelectionPlacement);
    }
    // The tile shows the effective colour, which the readback works out and which can differ from
    // the stored choice marked above. An index without a ring image leaves the tile as it is.
    const int e = m_readback.EffectiveRingColour (switchIndex);
    auto* tile = m_widgets.TileOfSwitch (switchIndex);
    if (tile == nullptr || e < 0 || e >= m_widgets.ringImages.size() || m_services.skin == nullptr)
        return;
    const auto& name = m_widgets.ringImages[e];
    tile->SetRingImage (name, m_services.skin->GetDrawable (name, false));
}

void PedlSwitchEditor::UpdateOverrideSection()
{
    if (GetSelectedSwitch() < 0)
        return;
    const auto& request = GetSwitchState (GetSelectedSwitch()).override;
    // A newly arrived value shows the overlay again; a repeated one respects the dismissal.
    if (request.IsNew())
        m_overlayDismissed = false;
    m_widgets.ShowOverride (request.value, ! m_overlayDismissed);
}

void PedlSwitchEditor::SetShowAs (int type)
{
    // Stored first, since SelectView reaches SetTileEnablement, which reads it to number the
    // tiles.
    m_showAsType = type;
    if (m_config != nullptr)
        m_config->m_pedlDevice = PedlTileLayout::SwitchCountOf (type);
    m_widgets.ShowShowAs (type, PedlTileLayout::ViewCountOf (type));
    SelectView (0);
    ShowLayout (GetCurrentLayout(), true);
    SetTileEnablement();
}

void PedlSwitchEditor::SelectView (int view)
{
    // Only a real change of view asks for a refresh, but the tiles are set up each time, which
    // SetShowAs relies on when it selects view 0 again.
    if (view != m_currentView)
        m_readback.RequestRefresh();
    m_currentView = view;
    m_widgets.ShowView (view);
    SetTileEnablement();
}

void PedlSwitchEditor::SetTileEnablement()
{
    const int numbering = m_readback.Pedl6Numbering();
    for (int slot = 0; slot < kSwitches; ++slot)
        if (auto* t = m_widgets.tiles[(size_t) slot].get())
        {
            t->SetSwitchIndex ((juce::uint16) PedlTileLayout::SwitchOfSlot (m_showAsType, m_currentView, numbering, slot));
            // Slots outside the view are dimmed, not disabled.
            t->setAlpha (PedlTileLayout::SlotInView (m_showAsType, m_currentView, slot) ? 1.0f : 0.33f);
        }
    // The toggled tile keeps its slot but may now stand for another switch, so the selection
    // follows the number it has just been given.
    if (auto* tile = m_widgets.ToggledTile())
    {
        SelectSwitch (tile->GetSwitchIndex());
        UpdateTileTexts (tile->GetSwitchIndex());
    }
}

// Function and value lists ------------------------------------------------------------------

PEDL_LIST_SOURCES PedlSwitchEditor::ListSources() const
{
    // Gathered anew on each call, so lists are built with the bank size and configuration of that
    // moment.
    return PEDL_LIST_SOURCES::Of (m_services.device, m_services.owner, m_config, m_readback.Global().bankSize.value, m_info);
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
    // The bank size is noted as used only when lists were really rebuilt. Otherwise
    // BankSizeChangedSinceLists can stay true, and the next function value tries again.
    if (PedlFunctionColumn::RebuildValueLists (ListSources(), SideWidgets (tap), Side (tap)))
        m_readback.Global().ListsBuilt();
    m_readback.RequestRefresh();
}

void PedlSwitchEditor::OnCategoryValue (bool tap)
{
    auto& side = Side (tap);
    if (auto* dd = SideWidgets (tap).category.get())
        dd->SelectItemById (side.category.value, false);
    // The function lists depend on the category, so they are rebuilt only when it is new rather
    // than on each repeated reply.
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
    if (side.function.IsNew() || m_readback.Global().BankSizeChangedSinceLists())
        UpdateFunctionLists (tap);
    PedlFunctionColumn::ShowValueDropDowns (m_services.device, w, side);
    if (w.ppEdit != nullptr && GetSelectedSwitch() >= 0)
    {
        // The category is read from the selected switch's state, not from the side's own request
        // used above.
        const auto& st = GetSwitchState (GetSelectedSwitch());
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
