/*
 * Turns an XML parameter script into rows of block id, parameter id and value. Read and ReadText
 * differ only in where the text comes from, and both end in ReadRoot, which resolves the names. A
 * bad element costs just its own row, so true can come with an empty list.
 */
#include "editor/block/ParamScriptImporter.h"

#include "core/UntrustedXml.h"
#include "device/family/BlockIds.h"
#include "model/layout/LayoutNameTables.h"
#include "model/layout/ParameterNameTables.h"

#include <cmath>

namespace
{
constexpr juce::int64 kMaxScriptBytes = 16 * 1024 * 1024;
} // namespace

ParamScriptImporter::ParamScriptImporter (BlockFilter hasBlock) : m_hasBlock (std::move (hasBlock))
{
    // An empty std::function would throw when called, so the default is put in here and ReadRoot
    // can call the filter unchecked.
    if (! m_hasBlock)
        m_hasBlock = [] (int blockId) { return IsValidBlockId ((uint16_t) blockId); };
}

bool ParamScriptImporter::Read (const juce::File& file, std::vector<PARAM_SCRIPT_ROW>& rows) const
{
    rows.clear();
    juce::MemoryBlock bytes;
    // The size is tested before loading, so a file over the limit is never read into memory.
    if (! file.existsAsFile() || file.getSize() > kMaxScriptBytes || ! file.loadFileAsData (bytes))
        return false;
    const auto root = ParseUntrustedXml (bytes);
    return ReadRoot (root.get(), rows);
}

bool ParamScriptImporter::ReadText (const juce::String& text, std::vector<PARAM_SCRIPT_ROW>& rows) const
{
    const auto root = ParseUntrustedXml (text);
    return ReadRoot (root.get(), rows);
}

bool ParamScriptImporter::ReadRoot (const juce::XmlElement* root, std::vector<PARAM_SCRIPT_ROW>& rows) const
{
    rows.clear();
    // Exact case: the framework's own name test would take "param_import_script".
    if (root == nullptr || root->getTagName() != "PARAM_IMPORT_SCRIPT")
        return false;
    for (const auto* e : ChildrenTagged (*root, "PARAMETER"))
    {
        const int blockId = LookupNameId (EFFECT_ID_NAMES, e->getStringAttribute ("effect"));
        // The range test runs before the filter, so the filter sees only ids from 37 to 209, which
        // fit the 16-bit casts.
        if (blockId < kFirstBlock || blockId > kLastBlock || ! m_hasBlock (blockId))
            continue;
        // Parameter names are looked up per effect type, so the block has to be resolved first.
        const int paramId = LookupParameterNameId (GetEffectType ((uint16_t) blockId), e->getStringAttribute ("param"));
        if (paramId < 0)
            continue;
        const double value = e->getDoubleAttribute ("value");
        // A value the device could not take ("nan", "inf") is skipped like a bad name.
        if (! std::isfinite (value))
            continue;
        rows.push_back ({ blockId, paramId, (float) value });
    }
    return true;
}
