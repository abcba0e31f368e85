#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorServices.h"
#include "editor/block/EditorSendPlanner.h"
#include "editor/block/PerformSlotLayout.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLLabelComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class VEXLEffectParam;

/** The content of one performance slot as cells and the panel pass it around. */
using PERFORM_SLOT = PERFORM_ASSIGNMENT;

/** The cell's copy of one device item of its slot. */
struct PERFORM_PARAM_STATE
{
    uint16_t blockId = 0;
    uint16_t paramId = 0;
    bool pending = false;
    uint32_t requestTime = 0;
    int replyCount = 0;
    int previousValue = 0;
    int timeoutMs = 3000;
    int currentValue = 0;
    juce::String text;
};

/** One performance slot in the Perform View: reads the slot from the device and keeps it
    in step, builds the live control of the assigned parameter and sends the user's
    changes of it, lets the user rename the two labels, takes parameters dragged from the
    block editor, moves (Ctrl) or swaps slots dragged between cells, and clears the slot on
    Delete. Owned by the performance panel, which is its listener; message thread. */
class PerformCtrl : public juce::Button,
                    public juce::ChangeListener,
                    public juce::Label::Listener,
                    public juce::DragAndDropTarget,
                    public VEXLResizableComponent,
                    public Vort3ComponentComm,
                    private EditorSendContext
{
public:
    static constexpr const char* kFromEditor = "EFFECT_TO_PERFORM";
    static constexpr const char* kFromCell = "PERFORM_TO_PERFORM";
    enum DRAG_MODE { kNoDrag = 0, kMove = 1, kSwap = 2 };

    /** What the cell tells the panel that owns it. */
    class PerformListener
    {
    public:
        virtual ~PerformListener() = default;
        virtual void AssignParameter (int slot, bool global, VEXLEffectParam* control) = 0;
        virtual void ShowValueText (const PARAM_VALUE& reply) = 0;
        /** A slot that showed this block is about to be rewritten. */
        virtual void BlockChanged (int blockId) = 0;
        /** The cell no longer shows a parameter of this block. */
        virtual void ReleaseBlock (int blockId, int paramId) = 0;
        /** The cell now shows a parameter of this block. */
        virtual void WatchBlock (int blockId) = 0;
    };

    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        int borderWidth = 0, borderWidthOver = 0, borderWidthDown = 0;
        juce::uint32 borderColour = 0, borderColourOver = 0, borderColourDown = 0;
        float borderRadius = 0.0f;
        bool hasFill = false;
        juce::uint32 fillColour = 0;
        VEXLLabelComponent::PROPERTIES label1, label2;
        juce::Point<int> placementKnob, placementToggle, placementDropdown;
    };

    PerformCtrl (const EditorServices& services, const VORT3_COMM_SERVICES& comm);
    ~PerformCtrl() override;

    /** Resets the record, then reads the skin element (absent values stay zero). */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES* out);
    /** Takes the drawing values and placements and makes both labels anew. */
    void ApplyProperties (const PROPERTIES& properties);

    void SetSlot (int slot, bool global);
    int GetSlot() const { return m_slot; }
    bool IsGlobal() const { return m_global; }
    void SetListener (PerformListener* listener) { m_listener = listener; }

    VEXLEffectParam* GetBoundControl() const { return m_control.get(); }
    /** The slot's block when a control is bound, else 0. */
    int GetBoundBlockId() const;
    /** False when nothing is bound; else the slot's current content. */
    bool GetAssignment (PERFORM_SLOT& out) const;
    /** The slot's current content whether bound or not. */
    PERFORM_SLOT GetContent() const;
    /** Writes the content into this cell's own slot. */
    void WriteAssignment (PERFORM_SLOT content);
    /** Removes the bound control; with write set, first writes an empty slot. */
    void Clear (bool write);
    /** Writes the default labels for the bound parameter. */
    void ResetLabels();
    /** Asks the device for the five items (force: whatever is pending). */
    void RequestSlot (bool force);
    void PollBoundValue (ObjectSetCnt& blocks);
    void PollModifier();
    /** As when the view opens: every item unknown, no control. */
    void ResetItems();

    const PERFORM_PARAM_STATE& GetItem (int item) const { return m_items[(size_t) item]; }
    VEXLLabelComponent* GetLabel (int index) const { return index == 0 ? m_label1.get() : m_label2.get(); }
    int GetDragMode() const { return m_dragMode; }
    /** The mode a drag from this cell carries, with its cursor. */
    void SetDragMode (int mode);
    bool IsDragging() const { return m_dragging; }

    // Component and button
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void modifierKeysChanged (const juce::ModifierKeys& modifiers) override;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void labelTextChanged (juce::Label* label) override;
    void editorShown (juce::Label* label, juce::TextEditor& editor) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }

    void WritePerformControl (const PERFORM_ASSIGNMENT& assignment) override;
    void OnParamValueEx (const PARAM_VALUE& reply) override { OnSlotReply (reply); }
    void OnParamValue (const PARAM_VALUE& reply) override { OnSlotReply (reply); }
    void OnParamAction57 (int effectId, int paramId, int value) override;
    /** The answers to the cell's own slot writes are dropped: a write's answer carries a
        scaled position, not the number the slot holds, and the slot is read back anyway. */
    void OnParameterReply (SysExTransaction& transaction) override;

private:
    void OnSlotReply (const PARAM_VALUE& reply);
    void BuildControl();
    void PassToControl (const PARAM_VALUE& reply);
    void SendPlan (const EDITOR_SEND_PLAN& plan);
    std::unique_ptr<VEXLLabelComponent> CreateNameLabel (const VEXLLabelComponent::PROPERTIES& properties);
    juce::String DefaultBlockLabel (int blockId) const;

    // EditorSendContext
    bool GetValueList (int effectId, int paramId, PARAM_DEFINITION& definition, juce::StringArray& strings) override;
    bool IsFirmwareAbove30() override;
    bool GetStoredFloat (int, int, float&) override { return false; }
    void StoreFloat (int, int, float) override {}

    EditorServices m_services;
    EditorSendPlanner m_planner { *this };
    int m_slot = 0;
    bool m_global = false;
    std::array<PERFORM_PARAM_STATE, PerformSlotLayout::kItems> m_items;
    std::unique_ptr<VEXLEffectParam> m_control;
    std::unique_ptr<VEXLLabelComponent> m_label1, m_label2;
    PerformListener* m_listener = nullptr;
    bool m_dragging = false;
    int m_dragMode = kNoDrag;
    PROPERTIES m_properties;
    REQUEST_TRACKER m_modifierRequest;
    bool m_echo = false; // the reply being handled answers one of the cell's slot writes

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PerformCtrl)
};
