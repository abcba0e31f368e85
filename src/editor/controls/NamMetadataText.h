#pragma once

#include "device/family/DeviceRecords.h"
#include "skin/VEXLEffectParam_Impl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class SkinManager;

/** The NAM Player page's read-only view of the playing slot's metadata: labels and
    values in two text columns, or in the note-only style just the line saying whether
    the model needs a cabinet IR. Owned by its page; message thread only. */
class NamMetadataText : public juce::Component, public VEXLEffectParam_Impl
{
public:
    struct PROPERTIES
    {
        juce::Rectangle<int> bounds;
        juce::uint32 backgroundColour = 0x00000000;
        juce::uint32 labelColour = 0x00000000;
        juce::uint32 valueColour = 0x00000000;
        juce::Font font;
        bool noteOnly = false;
        int noteJustification = juce::Justification::topLeft;
    };

    static constexpr juce::uint32 kNoteColour = 0xff00ccff;

    NamMetadataText();
    ~NamMetadataText() override;

    /** Resets the record, then reads the widget when there are a store and an element. */
    static void ReadSkinProperties (const SkinManager* skin, const juce::XmlElement* element, PROPERTIES& out);
    /** "bounds" when given, and the skin font's typeface and "fontSize" over `font`; the
        metadata pane reads them the same way. */
    static void ReadBoundsAndFont (const SkinManager& skin, const juce::XmlElement& e, juce::Rectangle<int>& bounds,
                                   juce::Font& font);
    /** Lays the columns out once: the labels take 15 % of the width, the values the rest. */
    static std::unique_ptr<NamMetadataText> CreateFromProperties (const PROPERTIES& style);

    /** Shown as the name when the record has none; set it before SetMetadata. */
    void SetFallbackName (const juce::String& name) { m_fallbackName = name; }
    /** Replaces the whole text with the record's. */
    void SetMetadata (const NAM_SLOT_INFO& record);

    const juce::TextEditor& GetLabelEditor() const { return m_labelEditor; }
    const juce::TextEditor& GetValueEditor() const { return m_valueEditor; }

    void NameChanged() override {}

private:
    void InsertInColour (const juce::String& text, juce::Colour colour);

    juce::TextEditor m_labelEditor, m_valueEditor;
    juce::String m_fallbackName;
    bool m_noteOnly = false;
    juce::Colour m_labelColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamMetadataText)
};
