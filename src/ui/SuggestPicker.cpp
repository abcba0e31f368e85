/*
 * Collects text values as chips below an entry, with suggestions while the user types. Each edit
 * restarts a timer; when it fires, timerCallback asks the provider, and a reply that is still
 * current opens the menu. The values array is the state and the chips are rebuilt from it after
 * each change. Additions and removals rebuild the chips first and call onChange afterwards.
 */
#include "ui/SuggestPicker.h"

#include "ui/Kit.h"
#include "widgets/PopupMenuSeam.h"

namespace ui
{
SuggestPicker::SuggestPicker (const juce::String& labelText, const juce::String& placeholder, Provider provider)
    : m_provider (std::move (provider))
{
    const auto& p = palette();
    caption.setText (labelText, juce::dontSendNotification);
    caption.setFont (makeFont (12.0f, bold));
    caption.setColour (juce::Label::textColourId, p.textMuted);
    caption.setJustificationType (juce::Justification::centredLeft);
    caption.setMinimumHorizontalScale (1.0f);
    caption.setBorderSize ({});
    addAndMakeVisible (caption);

    styleEditor (entry, placeholder);
    // Starting a running timer restarts its interval, so a burst of keystrokes leads to one
    // callback, 250 ms after the last.
    entry.onTextChange = [this] { startTimer (250); };
    entry.onReturnKey = [this] { returnPressed(); };
    addAndMakeVisible (entry);
}

SuggestPicker::~SuggestPicker()
{
    stopTimer();
}

void SuggestPicker::setValues (const juce::StringArray& newValues)
{
    values = newValues;
    rebuildChips();
}

void SuggestPicker::addValue (const juce::String& text)
{
    // The comparison is case-sensitive: with "Rock" present, "rock" is still added.
    if (values.contains (text, false))
        return;
    values.add (text);
    rebuildChips();
    if (onChange)
        onChange();
}

void SuggestPicker::removeValue (const juce::String& text)
{
    // Takes out every exact match, so duplicates that came in through setValues leave together.
    // onChange runs even if nothing matched.
    values.removeString (text, false);
    rebuildChips();
    if (onChange)
        onChange();
}

void SuggestPicker::timerCallback()
{
    // A juce::Timer repeats until it is stopped; this makes it fire once per pause in typing.
    stopTimer();
    const auto query = entry.getText().trim();
    if (query.isEmpty() || query == m_lastQuery)
        return;
    // The query and the generation are recorded before the call, because the provider may reply at
    // once, from inside it.
    m_lastQuery = query;
    const int generation = ++m_generation;
    m_provider (query, m_scope.wrap ([this, query, generation] (juce::Array<Suggestion> suggestions) {
        // A reply for text the user has typed past, or for an older call, is stale.
        if (generation != m_generation || entry.getText().trim() != query || suggestions.isEmpty())
            return;
        showMenu (suggestions);
    }));
}

void SuggestPicker::returnPressed()
{
    const auto text = entry.getText().trim();
    if (text.isEmpty())
        return;
    stopTimer();
    if (! values.contains (text, false))
    {
        values.add (text);
        rebuildChips();
        if (onChange)
            onChange();
    }
    entry.clear();
}

void SuggestPicker::showMenu (const juce::Array<Suggestion>& suggestions)
{
    juce::PopupMenu menu;
    for (int i = 0; i < suggestions.size(); ++i)
    {
        const auto& s = suggestions.getReference (i);
        // Ids start at 1 because 0 is the result of a dismissed menu; result 1 stands for
        // suggestions[0]. A suggestion already among the values is listed but disabled.
        menu.addItem (i + 1, s.detail.isEmpty() ? s.value : s.value + "   " + s.detail, ! values.contains (s.value, false));
    }
    const auto options = juce::PopupMenu::Options().withTargetComponent (&entry).withMinimumWidth (entry.getWidth());
    juce::Component::SafePointer<SuggestPicker> self (this);
    PopupMenuSeam::ShowAsync (menu, options, m_scope.wrap ([self, suggestions] (int result) {
        // The picker may be gone, or its scope ended, while the menu was up.
        if (self == nullptr || result <= 0)
            return;
        const auto chosen = result <= suggestions.size() ? suggestions[result - 1] : Suggestion {};
        if (! self->values.contains (chosen.value, false))
        {
            self->values.add (chosen.value);
            self->rebuildChips();
            if (self->onChange)
                self->onChange();
            // onChange may have deleted the picker; the SafePointer is then null.
            if (self == nullptr)
                return;
        }
        self->entry.clear();
        // Lets the same text ask the provider again after a choice.
        self->m_lastQuery.clear();
        if (self->isShowing())
            self->entry.grabKeyboardFocus();
    }));
}

void SuggestPicker::rebuildChips()
{
    m_chips.clear();
    for (const auto& v : values)
    {
        auto chip = std::make_unique<juce::TextButton> (v + juce::String::fromUTF8 ("  \xc3\x97"));
        chip->setTooltip ("Remove " + v);
        setStyle (*chip, secondary);
        chip->onClick = [this, v] {
            // Removing deletes this chip and its handler: work on copies.
            auto* self = this;
            const auto value = v;
            self->removeValue (value);
        };
        addAndMakeVisible (*chip);
        m_chips.push_back (std::move (chip));
    }
    if (auto* parent = getParentComponent())
        parent->resized();
    else
        resized();
}

void SuggestPicker::resized()
{
    auto r = getLocalBounds();
    // Never takes more than is left, so rows shrink in a low component. The full rows add up to
    // preferredHeight: 18 + 4 + 36 = 58, and 6 + 24 more with chips = 88.
    const auto take = [&r] (int h) { return r.removeFromTop (juce::jmin (h, r.getHeight())); };
    caption.setBounds (take (18));
    take (4);
    entry.setBounds (take (36));
    if (m_chips.empty())
        return;
    take (6);
    auto row = take (24);
    const auto font = makeFont (12.0f);
    for (auto& chip : m_chips)
    {
        // All chips share one row. With 50 px left, a chip that wants 80 gets 50 and the next one
        // gets 0.
        const int w = juce::jmin (row.getWidth(), iconTextWidth (font, chip->getButtonText()) + 20);
        chip->setBounds (row.removeFromLeft (w));
        row.removeFromLeft (juce::jmin (row.getWidth(), 4));
    }
}
} // namespace ui
