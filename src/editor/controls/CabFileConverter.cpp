/*
 * Implements the converter interface by handing each call to one IrConverter or to the cab dump
 * codec.
 */
#include "editor/controls/CabFileConverter.h"

#include "content/CabDump.h"
#include "content/IrConverter.h"

namespace
{
class IrCabFileConverter final : public CabFileConverter
{
public:
    IR_ITEM* Load (const juce::String& path) override
    {
        m_converter.SetFiles (path);
        m_converter.LoadAll();
        const auto& items = m_converter.GetItems();
        // The converter keeps the item; the caller only borrows the pointer and may change the
        // item before Convert, as the cab name label does with the channel.
        return items.isEmpty() ? nullptr : items.getFirst();
    }

    bool Convert (const IR_ITEM& item, int mode, int format, juce::MemoryBlock& out) override
    {
        return m_converter.ConvertToCabData (&item, mode, format, out);
    }

    juce::String GetDumpName (const juce::MemoryBlock& dump) override
    {
        // Stays empty if the decoder does not fill it in.
        juce::String name;
        GetCabDumpName (dump, name);
        return name;
    }

private:
    IrConverter m_converter;
};
} // namespace

std::unique_ptr<CabFileConverter> CabFileConverter::CreateDefault() { return std::make_unique<IrCabFileConverter>(); }
