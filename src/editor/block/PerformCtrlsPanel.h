#pragma once

#include "device/manager/DeviceEvents.h"
#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorServices.h"
#include "editor/block/PerformCtrl.h"
#include "editor/block/PerformSetLibrary.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VEXLControlField.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class BlockLibrarySaveDlg;
class EffectEditorContent;
class ParamValueBubble;
class VEXLLabelComponent;
class VEXLPaintedButton;

/** The Perform View: the device's twenty performance controls as two groups of ten cells
    (per-preset left, global right), with Copy, Paste, copying one group onto the other,
    clearing a group, resetting labels and the library of performance sets. Polls the
    slots and their values while it shows. Built once by the main content; message thread. */
class PerformCtrlsPanel : public juce::Component,
                          public juce::ChangeListener,
                          private DeviceEvents::Listener,
                          public Vort3ComponentComm,
                          public VEXLResizableComponent,
                          public PerformCtrl::PerformListener
{
public:
    static constexpr int kCells = 10;
    static constexpr uint32_t kHoldMs = 2000;
    static constexpr int kSlotInterval = 2;     // the third polling interval: r x 100 ms
    static constexpr int kModifierInterval = 5; // the sixth: r x 600 ms
    static constexpr int kBlockPasteEnd = 80;

    struct SERVICES
    {
        EditorServices editor;
        VORT3_COMM_SERVICES comm;
        /** Writes a dropped control's slot (AddPerformControl); may be null. */
        EffectEditorContent* blockEditor = nullptr;
        BlockLibrarySaveDlg* saveDialog = nullptr;
        /** True while a dialog of the main content covers the view. */
        std::function<bool()> isDialogVisible;
    };

    explicit PerformCtrlsPanel (const SERVICES& services);
    ~PerformCtrlsPanel() override;

    /** Opens the view when the device supports it; else tells the user why not. */
    void Show();
    void Close();
    /** The periodic handler of the main window's tick while communication runs. */
    void UpdateFromDevice();
    /** While communication is off: only the finished replies. */
    void ProcessAllReplies();
    /** Hidden, it still has something to take or end: a reply of its own or of a cell, or
        the hold after a write. */
    bool HasRequestOut() const;

    PerformCtrl* GetCell (int index, bool global) const;
    /** The selected cell (per-preset first), or null. */
    PerformCtrl* GetSelectedCell() const;
    VEXLPaintedButton* GetButton (const juce::String& name) const;
    VEXLLabelComponent* GetPresetArrow() const { return m_presetArrow.get(); }
    /** A label of the skin section ("labelTitle2", "labelTitleArrow"), or null. */
    VEXLLabelComponent* GetLabel (const juce::String& name) const;
    /** Where the centre of the blank between "(" and ")" of a line falls when `font` draws
        it centred in `area`; none without such a blank. */
    static std::optional<float> BlankCentreX (const juce::String& line, const juce::Font& font, juce::Rectangle<int> area);
    PerformSetLibrary& GetLibrary() { return m_library; }
    bool IsHolding() const { return m_hold; }
    bool IsWaitCursorShown() const { return m_waitCursor; }
    bool HasClipboard() const { return m_clipboardFilled; }

    void CopyGroup (bool toPerPreset);
    void ConfirmClear (bool global);
    void ShowLibraryMenu();

    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }
    void OnBlockData (int blockId, const BLOCK_DATA& data, const juce::MemoryBlock& rawReplies) override;

    void AssignParameter (int slot, bool global, VEXLEffectParam* control) override;
    void ShowValueText (const PARAM_VALUE& reply) override;
    void BlockChanged (int blockId) override;
    void ReleaseBlock (int blockId, int paramId) override;
    void WatchBlock (int blockId) override;

private:
    /** Each of the device manager's events, in order: a block paste's end reads the block again. */
    void OnDeviceEvent (const DeviceEvent& event) override;
    void ReadSkin();
    void PlaceTitleArrow();
    void CreateCells (const VEXLControlField::PROPERTIES& frame, bool global, const juce::XmlElement& placement,
                      const PerformCtrl::PROPERTIES& cellProperties);
    void OnButton (VEXLPaintedButton& button);
    void ResetBlockSet();
    void StartHold();
    void SetWaitCursor (bool shown);
    void UpdateValueBubble (bool show, int delayMs, juce::Component* component);
    void ForEachCell (const std::function<void (PerformCtrl&)>& action) const;
    void ProcessCellReplies();

    SERVICES m_services;
    PerformSetLibrary m_library;
    std::array<std::unique_ptr<PerformCtrl>, kCells> m_presetCells, m_globalCells;
    std::vector<std::unique_ptr<VEXLPaintedButton>> m_buttons;
    std::vector<std::unique_ptr<VEXLLabelComponent>> m_labels;
    std::unique_ptr<VEXLLabelComponent> m_presetArrow;
    VEXLControlField::PROPERTIES m_fieldGrid, m_fieldPreset, m_fieldGlobal;
    std::unique_ptr<ParamValueBubble> m_bubble;
    int m_bubbleBlock = -1, m_bubbleParam = -1;
    PERFORM_SLOT m_clipboard;
    bool m_clipboardFilled = false;
    uint32_t m_lastSlotPoll = 0, m_lastModifierPoll = 0, m_lastKnobMouseUp = 0;
    bool m_hold = false, m_waitCursor = false;
    uint32_t m_holdStart = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PerformCtrlsPanel)
};
