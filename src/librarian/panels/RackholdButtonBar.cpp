/*
 * Builds the librarian's buttons from skin elements and sets their visibility, toggle and enabled
 * states as tabs open and jobs run. ReadWidget() is offered one element at a time and matches it
 * by name; a button the skin leaves out stays null, so the state methods test for that. The two
 * plates are plain shapes rather than components, kept as data by ReadWidget() and drawn by
 * Paint().
 */
#include "librarian/panels/RackholdButtonBar.h"

#include "librarian/RackholdSkin.h"
#include "skin/SkinRectangle.h"
#include "widgets/RectTextButton.h"
#include "widgets/VEXLPaintedButton.h"

RackholdButtonBar::RackholdButtonBar() = default;
RackholdButtonBar::~RackholdButtonBar() = default;

bool RackholdButtonBar::ReadWidget (const juce::XmlElement& e, const RACKHOLD_WIDGET_PLACE& place)
{
    const auto name = e.getStringAttribute ("name");
    if (name == "btnRefresh")
        place.Rect (m_refresh, e, "Refresh");
    else if (name == "btnCloseSmallX")
        place.Rect (m_closeSmallX, e, "Close");
    else if (name == "slotSaveButton" || name == "slotCancelButton")
    {
        // A plate does not need its button yet. Paint() brings the two together, so the skin may
        // name them in either order.
        auto& plate = name == "slotSaveButton" ? m_savePlate : m_cancelPlate;
        plate.valid = true;
        plate.bounds = ParseSkinFloatRectangle (e.getStringAttribute ("bounds")) + place.offset.toFloat();
        plate.radius = (float) e.getDoubleAttribute ("radius");
        plate.fill = RackholdSkinColour (e, "fillColor", {});
    }
    else if (name == "btnSave")
        place.Painted (m_save, e, "Save");
    else if (name == "btnCancel")
        place.Painted (m_cancel, e, "Cancel");
    else if (name == "btnBrowserPanel")
        place.Rect (m_browserPanel, e, "Show computer browser");
    else if (name == "btnBrowserMenu")
        place.Rect (m_browserMenu, e, "Browser menu");
    else if (name == "btnAutoAudition")
        place.Painted (m_autoAudition, e, "Auto audition");
    else if (name == "btnHelp")
        place.Rect (m_help, e, "Help");
    else if (name.equalsIgnoreCase ("btnPedlBank"))
        place.Painted (m_pedlBank, e, "Pedl Banks");
    else
        return false;
    return true;
}

void RackholdButtonBar::Paint (juce::Graphics& g) const
{
    // A plate is drawn only while its button exists and is visible, so hiding the button leaves no
    // empty shape behind.
    for (const auto& [plate, button] : { std::pair { &m_savePlate, m_save.get() }, std::pair { &m_cancelPlate, m_cancel.get() } })
        if (plate->valid && button != nullptr && button->isVisible())
        {
            g.setColour (plate->fill);
            g.fillRoundedRectangle (plate->bounds, plate->radius);
        }
}

void RackholdButtonBar::ShowAuditionControls (bool canAudition)
{
    // The two buttons have different types, and a braced list needs one element type, hence the
    // casts to the common base.
    for (juce::Component* c : { static_cast<juce::Component*> (m_autoAudition.get()), static_cast<juce::Component*> (m_help.get()) })
        if (c != nullptr)
        {
            c->setVisible (canAudition);
            c->setEnabled (canAudition);
        }
}

void RackholdButtonBar::OpenTab (bool presets)
{
    // The toggle is reset without notification, so opening a tab does not act like a click on the
    // button.
    if (m_autoAudition != nullptr)
        m_autoAudition->setToggleState (false, juce::dontSendNotification);
    if (m_pedlBank != nullptr)
    {
        m_pedlBank->setToggleState (false, juce::dontSendNotification);
        m_pedlBank->setVisible (presets);
    }
}

void RackholdButtonBar::SetEnabled (bool enabled)
{
    // Cancel and the two browser buttons are not in this list, so their enabled state stays as it
    // was.
    for (juce::Component* c : { (juce::Component*) m_closeSmallX.get(), (juce::Component*) m_refresh.get(),
                                (juce::Component*) m_save.get(), (juce::Component*) m_autoAudition.get(),
                                (juce::Component*) m_help.get(), (juce::Component*) m_pedlBank.get() })
        if (c != nullptr)
            c->setEnabled (enabled);
}
