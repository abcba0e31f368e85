// The switch editor's edits: layout choice, sends, function clipboard, colours,
// overrides, the switch menu, drag and drop and the followed units. Every edit goes to the
// device; what it holds shows when it answers.
#include "footctl/PedlSwitchEditor.h"
#include "footctl/PedlWidgetMaking.h"

#include "core/Dialogs.h"
#include "device/family/PedlParamIds.h"
#include "device/manager/roles/PedlOps.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr int kFoot = PedlParamMap::kFootController;
constexpr int kActionSet = 9;
constexpr int kCodeValue = 4, kCodeReset = 9;
constexpr int kEzLayout = 4617, kEzView = 5652, kRingColours = 4618;
constexpr int kLayoutNameLength = 32;
constexpr int kFollowLayouts = 2237;
constexpr int kPresetCategory = 9;
constexpr int kMasterLayout = 8;
constexpr int kTextMasterLayoutWarning = 123;

const char* const kTitle = "Rigwright III";
const char* const kMasterLayoutWarning
    = "Layout 9 is the \"Master Layout Menu\" used to access other layouts.\nDo not edit this layout unless you "
      "understand what it is, how it works, and what you are changing.";

void Warn (const juce::String& text)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, text);
}
} // namespace

PedlOps* PedlSwitchEditor::Ops() const
{
    return m_services.device != nullptr ? m_services.device->GetPedlOps() : nullptr;
}

juce::String PedlSwitchEditor::Text (int id, const char* builtIn) const
{
    juce::String text;
    if (m_services.owner != nullptr && m_services.owner->LookUpText (id, text) && text.isNotEmpty())
        return text;
    return builtIn != nullptr ? juce::String (builtIn) : juce::String();
}

void PedlSwitchEditor::Set (int blockId, int paramId, int action, int value, bool coalesce)
{
    PedlFunctionColumn::Set (*this, blockId, paramId, action, value, coalesce);
}

// Layout ------------------------------------------------------------------------------------

void PedlSwitchEditor::ChooseLayout (int layout)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_ez.mode.value == 1)
    {
        // The device changes its layout; the editor follows when it reports the change.
        Set (kFoot, kEzLayout, kActionSet, juce::jlimit (0, kLayouts - 1, layout), false);
        return;
    }
    const auto choose = [safe = juce::Component::SafePointer<PedlSwitchEditor> (this)] (int n) {
        if (safe == nullptr)
            return;
        safe->ShowLayout (n, false);
        safe->SendToFollowers();
    };
    if (layout == kMasterLayout && m_currentLayout != kMasterLayout && m_config != nullptr && m_config->m_promptPedlMlm)
    {
        const int current = m_currentLayout;
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle, Text (kTextMasterLayoutWarning, kMasterLayoutWarning),
                                 "OK", "Cancel",
                                 [choose, current] (bool ok) { choose (ok ? kMasterLayout : current); });
        return;
    }
    choose (layout);
}

void PedlSwitchEditor::SendLayoutName()
{
    uint16_t block = 0, first = 0;
    if (m_widgets.editLayoutName == nullptr || ! PedlLayoutNameParam (m_currentLayout, block, first))
        return;
    PedlFunctionColumn::SendText (*this, block, first, kLayoutNameLength, m_widgets.editLayoutName->GetDisplayText().substring (0, kLayoutNameLength - 1));
}

// Drop-down edits ---------------------------------------------------------------------------

void PedlSwitchEditor::SendDropDownValue (Vort3DropDownCtrl& dropDown)
{
    const bool label = &dropDown == m_widgets.tap.custom.get() || &dropDown == m_widgets.hold.custom.get();
    PedlFunctionColumn::SendDropDown (*this, dropDown, kCodeValue, label);
}

void PedlSwitchEditor::SendStep (Vort3DropDownCtrl& dropDown, int changeCode)
{
    if (changeCode >= 5 && changeCode <= 8)
        PedlFunctionColumn::SendDropDown (*this, dropDown, changeCode, false);
}

void PedlSwitchEditor::SendReset (Vort3DropDownCtrl& dropDown)
{
    PedlFunctionColumn::SendDropDown (*this, dropDown, kCodeReset, false);
}

// Functions ---------------------------------------------------------------------------------

void PedlSwitchEditor::ResetFunction (bool tap)
{
    PedlFunctionColumn::AskReset (*this, *this, tap, m_selectedSwitch + 1, PEDL_FUNCTION_ADDRESS::OfLayoutSwitch (tap, m_currentLayout, m_selectedSwitch));
}

bool PedlSwitchEditor::CopyFunction (bool tap)
{
    return PedlFunctionColumn::Copy (SideWidgets (tap), Side (tap), m_functionClipboard);
}

void PedlSwitchEditor::PasteFunction (bool tap)
{
    const auto address = PEDL_FUNCTION_ADDRESS::OfLayoutSwitch (tap, m_currentLayout, m_selectedSwitch);
    int param = 0, value = 0;
    if (PedlFunctionColumn::Paste (*this, address, m_functionClipboard, param, value))
        m_pasteWait = { true, address.block, param, value };
}

// Colours and overrides ---------------------------------------------------------------------

void PedlSwitchEditor::SetRingColour (int colour)
{
    Set (kFoot, kRingColours + kSwitches * m_currentLayout + m_selectedSwitch, kActionSet, juce::jlimit (0, kRingOff, colour),
         false);
}

void PedlSwitchEditor::SetOverride (int value)
{
    uint16_t block = 0, param = 0;
    if (PresetPedlSwitchParam (m_currentLayout, m_selectedSwitch, block, param))
        Set (block, param, kActionSet, value, true);
}

void PedlSwitchEditor::EditOverride()
{
    const int o = m_switches[(size_t) juce::jlimit (0, kSwitches - 1, m_selectedSwitch)].override.value;
    if (o >= 0 && m_services.owner != nullptr)
        m_services.owner->EditPresetSwitch (o);
}

void PedlSwitchEditor::EditPerPresetSwitch (bool tap)
{
    const auto& side = Side (tap);
    if (side.category.value != kPresetCategory || m_services.owner == nullptr)
        return;
    const int m = side.values[0].value - 1;
    if (m >= 0)
        m_services.owner->EditPresetSwitch (m);
}

void PedlSwitchEditor::OpenLayoutLinks()
{
    if (m_services.owner != nullptr)
        m_services.owner->OpenLayoutLinks (m_info.model, m_currentLayout, m_selectedSwitch);
}

// Switch menu and drag and drop -------------------------------------------------------------

void PedlSwitchEditor::ShowSwitchMenu (juce::Component* at)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const int o = m_switches[(size_t) juce::jlimit (0, kSwitches - 1, m_selectedSwitch)].override.value;
    const bool switchCopied = m_switchClipboardValid && m_switchClipboard.tap.valid != 0 && m_switchClipboard.hold.valid != 0;
    juce::PopupMenu menu;
    menu.addItem (1, "Copy Switch");
    menu.addItem (2, "Paste Switch", switchCopied);
    menu.addItem (3, "Reset Switch");
    menu.addSeparator();
    menu.addItem (4, "Copy Override");
    menu.addItem (5, "Paste Override", m_overrideClipboard != kOverrideClipboardEmpty);
    menu.addItem (6, "Clear Override", o >= 0);
    auto options = juce::PopupMenu::Options();
    options = at != nullptr ? options.withTargetComponent (at) : options.withMousePosition();
    juce::Component::SafePointer<PedlSwitchEditor> safe (this);
    const int choice = PopupMenuSeam::Show (menu, options);
    if (safe == nullptr)
        return;
    const int L = m_currentLayout, s = m_selectedSwitch;
    auto* ops = Ops();
    switch (choice)
    {
        case 1:
            m_switchClipboard = PEDL_SWITCH();
            m_switchClipboardValid = false;
            if (ops != nullptr)
                ops->CopySwitch (L, s);
            break;
        case 2:
            if (switchCopied && ops != nullptr)
                ops->PasteSwitch (L, s, &m_switchClipboard);
            else
                Warn ("Switch clipboard has no data.");
            break;
        case 3:
            Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kTitle,
                                     "Are you sure you want to reset the tap and hold in the current switch?", "OK",
                                     "Cancel", [safe, L, s] (bool ok) {
                                         if (ok && safe != nullptr)
                                             if (auto* o2 = safe->Ops())
                                                 o2->ResetSwitch (L, s);
                                     });
            break;
        case 4: m_overrideClipboard = o; break;
        case 5:
            // Empty is 65535, not a value below -1: -1 itself is a value that can be copied.
            if (m_overrideClipboard == kOverrideClipboardEmpty)
                Warn ("Per-Preset Override clipboard has no data.");
            else
                SetOverride (m_overrideClipboard);
            break;
        case 6: SetOverride (-1); break;
        default: break;
    }
}

void PedlSwitchEditor::mouseDown (const juce::MouseEvent& e)
{
    if (! e.mods.isPopupMenu() || ! isEnabled())
        return;
    if (PedlWidgetMaking::IsOnATile (m_widgets.tiles, e.eventComponent))
        ShowSwitchMenu (nullptr);
}

void PedlSwitchEditor::SwitchDropped (FootswitchCtrl* source, FootswitchCtrl* target, int dropMode)
{
    if (source == nullptr || target == nullptr)
        return;
    if (auto* ops = Ops())
        ops->SwapSwitches (m_currentLayout, source->GetSwitchIndex(), target->GetSwitchIndex(), dropMode);
}

// Followed units ----------------------------------------------------------------------------

void PedlSwitchEditor::RebuildFollowers()
{
    uint16_t viewBase = 0;
    const bool views = m_services.device != nullptr && m_services.device->GetPedlViewParamBase (viewBase);
    for (auto& item : m_follow)
        item = FOLLOW_ITEM();
    m_following = false;
    for (int n = 0; n < 4; ++n)
    {
        auto* b = m_widgets.btnShowEdits[(size_t) n].get();
        if (b == nullptr || ! b->getToggleState())
            continue;
        m_following = true;
        m_follow[(size_t) n].blockId = kFoot;
        m_follow[(size_t) n].paramId = kFollowLayouts + n;
        if (views)
        {
            m_follow[(size_t) n + 4].blockId = kFoot;
            m_follow[(size_t) n + 4].paramId = viewBase + n;
        }
    }
    SendToFollowers();
}

void PedlSwitchEditor::SendToFollowers()
{
    if (! m_following || m_ez.mode.value != 0)
        return;
    for (int n = 0; n < 4; ++n)
        for (const int i : { n, n + 4 })
        {
            auto& item = m_follow[(size_t) i];
            if (item.blockId < 0 || item.paramId < 0)
                continue;
            Set (item.blockId, item.paramId, kActionSet, (i < 4 ? m_currentLayout : m_currentView) + 1, false);
            // Absorbs the answer to this set and the next poll's answer.
            item.skip = 2;
        }
}

void PedlSwitchEditor::PollFollowers()
{
    if (! m_following)
        return;
    for (int n = 0; n < 4; ++n)
    {
        auto& layout = m_follow[(size_t) n];
        if (layout.blockId < 0)
            continue;
        RequestParamValueEx (layout.blockId, layout.paramId);
        layout.request.MarkSent();
        auto& view = m_follow[(size_t) n + 4];
        if (view.blockId >= 0)
        {
            RequestParamValueEx (view.blockId, view.paramId);
            view.request.MarkSent();
        }
        return;   // only the lowest followed unit is asked
    }
}

bool PedlSwitchEditor::TakeFollowReply (int blockId, int paramId, int value)
{
    if (! m_following || m_ez.mode.value != 0)
        return false;
    for (int n = 0; n < 8; ++n)
    {
        auto& item = m_follow[(size_t) n];
        if (item.blockId != blockId || item.paramId != paramId)
            continue;
        item.request.Take (value);
        if (item.skip > 0)
        {
            --item.skip;
            return true;
        }
        if (n < 4)
            ShowLayout (value - 1, false);
        else
            SelectView (value - 1);
        return true;
    }
    return false;
}

void PedlSwitchEditor::ChooseView (int view)
{
    if (m_ez.mode.value == 1)
        Set (kFoot, kEzView, kActionSet, view, false);
    else
        SelectView (view);
    SendToFollowers();
}
