/*
 * Builds the window's controls from a section of the skin and keeps them under their skin names,
 * by which they are looked up later. Build sorts the section's Widget elements by name: some
 * become controls, which Add stores and places in the window, others become records used for
 * painting, such as the background and the footer style. Painting and status updates look the
 * controls up at each call, so a control the skin lacks is left out without an error. The set owns
 * the controls, and callers only borrow the pointers.
 */
#include "updater/window/FirmletWidgetSet.h"

#include "skin/SkinRectangle.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/ui/firmletUpdateNotice.h"
#include "widgets/RectTextButton.h"

void FirmletWidgetSet::Add (const juce::String& name, std::unique_ptr<juce::Component> component, bool visible)
{
    // Makers may return null, as the link branch of Build allows for, and nothing is then stored.
    if (component == nullptr)
        return;
    component->setName (name);
    // Applies to every control added, whatever its maker had set.
    component->setWantsKeyboardFocus (false);
    component->setVisible (visible);
    // Unlike addAndMakeVisible, this leaves the visible flag alone, so the value set just before
    // holds.
    m_window.addChildComponent (*component);
    // A name added twice replaces the earlier control and keeps its place in the list. The old
    // control leaves the window before the assignment deletes it.
    for (auto& [existing, widget] : m_widgets)
        if (existing == name)
        {
            m_window.removeChildComponent (widget.get());
            widget = std::move (component);
            return;
        }
    m_widgets.emplace_back (name, std::move (component));
}

juce::Component* FirmletWidgetSet::Get (const juce::String& name) const
{
    for (auto& [existing, widget] : m_widgets)
        if (existing == name)
            return widget.get();
    return nullptr;
}

juce::String FirmletWidgetSet::NameOf (const juce::Component* component) const
{
    // Compares addresses only, so `component` is not dereferenced; one that is not in the set
    // gives an empty name.
    for (auto& [name, widget] : m_widgets)
        if (widget.get() == component)
            return name;
    return {};
}

void FirmletWidgetSet::SetVisibleIfChanged (const char* name, bool visible)
{
    // An unknown name is ignored, so callers need not know which controls the skin has.
    if (auto* c = Get (name))
        if (c->isVisible() != visible)
            c->setVisible (visible);
}

void FirmletWidgetSet::SetEnabledIfChanged (const char* name, bool enabled)
{
    if (auto* c = Get (name))
        if (c->isEnabled() != enabled)
            c->setEnabled (enabled);
}

void FirmletWidgetSet::Build (SkinManager* skin, const char* sectionName, juce::Button::Listener& listener, double& progress)
{
    auto* section = FindFirmletSection (skin, sectionName);
    if (section != nullptr)
    {
        // Read in a pass of its own, so its place in the skin does not matter. The main loop has
        // no branch for this name.
        for (auto* e : section->getChildWithTagNameIterator ("Widget"))
            if (e->getStringAttribute ("name") == "dropdownStyle")
                m_records.dropdownStyle.Read (skin, *e);

        for (auto* e : section->getChildWithTagNameIterator ("Widget"))
        {
            const auto name = e->getStringAttribute ("name");
            const auto bounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));
            // The first matching branch wins and several match by prefix, so a new name starting
            // with "label" or "dd" falls into those branches whatever it is meant for.
            if (name.startsWith ("label"))
            {
                // These start hidden; the connection label is shown later by ShowStatus.
                const bool hidden = name == "labelConnected" || name.startsWith ("labelBufDelay") || name == "labelProgress";
                if (name == "labelConnected")
                {
                    // Recorded for ShowStatus, which switches the label between the two colours.
                    m_records.fontColour = SkinColour (*e, "fontColor", m_records.fontColour);
                    m_records.alertColour = SkinColour (*e, "fontColorAlert", m_records.alertColour);
                }
                Add (name, MakeLabel (skin, *e), ! hidden);
            }
            else if (name.startsWith ("btnTab") || name == "btnBrowse" || name == "btnShowFile" || name == "btnBegin"
                     || name == "btnCancel" || name.startsWith ("dd") || name == "btnCopyright"
                     || name == "btnCheckUpdate")
            {
                auto button = MakeDialogButton (skin, e);
                button->addListener (&listener);
                Add (name, std::move (button), true);
            }
            else if (name.startsWith ("btnManual") || name == "btnVideo" || name == "btnForum" || name == "btnSupport")
            {
                auto link = CreateFirmletLinkButton (skin, e);
                if (link != nullptr)
                {
                    link->addListener (&listener);
                    link->setMouseCursor (juce::MouseCursor::PointingHandCursor);
                }
                Add (name, std::move (link), true);
            }
            else if (name.startsWith ("check") || name.startsWith ("svg") || name == "imgLogo")
            {
                // Check marks and "svgBotEyes" start hidden, the other images visible.
                Add (name, MakeImage (skin, *e), ! name.startsWith ("check") && name != "svgBotEyes");
                if (name == "imgLogo")
                {
                    m_records.logo = MakeLogoImage (skin, *e);
                    // The about button takes the logo's bounds but stays out of the named list, so
                    // Get and NameOf do not find it.
                    m_aboutButton = MakeAboutButton (bounds);
                    m_window.addAndMakeVisible (*m_aboutButton);
                }
            }
            else if (name == "background")
            {
                // Painted by the window itself, under everything.
                if (skin != nullptr)
                    m_records.background.reset (skin->GetDrawable (e->getStringAttribute ("image"), true));
            }
            else if (name == "sliderBufDelay")
            {
                auto slider = MakeDelaySlider (*e);
                // The raw pointer is taken because the unique_ptr moves into the list below. The
                // callback belongs to the slider itself and so does not outlive it.
                slider->onValueChange = [this, raw = slider.get()]
                {
                    // Looked up at each change, so the label may come later in the skin than the
                    // slider. A value of 12.6 shows as "13 ms".
                    if (auto* value = Get<juce::Label> ("labelBufDelayValue"))
                        value->setText (juce::String (juce::roundToInt (raw->getValue())) + " ms", juce::dontSendNotification);
                };
                Add (name, std::move (slider), false);
            }
            else if (name == "updateNotice")
            {
                auto notice = std::make_unique<firmletUpdateNotice>();
                notice->ApplySkin (skin, e);
                Add (name, std::move (notice), false);
            }
            else if (name == "editorDirectory")
                Add (name, MakePathField (skin, *e), true);
            else if (name == "progressBar")
                Add (name, MakeTransferBar (*e, progress), true);
            else if (name == "dropTarget")
                m_records.dropTarget = bounds;
            else if (name == "footer")
                m_records.footerStyle.Read (skin, *e);
        }
    }

    // Applied after the loop, once the dropdowns exist in whatever order the skin lists them.
    for (const auto* name : { "ddDevice", "ddInput", "ddOutput" })
        if (auto* dd = Get<RectTextButton> (name))
            m_records.dropdownStyle.Apply (*dd);
}

void FirmletWidgetSet::PaintUnder (juce::Graphics& g, bool controlsShown) const
{
    // Without a skin background a flat dark grey fills the window, so it is painted in either
    // case.
    if (m_records.background != nullptr)
        m_records.background->draw (g, 1.0f);
    else
        g.fillAll (juce::Colour (0xff1d1d1d));
    if (! controlsShown)
        return;
    // The window paints before its children, so each disc lies beneath its step number. It fills
    // the label's bounds: a square label gives a circle, any other an ellipse.
    for (int i = 1; i <= 3; ++i)
        if (auto* step = Get ("labelStep" + juce::String (i)))
            if (step->isVisible())
            {
                g.setColour (juce::Colour (0xffd2d2d2));
                g.fillEllipse (step->getBounds().toFloat());
            }
    // Drawn whenever the bar exists, with no test for its visibility, so the trough remains while
    // the bar is hidden.
    if (auto* bar = Get ("progressBar"))
    {
        g.setColour (juce::Colour (0xff0c0c0c));
        g.fillRoundedRectangle (bar->getBounds().toFloat(), 3.0f);
    }
}

void FirmletWidgetSet::PaintSeparator (juce::Graphics& g, juce::Rectangle<int> box) const
{
    const auto* version = Get ("btnCopyright");
    // The separator dims together with the version button: an opaque footer colour is drawn at 35
    // percent while that button is disabled.
    const float alpha = version != nullptr && ! version->isEnabled() ? 0.35f : 1.0f;
    const auto& footer = m_records.footerStyle;
    g.setColour (footer.colour.withMultipliedAlpha (alpha));
    g.setFont (footer.font);
    g.drawText (footer.separator, box, juce::Justification::centredLeft, false);
}

void FirmletWidgetSet::ShowStatus (const juce::String& text, bool alert, bool shown, bool panelOpen)
{
    auto* label = Get<juce::Label> ("labelConnected");
    if (label == nullptr)
        return;
    // Text is kept current even while the label is hidden, but the colour changes only when the
    // status is to be shown.
    const auto colour = alert ? m_records.alertColour : m_records.fontColour;
    if (label->getText() != text)
        label->setText (text, juce::dontSendNotification);
    if (shown && label->findColour (juce::Label::textColourId) != colour)
        label->setColour (juce::Label::textColourId, colour);
    // An open panel wins over `shown`, so this has to be called again after the panel closes for
    // the label to return.
    label->setVisible (shown && ! panelOpen);
}
