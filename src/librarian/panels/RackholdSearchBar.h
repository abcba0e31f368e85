#pragma once

#include "librarian/flows/RackholdSlotPlans.h"
#include "librarian/panels/RackholdWidgetPlace.h"

#include <functional>
#include <vector>

class VEXLDrawableButton;
class VEXLLabelComponent;
class VortaneReadout;

/** What the search bar's widgets ask of the window; each is followed by the slot list
    taking the keys back. */
struct RACKHOLD_SEARCH_BAR_HOOKS
{
    /** The search text was typed. */
    std::function<void (const juce::String&)> search;
    /** The clear button: the search emptied. */
    std::function<void()> clear;
    /** The arrows: to the next match, or the one before. */
    std::function<void (bool forward)> step;
    /** A bank of the jump-to list: its first slot. */
    std::function<void (int slot)> jump;
};

/** The librarian's search along its top: the framed field with its icon and clear button,
    the match count with the next and previous arrows, and the jump-to list of banks, built
    from the skin. Owned by the librarian window, whose children the widgets are; message
    thread. */
class RackholdSearchBar
{
public:
    explicit RackholdSearchBar (RACKHOLD_SEARCH_BAR_HOOKS hooks);
    ~RackholdSearchBar();

    /** Builds the widget the element names when it is one of the bar's; false otherwise. */
    bool ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place);
    /** The field's frame, under the widgets. */
    void Paint (juce::Graphics& g) const;
    /** True when `source` is the search field: a typed text is searched for. */
    bool HandleChange (const juce::ChangeBroadcaster* source);
    /** True when `button` is one of the bar's. */
    bool HandleClick (const juce::Button* button);

    /** The placeholder of the tab's kind of content. */
    void OpenTab (int tab);
    /** The field emptied. */
    void ClearText();
    /** The count of matches and the arrows while a search is active. */
    void ShowMatchCount (bool active, int count);
    /** The jump-to list holds the page's banks, the first chosen; off without any. */
    void ListBanks (const std::vector<RACKHOLD_BANK>& banks);
    /** F3: the field takes the keys. */
    void FocusField();
    void SetEnabled (bool enabled);

    VortaneReadout* Field() const { return m_field.get(); }
    VEXLLabelComponent* Status() const { return m_status.get(); }
    juce::ComboBox* JumpTo() const { return m_jumpTo.get(); }
    juce::Button* NextButton() const { return m_next.get(); }
    juce::Button* PreviousButton() const { return m_previous.get(); }

private:
    RACKHOLD_SEARCH_BAR_HOOKS m_hooks;
    std::unique_ptr<VortaneReadout> m_field;
    std::unique_ptr<VEXLDrawableButton> m_clear;
    std::unique_ptr<juce::ArrowButton> m_previous, m_next;
    std::unique_ptr<VEXLLabelComponent> m_status, m_icon;
    std::unique_ptr<juce::ComboBox> m_jumpTo;
    juce::String m_placeholders[3];
    juce::Colour m_placeholderColour { 0xff999999 };
    bool m_hideClearWhenEmpty = true;
    juce::Rectangle<float> m_frame;
    juce::Colour m_frameFill, m_frameStroke;
    float m_frameRadius = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdSearchBar)
};
