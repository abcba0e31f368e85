#pragma once

#include "device/family/DeviceRecords.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** The librarian's pane of the selected NAM slot's metadata: two columns of labelled
    rows. It ignores the mouse and keyboard. Owned by the librarian; message thread. */
class NamMetadataInfo : public juce::Component
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        int labelWidth = 110;
        int labelGap = 12;
        int column2Offset = 440;
        int lineHeight = 24;
        juce::uint32 labelColour = 0xff888888;
        juce::uint32 textColour = 0xffffffff;
        juce::Font font;
    };

    static constexpr juce::uint32 kNoteColour = 0xff00ccff;

    NamMetadataInfo();

    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out);
    static std::unique_ptr<NamMetadataInfo> CreateFromProperties (const PROPERTIES& style);

    /** Shows the record; `name` stands for the record's own when not empty. */
    void SetMetadata (const juce::String& name, const NAM_SLOT_INFO& record);
    /** Empties the pane; repaints only when it showed something. */
    void Clear();

    /** Where row `row` of column 0 or 1 draws its label and its value. */
    juce::Rectangle<int> GetLabelBox (int column, int row) const;
    juce::Rectangle<int> GetValueBox (int column, int row) const;
    const juce::StringArray& GetLabels (int column) const { return column == 0 ? m_column1Labels : m_column2Labels; }
    const juce::StringArray& GetValues (int column) const { return column == 0 ? m_column1Values : m_column2Values; }

    void paint (juce::Graphics& g) override;

private:
    PROPERTIES m_style;
    juce::StringArray m_column1Labels, m_column2Labels, m_column1Values, m_column2Values;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamMetadataInfo)
};
