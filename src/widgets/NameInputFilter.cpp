/*
 * Limits what a text box takes and tells the user what was left out. RestrictNameInput gives boxes
 * that take letters a SayingFilter and the others the framework's own restriction. SayingFilter
 * passes the input to its NameInputFilter, which reports a refusal through a callback before it
 * returns the text it kept. The callback, Say, has NameRefusalMemory choose the words and shows
 * them in a bubble.
 */
#include "widgets/NameInputFilter.h"

#include "widgets/NameRefusalWords.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace
{
constexpr int kBubbleMs = 4000;

/** Owned by the editor as its filter: shows its refusals in a bubble on the editor's
    window, each kind once for the editor's life (one edit). */
class SayingFilter final : public juce::TextEditor::InputFilter
{
public:
    // The callback holds this, so the object must stay at its address while the inner filter
    // lives.
    SayingFilter (int maxLength, const juce::String& allowed)
        : m_maxLength (maxLength),
          m_filter (maxLength, allowed, [this] (const NAME_INPUT_REFUSAL& refusal) { Say (refusal); })
    {
    }

    juce::String filterNewText (juce::TextEditor& editor, const juce::String& newInput) override
    {
        // Noted before filtering, because Say runs inside the next call and needs the editor to
        // place the bubble.
        m_editor = &editor;
        return m_filter.filterNewText (editor, newInput);
    }

private:
    void Say (const NAME_INPUT_REFUSAL& refusal)
    {
        const auto text = m_said.Tell (refusal, m_maxLength);
        auto* top = m_editor != nullptr ? m_editor->getTopLevelComponent() : nullptr;
        if (text.isEmpty() || top == nullptr)
            return;
        if (m_bubble == nullptr)
            m_bubble = std::make_unique<juce::BubbleMessageComponent>();
        // Repeated for each bubble: it does nothing under the same parent and moves the bubble if
        // the editor now sits in another window.
        top->addChildComponent (*m_bubble);
        m_bubble->setAlwaysOnTop (true);
        juce::AttributedString shown;
        shown.append (text, juce::Font (14.0f), juce::Colours::white);
        m_bubble->setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xf0303030));
        m_bubble->setColour (juce::BubbleComponent::outlineColourId, juce::Colours::grey);
        m_bubble->setTitle (text);
        // Goes away after the time or at a mouse click, but does not delete itself, since m_bubble
        // owns it.
        m_bubble->showAt (m_editor, shown, kBubbleMs, true, false);
    }

    int m_maxLength;
    NameInputFilter m_filter;
    juce::Component::SafePointer<juce::TextEditor> m_editor;
    std::unique_ptr<juce::BubbleMessageComponent> m_bubble;
    NameRefusalMemory m_said;
};

// A capital A in the set marks a box that takes letters; an empty set allows every character.
bool TakesLetters (const juce::String& allowed) { return allowed.isEmpty() || allowed.containsChar ('A'); }
} // namespace

NameInputFilter::NameInputFilter (int maxLength, juce::String allowed, Refused refused)
    : m_maxLength (juce::jmax (0, maxLength)), m_allowed (std::move (allowed)), m_refused (std::move (refused))
{
}

// Adds to the refusal without clearing it, so the caller passes a fresh one. Characters are sorted
// out first and the length is cut afterwards.
juce::String NameInputFilter::Filter (const juce::String& newInput, int roomLeft, NAME_INPUT_REFUSAL& refusal) const
{
    juce::String kept;
    // With "-" refused, "a - b" becomes "a b": the second space is skipped because something was
    // dropped since the first. Two spaces typed in a row both stay.
    bool dropped = false; // since the last character kept
    for (auto c : newInput)
    {
        if (m_allowed.isEmpty() || m_allowed.containsChar (c))
        {
            // A character left out between two spaces leaves one space, not two.
            if (! (c == ' ' && dropped && kept.endsWithChar (' ')))
                kept << juce::String::charToString (c);
            dropped = false;
            continue;
        }
        dropped = true;
        if (! refusal.characters.containsChar (c))
            refusal.characters << juce::String::charToString (c);
    }
    // Refused characters use up no room: with room 3 and "-" refused, "a-bcd" is first "abcd",
    // then "abc" with the cut noted.
    if (m_maxLength > 0 && roomLeft >= 0 && kept.length() > roomLeft)
    {
        kept = kept.substring (0, roomLeft);
        refusal.cut = true;
    }
    return kept;
}

juce::String NameInputFilter::filterNewText (juce::TextEditor& editor, const juce::String& newInput)
{
    // The new text replaces the selection, so selected characters count as free: a full box of 10
    // with 4 selected has room for 4. A box already over its limit has room 0, and -1 stands for
    // any length.
    const int room = m_maxLength > 0 ? juce::jmax (0, m_maxLength - (editor.getTotalNumChars() - editor.getHighlightedRegion().getLength()))
                                     : -1;
    NAME_INPUT_REFUSAL refusal;
    auto kept = Filter (newInput, room, refusal);
    // Checks the callback as well, because calling an empty std::function throws.
    if ((refusal.cut || refusal.characters.isNotEmpty()) && m_refused)
        m_refused (refusal);
    return kept;
}

juce::String NameInputFilter::Explain (const NAME_INPUT_REFUSAL& refusal, int maxLength)
{
    juce::StringArray lines;
    if (refusal.characters.isNotEmpty())
    {
        bool accented = false;
        juce::String drawn;
        juce::StringArray named;
        for (auto c : refusal.characters)
        {
            // One character above 126 is enough to choose the longer wording for the whole list.
            accented = accented || c > 126;
            const auto words = NameCharacterInWords (c);
            // Characters shown as themselves share one pair of quotes and codes stand alone: "#%"
            // and U+2013.
            if (words.length() == 1)
                drawn << words;
            else
                named.add (words);
        }
        juce::StringArray what;
        if (drawn.isNotEmpty())
            what.add ("\"" + drawn + "\"");
        what.addArray (named);
        const auto list = what.joinIntoString (" and ");
        lines.add (accented ? "Names typed here take plain letters, digits and symbols: " + list + " left out."
                            : list + " cannot be used here.");
    }
    if (refusal.cut)
        lines.add ("Up to " + juce::String (maxLength) + " characters fit here, as on the unit: the rest was left out.");
    return lines.joinIntoString ("\n");
}

const juce::String& PrintableLatinCharacters()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const juce::String characters = [] {
        juce::String s;
        // Leaves out 0x7F to 0x9F, the control codes, which makes 95 + 96 = 191 characters.
        for (juce::juce_wchar c = 0x20; c <= 0xFF; ++c)
            if (c <= 0x7E || c >= 0xA0)
                s += juce::String::charToString (c);
        return s;
    }();
    return characters;
}

void RestrictNameInput (juce::TextEditor& editor, int maxLength, const juce::String& allowed)
{
    // With neither a limit nor a set there is nothing to refuse, so such a box takes the
    // framework's path too. The true hands the filter to the editor, which deletes it.
    if (TakesLetters (allowed) && (maxLength > 0 || allowed.isNotEmpty()))
        editor.setInputFilter (new SayingFilter (maxLength, allowed), true);
    else
        editor.setInputRestrictions (juce::jmax (0, maxLength), allowed);
}
