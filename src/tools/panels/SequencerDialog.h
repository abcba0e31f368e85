#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/UndoManagerClient.h"
#include "skin/VEXLResizableComponent.h"
#include "tools/panels/ToolPanelServices.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

class EditorControl;
class EffectPage;
class ModifierDialog;
class PageLayout;
class VEXLDrawableButton;
class VEXLEffectParam;
class VEXLLabelComponent;

/** The editor of the Controllers block's step sequencer over the whole main window: the
    controls of the block's "Sequencer" page, with "Set All", its value and a grid
    highlight kept in the editor. Every change goes to the device through the dialog's own
    undo history, which outlives its openings. One instance, owned by its slot, hidden
    until ShowDialog. Message thread. */
class SequencerDialog : public juce::Component,
                        public juce::Button::Listener,
                        public juce::ChangeListener,
                        public VEXLResizableComponent,
                        public Vort3ComponentComm,
                        public UndoManagerClient
{
public:
    static constexpr int kControllersBlock = 2;
    static constexpr int kStagesParam = 36, kFirstStage = 38, kStageCount = 32;
    static constexpr int kSetAllParam = 0xFFF8, kValueAllParam = 0xFFF9, kGridParam = 0xFFFA;
    static constexpr juce::uint32 kModifierTimeoutMs = 3000;
    static constexpr juce::uint32 kGridShade = 0xff393939;
    static constexpr const char* kValueForAllRefused = "Set All takes a value from 0.00 to 1.00, as the stages show it.";

    struct SERVICES
    {
        TOOL_PANEL_SERVICES tools;
        /** The main content's modifier editor; null without one. */
        std::function<ModifierDialog*()> modifier;
        juce::ApplicationCommandManager* commands = nullptr;
    };

    SequencerDialog (const SERVICES& services, const VORT3_COMM_SERVICES& comm);
    ~SequencerDialog() override;

    void ShowDialog (uint16_t blockId, const EffectPage* page, const PageLayout* pageLayout);
    void CloseDialog();
    /** One polling step of the main window's tick while connected. */
    void PeriodicUpdate();

    // For tests and the showcase.
    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetControls() const { return m_controls; }
    VEXLEffectParam* FindControl (int paramId) const;
    VEXLDrawableButton* GetCloseButton() const { return m_closeButton.get(); }
    /** Reads a value typed for Set All: a plain number from 0 to 1, the stages' unit. */
    static bool ParseValueForAll (const juce::String& text, float& value);
    juce::Rectangle<int> GetDialogRect() const { return m_dialogRect; }
    /** The modifier editor's title for a parameter of the edited block. */
    juce::String ModifierTitle (int paramId) const;
    /** The context menu of a control; item -1 edits its modifier. */
    juce::PopupMenu BuildContextMenu (VEXLEffectParam& control) const;

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& event) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;

    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamAction57 (int effectId, int paramId, int value) override;

    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    struct MODIFIER_REQUEST
    {
        bool inFlight = false;
        juce::uint32 sentAt = 0;
    };

    void ReadSkin();
    void BuildControls (const EffectPage* page, const PageLayout* pageLayout);
    void DeleteControls();
    bool IsEditingText();
    void PollValues();
    void PollModifiers (juce::uint32 now);
    void OnControlChange (VEXLEffectParam& control);
    void Send (const PARAM_SET& set, bool coalesce);
    void SetAll();
    /** Keeps the value typed into Set All's box, or refuses it with a message. */
    void TakeValueForAll (VEXLEffectParam& control);
    void ApplyGridHighlight (int every);
    void ShowModifierEditor (VEXLEffectParam& control);
    void ShowContextMenu (VEXLEffectParam& control);
    int ChannelOf (int blockId) const;

    SERVICES m_services;
    juce::Rectangle<int> m_dialogRect { 38, 229, 1204, 475 }, m_bodyRect { 39, 256, 1202, 447 };
    DEVICE_INFO m_deviceInfo;
    juce::uint32 m_lastValuePoll = 0, m_lastModifierPoll = 0;
    uint16_t m_blockId = kControllersBlock;

    std::unique_ptr<VEXLLabelComponent> m_title;
    std::unique_ptr<VEXLDrawableButton> m_closeButton;
    std::vector<std::unique_ptr<VEXLEffectParam>> m_controls;
    std::vector<MODIFIER_REQUEST> m_modifierRequests;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerDialog)
};

/** The component with keyboard focus when its parent is `parent`; null when another or
    none has it. Message thread. */
juce::Component* GetFocusedChild (juce::Component& parent);
