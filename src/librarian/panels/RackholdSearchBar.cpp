/*
 * Builds the search widgets from skin elements and turns their events into calls on the four
 * hooks, leaving the searching and scrolling to whoever supplied them. Typed text comes in through
 * HandleChange() and button presses through HandleClick(), while the jump-to list calls its hook
 * from its own onChange. Results flow back through ShowMatchCount() and ListBanks(). Widgets
 * missing from the skin stay null and are skipped, but the hooks are called untested and must be
 * set.
 */
#include "librarian/panels/RackholdSearchBar.h"

#include "core/SkinValueParsers.h"
#include "librarian/RackholdSkin.h"
#include "skin/SkinAccessibility.h"
#include "skin/SkinAttributeReaders.h"
#include "widgets/OverlayPanels.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VortaneReadout.h"

RackholdSearchBar::RackholdSearchBar (RACKHOLD_SEARCH_BAR_HOOKS hooks) : m_hooks (std::move (hooks)) {}

RackholdSearchBar::~RackholdSearchBar() = default;

bool RackholdSearchBar::ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place)
{
    const auto name = e.getStringAttribute ("name");
    const auto offset = place.offset;
    if (name == "fieldSearch")
    {
        // The frame is not a component: its shape and colours are kept here for Paint(), moved by
        // the same offset as the widgets.
        m_frame = ReadSkinPosition (e).toFloat() + offset.toFloat();
        m_frameRadius = (float) e.getDoubleAttribute ("radius");
        m_frameFill = RackholdSkinColour (e, "fillColor", {});
        m_frameStroke = RackholdSkinColour (e, "strokeColor", {});
    }
    else if (name == "editSearch")
    {
        PlaceSkinWidget (m_field, CreateReadoutFromSkin (place.store, &e, name, place.changes), offset, place.parent);
        if (m_field == nullptr)
            return true;
        // A search takes any text: the name rule belongs to names written to the unit.
        m_field->SetEditorBounds (m_field->GetTextRect());
        VortaneReadout::ApplySkinEditorColours (m_field.get(), &e);
        // Index 0 must be read first, because the cab and NAM texts fall back to it when the skin
        // does not give them.
        m_placeholders[0] = e.getStringAttribute ("placeholderText");
        m_placeholders[1] = e.getStringAttribute ("placeholderTextCabs", m_placeholders[0]);
        m_placeholders[2] = e.getStringAttribute ("placeholderTextNAM", m_placeholders[0]);
        m_placeholderColour = juce::Colour (ParseSkinColour (e.getStringAttribute ("placeholderColor", "ff999999")));
        m_field->SetPlaceholder (m_placeholders[0], m_placeholderColour);
        ApplyAccessibilityLabel (m_field.get(), &e, "Search");
    }
    else if (name == "btnSearchClear")
    {
        VEXLDrawableButton::PROPERTIES properties;
        VEXLDrawableButton::ReadSkinProperties (place.store, &e, properties);
        // Without a skin store no button is made, but the element is still reported as handled.
        if (place.store == nullptr)
            return true;
        PlaceSkinWidget (m_clear, VEXLDrawableButton::CreateFromProperties (properties), offset, place.parent);
        ApplyAccessibilityLabel (m_clear.get(), &e, "Clear search");
        m_clear->addListener (place.buttons);
        m_hideClearWhenEmpty = e.getBoolAttribute ("hideWhenEmpty", true);
        // The field starts empty, so the button is visible at first only if the skin says not to
        // hide it when empty.
        m_clear->setVisible (! m_hideClearWhenEmpty);
    }
    else if (name == "btnSearchPrevious")
        place.Arrow (m_previous, e, 0.75f, "Find previous");
    else if (name == "btnSearchNext")
        place.Arrow (m_next, e, 0.25f, "Find next");
    else if (name.equalsIgnoreCase ("labelSearchStatus"))
        place.Label (m_status, e);
    else if (name.equalsIgnoreCase ("labelSearchIcon"))
    {
        place.Label (m_icon, e);
        if (m_icon != nullptr)
        {
            // The icon is decoration: clicks pass through it to what lies beneath, and screen
            // readers skip it.
            m_icon->setInterceptsMouseClicks (false, false);
            m_icon->setAccessible (false);
        }
    }
    else if (name == "dropdownJumpTo")
    {
        PlaceSkinWidget (m_jumpTo, CreateComboBoxFromSkin (place.store, &e, name), offset, place.parent);
        if (m_jumpTo == nullptr)
            return true;
        m_jumpTo->setTooltip ("Select an item to jump to that position in the list.");
        ApplyAccessibilityLabel (m_jumpTo.get(), &e, "Jump to");
        m_jumpTo->onChange = [this] {
            // JUCE uses id 0 for no selection, so ids are the first slot plus one. A bank starting
            // at slot 128 has id 129 and jumps to 128.
            if (const int id = m_jumpTo->getSelectedId(); id != 0)
            {
                m_jumpTo->setSelectedId (id, juce::dontSendNotification);
                m_hooks.jump (id - 1);
            }
        };
    }
    else
        return false;
    return true;
}

void RackholdSearchBar::Paint (juce::Graphics& g) const
{
    if (m_frame.isEmpty())
        return;
    g.setColour (m_frameFill);
    g.fillRoundedRectangle (m_frame, m_frameRadius);
    g.setColour (m_frameStroke);
    // Pulling the outline in by half a pixel keeps the one-pixel stroke inside the frame: a left
    // edge at 10 is stroked from 10 to 11.
    g.drawRoundedRectangle (m_frame.reduced (0.5f), m_frameRadius, 1.0f);
}

bool RackholdSearchBar::HandleChange (const juce::ChangeBroadcaster* source)
{
    if (m_field == nullptr || source != m_field.get())
        return false;
    // Only a text entry starts a search; other codes from the field merely refresh the clear
    // button.
    const int code = m_field->GetChangeCode();
    if (code == PCC_TEXT_ENTRY)
        m_hooks.search (m_field->GetText());
    // A click in the field hides the button. Otherwise it shows when there is text, or regardless
    // of text when the skin does not hide it.
    if (m_clear != nullptr)
        m_clear->setVisible (code != PCC_CLICK && (! m_hideClearWhenEmpty || m_field->GetText().isNotEmpty()));
    return true;
}

bool RackholdSearchBar::HandleClick (const juce::Button* button)
{
    // A null button must be turned away here, as it would match any button the skin left out.
    if (button == nullptr)
        return false;
    if (button == m_clear.get())
        m_hooks.clear();
    else if (button == m_next.get() || button == m_previous.get())
        m_hooks.step (button == m_next.get());
    else
        return false;
    return true;
}

void RackholdSearchBar::OpenTab (int tab)
{
    // The NAM tab takes text 2 and the presets tab text 0; any other tab gets the cab text, 1.
    if (m_field != nullptr)
        m_field->SetPlaceholder (m_placeholders[tab == RACKHOLD_TAB_NAM ? 2 : tab == RACKHOLD_TAB_PRESETS ? 0 : 1],
                                 m_placeholderColour);
}

void RackholdSearchBar::ClearText()
{
    if (m_field != nullptr)
        m_field->SetText ({});
    if (m_clear != nullptr)
        m_clear->setVisible (! m_hideClearWhenEmpty);
}

void RackholdSearchBar::ShowMatchCount (bool active, int count)
{
    if (m_status != nullptr)
        m_status->setText (RackholdMatchCountText (active, count), juce::dontSendNotification);
    // The arrows follow whether a search is active, not the count, so they stay visible with no
    // matches.
    for (auto* b : { m_next.get(), m_previous.get() })
        if (b != nullptr)
            b->setVisible (active);
}

void RackholdSearchBar::ListBanks (const std::vector<RACKHOLD_BANK>& banks)
{
    if (m_jumpTo == nullptr)
        return;
    // Refilling and preselecting are done without notification; otherwise onChange would fire and
    // scroll the slot list while the page is being set up.
    m_jumpTo->clear (juce::dontSendNotification);
    int number = 1;
    // The number shown counts banks while the id carries the slot: a second bank starting at slot
    // 128 is listed as 2 with id 129. First slots must differ between banks, since ids in a combo
    // box have to be unique.
    for (const auto& bank : banks)
        m_jumpTo->addItem (juce::String (number++) + "  " + bank.name, bank.firstSlot + 1);
    if (! banks.empty())
        m_jumpTo->setSelectedItemIndex (0, juce::dontSendNotification);
    m_jumpTo->setEnabled (! banks.empty());
}

void RackholdSearchBar::FocusField()
{
    if (m_field != nullptr)
        m_field->grabKeyboardFocus();
    // This hides the button whatever the skin says; the next change from the field decides its
    // visibility again.
    if (m_clear != nullptr)
        m_clear->setVisible (false);
}

void RackholdSearchBar::SetEnabled (bool enabled)
{
    // The arrows and the jump-to list are not touched here; ListBanks() sets the latter's enabled
    // state.
    for (juce::Component* c : { (juce::Component*) m_field.get(), (juce::Component*) m_clear.get() })
        if (c != nullptr)
            c->setEnabled (enabled);
}
