#pragma once

#include "model/catalogue/EffectValueSet.h"
#include "model/catalogue/OrderedChangeDelivery.h"

#include <juce_events/juce_events.h>

#include <optional>

namespace juce
{
class Component;
class MouseEvent;
}


/** What a control announces to the panel that listens to it. */
enum PARAM_CHANGE_CODE : int32_t
{
    PCC_NONE = 0,            // an in-place edit was cancelled
    PCC_CLICK = 1,           // name/value label clicked, picker closed, focus gained
    PCC_TOGGLE = 2,          // toggle or image button changed state
    PCC_MODIFIER = 3,        // a modifier is requested
    PCC_VALUE = 4,           // the user changed the value
    PCC_STEP_UP_SMALL = 5,
    PCC_STEP_UP_LARGE = 6,
    PCC_STEP_DOWN_SMALL = 7,
    PCC_STEP_DOWN_LARGE = 8,
    PCC_RESET = 9,
    PCC_TEXT_ENTRY = 10,     // a value was typed
    PCC_COMPANION = 11,      // companion button, plus list or plus menu
    PCC_MANAGER = 12,        // the picker asked for the manager (data 1)
    PCC_CONTEXT_MENU = 13    // a right click that does not ask for a modifier
};

/** Pacing of one kind of device request for one control. */
struct REQUEST_TRACKER
{
    bool pending = false;
    uint32_t sentAt = 0;
    int32_t replyCount = 0;      // replies taken since the last reset
    int32_t previousValue = 0;   // the value before the last reply
    int64_t timeoutMs = 3000;
    int32_t value = 0;           // the last value received
    juce::String text, secondText;

    /** Not pending, or pending for longer than timeoutMs (by the program's Clock). */
    bool MaySend() const;
    void MarkSent();
    /** Takes a reply: the value moves to previousValue, the count grows, pending clears. */
    void Take (int32_t newValue);
    /** The first reply, or a later one that changed the value. */
    bool IsNew() const { return replyCount == 1 || (replyCount > 1 && previousValue != value); }
    /** Pending and sent more than timeoutMs ago. */
    bool HasTimedOut() const;
    void Reset() { *this = REQUEST_TRACKER(); }
};

/** The parameter binding every control bound to a device parameter carries: what the
    control shows of its parameter, and one way to announce a user action, a
    PARAM_CHANGE_CODE with one integer, through the ChangeBroadcaster. Lives inside
    its control; message thread, except that the last change is guarded for readers.

    Change messages are not merged away: every change sent asynchronously is queued and
    delivered to the listeners in order, each as its own callback in which GetChangeCode
    and GetChangeData read that change. Only a repeat of "value changed" with the same
    data is folded into the one before it, since the listener reads the value itself. */
class VEXLEffectParam : public virtual juce::ChangeBroadcaster
{
public:
    VEXLEffectParam();
    ~VEXLEffectParam() override;

    // Overridable behaviour ------------------------------------------------------------
    virtual void GetSelectedItemText (juce::String& out) { out = {}; }
    virtual void CancelTextEdit() {}
    virtual bool IsTextEditing() { return false; }
    /** Gives a control its accessibility title; the model has no control to give it to. */
    virtual void UpdateAccessibilityTitle() {}
    virtual void SetKnobPosition (int16_t position) = 0;
    virtual uint16_t GetParamValue() = 0;
    virtual void SetCompanionValue (int16_t value) = 0;
    virtual int16_t GetCompanionValue() = 0;
    virtual float GetValueAsFloat() = 0;
    virtual void GetDisplayText (juce::String& out) = 0;
    /** Gives the control a value from the device. While the control's own change is
        queued the value waits: the listener reads the control's state when the change
        reaches it, and a device value landing first would be sent back as the user's.
        Once the queue is told the newest waiting value is shown, unless a queued change
        was a new value of the user's: the device heard of that only now, so what it said
        before is stale, and its answer to the change follows. With a modifier enabled
        the device drives the parameter and its values are shown at once. */
    void UpdateFromDevice (const PARAM_VALUE& value);
    virtual VEXLEffectParam* GetCompanionParam() = 0;
    virtual juce::Component* GetNameLabel() = 0;
    virtual bool IsMouseEventFor (const juce::MouseEvent& event) = 0;
    virtual void ModifierEnabledChanged (bool enabled) = 0;
    virtual void UnitsChanged() = 0;
    virtual void ValueRangeChanged (bool flag, float low, float high) = 0;
    virtual void ModifiableChanged (bool modifiable) = 0;
    virtual void ClickToEditChanged (bool enabled) = 0;
    virtual void MouseWheelModeChanged (bool flag) = 0;
    virtual void UpdateDetails() = 0;
    virtual void NameChanged() = 0;
    /** Stores the change and has it reach every listener (see the class comment). */
    virtual void SendParamChange (PARAM_CHANGE_CODE code, bool synchronous, int32_t data);
    /** Whether a change sent asynchronously has yet to reach the listeners. */
    bool IsChangeQueued() const { return m_changes.HasQueued(); }

    // Fields ---------------------------------------------------------------------------
    void SetEffectId (uint16_t id) { m_effectId = id; }
    uint16_t GetEffectId() const { return m_effectId; }
    void SetParamId (uint16_t id) { m_paramId = id; }
    uint16_t GetParamId() const { return m_paramId; }
    void SetParamType (int32_t type) { m_paramType = type; }
    int32_t GetParamType() const { return m_paramType; }
    void SetSecondaryParamId (uint16_t id) { m_secondaryParamId = id; }
    uint16_t GetSecondaryParamId() const { return m_secondaryParamId; }
    void SetModifierParamId (uint16_t id) { m_modifierParamId = id; }
    uint16_t GetModifierParamId() const { return m_modifierParamId; }
    void SetMidiCC (uint16_t cc);
    bool GetMidiCC (uint16_t& out) const;
    void SetModifiable (bool modifiable);
    bool IsModifiable() const { return m_modifiable; }
    void SetModifierEnabled (bool enabled);
    bool IsModifierEnabled() const { return m_modifierEnabled; }
    void SetStandaloneFlag (bool standalone) { m_standalone = standalone; }
    bool IsStandalone() const { return m_standalone; }
    void SetUnits (int32_t unitId);
    int32_t GetUnitId() const { return m_unitId; }
    void SetUnitText (const juce::String& text);
    /** The id of a unit name ("dB", "SAMPLES", ...); -1 for a text that names no unit. */
    static int32_t FindUnitId (const juce::String& name);
    const juce::String& GetUnitText() const { return m_unitText; }
    void SetMouseWheelEnabled (bool enabled);
    bool IsMouseWheelEnabled() const { return m_mouseWheelEnabled; }
    void SetMouseWheelReversed (bool reversed);
    bool IsMouseWheelReversed() const { return m_mouseWheelReversed; }
    void SetClickToEdit (bool enabled);
    bool IsClickToEdit() const { return m_clickToEdit; }
    /** True (and the range-changed hook called) when a bound changed; NaN always differs. */
    bool SetValueRange (bool flag, float low, float high);
    bool GetValueRange (float& low, float& high) const;
    void AddLockValue (int16_t value);
    void GetLockValues (juce::Array<int16_t>& out) const { out = m_lockValues; }
    bool IsLockValue (int16_t value) const { return m_lockValues.contains (value); }
    void SetStepMode (int32_t mode) { m_stepMode = mode; }
    int32_t GetStepMode() const { return m_stepMode; }
    PARAM_CHANGE_CODE GetStepChangeCode (bool up) const;
    void SetDragModeModifiers (bool shift, bool ctrl, bool alt) { m_dragModeKeys = { shift, ctrl, alt }; }
    void SetFineAdjustModifiers (bool shift, bool ctrl, bool alt) { m_fineAdjustKeys = { shift, ctrl, alt }; }
    void SetResetModifiers (bool shift, bool ctrl, bool alt) { m_resetKeys = { shift, ctrl, alt }; }
    bool IsDragModeModifierDown() const { return m_dragModeKeys.Matches (GetHeldKeys()); }
    bool IsFineAdjustModifierDown() const { return m_fineAdjustKeys.Matches (GetHeldKeys()); }
    bool IsResetModifierDown() const { return m_resetKeys.Matches (GetHeldKeys()); }
    void SetAlphaLevels (float normal, float dimmed) { m_alphaNormal = normal; m_alphaDimmed = dimmed; }
    float GetAlphaNormal() const { return m_alphaNormal; }
    float GetAlphaDimmed() const { return m_alphaDimmed; }
    void SetDynamicParamInfo (bool dynamic) { m_dynamicParamInfo = dynamic; }
    bool GetDynamicParamInfo() const { return m_dynamicParamInfo; }
    void SetDynamicParamId (uint16_t id) { m_hasDynamicParamId = true; m_dynamicParamId = id; }
    bool GetDynamicParamId (uint16_t& out) const { out = m_dynamicParamId; return m_hasDynamicParamId; }
    void SetMessageId (int32_t id) { m_messageId = id; }
    int32_t GetMessageId() const { return m_messageId; }
    void SetName (const juce::String& name);
    const juce::String& GetName() const { return m_name; }
    void SetDisabledText (const juce::String& text) { m_disabledText = text; }
    const juce::String& GetDisabledText() const { return m_disabledText; }
    void SetAccessibleName (const juce::String& name);
    const juce::String& GetAccessibleName() const { return m_accessibleName; }
    void SetValueText (const juce::String& text);
    const juce::String& GetValueText() const { return m_valueText; }

    void SetControllingParam (uint16_t paramId) { m_hasControllingParam = true; m_controllingParamId = paramId; }
    bool GetControllingParam (uint16_t& out) const { out = m_controllingParamId; return m_hasControllingParam; }
    void SetControllingValues (const juce::Array<int16_t>& values) { m_controllingValues = values; }
    void SetControllingStrValues (const juce::StringArray& texts) { m_controllingStrValues = texts; }
    const juce::StringArray& GetControllingStrValues() const { return m_controllingStrValues; }
    void SetInvertControlling (bool invert) { m_invertControlling = invert; }
    bool MatchesControllingValue (int16_t value) const;

    REQUEST_TRACKER& GetValueRequest() { return m_valueRequest; }
    REQUEST_TRACKER& GetSecondRequest() { return m_secondRequest; }
    REQUEST_TRACKER& GetInfoRequest() { return m_infoRequest; }

    /** The change a listener is being told of (or the last one sent). */
    int32_t GetChangeCode() const;
    int32_t GetChangeData() const;

    /** The shift, ctrl and alt keys held now; none without a keyboard. */
    struct HELD_KEYS
    {
        bool shift = false, ctrl = false, alt = false;
    };
    virtual HELD_KEYS GetHeldKeys() const { return {}; }

    /** The title UpdateAccessibilityTitle gives the control. */
    juce::String BuildAccessibilityTitle() const;

protected:
    /** Shows a device value as this kind of control does, without telling listeners. */
    virtual void ShowDeviceValue (const PARAM_VALUE& value) = 0;

private:
    void ShowWaitingDeviceValue();

    struct KEYS
    {
        bool shift = false, ctrl = false, alt = false;
        bool Matches (const HELD_KEYS& held) const { return held.shift == shift && held.ctrl == ctrl && held.alt == alt; }
    };
    REQUEST_TRACKER m_valueRequest, m_secondRequest, m_infoRequest;
    bool m_hasControllingParam = false;
    uint16_t m_controllingParamId = 0;
    juce::StringArray m_controllingStrValues;
    juce::Array<int16_t> m_controllingValues;
    bool m_invertControlling = false;
    KEYS m_dragModeKeys { false, false, true };
    KEYS m_fineAdjustKeys { false, true, false };
    KEYS m_resetKeys { false, false, false };

    OrderedChangeDelivery m_changes;
    std::optional<PARAM_VALUE> m_waitingDeviceValue;
    bool m_userValueQueued = false;

    uint16_t m_effectId = 0;
    uint16_t m_paramId = 0xFFFF;
    int32_t m_paramType = 0;
    uint16_t m_secondaryParamId = 0xFFFF;
    uint16_t m_modifierParamId = 0xFFFF;
    bool m_modifiable = false;
    bool m_modifierEnabled = false;
    bool m_sendsMidiCC = false;
    uint16_t m_midiCC = 0;
    int32_t m_unitId = 0;
    juce::String m_unitText;
    bool m_hasValueRange = false;
    float m_rangeLow = 0.0f, m_rangeHigh = 0.0f;
    bool m_dynamicParamInfo = false;
    bool m_hasDynamicParamId = false;
    uint16_t m_dynamicParamId = 0;
    juce::Array<int16_t> m_lockValues;
    float m_alphaNormal = 1.0f, m_alphaDimmed = 0.6f;
    bool m_mouseWheelEnabled = true;
    bool m_mouseWheelReversed = false;
    bool m_clickToEdit = true;
    int32_t m_stepMode = 1;
    int32_t m_messageId = -1;
    juce::String m_name, m_disabledText;
    bool m_standalone = true;
    juce::String m_accessibleName, m_valueText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VEXLEffectParam)
};
