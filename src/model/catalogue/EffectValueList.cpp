/*
 * Names the kind and units codes and holds one parameter's definition, value names and numbers,
 * each behind its own lock. Getters copy under the lock, and no method takes two locks, so there
 * is no lock order to keep. Changes raise the modified flag after the data is in place: a reader
 * that clears the flag first and copies afterwards cannot miss one.
 */
#include "model/catalogue/EffectValueList.h"

juce::String GetValueKindName (int kind)
{
    // Indexed by kind. The empty entries at 6 and 14 keep the later names in their places, so that
    // 7 gives "B_MIX".
    static const char* const names[16] = { "B_SKIP", "B_INT", "B_INTXL", "B_LIN", "B_LOG", "B_LOGLOG", "",
                                           "B_MIX", "B_LEVEL", "B_PAN", "B_BYP1", "B_BYP2", "B_BYP3",
                                           "B_GMIX", "", "B_DUMMY" };
    return kind >= 0 && kind < 16 ? juce::String (names[kind]) : juce::String();
}

juce::String GetUnitsName (int units)
{
    // The units field has four bits, so 9 to 15 can arrive and must be caught. Bits 0x213 mean
    // precision 3, kind 1 (B_INT) and units 2 (B_HZ).
    static const char* const names[9] = { "B_NONE", "B_DB", "B_HZ", "B_SEC", "B_MSEC",
                                          "B_PRC", "B_DEG", "B_CENTS", "B_PF" };
    return units >= 0 && units < 9 ? juce::String (names[units]) : juce::String();
}

EffectValueList::EffectValueList (uint16_t paramId) : m_paramId (paramId)
{
    m_definition.paramId = paramId;
}

PARAM_DEFINITION EffectValueList::GetDefinition() const
{
    const juce::ScopedLock sl (m_definitionLock);
    return m_definition;
}

void EffectValueList::SetDefinition (const PARAM_DEFINITION& definition)
{
    {
        const juce::ScopedLock sl (m_definitionLock);
        m_definition = definition;
        // The id in the incoming definition is ignored, so the stored one always agrees with
        // GetParamId.
        m_definition.paramId = m_paramId;
    }
    SetModified (true);
}

bool EffectValueList::GetString (int index, juce::String& out) const
{
    const juce::ScopedLock sl (m_stringsLock);
    if (! juce::isPositiveAndBelow (index, m_strings.size()))
        return false;
    out = m_strings[index];
    return true;
}

bool EffectValueList::SetString (int index, const juce::String& text)
{
    {
        const juce::ScopedLock sl (m_stringsLock);
        // StringArray::set appends when the index is past the end, so without this test a wrong
        // index would lengthen the list.
        if (! juce::isPositiveAndBelow (index, m_strings.size()))
            return false;
        m_strings.set (index, text);
    }
    SetModified (true);
    return true;
}

void EffectValueList::AppendString (const juce::String& text)
{
    {
        const juce::ScopedLock sl (m_stringsLock);
        m_strings.add (text);
    }
    SetModified (true);
}

void EffectValueList::ClearStrings()
{
    {
        const juce::ScopedLock sl (m_stringsLock);
        m_strings.clear();
    }
    SetModified (true);
}

int EffectValueList::GetNumStrings() const
{
    const juce::ScopedLock sl (m_stringsLock);
    return m_strings.size();
}

juce::StringArray EffectValueList::GetStrings() const
{
    const juce::ScopedLock sl (m_stringsLock);
    // The copy is complete before the lock is released, so the caller can walk it freely.
    return m_strings;
}

bool EffectValueList::GetNumber (int index, int32_t& out) const
{
    const juce::ScopedLock sl (m_numbersLock);
    if (! juce::isPositiveAndBelow (index, m_numbers.size()))
        return false;
    // Unchecked access relies on the range test above, made under the same lock.
    out = m_numbers.getUnchecked (index);
    return true;
}

bool EffectValueList::SetNumber (int index, int32_t value)
{
    {
        const juce::ScopedLock sl (m_numbersLock);
        if (! juce::isPositiveAndBelow (index, m_numbers.size()))
            return false;
        m_numbers.set (index, value);
    }
    SetModified (true);
    return true;
}

void EffectValueList::AppendNumber (int32_t value)
{
    {
        const juce::ScopedLock sl (m_numbersLock);
        m_numbers.add (value);
    }
    SetModified (true);
}

void EffectValueList::ClearNumbers()
{
    {
        const juce::ScopedLock sl (m_numbersLock);
        m_numbers.clear();
    }
    SetModified (true);
}

int EffectValueList::GetNumNumbers() const
{
    const juce::ScopedLock sl (m_numbersLock);
    return m_numbers.size();
}

juce::Array<int32_t> EffectValueList::GetNumbers() const
{
    const juce::ScopedLock sl (m_numbersLock);
    return m_numbers;
}
