/*
 * Carries out the commands a user gives on a parameter control: opening the modifier editor for
 * it, or writing its value into several presets. ShowParamMenu is the usual way in and leads
 * either to ShowModifierEditor or, through a warning about unsaved edits, to StartBatch. The
 * modifier dialog belongs to others and may vanish, so it is reached through GetModifierDialog.
 * The batch setter is built on first use and dropped when the picker changes.
 */
#include "editor/block/EditorParamCommands.h"

#include "core/Dialogs.h"
#include "device/family/BlockIds.h"
#include "device/manager/Era3BatchDevice.h"
#include "device/manager/roles/DeviceStatus.h"
#include "device/manager/ParamBatchSetter.h"
#include "editor/block/EditorBatchPicker.h"
#include "editor/block/ModifierDialog.h"
#include "editor/block/ParamMenu.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3ToggleCtrl.h"
#include "model/catalogue/EffectManager.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedDropDown.h"
#include "widgets/VEXLRotaryKnob.h"
#include "widgets/VEXLSliderComponent.h"

namespace
{
const char* const kTitle = "Rigwright III";
// Parameter ids within a modifier's own block, read by OnModifierLabelClicked to find what the
// modifier controls.
constexpr int kSourceParam = 0, kTargetBlockParam = 8, kTargetParamParam = 9;

// The widget class decides how the value is expressed in a batch. A control without a component
// fails every cast and ends as BATCH_OTHER.
ParamMenu::BATCH_KIND KindOf (juce::Component* c)
{
    if (dynamic_cast<VEXLRotaryKnob*> (c) != nullptr || dynamic_cast<VEXLSliderComponent*> (c) != nullptr)
        return ParamMenu::BATCH_NORMALISED;
    if (dynamic_cast<Vort3ToggleCtrl*> (c) != nullptr)
        return ParamMenu::BATCH_TOGGLE;
    if (dynamic_cast<VEXLPaintedDropDown*> (c) != nullptr)
        return ParamMenu::BATCH_INDEX;
    return ParamMenu::BATCH_OTHER;
}
} // namespace

EditorParamCommands::EditorParamCommands (const EditorServices& services)
    : m_services (services), m_alive (std::make_shared<int> (0))
{
}

// The dialog can outlive this object, so the member watching it has to be unregistered here. The
// setter goes next, while the picker and device it was given pointers to still exist.
EditorParamCommands::~EditorParamCommands()
{
    if (auto* dialog = GetModifierDialog())
        dialog->removeChangeListener (&m_dialogWatch);
    m_batchSetter.reset();
}

// Null detaches from the current dialog. Passing the same dialog again leaves a single
// registration, as the old one is removed first.
void EditorParamCommands::SetModifierDialog (ModifierDialog* dialog)
{
    if (auto* before = GetModifierDialog())
        before->removeChangeListener (&m_dialogWatch);
    m_modifierDialog = dialog;
    if (dialog != nullptr)
        dialog->addChangeListener (&m_dialogWatch);
    // The new dialog may already be showing, and no change message would tell of that, so its
    // state is read at once.
    OnModifierDialogState();
}

void EditorParamCommands::OnModifierDialogState()
{
    const auto* dialog = GetModifierDialog();
    m_modifierDialogOpen = dialog != nullptr && dialog->GetState() == ModifierDialog::kShown;
}

// Gives null once the dialog has been deleted, which is why the other methods ask here each time
// and test the result.
ModifierDialog* EditorParamCommands::GetModifierDialog() const
{
    return dynamic_cast<ModifierDialog*> (m_modifierDialog.getComponent());
}

uint16_t EditorParamCommands::BlockOf (const VEXLEffectParam& control) const
{
    return control.GetEffectId() != 0 ? control.GetEffectId() : m_editedBlock;
}

// The setter is released before the picker wrapper it points to. The batch device does not depend
// on the picker and is kept; the next StartBatch builds the other two again.
void EditorParamCommands::SetPicker (EditorPicker* picker)
{
    if (picker == m_picker)
        return;
    // The setter keeps the picker it was made with.
    m_batchSetter.reset();
    m_batchPicker.reset();
    m_picker = picker;
}

void EditorParamCommands::ShowParamMenu (VEXLEffectParam& control)
{
    // A click without Shift skips the menu and goes straight to the modifier editor, or does
    // nothing for a control that cannot be modified.
    if (! juce::ModifierKeys::currentModifiers.isShiftDown())
    {
        if (control.IsModifiable())
            OnModifierRequest (control);
        return;
    }
    // The channel count stays 0 when there is no device or its block state cannot be read; the
    // menu is still shown.
    BLOCK_STATE state;
    int channels = 0;
    if (auto* device = m_services.Status(); device != nullptr && device->GetBlockState (BlockOf (control), state))
        channels = (int) state.words[6];
    juce::PopupMenu::Options options;
    if (auto* c = GetControlComponent (&control))
        options = options.withTargetComponent (c);
    // The menu runs a modal loop in which the page (and this control) may be rebuilt.
    juce::Component::SafePointer<juce::Component> shown (GetControlComponent (&control));
    // A control that had no component to begin with also gives a null pointer, so this flag
    // separates "never had one" from "deleted while the menu was open". Only the latter ends the
    // command, before the control is touched again.
    const bool guarded = shown != nullptr;
    const int chosen = PopupMenuSeam::Show (ParamMenu::Build (channels, control.IsModifiable()), options);
    if (guarded && shown == nullptr)
        return;
    // Needs the same channel count the menu was built with, or the chosen item could be read as
    // something else.
    const auto choice = ParamMenu::Interpret (chosen, channels);
    if (choice.what == ParamMenu::CHOICE::EDIT_MODIFIER)
    {
        // OnModifierRequest turns away controls that are not click-to-edit, so without this the
        // menu choice would have no effect.
        control.SetClickToEdit (true);
        OnModifierRequest (control);
    }
    else if (choice.what == ParamMenu::CHOICE::SET_IN_PRESETS)
        SetInMultiplePresets (control, choice.channel);
}

void EditorParamCommands::OnModifierRequest (VEXLEffectParam& control)
{
    if (! control.IsClickToEdit())
        return;
    // Names may be broken over lines for display; "Low\nCut" becomes "Low Cut" for the dialog's
    // title.
    const auto name = control.GetName().replaceCharacters ("\n\r", "  ");
    ShowModifierEditor (BlockOf (control), control.GetParamId(), name);
}

void EditorParamCommands::ShowModifierEditor (uint16_t blockId, uint16_t paramId, const juce::String& name)
{
    auto* dialog = GetModifierDialog();
    if (dialog == nullptr)
        return;
    juce::String blockName, paramName = name;
    GetBlockName (blockId, blockName);
    // An empty name asks for the parameter's display name to be looked up; without an effect
    // manager it stays empty.
    if (paramName.isEmpty() && m_services.effects != nullptr)
        m_services.effects->GetParameterDisplayName (blockId, paramId, false, m_services.layouts, paramName);
    DEVICE_INFO info;
    if (auto* device = m_services.Status())
        device->GetDeviceVersion (info, true);
    dialog->ShowForParameter (info.model, blockId, paramId, ParamMenu::ModifierTitle (blockName, paramName));
}

void EditorParamCommands::SetInMultiplePresets (VEXLEffectParam& control, int channel)
{
    PRESET_STATUS status;
    auto* device = m_services.Status();
    // The warning needs a status that was read and says edited. With no device or no status the
    // batch starts without asking.
    const bool edited = device != nullptr && device->GetPresetStatus (status) && status.edited != 0;
    if (! edited)
    {
        StartBatch (control, channel);
        return;
    }
    // The answer arrives through a callback, by which time this object or the control may be gone.
    // The weak token expires with this object, and the component pointer turns null with the
    // control's component.
    std::weak_ptr<int> alive = m_alive;
    juce::Component::SafePointer<juce::Component> shown (GetControlComponent (&control));
    const bool guarded = shown != nullptr;
    auto* target = &control;
    Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kTitle, ParamMenu::kEditedWarning, "OK", "Cancel",
                             [this, alive, shown, guarded, target, channel] (bool ok) {
                                 // The token is tested before any member is used, and the raw
                                 // control pointer is followed only after these tests.
                                 if (ok && ! alive.expired() && (! guarded || shown != nullptr))
                                     StartBatch (*target, channel);
                             });
}

// The value comes from the channel the block is on now, with 0 assumed if the device cannot tell,
// while `channel` says where the batch writes it.
void EditorParamCommands::StartBatch (VEXLEffectParam& control, int channel)
{
    const auto block = BlockOf (control);
    uint32_t current = 0;
    if (auto* device = m_services.Status())
        device->GetBlockChannel (block, current);
    PARAM_VALUE stored;
    const bool known = m_services.effects != nullptr
                       && m_services.effects->FindParameter (block, control.GetParamId(), (int) current, stored);
    auto* component = GetControlComponent (&control);
    const auto* toggle = dynamic_cast<Vort3ToggleCtrl*> (component);
    PARAM_SET request;
    // Receives null when the effect manager holds no such value, and the toggle's on-screen state
    // separately. When no request can be formed the user is told and nothing is started.
    if (! ParamMenu::BatchRequest (KindOf (component), block, control.GetParamId(), known ? &stored : nullptr,
                                   toggle != nullptr && toggle->GetState(), request))
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kTitle, ParamMenu::kNoValueMessage);
        return;
    }
    // Either pointer handed to the setter may be null, when no picker or no device manager is set.
    // A batch device left from an earlier setter is used again.
    if (m_batchSetter == nullptr)
    {
        if (m_picker != nullptr)
            m_batchPicker = std::make_unique<EditorBatchPicker> (*m_picker);
        if (m_services.deviceManager != nullptr && m_batchDevice == nullptr)
            m_batchDevice = std::make_unique<Era3BatchDevice> (*m_services.deviceManager);
        m_batchSetter = std::make_unique<ParamBatchSetter> (m_batchPicker.get(), m_batchDevice.get(), m_services.settings);
    }
    m_batchSetter->Start (request, channel);
}

// On the modifiers page a label stands for a modifier, so BlockOf gives the modifier's block and
// its target is read from there.
void EditorParamCommands::OnModifierLabelClicked (VEXLEffectParam& control, bool modifiersPageShown)
{
    if (! modifiersPageShown || dynamic_cast<VEXLLabelComponent*> (GetControlComponent (&control)) == nullptr
        || m_services.effects == nullptr)
        return;
    const auto modifier = BlockOf (control);
    // Nothing opens for a source of 0, a target block of 0 or a target parameter of 0xFFFF.
    // Parameter 0 is accepted as a target, which is why that test differs from the other two.
    PARAM_VALUE source, block, param;
    if (! m_services.effects->FindParameter (modifier, kSourceParam, 0, source) || source.intValue == 0
        || ! m_services.effects->FindParameter (modifier, kTargetBlockParam, 0, block) || block.intValue == 0
        || ! m_services.effects->FindParameter (modifier, kTargetParamParam, 0, param) || param.intValue == 0xFFFF)
        return;
    // Passed without a name, so ShowModifierEditor looks up the target parameter's own name and
    // the label's text is not used.
    ShowModifierEditor ((uint16_t) block.intValue, (uint16_t) param.intValue, {});
}
