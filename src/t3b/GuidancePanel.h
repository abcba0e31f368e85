#pragma once

#include "t3b/PillButton.h"
#include "t3b/Tone3000View.h"

#include <array>
#include <functional>
#include <memory>

/** The card that explains auditioning in three steps before the first audition, with a
    choice of how often it shows. Made and deleted by the view; message thread. */
class Tone3000View::GuidancePanel final : public juce::Component
{
public:
    /** One of the three "Show this guidance" options; a radio button. */
    class ChoiceButton final : public juce::Button
    {
    public:
        explicit ChoiceButton (const juce::String& text);
        void paintButton (juce::Graphics& g, bool highlighted, bool down) override;
    };

    GuidancePanel();

    std::function<void()> onCancel;
    std::function<void()> onAudition;

    t3b::PillButton closeButton { "", t3b::PillButton::NEUTRAL, t3b::CLOSE };
    t3b::PillButton cancelButton { "Cancel", t3b::PillButton::NEUTRAL };
    t3b::PillButton auditionButton { "Audition", t3b::PillButton::PRIMARY, t3b::GUITAR };
    /** Indexed by AUDITION_GUIDANCE. */
    std::array<std::unique_ptr<ChoiceButton>, 3> choices;

    /** The card's rectangle for the panel's current size. */
    juce::Rectangle<int> GetCard() const;
    /** Step i's row height: its body plus 28, at least 40. */
    int GetStepRowHeight (int i) const;
    /** The chosen option (EVERY when none is on). */
    int GetChoice() const;

    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr float kBodyWidth = 556.0f;

private:
    struct Step
    {
        juce::String title;
        juce::String body;
        juce::TextLayout layout;
    };

    int NoteTop() const;

    std::array<Step, 3> m_steps;
    juce::Rectangle<int> m_choiceGroup;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GuidancePanel)
};
