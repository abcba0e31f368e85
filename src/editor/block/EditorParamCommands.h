#pragma once

#include "editor/EditorPicker.h"
#include "editor/EditorServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class ModifierDialog;
class ParamBatchDevice;
class ParamBatchPicker;
class ParamBatchSetter;
class VEXLEffectParam;

/** What the block editor does on a control's context-menu request, modifier request and
    name-label click: the Shift menu with Set In Multiple Presets and Edit Modifier, the
    modifier dialog with its title, and the hand-over of a value to the batch writer.
    The editor owns one; the main content gives it the modifier dialog. Message thread. */
class EditorParamCommands
{
public:
    explicit EditorParamCommands (const EditorServices& services);
    ~EditorParamCommands();

    /** The editor listens to the dialog's state broadcasts from here on. */
    void SetModifierDialog (ModifierDialog* dialog);
    ModifierDialog* GetModifierDialog() const;
    /** Whether the modifier dialog shows, as its last state broadcast said: the editor
        under it is covered then and sends no polling passes of its own. */
    bool IsModifierDialogOpen() const { return m_modifierDialogOpen; }
    void SetPicker (EditorPicker* picker);
    /** The block of controls bound to effect 0. */
    void SetEditedBlock (uint16_t blockId) { m_editedBlock = blockId; }

    /** Change code 13; Shift is read from the framework's current modifier keys. */
    void ShowParamMenu (VEXLEffectParam& control);
    /** Change code 3 and "Edit Modifier...". */
    void OnModifierRequest (VEXLEffectParam& control);
    void ShowModifierEditor (uint16_t blockId, uint16_t paramId, const juce::String& name);
    /** channel -1 writes every channel. */
    void SetInMultiplePresets (VEXLEffectParam& control, int channel);
    /** Change code 1 of a control on the Controllers block's pages: a modifier's label on
        the shown "Modifiers" page opens the editor of the parameter it drives. */
    void OnModifierLabelClicked (VEXLEffectParam& control, bool modifiersPageShown);

    ParamBatchSetter* GetBatchSetter() const { return m_batchSetter.get(); }

private:
    void StartBatch (VEXLEffectParam& control, int channel);
    uint16_t BlockOf (const VEXLEffectParam& control) const;

    void OnModifierDialogState();

    struct DialogWatch final : juce::ChangeListener
    {
        explicit DialogWatch (EditorParamCommands& owner) : m_owner (owner) {}
        void changeListenerCallback (juce::ChangeBroadcaster*) override { m_owner.OnModifierDialogState(); }
        EditorParamCommands& m_owner;
    };

    EditorServices m_services;
    EditorPicker* m_picker = nullptr;
    DialogWatch m_dialogWatch { *this };
    bool m_modifierDialogOpen = false;
    juce::Component::SafePointer<juce::Component> m_modifierDialog; // may go first at shut-down
    uint16_t m_editedBlock = 0;
    std::unique_ptr<ParamBatchPicker> m_batchPicker;
    std::unique_ptr<ParamBatchDevice> m_batchDevice;
    std::unique_ptr<ParamBatchSetter> m_batchSetter;
    std::shared_ptr<int> m_alive;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorParamCommands)
};
