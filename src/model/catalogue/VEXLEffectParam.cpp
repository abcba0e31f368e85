/*
 * Keeps the state of a parameter control and settles the order between the user's changes and the
 * device's values. SendParamChange passes changes to m_changes and notes when a user's value is
 * involved in the queue. UpdateFromDevice holds a device value back while changes are queued, and
 * ShowWaitingDeviceValue shows or discards it once the queue is empty. Many setters return early
 * on an unchanged value, so their change hooks run only for real changes. REQUEST_TRACKER keeps
 * the timing and replies of a request.
 */
#include "model/catalogue/VEXLEffectParam.h"

#include "core/Clock.h"
#include "core/GeneralHelpers.h"

#include <utility>

namespace
{
    // Ids 9 and 11 to 13 have no entry, so from 10 on the position is not the id and the table
    // must be searched.
    const ID_NAME kUnitNames[] = {
        { 0, "" }, { 1, "dB" }, { 2, "Hz" }, { 3, "sec" }, { 4, "ms" }, { 5, "%" }, { 6, "deg" },
        { 7, "ct" }, { 8, "pF" }, { 10, "cm" }, { 14, "SAMPLES" }, { -1, nullptr },
    };
}

// Allows a request when no reply is awaited or the wait has passed the limit. With a limit of 500,
// an elapsed 500 still blocks and 501 does not.
bool REQUEST_TRACKER::MaySend() const
{
    return ! pending || (int64_t) Clock::ElapsedSince (sentAt) > timeoutMs;
}

void REQUEST_TRACKER::MarkSent()
{
    pending = true;
    sentAt = Clock::Get().Now();
}

void REQUEST_TRACKER::Take (int32_t newValue)
{
    // Saved before it is overwritten, so a caller can compare the two. The count rises even when
    // the value is the same.
    previousValue = value;
    value = newValue;
    ++replyCount;
    pending = false;
}

// Stays true until Take or MarkSent is called, since running out of time does not clear pending.
bool REQUEST_TRACKER::HasTimedOut() const
{
    return pending && (int64_t) Clock::ElapsedSince (sentAt) > timeoutMs;
}

namespace
{
    // The listener reads the value itself, so a repeat of "value changed" with the same
    // data tells it nothing new.
    bool IsRepeatOfValue (int32_t lastCode, int32_t lastData, int32_t code, int32_t data)
    {
        // Two value changes with data 5 become one, while 5 and then 6 stay two. A toggle queued
        // between them also keeps them apart.
        return code == PCC_VALUE && lastCode == PCC_VALUE && lastData == data;
    }

    // The changes whose listener sends the control's new value to the device.
    bool IsUserValue (PARAM_CHANGE_CODE code)
    {
        switch (code)
        {
            case PCC_TOGGLE: case PCC_VALUE: case PCC_STEP_UP_SMALL: case PCC_STEP_UP_LARGE:
            case PCC_STEP_DOWN_SMALL: case PCC_STEP_DOWN_LARGE: case PCC_RESET: case PCC_TEXT_ENTRY:
                return true;
            default:
                return false;
        }
    }
}

VEXLEffectParam::VEXLEffectParam() : m_changes (*this, IsRepeatOfValue, [this] { ShowWaitingDeviceValue(); }) {}

VEXLEffectParam::~VEXLEffectParam() = default;

void VEXLEffectParam::SendParamChange (PARAM_CHANGE_CODE code, bool synchronous, int32_t data)
{
    // A synchronous change with an empty queue must not set the flag: no drained call would follow
    // to clear it, and a later device value would be discarded for nothing. It is set before Send
    // because a synchronous Send may run that callback before returning.
    if (IsUserValue (code) && (! synchronous || m_changes.HasQueued()))
        m_userValueQueued = true;
    m_changes.Send (code, data, synchronous);
}

void VEXLEffectParam::UpdateFromDevice (const PARAM_VALUE& value)
{
    // With a modifier on the parameter the device drives it: its values are never stale.
    if (m_changes.HasQueued() && ! m_modifierEnabled)
    {
        // Only the newest waiting value is kept.
        m_waitingDeviceValue = value;
        return;
    }
    // An older value can still be waiting if the modifier was enabled after it was held back. Left
    // there, it would replace this newer one when the queue empties.
    m_waitingDeviceValue.reset();
    ShowDeviceValue (value);
}

void VEXLEffectParam::ShowWaitingDeviceValue()
{
    // Cleared even when no value waits, because the flag speaks only of the queue that has just
    // emptied.
    const bool superseded = std::exchange (m_userValueQueued, false);
    if (! m_waitingDeviceValue.has_value())
        return;
    const auto value = *m_waitingDeviceValue;
    // Emptied before the value is shown, so one held back during that call is not wiped
    // afterwards.
    m_waitingDeviceValue.reset();
    // The device may have reported this value before it got the user's, and showing it would move
    // the control back.
    if (! superseded)
        ShowDeviceValue (value);
}

int32_t VEXLEffectParam::GetChangeCode() const
{
    return m_changes.Code();
}

int32_t VEXLEffectParam::GetChangeData() const
{
    return m_changes.Data();
}

juce::String VEXLEffectParam::BuildAccessibilityTitle() const
{
    // The accessible name goes before the plain one, and line breaks become spaces. "Low\nCut"
    // with the value "80 Hz", modifiable but without a modifier, gives "Low Cut: 80 Hz, Modifier
    // Disabled".
    auto title = (m_accessibleName.isNotEmpty() ? m_accessibleName : m_name)
                     .replaceCharacter ('\r', ' ').replaceCharacter ('\n', ' ');
    if (m_valueText.isNotEmpty())
        title << ": " << m_valueText;
    if (m_modifiable)
        title << ", " << (m_modifierEnabled ? "Modifier Enabled" : "Modifier Disabled");
    return title;
}

void VEXLEffectParam::SetMidiCC (uint16_t cc)
{
    m_sendsMidiCC = true;
    m_midiCC = cc;
}

// Leaves out untouched when no controller number has been set.
bool VEXLEffectParam::GetMidiCC (uint16_t& out) const
{
    if (m_sendsMidiCC)
        out = m_midiCC;
    return m_sendsMidiCC;
}

void VEXLEffectParam::SetModifiable (bool modifiable)
{
    if (m_modifiable == modifiable)
        return;
    m_modifiable = modifiable;
    ModifiableChanged (modifiable);
}

void VEXLEffectParam::SetModifierEnabled (bool enabled)
{
    if (m_modifierEnabled == enabled)
        return;
    m_modifierEnabled = enabled;
    ModifierEnabledChanged (enabled);
}

void VEXLEffectParam::SetUnits (int32_t unitId)
{
    const auto text = LookupIdName (kUnitNames, unitId);
    if (text != m_unitText)
    {
        m_unitText = text;
        UnitsChanged();
    }
    m_unitId = unitId;
}

int32_t VEXLEffectParam::FindUnitId (const juce::String& name)
{
    return LookupNameId (kUnitNames, name);
}

// Replaces only the text; the unit id stays as it was.
void VEXLEffectParam::SetUnitText (const juce::String& text)
{
    if (text == m_unitText)
        return;
    m_unitText = text;
    UnitsChanged();
}

void VEXLEffectParam::SetMouseWheelEnabled (bool enabled)
{
    if (m_mouseWheelEnabled == enabled)
        return;
    m_mouseWheelEnabled = enabled;
    MouseWheelModeChanged (enabled);
}

void VEXLEffectParam::SetMouseWheelReversed (bool reversed)
{
    if (m_mouseWheelReversed == reversed)
        return;
    m_mouseWheelReversed = reversed;
    // The hook is shared with SetMouseWheelEnabled and gets just the flag that changed, so its
    // argument does not tell which of the two it was.
    MouseWheelModeChanged (reversed);
}

void VEXLEffectParam::SetClickToEdit (bool enabled)
{
    if (m_clickToEdit == enabled)
        return;
    m_clickToEdit = enabled;
    ClickToEditChanged (enabled);
}

bool VEXLEffectParam::SetValueRange (bool flag, float low, float high)
{
    // Written as negated equality so that a NaN limit counts as changed.
    const bool changed = ! (low == m_rangeLow) || ! (high == m_rangeHigh);
    // Stored even when the limits are the same, though the hook is then not called and the result
    // is false.
    m_hasValueRange = flag;
    if (! changed)
        return false;
    m_rangeLow = low;
    m_rangeHigh = high;
    ValueRangeChanged (flag, low, high);
    return true;
}

// Both limits are written even when the result is false.
bool VEXLEffectParam::GetValueRange (float& low, float& high) const
{
    low = m_rangeLow;
    high = m_rangeHigh;
    return m_hasValueRange;
}

void VEXLEffectParam::AddLockValue (int16_t value)
{
    m_lockValues.addIfNotAlreadyThere (value);
}

// In step mode 1 a plain step is small and the modifier key makes it large; mode 2 is the reverse.
// Any other mode gives large steps whatever the key.
PARAM_CHANGE_CODE VEXLEffectParam::GetStepChangeCode (bool up) const
{
    const bool fine = IsFineAdjustModifierDown();
    bool small;
    if (m_stepMode == 1)
        small = ! fine;
    else if (m_stepMode == 2)
        small = fine;
    else
        small = false;
    if (up)
        return small ? PCC_STEP_UP_SMALL : PCC_STEP_UP_LARGE;
    return small ? PCC_STEP_DOWN_SMALL : PCC_STEP_DOWN_LARGE;
}

void VEXLEffectParam::SetName (const juce::String& name)
{
    if (name == m_name)
        return;
    m_name = name;
    // Done before the hook, so NameChanged runs with the title already updated.
    UpdateAccessibilityTitle();
    NameChanged();
}

void VEXLEffectParam::SetAccessibleName (const juce::String& name)
{
    if (name == m_accessibleName)
        return;
    m_accessibleName = name;
    UpdateAccessibilityTitle();
}

void VEXLEffectParam::SetValueText (const juce::String& text)
{
    if (text == m_valueText)
        return;
    m_valueText = text;
    UpdateAccessibilityTitle();
}

// With the values 2 and 5, a 5 matches, or fails to match when inverted. Without a controlling
// parameter or any values the result is the same as for a value not in the list.
bool VEXLEffectParam::MatchesControllingValue (int16_t value) const
{
    if (! m_hasControllingParam || m_controllingValues.isEmpty())
        return m_invertControlling;
    return m_controllingValues.contains (value) != m_invertControlling;
}
