#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

class PresetGrid;

enum TERROR_CODE : int32_t
{
    TERROR_NONE = 0,
    TERROR_NO_DATA = 1,
    TERROR_INVALID_MSG = 2,
    TERROR_CHECKSUM_FAILURE = 3,
    TERROR_INVALID_DEVICE_ID = 4,
    TERROR_PARSING_FAILURE = 5,
    TERROR_DATA_COUNT_MISMATCH = 6,
    TERROR_RAW_DATA_SIZE_MISMATCH = 7,
    TERROR_UNCOMPRESSION_FAILED = 8,
    TERROR_NO_TRANSLATION_AVAILABLE = 9
};

enum TERROR_MSG_KIND : int32_t
{
    TERROR_MSG_NONE = 0,
    TERROR_MSG_START = 1,
    TERROR_MSG_DATA = 2,
    TERROR_MSG_END = 3,
    TERROR_MSG_RAW = 4
};

/*  Reads a preset dump (0x77 header, 0x78 data, 0x79 end) into its data words,
    converts between the earlier generations' related models and encodes the
    result as a dump again. Every scratch record is per call, so two translators
    may work on two threads at once; one translator belongs to one thread at a time. */
class PresetTranslator
{
public:
    PresetTranslator() = default;
    virtual ~PresetTranslator() = default;

    /** Replaces the source side by the dump's words. A dump needs its header and its
        end message; their word count and data checksum must agree with the data. */
    bool ParsePresetDump (const juce::MemoryBlock& dump, uint8_t model);
    void GetPresetName (juce::String& name) const;
    /** Appends the target side as a dump for the target model. */
    bool EncodePresetDump (juce::MemoryBlock& out);

    virtual bool Translate (uint8_t targetModel);
    virtual bool LoadTemplate (uint8_t model);
    virtual bool GetPresetGrid (PresetGrid& grid);

    void GetError (int32_t& code, int32_t& kind, int32_t& messageIndex) const;
    juce::String GetErrorText() const;
    void GetDestination (int32_t& bank, int32_t& number) const;

    bool GetData (juce::MemoryBlock& out) const;
    bool GetTranslatedData (juce::MemoryBlock& out) const;
    int32_t GetDataSize() const { return (int32_t) m_sourceData.getSize(); }
    int32_t GetWordCount() const { return m_wordCount; }
    uint8_t GetSourceModel() const { return m_sourceModel; }
    uint8_t GetTargetModel() const { return m_targetModel; }

    void Reset();

    juce::Result SaveData (const juce::File& file) const;
    juce::Result SaveEncoded (const juce::File& file, bool encoded);

    /** Most words one dump may carry: twice the largest packed preset. */
    static constexpr int kMaxDumpWords = 32768;

protected:
    bool Fail (int32_t code, int32_t kind);

    juce::MemoryBlock m_sourceData;
    uint8_t m_sourceModel = 0;
    juce::MemoryBlock m_targetData;
    uint8_t m_targetModel = 0;
    int32_t m_wordCount = 0;
    uint16_t m_destBank = 0;
    uint16_t m_destNumber = 0;
    int32_t m_error = TERROR_NONE;
    int32_t m_errorKind = TERROR_MSG_NONE;
    int32_t m_messageIndex = 0;

private:
    bool ExpandModel3 (juce::MemoryBlock& expanded);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetTranslator)
};
