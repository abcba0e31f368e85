#pragma once

#include "capture/kit/FormattedText.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace ncu
{
/** The Setup tab's notes column: the setup notes of one capture type, the guitar text and
    the Scene 3 tip. Lives in the tab's viewport; message thread. */
class SetupNotesContent final : public juce::Component
{
public:
    SetupNotesContent();
    ~SetupNotesContent() override;

    /** Rebuilds the notes and the tip for a capture-type code ("amp", "pedal", ...). */
    void SetType (const juce::String& code);
    /** Sets the column's size for the width; returns its height. */
    int Layout (int width);

    int GetNoteCount() const { return (int) m_items.size(); }
    const FormattedText& GetNote (int index) const { return *m_items[(size_t) index]; }
    const FormattedText& GetTip() const { return m_tipText; }

    /** The Scene 3 tip of a capture-type code, placeholders expanded. */
    static juce::String TipFor (const juce::String& code);
    static constexpr juce::uint32 kWarningColour = 0xffb06a00;

    void paint (juce::Graphics& g) override;

private:
    std::vector<std::unique_ptr<FormattedText>> m_items;
    FormattedText m_guitarText;
    FormattedText m_tipText;
    juce::Rectangle<int> m_notesHeading, m_guitarHeading, m_tipIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupNotesContent)
};
} // namespace ncu
