#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>
#include <memory>

/** A parameter definition as the device reports it. */
struct PARAM_DEFINITION
{
    uint16_t paramId = 0;
    uint32_t bits = 0;       // 0-3 precision, 4-7 value kind, 8-11 units; the rest kept as sent
    float lowLimit = 0.0f;
    float highLimit = 0.0f;
    float multiplier = 0.0f;
    float resolution = 0.0f;
    uint16_t flags = 0;      // bit 0 takes a modifier, bit 15 the device has value names

    int GetPrecision() const { return (int) (bits & 0x0F); }
    int GetValueKind() const { return (int) ((bits >> 4) & 0x0F); }
    int GetUnits() const { return (int) ((bits >> 8) & 0x0F); }
};

enum VALUE_KIND
{
    B_SKIP = 0, B_INT = 1, B_INTXL = 2, B_LIN = 3, B_LOG = 4, B_LOGLOG = 5, B_MIX = 7, B_LEVEL = 8,
    B_PAN = 9, B_BYP1 = 10, B_BYP2 = 11, B_BYP3 = 12, B_GMIX = 13, B_DUMMY = 15
};

enum VALUE_UNITS
{
    B_NONE = 0, B_DB = 1, B_HZ = 2, B_SEC = 3, B_MSEC = 4, B_PRC = 5, B_DEG = 6, B_CENTS = 7, B_PF = 8
};

/** "B_INT" ... for kinds 0-15; empty for 6, 14 and anything else. */
juce::String GetValueKindName (int kind);
/** "B_NONE" ... for units 0-8; empty for anything else. */
juce::String GetUnitsName (int units);

/** One parameter of one effect type, shared by every block of the type: its definition,
    value names and the numbers of a dynamic name list. Filled on the device manager's
    job threads while the message thread reads it, so every field is read and written
    under a lock; the catalogue hands it out as a shared pointer, so a list a reader
    holds outlives a clear of the store. */
class EffectValueList
{
public:
    explicit EffectValueList (uint16_t paramId);

    uint16_t GetParamId() const { return m_paramId; }

    PARAM_DEFINITION GetDefinition() const;
    /** Overwrites bits, limits, multiplier, resolution and flags; names and numbers stay. */
    void SetDefinition (const PARAM_DEFINITION& definition);
    uint32_t GetBits() const { return GetDefinition().bits; }
    uint16_t GetFlags() const { return GetDefinition().flags; }

    bool GetString (int index, juce::String& out) const;
    bool SetString (int index, const juce::String& text);
    void AppendString (const juce::String& text);
    void ClearStrings();
    int GetNumStrings() const;
    juce::StringArray GetStrings() const;

    bool GetNumber (int index, int32_t& out) const;
    bool SetNumber (int index, int32_t value);
    void AppendNumber (int32_t value);
    void ClearNumbers();
    int GetNumNumbers() const;
    juce::Array<int32_t> GetNumbers() const;

    bool IsModified() const { return m_modified.load(); }
    void SetModified (bool modified) { m_modified.store (modified); }

private:
    const uint16_t m_paramId;
    mutable juce::CriticalSection m_definitionLock;
    PARAM_DEFINITION m_definition;
    mutable juce::CriticalSection m_stringsLock;
    juce::StringArray m_strings;
    mutable juce::CriticalSection m_numbersLock;
    juce::Array<int32_t> m_numbers;
    std::atomic<bool> m_modified { true };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectValueList)
};

using EffectValueListPtr = std::shared_ptr<EffectValueList>;
