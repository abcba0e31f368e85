/*
 * Wraps a GlobalBlockCtrl built from the skin as the editor's global-block control. A click
 * arrives as its change message and is passed on, and the listener then fetches the request with
 * GetRequest.
 */
#include "editor/block/GlobalBlockView.h"

GlobalBlockView::GlobalBlockView (const SkinManager* skin, const juce::XmlElement& widget)
{
    GlobalBlockCtrl::PROPERTIES p;
    GlobalBlockCtrl::ReadSkinProperties (skin, &widget, p);
    m_control = GlobalBlockCtrl::CreateFromProperties (p);
    m_control->addChangeListener (this);
    addAndMakeVisible (*m_control);
    setBounds (p.bounds);
    // setBounds calls resized() just when the size changes, so this call places the inner control
    // in the other case too.
    resized();
}

GlobalBlockView::~GlobalBlockView() { m_control->removeChangeListener (this); }

void GlobalBlockView::SetBlockId (uint16_t blockId)
{
    // After this, even the same number counts as changed: 3 for the old block and 3 for the new
    // one are both written.
    m_shownNumber.Forget(); // block 0 clears the text
    m_control->SetBlockId (blockId);
}

void GlobalBlockView::SetLinkedNumber (int number)
{
    // The editor's tick sets the number each time: the text is formatted only on a change.
    const int shown = juce::jmax (0, number);
    if (m_shownNumber.Changed (shown))
        m_control->SetLinkedNumber ((juce::uint16) shown);
}

EditorGlobalBlockControl::REQUEST GlobalBlockView::GetRequest (int& index) const
{
    juce::uint16 value = 0;
    const int action = m_control->GetRequest (value);
    index = value;
    switch (action)
    {
        case GlobalBlockCtrl::REQUEST_LINK: return GBR_LINK;
        case GlobalBlockCtrl::REQUEST_LOAD: return GBR_LOAD;
        case GlobalBlockCtrl::REQUEST_LINK_AND_LOAD: return GBR_LINK_AND_LOAD;
        case GlobalBlockCtrl::REQUEST_UNLINK: return GBR_UNLINK;
        default: return GBR_NONE; // a click on the caption asks for nothing
    }
}

void GlobalBlockView::resized() { m_control->setBounds (getLocalBounds()); }

// Sent synchronously, so listeners can read the request before the inner control's callback
// returns.
void GlobalBlockView::changeListenerCallback (juce::ChangeBroadcaster*) { sendSynchronousChangeMessage(); }
