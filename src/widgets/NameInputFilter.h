#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** What a name box left out of what was typed or pasted: characters it does not take,
    and whether the text was cut at the box's length. */
struct NAME_INPUT_REFUSAL
{
    juce::String characters;
    bool cut = false;
};

/** A text editor's input filter for a box with a length and a set of characters, as the
    framework's own restriction, that also tells what it left out. Pure text: no drawing. */
class NameInputFilter final : public juce::TextEditor::InputFilter
{
public:
    using Refused = std::function<void (const NAME_INPUT_REFUSAL&)>;

    /** `maxLength` 0 for any length, `allowed` empty for any character. */
    NameInputFilter (int maxLength, juce::String allowed, Refused refused);

    /** `newInput` as the box takes it, with `roomLeft` characters free (negative: any). */
    juce::String Filter (const juce::String& newInput, int roomLeft, NAME_INPUT_REFUSAL& refusal) const;
    juce::String filterNewText (juce::TextEditor& editor, const juce::String& newInput) override;

    /** The guitarist's words for a refusal in a box of `maxLength` characters (empty when
        nothing was refused). */
    static juce::String Explain (const NAME_INPUT_REFUSAL& refusal, int maxLength);

private:
    int m_maxLength;
    juce::String m_allowed;
    Refused m_refused;
};

/** The printable Latin-1 characters (codes 32 to 126 and 160 to 255): what the unit keeps
    in its names, and so what a name box for the unit's names takes. */
const juce::String& PrintableLatinCharacters();

/** Gives the editor the box's length and characters. A box that takes letters (a name)
    says, in a bubble beside it, which characters or that the rest of the text were left
    out (NameRefusalMemory): names typed here take plain letters, digits and symbols.
    Other boxes (numbers) refuse as the framework does, without a word. Message thread. */
void RestrictNameInput (juce::TextEditor& editor, int maxLength, const juce::String& allowed);
