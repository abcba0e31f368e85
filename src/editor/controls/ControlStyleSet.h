#pragma once

#include "editor/controls/ControlStyleNames.h"

#include <juce_core/juce_core.h>

#include <map>
#include <memory>

class SkinManager;

/** A style whose control kind has no record type of its own yet: the skin element,
    kept as it was read, for that kind's reader. */
struct PENDING_CONTROL_STYLE
{
    std::unique_ptr<juce::XmlElement> element;
};

/** One record per named style of the skin section "GenericControls", each of the type
    its kind fills, default-constructed until loaded. Owned by the control manager;
    message thread. */
class ControlStyleSet
{
public:
    ControlStyleSet();
    ~ControlStyleSet();

    /** Reads every style the skin's "GenericControls" gives; absent ones keep their
        record. "dropdown1mhz" copies "dropdown1" as it stands at that moment and takes
        only its caption's minimum horizontal scale from its own element. */
    void Load (const SkinManager* skin);

    /** The record of that style name, or null for a name of another record type or no style. */
    template <typename Record>
    const Record* Find (const juce::String& name) const
    {
        auto found = m_slots.find (name);
        if (found == m_slots.end())
            return nullptr;
        auto* slot = dynamic_cast<const RecordSlot<Record>*> (found->second.get());
        return slot != nullptr ? &slot->record : nullptr;
    }

private:
    struct Slot
    {
        virtual ~Slot() = default;
        virtual void Read (const SkinManager* skin, const juce::XmlElement& element) = 0;
    };

    template <typename Record>
    struct RecordSlot : Slot
    {
        using Reader = void (*) (const SkinManager*, const juce::XmlElement&, Record&);
        explicit RecordSlot (Reader r) : reader (r) {}
        void Read (const SkinManager* skin, const juce::XmlElement& element) override { reader (skin, element, record); }
        Record record {};
        Reader reader;
    };

    static std::unique_ptr<Slot> MakeSlot (CONTROL_STYLE_KIND kind);
    void CopyIntoDropdown1Mhz (const juce::XmlElement& element);

    std::map<juce::String, std::unique_ptr<Slot>> m_slots;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlStyleSet)
};
