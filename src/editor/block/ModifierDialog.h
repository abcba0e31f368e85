#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorServices.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <mutex>
#include <vector>

class EditorControl;
class EffectPage;
class VEXLDrawableButton;
class VEXLEffectParam;
class VEXLGraphDisplay;
class VEXLLabelComponent;

/** The editor of the modifier attached to one block parameter, over the whole main
    window: it finds (or, once the user picks a source, creates) the Modifier block of
    the parameter, shows the controls of the Modifier layout's "Modifier" page bound to
    that block, keeps them up to date by polling and draws the modifier's curve. One
    instance, owned by the main content, hidden until ShowForParameter; the block
    editor listens to its state changes. Message thread, except GetState. */
class ModifierDialog : public juce::Component,
                       public juce::Button::Listener,
                       public juce::ChangeBroadcaster,
                       public juce::ChangeListener,
                       public VEXLResizableComponent,
                       public Vort3ComponentComm
{
public:
    enum STATE : int
    {
        kBuilt = 0,
        kShown = 1,
        kClosed = 2
    };
    static constexpr int kModifierType = 3;
    static constexpr int kSourceParam = 0, kMinParam = 1, kMaxParam = 2, kChannelParam = 17, kXMarkParam = 18;
    static constexpr int kPendingLimit = 50;
    static constexpr int kTitleHeight = 28;
    static constexpr int kLines = 4;

    explicit ModifierDialog (const EditorServices& services = EditorServices::Current(),
                             const VORT3_COMM_SERVICES& comm = VORT3_COMM_SERVICES::FromProcess());
    ~ModifierDialog() override;

    void ShowForParameter (uint8_t model, uint16_t blockId, uint16_t paramId, const juce::String& title);
    void Close();
    /** The main window's tick. */
    void UpdateFromDevice();
    /** Any thread. */
    int GetState() const;

    juce::Rectangle<int> GetOuterBounds() const { return m_outer; }
    juce::Rectangle<int> GetInnerBounds() const { return m_inner; }
    /** After a user change the curves are read again, but only while the transport has room. */
    static bool ShouldRereadCurves (bool valuesChanged, int pendingTransactions)
    {
        return valuesChanged && pendingTransactions < kPendingLimit;
    }
    /** The panel rectangles for a skin size W x H (0 x 0: 760 x 408), in the design area. */
    static void PanelBounds (int width, int height, juce::Rectangle<int>& outer, juce::Rectangle<int>& inner);

    // For tests and the showcase.
    uint16_t GetModifierBlock() const { return m_modifierBlock; }
    uint16_t GetTargetBlock() const { return m_targetBlock; }
    uint16_t GetTargetParam() const { return m_targetParam; }
    bool HasPendingAssignment() const { return m_pending.paramId != 0xFFFF; }
    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetControls() const { return m_controls; }
    VEXLEffectParam* FindControl (int paramId) const;
    VEXLGraphDisplay* GetCurve() const { return m_curve.get(); }
    VEXLLabelComponent* GetTitleLabel() const { return m_title.get(); }
    VEXLDrawableButton* GetCloseButton() const { return m_closeButton.get(); }
    /** The page the last opening built; null when none fitted the firmware. */
    const EffectPage* GetBuiltPage() const { return m_builtPage; }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;

    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamValueEx (const PARAM_VALUE& value) override { OnParamValue (value); }
    void OnParamAction25 (const PARAM_VALUE& value) override;
    void OnParamAction34 (int effectId, int line, int value) override;
    void OnGraphData (int effectId, int line, const float* points, int count) override;
    void OnParamAction57 (int effectId, int paramId, int value) override;
    void SetParamValue (const PARAM_SET& set, bool coalesce, juce::UndoManager* undoManager) override;

    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    void ReadSkin();
    void BuildControls();
    void AddControl (const EditorControl& element, const class PageLayout* layout, int& focusOrder);
    void DeleteControls();
    void SetState (int state);
    bool IsEditingText();
    void OnControlChange (VEXLEffectParam& control);
    void RequestValues();
    void RequestCurves (bool clearPending);
    void EnableControls();
    bool GetFirmware (uint32_t& major, uint32_t& minor) const;

    EditorServices m_services;
    mutable std::mutex m_stateLock;
    int m_state = kBuilt;

    uint8_t m_model = 0;
    uint16_t m_targetBlock = 0, m_targetParam = 0;
    uint16_t m_modifierBlock = 0;
    int m_sourceValue = 0;
    PARAM_SET m_pending;
    bool m_valuesChanged = false;
    uint32_t m_lastQuery = 0, m_lastValues = 0, m_lastCurve = 0;

    juce::Rectangle<int> m_outer, m_inner;
    std::unique_ptr<VEXLDrawableButton> m_closeButton;
    std::unique_ptr<VEXLLabelComponent> m_title;
    std::vector<std::unique_ptr<VEXLEffectParam>> m_controls;
    const EffectPage* m_builtPage = nullptr;

    // The curve: the factory has no graph control, so the dialog draws the page's graph
    // itself, with each line's change counter and whether its counter read is pending.
    std::unique_ptr<VEXLGraphDisplay> m_curve;
    std::array<bool, kLines> m_curveLines {};
    std::array<int, kLines> m_curveCounters {};
    std::array<bool, kLines> m_curvePending {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModifierDialog)
};
