#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

/** One parameter a script sets, in display units. */
struct PARAM_SCRIPT_ROW
{
    int blockId = 0;
    int paramId = 0;
    float value = 0.0f;
};

/** Reads a parameter import script (root "PARAM_IMPORT_SCRIPT", one "PARAMETER" element
    per value, blocks and parameters by their layout names). The file comes from outside:
    it is parsed strictly and any element it cannot place is skipped. Pure logic; any
    thread. */
class ParamScriptImporter
{
public:
    /** Whether the connected device has the block; by default the live family's table. */
    using BlockFilter = std::function<bool (int blockId)>;

    static constexpr int kFirstBlock = 37, kLastBlock = 209;

    explicit ParamScriptImporter (BlockFilter hasBlock = {});

    /** False when the file is not XML or its root is not the script's; otherwise true,
        with the usable rows in document order. */
    bool Read (const juce::File& file, std::vector<PARAM_SCRIPT_ROW>& rows) const;
    bool ReadText (const juce::String& text, std::vector<PARAM_SCRIPT_ROW>& rows) const;

private:
    bool ReadRoot (const juce::XmlElement* root, std::vector<PARAM_SCRIPT_ROW>& rows) const;

    BlockFilter m_hasBlock;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamScriptImporter)
};
