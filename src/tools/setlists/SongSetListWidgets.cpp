/*
 * Creates the songs dialog's widgets from four groups of skin elements and later answers questions
 * about them. The constructor goes through the groups, matches elements by name, builds widgets
 * for the ones it knows and stores them in member slots, which stay null where the skin has
 * nothing. The controls share one change listener, so Find translates a broadcaster back into a
 * role and an index. MakeSearch depends on the look the constructor saved; IsEditingText and
 * SetControlsEnabled walk the same slots.
 */
#include "tools/setlists/SongSetListWidgets.h"

#include "core/SkinValueParsers.h"
#include "device/family/TextParamEncoding.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "skin/SkinManager.h"
#include "skin/SkinRectangle.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLLine.h"
#include "widgets/NameInputFilter.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"

// Shift added to most skin positions. Widgets given fixed coordinates in code, and the progress
// bar, are placed without it.
const juce::Point<int> SongSetListWidgets::kPanelOffset { 13, 6 };

namespace
{
// The unit keeps its names in Latin-1.
const juce::String& kNameChars = PrintableLatinCharacters();

constexpr juce::uint32 kEditOutline = 0xff303030, kEditingOutline = 0xffaaaaaa, kGreyBar = 0xff949494;
// Top-left corners of the buttons in the parent, in two rows of two: 1 and 2 at y 91, 3 and 4 at y
// 123.
const juce::Point<int> kActiveSetListAt[kNumSetLists] = { { 38, 91 }, { 71, 91 }, { 38, 123 }, { 71, 123 } };

/** The elements of one group of the section, none without a section. */
std::vector<const juce::XmlElement*> Elements (const juce::XmlElement* section, const char* tag)
{
    // The pointers are borrowed from the skin's XML and are good only while that document lives;
    // the constructor keeps none of them.
    std::vector<const juce::XmlElement*> out;
    if (section != nullptr)
        for (const auto* e : section->getChildWithTagNameIterator (tag))
            out.push_back (e);
    return out;
}

// Moves a new widget into its slot, shifts it from its skin position by the offset and shows it in
// the parent. A null widget leaves the slot as it was and returns null, so callers do further
// setup inside an if. When a second element fills the same slot, the assignment deletes the first
// widget, which thereby leaves the parent.
template <typename Widget>
Widget* Place (std::unique_ptr<Widget>& slot, std::unique_ptr<Widget> made, juce::Point<int> offset, juce::Component& parent)
{
    if (made == nullptr)
        return nullptr;
    made->setTopLeftPosition (made->getPosition() + offset);
    slot = std::move (made);
    parent.addAndMakeVisible (*slot);
    return slot.get();
}

/** A label that sends change code 1 on a click and stays above its neighbours. */
void MakeArrow (VEXLLabelComponent* label, juce::ChangeListener* changes)
{
    // Null arrives here when the label could not be made, since callers pass on the label helper's
    // result directly.
    if (label == nullptr)
        return;
    label->EnableChangeNotification (true, true);
    label->addChangeListener (changes);
    label->setAlwaysOnTop (true);
    label->setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

/** A label edited on a single click that sends change code 10 once an edit is finished. */
void MakeEditable (VEXLLabelComponent* label, int maxLength, const juce::String& chars, juce::ChangeListener* changes)
{
    if (label == nullptr)
        return;
    // Opens on a single click and keeps the text when focus is lost instead of discarding it.
    // juce::Label::setEditable also turns keyboard focus on again, so this has to run after the
    // label helper, which turns it off.
    label->setEditable (true, false, false);
    label->SetInputRestrictions (maxLength, chars);
    label->setColour (juce::Label::outlineColourId, juce::Colour (kEditOutline));
    label->setColour (juce::Label::outlineWhenEditingColourId, juce::Colour (kEditingOutline));
    label->EnableChangeNotification (true, true);
    label->addChangeListener (changes);
}

std::unique_ptr<VEXLPaintedButton> MakeButton (const SkinManager* skin, const juce::XmlElement& e, const juce::String& text,
                                               int id, juce::ChangeListener* changes)
{
    VEXLPaintedButton::PROPERTIES p;
    VEXLPaintedButton::ReadSkinProperties (skin, &e, p);
    // Set after the skin is read, so that one skin element can serve several buttons with
    // different captions.
    p.labelText = text;
    auto button = VEXLPaintedButton::CreateFromProperties (p);
    if (button == nullptr)
        return nullptr;
    button->SetParamId ((uint16_t) id);
    button->setWantsKeyboardFocus (false);
    button->addChangeListener (changes);
    return button;
}

std::unique_ptr<VEXLLine> MakeLine (const SkinManager* skin, const juce::XmlElement& e)
{
    VEXLLine::PROPERTIES p;
    VEXLLine::ReadSkinProperties (skin, &e, &p);
    return VEXLLine::CreateFromProperties (p);
}
} // namespace

// Children are added group by group in skin order, and later ones lie over earlier ones unless set
// always on top, so the order of elements in the skin decides what covers what. The change
// listener is registered as a plain pointer and has to stay alive as long as the widgets can
// notify it. With a null skin or no SongSetListDlg section the loops find nothing, and just the
// grey bars are made.
SongSetListWidgets::SongSetListWidgets (const SkinManager* skin, juce::Component& parent, juce::ChangeListener* changes,
                                        juce::Button::Listener* buttons, juce::TextEditor::Listener* text, bool searchNow)
{
    const auto* root = skin != nullptr ? skin->GetSkinXml() : nullptr;
    const auto* section = root != nullptr ? root->getChildByName ("SongSetListDlg") : nullptr;
    const auto at = kPanelOffset;
    const auto label = [&] (std::unique_ptr<VEXLLabelComponent>& slot, const juce::XmlElement& e, juce::Point<int> offset) {
        auto* made = Place (slot, CreateLabelFromSkin (skin, &e, e.getStringAttribute ("name")), offset, parent);
        if (made != nullptr)
            made->setWantsKeyboardFocus (false);
        return made;
    };
    // Hands a local slot to the label helper and keeps the result if there is one, so no null
    // entry gets in. Moving the pointer does not move the component, which stays a child of the
    // parent.
    const auto decoration = [&] (const juce::XmlElement& e, juce::Point<int> offset) {
        std::unique_ptr<VEXLLabelComponent> made;
        if (label (made, e, offset) != nullptr)
            decorations.push_back (std::move (made));
    };

    for (const auto* e : Elements (section, "Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "btnClose")
        {
            if (auto* b = Place (close, CreateDrawableButtonFromSkin (skin, e, name, buttons, false), {}, parent))
            {
                b->setTopLeftPosition (1238, 21);
                b->setTooltip ("Close");
                b->setWantsKeyboardFocus (false);
                b->setAlwaysOnTop (true);
            }
        }
        else if (name == "svgHelpTextLink")
        {
            if (auto* b = Place (helpLink, CreateDrawableButtonFromSkin (skin, e, name, buttons, false), at, parent))
            {
                b->setMouseCursor (juce::MouseCursor::PointingHandCursor);
                b->setWantsKeyboardFocus (false);
            }
        }
        else if (name == "svgHelpText")
        {
            // The skin cannot be null here, as elements exist only if it supplied the section.
            // helpText takes ownership of the returned drawable.
            if (auto* drawable = skin->GetDrawable (e->getStringAttribute ("image"), true))
            {
                helpText.reset (drawable);
                // Aligned by its right edge at x 1248: a drawable 200 wide starts at 1048.
                helpText->setTopLeftPosition (1248 - helpText->getWidth(), 31);
                parent.addAndMakeVisible (*helpText);
            }
        }
        else if (name == "progressBar")
        {
            // Starts hidden, because addChildComponent does not make it visible, and keeps the
            // skin's bounds unshifted.
            progress = std::make_unique<VEXLProgressBar>();
            progress->setBounds (ParseSkinRectangle (e->getStringAttribute ("bounds")));
            progress->setColour (juce::ProgressBar::foregroundColourId,
                                 juce::Colour (ParseSkinColour (e->getStringAttribute ("foregroundColor"))));
            progress->setColour (juce::ProgressBar::backgroundColourId,
                                 juce::Colour (ParseSkinColour (e->getStringAttribute ("backgroundColor"))));
            parent.addChildComponent (*progress);
        }
    }

    for (const auto* e : Elements (section, "Widget-SetLists"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "labelTitle")
            label (setListTitle, *e, at);
        else if (name == "labelTitleArrow")
            MakeArrow (label (setListArrow, *e, at), changes);
        else if (name == "labelNumberArrow")
            MakeArrow (label (numberArrow, *e, at), changes);
        else if (name == "editNumber")
            MakeEditable (label (number, *e, at), 1, "1234", changes);
        else if (name == "editName")
            MakeEditable (label (setListName, *e, at), kNameParamChars, kNameChars, changes);
        else if (name == "btnActiveSetList")
        {
            // One skin element yields all the buttons. Each carries its 0-based number n as
            // parameter id and shows n + 1; its place comes from kActiveSetListAt, so no offset is
            // passed.
            for (int n = 0; n < kNumSetLists; ++n)
                if (auto* b = Place (activeSetList[(size_t) n], MakeButton (skin, *e, juce::String (n + 1), n, changes), {}, parent))
                    b->setTopLeftPosition (kActiveSetListAt[n]);
        }
        else if (name == "labelSetListItem")
        {
            // One label per slot, counted from 1, at fixed bounds: slot 1 at y 71, slot 2 at y 97.
            // The format pads to two digits, so 7 becomes 07. If the element yields no label once,
            // the same element would be tried again for the next slot, hence the break.
            for (int n = 1; n <= kSetListSlots; ++n)
            {
                auto made = CreateLabelFromSkin (skin, e, name);
                if (made == nullptr)
                    break;
                made->setBounds (120, 45 + 26 * n, 27, 26);
                made->setText (juce::String::formatted ("%0.2d", n), juce::dontSendNotification);
                parent.addAndMakeVisible (*made);
                slotNumbers.push_back (std::move (made));
            }
        }
        else if (name == "groupActiveSet" || name == "fieldSetLists")
            decoration (*e, at);
    }

    for (const auto* e : Elements (section, "Widget-Songs"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "labelTitle")
            label (songsTitle, *e, at);
        else if (name == "labelTitleArrow")
            MakeArrow (label (songsArrow, *e, at), changes);
        else if (name == "btnSearchClear")
            Place (searchClear, CreateDrawableButtonFromSkin (skin, e, name, buttons, false), at, parent);
        else if (name == "editSearch")
        {
            // The look is stored rather than used at once, so that the field can also be made
            // later without the skin. The valid flag records that the element was found, and the
            // bounds already include the panel offset.
            VEXLLabelComponent::PROPERTIES look;
            VEXLLabelComponent::ReadSkinProperties (skin, e, &look);
            m_searchLook.valid = true;
            m_searchLook.bounds = look.bounds + at;
            m_searchLook.font = look.font;
            m_searchLook.background = juce::Colour (ParseSkinColour (e->getStringAttribute ("normalBgColor", "ffffffff")));
            m_searchLook.text = juce::Colour (ParseSkinColour (e->getStringAttribute ("normalTextColor", "ff1a1a1a")));
            if (searchNow)
                MakeSearch (parent, text);
        }
    }

    for (const auto* e : Elements (section, "Widget-Sections"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "labelHeaderArrow")
            MakeArrow (label (headerArrow, *e, at), changes);
        else if (name == "editSongNum")
            MakeEditable (label (songNumber, *e, at), 3, "0123456789", changes);
        else if (name == "editSongName")
            MakeEditable (label (songName, *e, at), kNameParamChars, kNameChars, changes);
        else if (name == "lineHeader")
        {
            // The lines go into a vector, so the skin can hold several; the offset is added here
            // because Place needs a single slot.
            if (auto line = MakeLine (skin, *e))
            {
                line->setTopLeftPosition (line->getPosition() + at);
                parent.addAndMakeVisible (*line);
                lines.push_back (std::move (line));
            }
        }
        else if (name == "group" || name == "labelHeaderHelp" || name == "labelSongNum" || name == "labelSongName"
                 || name == "labelSectionNum" || name == "labelSectionName" || name == "labelSectionPreset")
            decoration (*e, at);
        else
            for (int k = 0; k < kSongSections; ++k)
            {
                // An element with another name describes one part of a section row and is made
                // kSongSections times, kRowPitch apart: for k = 2 the shift is 13 across and 6 +
                // 116 = 122 down. A name that matches none of the branches passes through without
                // effect.
                auto& row = rows[(size_t) k];
                const auto rowAt = at + juce::Point<int> (0, kRowPitch * k);
                if (name == "lineSongSection")
                {
                    if (auto* line = Place (row.line, MakeLine (skin, *e), rowAt, parent))
                        line->setInterceptsMouseClicks (false, false);
                }
                else if (name == "btns")
                {
                    if (auto* b = Place (row.test, MakeButton (skin, *e, juce::String (k + 1), k, changes), rowAt, parent))
                        b->setTooltip ("Test section " + juce::String (k + 1));
                }
                else if (name == "arrows")
                {
                    MakeArrow (label (row.arrow, *e, rowAt), changes);
                    // MakeArrow returns nothing, so the slot itself shows whether the label was
                    // made.
                    if (row.arrow != nullptr)
                        row.arrow->SetParamId ((uint16_t) k);
                }
                else if (name == "editSectionName")
                {
                    MakeEditable (label (row.name, *e, rowAt), kNameParamChars, kNameChars, changes);
                    if (row.name != nullptr)
                        row.name->SetParamId ((uint16_t) k);
                }
                else if (name == "labelPresetTag")
                    label (row.presetTag, *e, rowAt);
                else if (name == "labelSceneTag")
                    label (row.sceneTag, *e, rowAt);
                else if (name == "labelPresetName")
                    label (row.presetName, *e, rowAt);
                else if (name == "labelSceneName")
                    label (row.sceneName, *e, rowAt);
                else if (name == "ddPreset" || name == "ddScene")
                {
                    DropDownCtrl::PROPERTIES p;
                    DropDownCtrl::ReadSkinProperties (skin, e, &p);
                    // The preset and scene lists of a row carry the same parameter id, so the id
                    // tells the row but not which of the two it is; Find tells them apart by their
                    // slots.
                    auto& slot = name == "ddPreset" ? row.preset : row.scene;
                    if (auto* dd = Place (slot, Vort3DropDownCtrl::CreateFromProperties (p), rowAt, parent))
                    {
                        dd->SetParamId ((uint16_t) k);
                        dd->SetName (name + " " + juce::String (k + 1));
                        dd->SetChangeSynchronous (true);
                        dd->addChangeListener (changes);
                    }
                }
            }
    }

    // The grey bars between the three areas.
    for (int x : { 397, 691 })
    {
        // Labels without text serve as plain coloured strips. Added last, they lie over earlier
        // widgets not set always on top, and they let the mouse through.
        auto bar = std::make_unique<VEXLLabelComponent>();
        bar->setBounds (x, 36, 2, 880);
        bar->setColour (juce::Label::backgroundColourId, juce::Colour (kGreyBar));
        bar->setInterceptsMouseClicks (false, false);
        parent.addAndMakeVisible (*bar);
        decorations.push_back (std::move (bar));
    }
}

// Defined here because the header just forward-declares the widget classes, and unique_ptr needs
// their full definitions to delete them.
SongSetListWidgets::~SongSetListWidgets() = default;

void SongSetListWidgets::MakeSearch (juce::Component& parent, juce::TextEditor::Listener* text, int zOrder)
{
    // A further call leaves the existing field, its listener and its z-order alone. Without an
    // editSearch element in the skin, search stays null.
    if (! m_searchLook.valid || search != nullptr)
        return;
    search = std::make_unique<juce::TextEditor> ("editSearch");
    search->setBounds (m_searchLook.bounds);
    search->setFont (m_searchLook.font);
    search->setColour (juce::TextEditor::backgroundColourId, m_searchLook.background);
    search->setColour (juce::TextEditor::textColourId, m_searchLook.text);
    search->setColour (juce::TextEditor::outlineColourId, juce::Colour (kEditOutline));
    search->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0x66000000));
    search->setIndents (4, 6);
    search->setTextToShowWhenEmpty ("song search", juce::Colour (0x66000000));
    // Lets Escape and Return travel on to the parent components after the editor has handled them.
    search->setEscapeAndReturnKeysConsumed (false);
    search->addListener (text);
    parent.addAndMakeVisible (*search, zOrder);
}

// Looks at the labels that MakeEditable set up. The search field is a plain juce::TextEditor and
// does not count, even with the caret in it.
bool SongSetListWidgets::IsEditingText() const
{
    const auto editing = [] (const std::unique_ptr<VEXLLabelComponent>& l) { return l != nullptr && l->isBeingEdited(); };
    if (editing (number) || editing (setListName) || editing (songNumber) || editing (songName))
        return true;
    for (const auto& row : rows)
        if (editing (row.name))
            return true;
    return false;
}

SongSetListWidgets::SOURCE SongSetListWidgets::Find (const juce::ChangeBroadcaster* source) const
{
    // Compares addresses and calls nothing on the source. The cast yields the widget's
    // ChangeBroadcaster part, whose address can differ from that of the widget itself. A null
    // source or an empty slot matches nothing, so two nulls do not count as equal.
    const auto is = [source] (const auto& widget) {
        return source != nullptr && widget != nullptr && dynamic_cast<const juce::ChangeBroadcaster*> (widget.get()) == source;
    };
    for (int i = 0; i < kNumSetLists; ++i)
        if (is (activeSetList[(size_t) i]))
            return { Role::ActiveSetList, i };
    for (int k = 0; k < kSongSections; ++k)
    {
        const auto& row = rows[(size_t) k];
        if (is (row.name))
            return { Role::SectionName, k };
        if (is (row.test))
            return { Role::SectionTest, k };
        if (is (row.preset))
            return { Role::SectionPreset, k };
        if (is (row.scene))
            return { Role::SectionScene, k };
        if (is (row.arrow))
            return { Role::SectionArrow, k };
    }
    // Holds pointers to the slots, since a unique_ptr cannot be copied. These widgets exist once
    // and belong to no row, so their index is -1.
    const std::pair<const std::unique_ptr<VEXLLabelComponent>*, Role> labels[] = {
        { &headerArrow, Role::HeaderArrow }, { &setListArrow, Role::SetListArrow }, { &numberArrow, Role::NumberArrow },
        { &number, Role::Number },           { &setListName, Role::SetListName },   { &songName, Role::SongName },
        { &songNumber, Role::SongNumber },   { &songsArrow, Role::SongsArrow },
    };
    for (const auto& [label, role] : labels)
        if (is (*label))
            return { role, -1 };
    return {};
}

// The close button and the help link are not in these lists and keep their state unless passed in
// as others.
void SongSetListWidgets::SetControlsEnabled (bool enabled, std::initializer_list<juce::Component*> others)
{
    // Null is accepted from the slots and from others alike; search, for instance, is null until
    // MakeSearch has run.
    const auto set = [enabled] (juce::Component* c) {
        if (c != nullptr)
            c->setEnabled (enabled);
    };
    for (auto& b : activeSetList)
        set (b.get());
    for (juce::Component* c : std::initializer_list<juce::Component*> { setListArrow.get(), numberArrow.get(), number.get(),
                                                                         setListName.get(), songsArrow.get(), search.get(),
                                                                         headerArrow.get(), songNumber.get(), songName.get() })
        set (c);
    for (auto* c : others)
        set (c);
    if (searchClear != nullptr)
    {
        searchClear->setEnabled (enabled);
        searchClear->setAlpha (enabled ? 1.0f : 0.3f);
    }
    for (auto& row : rows)
        for (juce::Component* c : std::initializer_list<juce::Component*> { row.test.get(), row.arrow.get(), row.name.get(),
                                                                             row.preset.get(), row.scene.get() })
            set (c);
}
