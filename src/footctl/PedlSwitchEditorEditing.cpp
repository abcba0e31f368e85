// The switch editor's edits: layout choice, sends, function clipboard, colours,
// overrides, the switch menu, drag and drop and the followed units. Every edit goes to the
// device; what it holds shows when it answers. What the menus do is the clipboards' job.
#include "footctl/PedlSwitchEditor.h"
#include "footctl/PedlWidgetMaking.h"

#include "device/family/PedlParamIds.h"
#include "footctl/flows/PedlSwitchDialogs.h"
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
constexpr int kPresetCategory = 9;
constexpr int kMasterLayout = 8;
constexpr int kTextMasterLayoutWarning = 123;

const char* const kMasterLayoutWarning
    = "Layout 9 is the \"Master Layout Menu\" used to access other layouts.\nDo not edit this layout unless you "
      "understand what it is, how it works, and what you are changing.";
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
    if (GetEzState().mode.value == 1)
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
    if (layout == kMasterLayout && GetCurrentLayout() != kMasterLayout && m_config != nullptr && m_config->m_promptPedlMlm)
    {
        const int current = GetCurrentLayout();
        Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, PedlSwitchDialogs::kTitle, Text (kTextMasterLayoutWarning, kMasterLayoutWarning),
                                 "OK", "Cancel",
                                 [choose, current] (bool ok) { choose (ok ? kMasterLayout : current); });
        return;
    }
    choose (layout);
}

void PedlSwitchEditor::SendLayoutName()
{
    uint16_t block = 0, first = 0;
    if (m_widgets.editLayoutName == nullptr || ! PedlLayoutNameParam (GetCurrentLayout(), block, first))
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
    PedlFunctionColumn::AskReset (*this, *this, tap, GetSelectedSwitch() + 1, PEDL_FUNCTION_ADDRESS::OfLayoutSwitch (tap, GetCurrentLayout(), GetSelectedSwitch()));
}

bool PedlSwitchEditor::CopyFunction (bool tap)
{
    return PedlFunctionColumn::Copy (SideWidgets (tap), Side (tap), m_functionClipboard);
}

void PedlSwitchEditor::PasteFunction (bool tap)
{
    const auto address = PEDL_FUNCTION_ADDRESS::OfLayoutSwitch (tap, GetCurrentLayout(), GetSelectedSwitch());
    int param = 0, value = 0;
    if (PedlFunctionColumn::Paste (*this, address, m_functionClipboard, param, value))
        m_readback.WaitForPaste (address.block, param, value);
}

// Colours and overrides ---------------------------------------------------------------------

void PedlSwitchEditor::SetRingColour (int colour)
{
    Set (kFoot, kRingColours + kSwitches * GetCurrentLayout() + GetSelectedSwitch(), kActionSet, juce::jlimit (0, kRingOff, colour),
         false);
}

void PedlSwitchEditor::SetOverride (int value)
{
    m_clipboards.SetOverride (GetCurrentLayout(), GetSelectedSwitch(), value);
}

void PedlSwitchEditor::EditOverride()
{
    const int o = GetSwitchState (GetSelectedSwitch()).override.value;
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
        m_services.owner->OpenLayoutLinks (m_info.model, GetCurrentLayout(), GetSelectedSwitch());
}

// Switch menu and drag and drop -------------------------------------------------------------

void PedlSwitchEditor::ShowSwitchMenu (juce::Component* at)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const int o = GetSwitchState (GetSelectedSwitch()).override.value;
    auto menu = PedlWidgetMaking::MenuOf (m_clipboards.SwitchMenu (o));
    auto options = juce::PopupMenu::Options();
    options = at != nullptr ? options.withTargetComponent (at) : options.withMousePosition();
    juce::Component::SafePointer<PedlSwitchEditor> safe (this);
    const int choice = PopupMenuSeam::Show (menu, options);
    if (safe != nullptr)
        m_clipboards.ChooseSwitchItem (choice, GetCurrentLayout(), GetSelectedSwitch(), o);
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
        ops->SwapSwitches (GetCurrentLayout(), source->GetSwitchIndex(), target->GetSwitchIndex(), dropMode);
}

// Followed units ----------------------------------------------------------------------------

void PedlSwitchEditor::RebuildFollowers()
{
    uint16_t viewBase = 0;
    const bool views = m_services.device != nullptr && m_services.device->GetPedlViewParamBase (viewBase);
    m_followers.Rebuild (m_widgets.FollowedUnits(), views, viewBase);
    SendToFollowers();
}

void PedlSwitchEditor::SendToFollowers()
{
    m_followers.Send (GetCurrentLayout(), m_currentView, GetEzState().mode.value != 0);
}

void PedlSwitchEditor::ChooseView (int view)
{
    if (GetEzState().mode.value == 1)
        Set (kFoot, kEzView, kActionSet, view, false);
    else
        SelectView (view);
    SendToFollowers();
}
