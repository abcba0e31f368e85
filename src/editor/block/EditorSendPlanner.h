#pragma once

#include "model/catalogue/EffectValueList.h"

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** What the block editor reads from a control that reported a user change. */
enum EDITOR_CONTROL_KIND
{
    ECK_OTHER,      // sends its 16-bit device value
    ECK_KNOB,       // these three send their normalised position
    ECK_FADER,
    ECK_SLIDER_BAR,
    ECK_TOGGLE,     // on or off
    ECK_DROPDOWN,   // the id of the item it reported
    ECK_SPHEROVA,   // two positions
    ECK_READOUT     // typed text
};

struct EDITOR_CONTROL_STATE
{
    EDITOR_CONTROL_KIND kind = ECK_OTHER;
    int effectId = 0;            // 0: the edited block
    int paramId = 0xFFFF;
    int secondaryId = 0xFFFF;
    bool modifierEnabled = false;
    int midiCC = -1;             // -1: none assigned
    int messageId = -1;          // -1: the action the kind gives
    float position = 0.0f;       // normalised, of knobs, faders and slider bars
    bool on = false;             // toggles, painted buttons, a knob's companion button
    int itemId = 0;              // of drop-downs
    int deviceValue = 0;         // of other controls
    float typed = 0.0f;          // the number typed into the control's readout
    juce::String text;           // the text typed into a readout
    std::array<float, 2> positions { 0.0f, 0.0f }; // of Spherova controls
};

/** How one request goes to the device. */
enum EDITOR_SEND_WAY
{
    ESW_UNDOABLE_COALESCING, // recorded for undo; while a set of it is in flight only the newest waits
    ESW_UNDOABLE,            // recorded for undo, each one sent
    ESW_DIRECT,              // sent at once, not recorded
    ESW_SLOT0,               // coalescing in the panel's first or second in-flight slot
    ESW_SLOT1
};

struct EDITOR_REQUEST
{
    int effectId = 0, paramId = 0, action = 0;
    float value = 0.0f;
    EDITOR_SEND_WAY way = ESW_DIRECT;
};

/** Where a change goes beyond (or instead of) its requests. */
enum EDITOR_SEND_ROUTE
{
    ESR_NONE,             // nothing to do
    ESR_REQUESTS,         // send the requests
    ESR_CONTROL_CHANGE,   // only a MIDI control change `controller`, value 0
    ESR_BYPASS_ALERT,     // the bypass is under a modifier: tell the user (language text 126)
    ESR_GLOBAL_SCALE,     // the Global block's scale controls
    ESR_TIMBREX,          // the device editor's pseudo-parameter handlers
    ESR_AMP,
    ESR_CABINET,
    ESR_GRAPHIC_EQ,
    ESR_NAM_PLAYER,
    ESR_CAB_PICKER,       // open the cab picker for `paramId`
    ESR_TEXT_80,          // send `text` with action 80
    ESR_TIMBREX_EXPORT    // confirm, then export the Timbrex result
};

struct EDITOR_SEND_PLAN
{
    EDITOR_SEND_ROUTE route = ESR_NONE;
    std::vector<EDITOR_REQUEST> requests;
    int controller = -1;
    int paramId = -1;
    juce::String text;
    /** After the requests: reset the block's watched state, query the device name and
        send function 18 with this argument (-1: none). */
    bool refreshDeviceName = false;
    int function18 = -1;
};

/** What the planner asks of the catalogue and the device manager; a test fills its own. */
class EditorSendContext
{
public:
    virtual ~EditorSendContext() = default;
    /** The parameter's definition and value strings; false when the catalogue has none. */
    virtual bool GetValueList (int effectId, int paramId, PARAM_DEFINITION& definition, juce::StringArray& strings) = 0;
    virtual bool IsFirmwareAbove30() = 0;
    /** A pseudo-parameter's value kept in the catalogue for the block's current channel. */
    virtual bool GetStoredFloat (int effectId, int paramId, float& out) = 0;
    virtual void StoreFloat (int effectId, int paramId, float value) = 0;
};

/** Turns a user's change of a block editor control into the requests the device gets:
    which parameter, action code, value and way (undoable, coalescing or direct), per kind
    of control and per block type, and which changes the editor serves itself (pseudo
    parameters, the bypass under a modifier, MIDI CC controls). Keeps the Ten-Tap Delay's
    tap times. Owned by the block editor; message thread. */
class EditorSendPlanner
{
public:
    explicit EditorSendPlanner (EditorSendContext& context) : m_context (context) {}

    void SetEditedBlock (int blockId) { m_editedBlock = blockId; }
    int GetEditedBlock() const { return m_editedBlock; }

    /** Change codes 2 and 4. */
    EDITOR_SEND_PLAN ValueChanged (const EDITOR_CONTROL_STATE& control);
    /** Codes 5-8. */
    EDITOR_SEND_PLAN Step (const EDITOR_CONTROL_STATE& control, bool up, bool large);
    /** Code 9. */
    EDITOR_SEND_PLAN Reset (const EDITOR_CONTROL_STATE& control);
    /** Code 10: `control.typed` (and `.text` for readouts) was entered. */
    EDITOR_SEND_PLAN Typed (const EDITOR_CONTROL_STATE& control);
    /** Code 11: a knob's companion button, `control.on`. */
    EDITOR_SEND_PLAN KnobButton (const EDITOR_CONTROL_STATE& control);

    /** A typed number for a parameter, through its value list; undoable. */
    EDITOR_SEND_PLAN ConvertedValue (int effectId, int paramId, float typed);

    /** Forgets the Ten-Tap taps (with the rest of the editor's request bookkeeping). */
    void ResetTaps() { m_tapCount = 0; }

    static constexpr int kPendingAlertText = 126;

private:
    int EffectOf (const EDITOR_CONTROL_STATE& control) const;
    EDITOR_SEND_PLAN PseudoValue (const EDITOR_CONTROL_STATE& control, int effectId, int type, bool& handled);
    EDITOR_SEND_PLAN ListIndexForValue (int paramId, float typed);
    EDITOR_SEND_PLAN TextParams (int effectId, int firstParamId, const juce::String& text, bool readBack);
    EDITOR_SEND_PLAN TapTenTap (bool reset, uint32_t now);
    EDITOR_SEND_PLAN ControllersSetAll (int effectId, int pseudoId);
    EDITOR_SEND_PLAN PresetPedlGroup (int pseudoId);
    EDITOR_SEND_PLAN SpherovaPositions (const EDITOR_CONTROL_STATE& control, bool reset);

    EditorSendContext& m_context;
    int m_editedBlock = 0;
    std::array<uint32_t, 11> m_taps {};
    int m_tapCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorSendPlanner)
};
