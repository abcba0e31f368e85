#pragma once

#include "t3k/AsyncScope.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

namespace ui
{
struct Suggestion
{
    juce::String value;
    /** Shown in the menu only; may be empty. */
    juce::String detail;
};

/** A captioned entry that collects values as removable chips; while the user types it asks its
    provider for suggestions (after 250 ms) and offers them in a menu, and Return adds the typed
    text itself. Owned by its section; message thread only. */
class SuggestPicker : public juce::Component, public juce::Timer
{
public:
    using Reply = std::function<void (juce::Array<Suggestion>)>;
    /** Called with a trimmed, non-empty query on the message thread; replies there, at once,
        later or never. */
    using Provider = std::function<void (const juce::String& query, Reply reply)>;

    SuggestPicker (const juce::String& labelText, const juce::String& placeholder, Provider provider);
    ~SuggestPicker() override;

    std::function<void()> onChange;
    juce::Label caption;
    juce::TextEditor entry;
    juce::StringArray values;

    /** Replaces the values without calling onChange. */
    void setValues (const juce::StringArray& newValues);
    void addValue (const juce::String& text);
    void removeValue (const juce::String& text);
    int preferredHeight() const { return m_chips.empty() ? 58 : 88; }
    const std::vector<std::unique_ptr<juce::TextButton>>& getChips() const { return m_chips; }

    void resized() override;

    void timerCallback() override;

private:
    void returnPressed();
    void showMenu (const juce::Array<Suggestion>& suggestions);
    void rebuildChips();

    std::vector<std::unique_ptr<juce::TextButton>> m_chips;
    Provider m_provider;
    juce::String m_lastQuery;
    /** Counts provider calls, so that only the newest reply opens a menu. */
    int m_generation = 0;
    t3k::AsyncScope m_scope;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SuggestPicker)
};
} // namespace ui
