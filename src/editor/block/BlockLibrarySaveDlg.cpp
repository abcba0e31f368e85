/*
 * Shows the name dialog for saving or renaming a library entry and passes the user's decision to a
 * listener. Its widgets are created once from the skin, and a widget the skin leaves out stays
 * null, which the other methods allow for. The name box is the exception: it is created by Show
 * and destroyed by Close, with its text kept so that GetName still answers afterwards. The dialog
 * stores nothing in the library and does not close itself; the listener calls Close or FocusName.
 */
#include "editor/block/BlockLibrarySaveDlg.h"

#include "core/SkinValueParsers.h"
#include "model/library/BlockLibraryManager.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/DialogKeyboardFocus.h"
#include "widgets/NameInputFilter.h"
#include "widgets/OverlayPanels.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
// Sharing a group id makes JUCE switch one check box off when the other is switched on.
constexpr int kRadioGroup = 100;
const juce::Rectangle<int> kDesignArea { 0, 0, 1280, 932 };
} // namespace

// Starts hidden and refuses keyboard focus until Show turns both around.
BlockLibrarySaveDlg::BlockLibrarySaveDlg (const SkinManager* skin, BlockLibraryManager* library) : m_library (library)
{
    setBounds (kDesignArea);
    SetOriginalBounds (kDesignArea.getX(), kDesignArea.getY(), kDesignArea.getWidth(), kDesignArea.getHeight());
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
    setWantsKeyboardFocus (false);
    setVisible (false);
    InitializeSkinComponents (skin);
}

BlockLibrarySaveDlg::~BlockLibrarySaveDlg()
{
    // The members are destroyed after this body, so the listener is removed while the buttons
    // still exist. The casts give the differing widget types one element type for the list.
    for (juce::Button* b : { (juce::Button*) m_btnClose.get(), (juce::Button*) m_btnSave.get(), (juce::Button*) m_btnCancel.get(),
                             (juce::Button*) m_checkCurrentChannel.get(), (juce::Button*) m_checkEntireBlock.get() })
        if (b != nullptr)
            b->removeListener (this);
}

void BlockLibrarySaveDlg::InitializeSkinComponents (const SkinManager* skin)
{
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("BlockLibraryNameDialog") : nullptr;
    // Without a skin or its dialog section no widgets are made. Show and Close still work, and
    // GetName returns the text passed to Show.
    if (section == nullptr)
        return;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
        ReadWidget (skin, *e);
}

void BlockLibrarySaveDlg::ReadWidget (const SkinManager* skin, const juce::XmlElement& e)
{
    // Skin positions are relative to the panel, so its top left corner is added to get coordinates
    // within this component.
    const auto origin = OuterBounds().getPosition();
    const auto name = e.getStringAttribute ("name");
    if (name == "btnClose")
    {
        PlaceSkinWidget (m_btnClose, CreateDrawableButtonFromSkin (skin, &e, name, this, false), origin, *this);
        if (m_btnClose != nullptr)
        {
            m_btnClose->setTooltip ("Close");
            m_btnClose->setWantsKeyboardFocus (false);
        }
    }
    else if (name == "labelTitle")
    {
        PlaceSkinWidget (m_labelTitle, CreateLabelFromSkin (skin, &e, name), origin, *this);
        // Replaces the bounds from the skin: the title spans the panel's full width.
        if (m_labelTitle != nullptr)
            m_labelTitle->setBounds (OuterBounds().withHeight (kTitleHeight));
    }
    else if (name == "labelDescription" || name == "labelChannelSvg" || name == "labelBlockSvg")
    {
        auto& slot = name == "labelDescription" ? m_labelDescription : name == "labelChannelSvg" ? m_labelChannelSvg : m_labelBlockSvg;
        PlaceSkinWidget (slot, CreateLabelFromSkin (skin, &e, name), origin, *this);
        if (slot != nullptr)
            slot->setWantsKeyboardFocus (false);
    }
    else if (name == "editBox")
    {
        TEXT_EDITOR_PROPERTIES look;
        ApplyTextEditorSkin (skin, &e, look);
        // Only the look is stored here. CreateNameBox uses it for a new box at each opening.
        m_editBoxLook = look;
    }
    else if (name == "checkCurrentChannel" || name == "checkEntireBlock")
    {
        auto& slot = name == "checkCurrentChannel" ? m_checkCurrentChannel : m_checkEntireBlock;
        PlaceSkinWidget (slot, CreateCheckBoxFromSkin (skin, &e), origin, *this);
        if (slot != nullptr)
        {
            slot->setName (name);
            slot->setRadioGroupId (kRadioGroup, juce::dontSendNotification);
            slot->setWantsKeyboardFocus (true);
            // "Current channel" starts on and "entire block" off, without notifying anyone.
            slot->setToggleState (name == "checkCurrentChannel", juce::dontSendNotification);
            slot->addListener (this);
        }
    }
    else if (name == "slotSaveButton" || name == "slotCancelButton")
    {
        // Slot 0 lies behind Save and slot 1 behind Cancel. They are painted areas, not child
        // components, so the origin has to be added by hand.
        auto& slot = m_slots[name == "slotSaveButton" ? 0 : 1];
        slot.bounds = ParseSkinRectangle (e.getStringAttribute ("bounds")) + origin;
        slot.corner = (float) e.getDoubleAttribute ("radius");
        slot.fill = juce::Colour (ParseSkinColour (e.getStringAttribute ("fillColor")));
    }
    else if (name == "btnSave" || name == "btnCancel")
    {
        auto& slot = name == "btnSave" ? m_btnSave : m_btnCancel;
        PlaceSkinWidget (slot, CreatePaintedButtonFromSkin (skin, &e, true), origin, *this);
        if (slot != nullptr)
        {
            slot->setName (name);
            slot->addListener (this);
        }
    }
}

juce::String BlockLibrarySaveDlg::TitleForMode (int mode)
{
    switch (mode)
    {
        case kModeSave: return "Library: Save";
        case kModeSaveAs: return "Library: Save As";
        case kModeRename: return "Library: Rename";
        default: return "Library: ";
    }
}

juce::String BlockLibrarySaveDlg::AllowedNameCharacters()
{
    // The unit's rule for names: Latin-1 letters stay (the entry's file keeps them as UTF-8).
    return PrintableLatinCharacters();
}

void BlockLibrarySaveDlg::CreateNameBox()
{
    // Does nothing if a box already exists, so calling Show twice without Close reuses it.
    if (m_editBox != nullptr || ! m_editBoxLook.has_value())
        return;
    auto box = CreateTextEditorFromProperties (*m_editBoxLook);
    box->setName ("editBox");
    PlaceSkinWidget (m_editBox, std::move (box), OuterBounds().getPosition(), *this);
    m_editBox->setMultiLine (false);
    RestrictNameInput (*m_editBox, kMaxNameLength, AllowedNameCharacters());
}

void BlockLibrarySaveDlg::DropNameBox()
{
    if (m_editBox == nullptr)
        return;
    // The text must be taken before the box goes, since GetName falls back on it. On a second call
    // the early return above keeps that text from being overwritten.
    m_closedName = m_editBox->getText();
    removeChildComponent (m_editBox.get());
    m_editBox.reset();
}

void BlockLibrarySaveDlg::Show (Listener* listener, int mode, const juce::Uuid& entryId, const juce::String& name)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_listener = listener;
    m_entryId = entryId;
    m_mode = mode;
    if (m_labelTitle != nullptr)
        m_labelTitle->setText (TitleForMode (mode), juce::dontSendNotification);

    juce::String text = name;
    // A name given by the caller wins. The library is asked only for a real entry id with an empty
    // name, and its lock is held while the entry is read.
    if (! entryId.isNull() && name.isEmpty() && m_library != nullptr)
    {
        const juce::ScopedLock lock (m_library->GetLock());
        if (const auto* entry = m_library->FindEntryByUuid (entryId))
            text = entry->GetName();
    }
    CreateNameBox();
    m_closedName = text;
    if (m_editBox != nullptr)
    {
        m_editBox->setText (text, juce::dontSendNotification);
        m_editBox->selectAll();
    }
    // Needed at every opening, because a previous rename left "entire block" switched on.
    // ShowChannelChoice comes after it so that a rename can switch over again.
    if (m_checkCurrentChannel != nullptr)
        m_checkCurrentChannel->setToggleState (true, juce::dontSendNotification);
    ShowChannelChoice (mode != kModeRename);

    setVisible (true);
    setWantsKeyboardFocus (true);
    toFront (true);
    // Comes last: FocusName moves the keyboard focus only once the dialog is showing.
    FocusName (true);
}

void BlockLibrarySaveDlg::Close()
{
    setWantsKeyboardFocus (false);
    setVisible (false);
    DropNameBox();
    // From here on clicks and keys have no effect, as Save and Cancel test this pointer.
    m_listener = nullptr;
}

juce::String BlockLibrarySaveDlg::GetName() const { return m_editBox != nullptr ? m_editBox->getText() : m_closedName; }

bool BlockLibrarySaveDlg::IsCurrentChannelOnly() const
{
    // A skin without this check box means the entire block is saved.
    return m_checkCurrentChannel != nullptr && m_checkCurrentChannel->getToggleState();
}

void BlockLibrarySaveDlg::FocusName (bool selectAll)
{
    if (m_editBox == nullptr)
        return;
    // Focus needs a component on screen, but the text is selected either way.
    if (isShowing())
        GiveDialogKeyboardFocus (*m_editBox);
    if (selectAll)
        m_editBox->selectAll();
}

void BlockLibrarySaveDlg::ShowChannelChoice (bool show)
{
    for (juce::Component* c : { (juce::Component*) m_checkCurrentChannel.get(), (juce::Component*) m_checkEntireBlock.get(),
                                (juce::Component*) m_labelChannelSvg.get(), (juce::Component*) m_labelBlockSvg.get() })
        if (c != nullptr)
            c->setVisible (show);
    // A rename does not concern one channel, so the hidden choice is put on "entire block"; the
    // radio group clears the other box.
    if (! show && m_checkEntireBlock != nullptr)
        m_checkEntireBlock->setToggleState (true, juce::dontSendNotification);
}

void BlockLibrarySaveDlg::paint (juce::Graphics& g)
{
    if (! isVisible())
        return;
    OverlayLook (OuterBounds(), InnerBounds()).Paint (g);
    // JUCE paints children after their parent, so these fills end up beneath the buttons. A slot
    // the skin does not define is empty and skipped.
    for (const auto& slot : m_slots)
        if (! slot.bounds.isEmpty())
        {
            g.setColour (slot.fill);
            g.fillRoundedRectangle (slot.bounds.toFloat(), slot.corner);
        }
}

bool BlockLibrarySaveDlg::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        Cancel();
        // Returning true marks the key as used, so it does not travel on to parent components.
        return true;
    }
    if (key.getKeyCode() == juce::KeyPress::returnKey)
    {
        Save();
        return true;
    }
    return false;
}

void BlockLibrarySaveDlg::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return;
    // The check boxes report here too, but need no action: their state is read when saving. The
    // close button counts as Cancel.
    if (button == m_btnSave.get())
        Save();
    else if (button == m_btnCancel.get() || button == m_btnClose.get())
        Cancel();
}

void BlockLibrarySaveDlg::Cancel()
{
    if (m_listener != nullptr)
        m_listener->CancelRequested (*this);
}

void BlockLibrarySaveDlg::Save()
{
    if (m_listener != nullptr)
        m_listener->SaveRequested (*this);
}
