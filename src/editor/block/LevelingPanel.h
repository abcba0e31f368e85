#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "editor/EditorServices.h"
#include "editor/block/EditorPagePasses.h"
#include "editor/block/EditorPollingRule.h"
#include "widgets/VEXLCircle.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class EffectManager;
class VEXLEffectParam;
class VEXLLedComponent;
class VEXLPaintedButton;

/** What a leveling control reported, read from the control at the time of the change. */
struct LEVELING_CHANGE
{
    enum KIND
    {
        KNOB,     // these two send their normalised position
        SLIDER,
        TOGGLE,   // 1 or 0 as a proportion
        DROPDOWN, // the id of the item chosen
        OTHER     // its 16-bit device value
    };

    KIND kind = OTHER;
    int code = 0;                       // the PARAM_CHANGE_CODE
    uint16_t effectId = 0, paramId = 0xFFFF;
    float position = 0.0f;
    bool on = false;
    int value = 0;                      // the item id or the device value
    float typed = 0.0f;                 // the control's value as a number (code 10)
    std::optional<float> multiplier;    // of the parameter's definition, when there is one
};

/** The set a change sends, and whether it waits behind a set of the same parameter. */
struct LEVELING_SEND
{
    PARAM_SET set;
    bool coalesce = false;
};

/** The preset leveling window's panel: the amp (and NAM Player) level knobs, both
    outputs' VU meters and level knobs, built from the Output layout's "LevelingPanel"
    page for the firmware, and a Save button whose LED follows the preset's edited flag.
    It polls the device itself and sends the user's changes. Owned by the window;
    message thread. */
class LevelingPanel : public juce::Component, public juce::ChangeListener, public Vort3ComponentComm
{
public:
    struct SERVICES
    {
        EditorServices editor;
        VORT3_COMM_SERVICES comm;
    };

    /** The size and Save button place of one layout, from the skin. */
    struct LEVELING_LAYOUT
    {
        bool valid = false;
        juce::Rectangle<int> panel, button;
        juce::Rectangle<float> slot;
    };

    static constexpr int kSaveCommand = 1118;
    static constexpr int kControlsTop = 28;
    static constexpr uint16_t kOutput1 = 42, kOutput2 = 43;

    explicit LevelingPanel (const SERVICES& services);
    ~LevelingPanel() override;

    /** Takes the device's model, picks the NAM layout when the device has the NAM
        Player, shows the panel and builds its controls anew. Requests start at once. */
    void Open (uint8_t model);
    /** Hidden, without focus, every control deleted. */
    void Close();

    /** The periodic step, on every tick of the main window. */
    void UpdateFromDevice();

    /** The send a change asks for; none for a code that sends nothing, a parameterless
        control or a number that is not finite (no NaN reaches the device, issue 40). */
    static std::optional<LEVELING_SEND> PlanChange (const LEVELING_CHANGE& change);
    /** The change a control reports, read from it now; the definition's multiplier of a
        typed number from `effects` (may be null). */
    static LEVELING_CHANGE DescribeChange (VEXLEffectParam& control, EffectManager* effects);

    const LEVELING_LAYOUT& GetDefaultLayout() const { return m_layouts[0]; }
    const LEVELING_LAYOUT& GetNamLayout() const { return m_layouts[1]; }
    const std::vector<std::unique_ptr<VEXLEffectParam>>& GetControls() const { return m_controls; }
    /** The first control bound to the address (a companion for a secondary id); null when none. */
    VEXLEffectParam* FindControl (int effectId, int paramId) const;
    VEXLPaintedButton* GetSaveButton() const { return m_saveButton.get(); }
    VEXLLedComponent* GetSaveLed() const { return m_saveLed.get(); }
    int GetOutputCell (int output) const { return m_outputCells[(size_t) (output == 2 ? 1 : 0)]; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    void OnParamValue (const PARAM_VALUE& value) override;
    void OnParamAction25 (const PARAM_VALUE& value) override { OnParamValue (value); }
    void OnParamValueEx (const PARAM_VALUE& value) override { OnParamValue (value); }
    void OnParamAction57 (int effectId, int paramId, int value) override;

private:
    /** The passes' queries go out through the panel's own requests. */
    struct QUERIES final : EditorQuerySink
    {
        explicit QUERIES (LevelingPanel& panel) : owner (panel) {}
        void Query (int action, int effectId, int paramId) override;
        LevelingPanel& owner;
    };

    void ReadSkin();
    void BuildControls();
    void ClearControls();
    void RequestMeterValues();
    void UpdateEnabledStates (bool statusValid);
    void SendChange (VEXLEffectParam& control);
    void Invoke (int command);
    EDITOR_PAGE Page();

    SERVICES m_services;
    std::array<LEVELING_LAYOUT, 2> m_layouts;
    VEXLCircle::PROPERTIES m_slot;
    std::unique_ptr<VEXLPaintedButton> m_saveButton;
    std::unique_ptr<VEXLLedComponent> m_saveLed;
    std::vector<std::unique_ptr<VEXLEffectParam>> m_controls;
    std::array<int, 2> m_outputCells { -1, -1 };
    QUERIES m_queries { *this };
    EditorPagePasses m_passes { m_queries };
    EditorPollingRule m_polling;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LevelingPanel)
};
