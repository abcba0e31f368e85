/*
 * Builds a pane from the skin's widget list, fills it with one search result and turns button
 * clicks into action codes. Widgets are made once, in the constructor, and any of them may be
 * missing, so the methods test for null before use. A click on an action button stores its code
 * and broadcasts a change; the listener then reads the code through GetAction. The audition target
 * is handled inside the pane, through a popup menu, and is only kept for others to read. What the
 * buttons allow depends on two shared flags, the last requested enabled state and whether a result
 * is shown.
 */
#include "exchange/SharewellDetailsComponent.h"

#include "core/SkinValueParsers.h"
#include "exchange/flows/SharewellWire.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
// A second element of one name replaces the first widget; each is shown and keeps its
// design bounds for scaling.
template <typename Widget>
Widget* Place (std::unique_ptr<Widget>& slot, std::unique_ptr<Widget> made, juce::Component& parent)
{
    // When the factory made nothing the slot keeps what it had, so the caller gets the earlier
    // widget, or null if there was none.
    if (made == nullptr)
        return slot.get();
    slot = std::move (made);
    parent.addAndMakeVisible (*slot);
    if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (slot.get()))
        resizable->StoreOriginalBounds (slot->getBounds());
    return slot.get();
}

juce::String Flag (bool set)
{
    return set ? "Y" : "N";
}
} // namespace

SharewellDetailsComponent::SharewellDetailsComponent (const SkinManager* skin) : m_skin (skin)
{
    InitializeSkinComponents();
    // Kept from the skin's design so that SetPaneBounds can preserve the gap under the
    // description. With a panel height of 200 and a description at y 60 that is 120 high, the
    // margin is 20. This has to run after the widgets are read and before any resize.
    m_bottomMargin = m_description != nullptr
                         ? m_bottomRect.getHeight() - m_description->getY() - m_description->getHeight()
                         : m_bottomRect.getHeight();
}

SharewellDetailsComponent::~SharewellDetailsComponent()
{
    for (auto* button : { m_btnPrevious.get(), m_btnNext.get(), m_btnAuditionTo.get(), m_btnAudition.get(),
                          m_btnSaveToDisk.get(), m_btnSaveToDevice.get() })
        if (button != nullptr)
            button->removeChangeListener (this);
}

void SharewellDetailsComponent::InitializeSkinComponents()
{
    // Without a skin, its XML or the section, the pane stays empty and its methods still work,
    // because each widget pointer is simply null.
    if (m_skin == nullptr || m_skin->GetSkinXml() == nullptr)
        return;
    const auto* section = m_skin->GetSkinXml()->getChildByName ("SharewellDetailsComponent");
    if (section == nullptr)
        return;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (*e);
}

// Matches one skin element by name to its slot; an unknown name is ignored. The slots are filled
// in the skin's order, so no branch may assume that another widget already exists.
void SharewellDetailsComponent::ReadWidget (const juce::XmlElement& e)
{
    const auto name = e.getStringAttribute ("name");
    const auto painted = [&] (std::unique_ptr<VEXLPaintedButton>& slot) {
        // Unregisters before Place can destroy the old button. If Place keeps the old one because
        // creation failed, the listener is put back below.
        if (slot != nullptr)
            slot->removeChangeListener (this);
        if (auto* button = Place (slot, CreatePaintedButtonFromSkin (m_skin, &e, true), *this))
            button->addChangeListener (this);
    };
    const auto label = [&] (std::unique_ptr<VEXLLabelComponent>& slot) {
        Place (slot, CreateLabelFromSkin (m_skin, &e, name), *this);
    };
    const auto rectangle = [&] (juce::Rectangle<int>& bounds, juce::Colour& colour) {
        bounds = ParseSkinRectangle (e.getStringAttribute ("bounds"));
        // The bounds are overwritten each time, but a missing colour leaves the member's default
        // in place.
        if (const auto text = e.getStringAttribute ("color"); text.isNotEmpty())
            colour = juce::Colour (ParseSkinColour (text));
    };

    if (name == "btnPreviousPreset")
        painted (m_btnPrevious);
    else if (name == "btnNextPreset")
        painted (m_btnNext);
    else if (name == "btnAuditionTo")
    {
        painted (m_btnAuditionTo);
        // Slot 1 on the button stands for the initial target index 0. Both target widgets repeat
        // this call, so the text is right whichever comes first in the skin.
        SetAuditionTargetText (1);
    }
    else if (name == "ddAuditionTo")
    {
        if (auto* button = Place (m_ddAuditionTo, RectTextButton::CreateFromSkin (m_skin, &e), *this))
            button->addListener (this);
        SetAuditionTargetText (1);
    }
    else if (name == "btnAudition")
        painted (m_btnAudition);
    else if (name == "btnSaveToDisk")
        painted (m_btnSaveToDisk);
    else if (name == "btnSaveToDevice")
        painted (m_btnSaveToDevice);
    else if (name == "labelSelectedItemIndex")
        label (m_labelIndex);
    else if (name == "labelAuditionTo")
        label (m_labelAuditionTo);
    else if (name == "autoAuditionCheckbox")
    {
        if (auto* box = Place (m_autoAudition, CreateCheckBoxFromSkin (m_skin, &e), *this))
            box->setButtonText (e.getStringAttribute ("text"));
    }
    else if (name == "labelName")
        label (m_labelName);
    else if (name == "labelAuthor")
        label (m_labelAuthor);
    else if (name == "labelArtist")
        label (m_labelArtist);
    else if (name == "labelSong")
        label (m_labelSong);
    else if (name == "labelInstrument")
        label (m_labelInstrument);
    else if (name == "descriptionText")
    {
        if (auto* editor = Place (m_description, CreateTextEditorFromSkin (m_skin, &e, name), *this))
        {
            // A missing attribute reads as 0 and leaves the editor's own scroll bar thickness
            // alone.
            if (const int thickness = e.getIntAttribute ("scrollbarThickness"); thickness > 0)
                editor->setScrollBarThickness (thickness);
            editor->setReadOnly (true);
            editor->setMultiLine (true, true);
            editor->setCaretVisible (false);
        }
    }
    else if (name == "detailsDividerRect")
        rectangle (m_dividerRect, m_dividerColour);
    else if (name == "detailsTopRect")
        rectangle (m_topRect, m_topColour);
    else if (name == "detailsBottomRect")
    {
        rectangle (m_bottomRect, m_bottomColour);
        m_cornerSize = (float) ParseRealNumber (e.getStringAttribute ("cornerSize"));
        m_outlineThickness = (float) ParseRealNumber (e.getStringAttribute ("outlineThickness"));
    }
}

void SharewellDetailsComponent::SetLine (VEXLLabelComponent* label, const juce::String& text)
{
    if (label != nullptr)
        label->setText (text, juce::dontSendNotification);
}

// Presets and cabs share the same three labels, so the kind decides both the caption and the
// field: the song label reads "Song: ..." for a preset and "Brillix: Y" or "Brillix: N" for a cab.
// Each call rewrites all the lines, so nothing from the previous result remains.
void SharewellDetailsComponent::ShowDetails (const SHAREWELL_RESULT* result, int kind)
{
    if (result == nullptr || (kind != 0 && kind != 1))
        return;
    const auto& r = *result;
    SetLine (m_labelName.get(), r.name);
    SetLine (m_labelAuthor.get(), "Author: " + r.author);
    if (kind == 0)
    {
        SetLine (m_labelArtist.get(), "Band/Artist/Player: " + r.artist);
        SetLine (m_labelSong.get(), "Song: " + r.song);
        SetLine (m_labelInstrument.get(), "Instrument: " + r.instrument);
    }
    else
    {
        SetLine (m_labelArtist.get(), "Type: " + r.cabtype);
        SetLine (m_labelSong.get(), "Brillix: " + Flag (r.brillix));
        SetLine (m_labelInstrument.get(), "Timbrex of a live amp/cab: " + Flag (r.live));
    }
    if (m_description != nullptr)
        m_description->setText ("Description: " + r.description, false);
    // Must be set before the next call, which reads it. Passing the stored state back means that
    // showing a result never enables buttons the owner has disabled.
    m_hasResult = true;
    SetButtonsEnabled (m_buttonsEnabled);
}

// The item index text and the audition target are left as they are; only the result's own lines
// are emptied.
void SharewellDetailsComponent::ClearDetails()
{
    for (auto* label : { m_labelName.get(), m_labelAuthor.get(), m_labelArtist.get(), m_labelSong.get(),
                         m_labelInstrument.get() })
        SetLine (label, {});
    if (m_description != nullptr)
        m_description->setText ({}, false);
    m_hasResult = false;
    SetButtonsEnabled (m_buttonsEnabled);
}

void SharewellDetailsComponent::SetItemIndexText (const juce::String& text)
{
    SetLine (m_labelIndex.get(), text);
}

int SharewellDetailsComponent::GetAction() const
{
    // Pairs with the locked write in changeListenerCallback. Reading does not reset the code, so
    // it stays until the next action click.
    const juce::ScopedLock lock (m_lock);
    return m_action;
}

bool SharewellDetailsComponent::IsAutoAudition() const
{
    return m_autoAudition != nullptr && m_autoAudition->getToggleState();
}

void SharewellDetailsComponent::SetScratchpadCount (int count)
{
    // The target is zero-based and the count is not: with a count of 3, target 2 (shown as
    // Scratchpad 3) stays, while with a count of 2 it falls back to 0. The jmax below treats a
    // negative count as 0.
    m_scratchpadCount = count;
    // A smaller device must not keep a target its menu no longer offers (issue 71).
    if (m_auditionTarget >= juce::jmax (0, count))
    {
        m_auditionTarget = 0;
        SetAuditionTargetText (1);
    }
}

void SharewellDetailsComponent::SetAuditionTargetVisible (bool visible)
{
    for (juce::Component* c : { (juce::Component*) m_labelAuditionTo.get(), (juce::Component*) m_btnAuditionTo.get(),
                                (juce::Component*) m_ddAuditionTo.get() })
        if (c != nullptr)
            c->setVisible (visible);
}

void SharewellDetailsComponent::SetButtonsEnabled (bool enabled)
{
    // Remembered so that ShowDetails and ClearDetails can apply it again when only the presence of
    // a result has changed.
    m_buttonsEnabled = enabled;
    for (juce::Component* c : { (juce::Component*) m_btnPrevious.get(), (juce::Component*) m_btnNext.get(),
                                (juce::Component*) m_btnAuditionTo.get(), (juce::Component*) m_ddAuditionTo.get(),
                                (juce::Component*) m_autoAudition.get() })
        if (c != nullptr)
            c->setEnabled (enabled);
    // Without a result shown there is nothing to audition or save.
    for (auto* c : { m_btnAudition.get(), m_btnSaveToDisk.get(), m_btnSaveToDevice.get() })
        if (c != nullptr)
            c->setEnabled (enabled && m_hasResult);
}

void SharewellDetailsComponent::SetPaneBounds (int x, int y, int width, int height)
{
    // Only the panel's height follows the pane; its position and width stay as the skin gave them.
    // The description takes what is left above the margin: for a height of 300, a margin of 20 and
    // y 60 it becomes 220 high, and jmax stops it at 0 in a very low pane.
    m_bottomRect.setHeight (height);
    if (m_description != nullptr)
        m_description->setBounds (m_description->getX(), m_description->getY(), m_description->getWidth(),
                                  juce::jmax (0, height - m_bottomMargin - m_description->getY()));
    setBounds (x, y, width, height);
}

// Takes the one-based number the user sees, not the zero-based m_auditionTarget.
void SharewellDetailsComponent::SetAuditionTargetText (int slot)
{
    const auto text = "Scratchpad " + juce::String (slot);
    if (m_ddAuditionTo != nullptr)
        m_ddAuditionTo->SetText (text);
    if (m_btnAuditionTo != nullptr)
        m_btnAuditionTo->SetName (text + " " + juce::String::charToString ((juce::juce_wchar) 214));
}

void SharewellDetailsComponent::ShowAuditionTargetMenu()
{
    // The painted button is preferred as the menu's anchor and the other widget is the fallback;
    // with neither there is no menu.
    juce::Component* anchor = m_btnAuditionTo != nullptr ? (juce::Component*) m_btnAuditionTo.get()
                                                         : (juce::Component*) m_ddAuditionTo.get();
    if (anchor == nullptr)
        return;
    juce::PopupMenu menu;
    // Item ids start at 1 because a JUCE popup menu returns 0 when it is dismissed.
    for (int i = 1; i <= m_scratchpadCount; ++i)
        menu.addItem (i, "Scratchpad " + juce::String (i));
    // The pane may be deleted while the menu is open, so self is tested before any member is
    // touched. The count is compared again because it may have shrunk in the meantime.
    juce::Component::SafePointer<SharewellDetailsComponent> self (this);
    const int chosen = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (anchor));
    if (self == nullptr || chosen <= 0 || chosen > m_scratchpadCount)
        return;
    // Picking "Scratchpad 3" stores target 2.
    m_auditionTarget = chosen - 1;
    SetAuditionTargetText (chosen);
}

void SharewellDetailsComponent::buttonClicked (juce::Button* button)
{
    // The null test matters: without it a null button would equal a missing m_ddAuditionTo and
    // open the menu.
    if (button != nullptr && button == m_ddAuditionTo.get())
        ShowAuditionTargetMenu();
}

void SharewellDetailsComponent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (! isEnabled())
        return;
    auto* button = dynamic_cast<VEXLPaintedButton*> (source);
    // Also keeps a null source from matching the null entries that missing buttons leave in the
    // table below.
    if (button == nullptr)
        return;
    const int code = button->GetChangeCode();
    // Choosing a target is settled within the pane, so it neither changes m_action nor broadcasts.
    if (button == m_btnAuditionTo.get())
    {
        if (code == PCC_TOGGLE)
            ShowAuditionTargetMenu();
        return;
    }
    const std::pair<VEXLPaintedButton*, int> actions[] = {
        { m_btnPrevious.get(), DETAILS_PREVIOUS },   { m_btnNext.get(), DETAILS_NEXT },
        { m_btnAudition.get(), DETAILS_AUDITION },   { m_btnSaveToDisk.get(), DETAILS_SAVE_TO_DISK },
        { m_btnSaveToDevice.get(), DETAILS_SAVE_TO_DEVICE },
    };
    for (const auto& [candidate, action] : actions)
        if (candidate == button)
        {
            // Other change codes from an action button are dropped, so one is reported only on
            // PCC_TOGGLE.
            if (code != PCC_TOGGLE)
                return;
            {
                // The code must be stored before the broadcast, since listeners fetch it with
                // GetAction. JUCE delivers the message later and merges pending ones, so they see
                // the latest action.
                const juce::ScopedLock lock (m_lock);
                m_action = action;
            }
            sendChangeMessage();
            return;
        }
}

void SharewellDetailsComponent::paint (juce::Graphics& g)
{
    g.setColour (m_topColour);
    g.fillRect (m_topRect);
    g.setColour (m_bottomColour);
    // The stroke is centred on the panel's edge and the fill then covers its inner half in the
    // same colour. A thickness of 2 thus widens the panel by 1 on each side. The divider is drawn
    // last to stay on top.
    g.drawRoundedRectangle (m_bottomRect.toFloat(), m_cornerSize, m_outlineThickness);
    g.fillRoundedRectangle (m_bottomRect.toFloat(), m_cornerSize);
    g.setColour (m_dividerColour);
    g.fillRect (m_dividerRect);
}

juce::Component* SharewellDetailsComponent::FindWidget (const juce::String& name) const
{
    // These names repeat those in ReadWidget, so a new widget has to be added in both places. A
    // known name whose widget the skin lacks gives null, just like an unknown name.
    const std::pair<const char*, juce::Component*> widgets[] = {
        { "btnPreviousPreset", m_btnPrevious.get() },
        { "btnNextPreset", m_btnNext.get() },
        { "btnAuditionTo", m_btnAuditionTo.get() },
        { "ddAuditionTo", m_ddAuditionTo.get() },
        { "btnAudition", m_btnAudition.get() },
        { "btnSaveToDisk", m_btnSaveToDisk.get() },
        { "btnSaveToDevice", m_btnSaveToDevice.get() },
        { "labelSelectedItemIndex", m_labelIndex.get() },
        { "labelAuditionTo", m_labelAuditionTo.get() },
        { "autoAuditionCheckbox", m_autoAudition.get() },
        { "labelName", m_labelName.get() },
        { "labelAuthor", m_labelAuthor.get() },
        { "labelArtist", m_labelArtist.get() },
        { "labelSong", m_labelSong.get() },
        { "labelInstrument", m_labelInstrument.get() },
        { "descriptionText", m_description.get() },
    };
    for (const auto& [key, component] : widgets)
        if (name == key)
            return component;
    return nullptr;
}

juce::String SharewellDetailsComponent::GetLineText (const juce::String& name) const
{
    // A null widget fails each cast below, so a missing name ends in an empty string.
    auto* widget = FindWidget (name);
    if (auto* label = dynamic_cast<juce::Label*> (widget))
        return label->getText();
    if (auto* editor = dynamic_cast<juce::TextEditor*> (widget))
        return editor->getText();
    if (auto* rect = dynamic_cast<RectTextButton*> (widget))
        return rect->GetText();
    return {};
}
