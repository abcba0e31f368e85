#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace ncu
{
/** The popup of TONE3000 names under a text field. It never takes the focus: it listens
    to the editor's keys and dismisses itself when the focus goes elsewhere. Lives in its
    tab; message thread. */
class SuggestList final : public juce::Component, private juce::KeyListener, private juce::FocusChangeListener
{
public:
    SuggestList();
    ~SuggestList() override;

    std::function<void (int)> onPick;

    void Show (juce::TextEditor& editor, juce::Component& parent, const juce::String& query,
               const juce::StringArray& items, const juce::String& extra);
    void Dismiss();
    int GetHighlighted() const { return m_highlighted; }
    /** What a key on the attached editor does; true when the list used it. */
    bool HandleKey (const juce::KeyPress& key);
    int GetRowCount() const { return m_items.size() + (m_extra.isNotEmpty() ? 1 : 0); }

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;

private:
    using juce::Component::keyPressed;
    bool keyPressed (const juce::KeyPress& key, juce::Component* origin) override;
    void globalFocusChanged (juce::Component* focused) override;
    int RowAt (juce::Point<int> p) const;
    void SetHighlighted (int row);
    void Pick (int row);

    juce::Component::SafePointer<juce::TextEditor> m_editor;
    juce::StringArray m_items;
    juce::String m_extra;
    juce::String m_query;
    int m_highlighted = -1;
    bool m_listening = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SuggestList)
};
} // namespace ncu
