// The updater window's widgets as its skin section describes them, its footer, about box
// and release notes, and its painting.
#include "updater/window/FirmletDialog.h"

#include "core/Utf8Text.h"
#include "device/link/DeviceModelTables.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinRectangle.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/ui/firmletUpdateNotice.h"
#include "updater/window/FirmletWidgets.h"
#include "widgets/AboutBoxOverlay.h"
#include "widgets/RectTextButton.h"

#include <cmath>

namespace
{
constexpr const char* kSection = "FirmletDialog";
} // namespace

// Widgets ------------------------------------------------------------------------------

void FirmletDialog::AddWidget (const juce::String& name, std::unique_ptr<juce::Component> component, bool visible)
{
    if (component == nullptr)
        return;
    component->setName (name);
    component->setWantsKeyboardFocus (false);
    component->setVisible (visible);
    addChildComponent (*component);
    for (auto& [existing, widget] : m_widgets)
        if (existing == name)
        {
            // A later widget of the same name replaces the earlier one.
            removeChildComponent (widget.get());
            widget = std::move (component);
            return;
        }
    m_widgets.emplace_back (name, std::move (component));
}

juce::Component* FirmletDialog::GetWidget (const juce::String& name) const
{
    for (auto& [existing, widget] : m_widgets)
        if (existing == name)
            return widget.get();
    return nullptr;
}

juce::String FirmletDialog::WidgetName (const juce::Component* component) const
{
    for (auto& [name, widget] : m_widgets)
        if (widget.get() == component)
            return name;
    return {};
}

juce::Label* FirmletDialog::GetStatusLabel() const
{
    return Widget<juce::Label> ("labelConnected");
}

void FirmletDialog::InitializeSkinComponents (SkinManager* skin)
{
    auto* section = FindFirmletSection (skin, kSection);
    if (section != nullptr)
    {
        for (auto* e : section->getChildWithTagNameIterator ("Widget"))
            if (e->getStringAttribute ("name") == "dropdownStyle")
            {
                m_disabledTextColour = SkinColour (*e, "disabledTextColor", m_disabledTextColour);
                m_disabledAlpha = (float) e->getDoubleAttribute ("disabledAlpha", m_disabledAlpha);
                m_chevronBounds = ParseSkinFloatRectangle (e->getStringAttribute ("chevronBounds"));
                m_chevron.reset (skin->GetDrawable (e->getStringAttribute ("chevron"), true));
                m_chevronOver.reset (skin->GetDrawable (e->getStringAttribute ("chevron"), true));
                // The art is drawn in 0xff1d1d1d, which the style recolours.
                if (m_chevron != nullptr)
                    m_chevron->replaceColour (juce::Colour (0xff1d1d1d), SkinColour (*e, "chevronColor", juce::Colour (0xff1d1d1d)));
                if (m_chevronOver != nullptr)
                    m_chevronOver->replaceColour (juce::Colour (0xff1d1d1d),
                                                  SkinColour (*e, "chevronColorOver", juce::Colour (0xff1d1d1d)));
            }

        for (auto* e : section->getChildWithTagNameIterator ("Widget"))
        {
            const auto name = e->getStringAttribute ("name");
            const auto bounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));
            if (name.startsWith ("label"))
            {
                auto label = MakeLabel (skin, *e);
                const bool hidden = name == "labelConnected" || name.startsWith ("labelBufDelay") || name == "labelProgress";
                if (name == "labelConnected")
                {
                    m_fontColour = SkinColour (*e, "fontColor", m_fontColour);
                    m_alertColour = SkinColour (*e, "fontColorAlert", m_alertColour);
                }
                AddWidget (name, std::move (label), ! hidden);
            }
            else if (name.startsWith ("btnTab") || name == "btnBrowse" || name == "btnShowFile" || name == "btnBegin"
                     || name == "btnCancel" || name.startsWith ("dd") || name == "btnCopyright"
                     || name == "btnCheckUpdate")
            {
                const bool footer = name == "btnCopyright" || name == "btnCheckUpdate";
                auto button = footer ? MakeFooterButton (skin, *e) : CreateFirmletButton (skin, e);
                button->addListener (this);
                button->setMouseCursor (juce::MouseCursor::PointingHandCursor);
                if (name == "ddInput")
                    button->SetAllTexts ("Select an Input Port");
                else if (name == "ddOutput")
                    button->SetAllTexts ("Select an Output Port");
                if (name.startsWith ("dd"))
                    for (int state = 0; state < 3; ++state)
                    {
                        auto style = button->GetLayerStyle (state, false);
                        style.justification = juce::Justification::centredLeft;
                        style.rectangle = style.rectangle.withTrimmedLeft (6.0f).withTrimmedRight (26.0f);
                        button->SetLayerStyle (state, style);
                    }
                AddWidget (name, std::move (button), true);
            }
            else if (name.startsWith ("btnManual") || name == "btnVideo" || name == "btnForum" || name == "btnSupport")
            {
                auto link = CreateFirmletLinkButton (skin, e);
                if (link != nullptr)
                {
                    link->addListener (this);
                    link->setMouseCursor (juce::MouseCursor::PointingHandCursor);
                }
                AddWidget (name, std::move (link), true);
            }
            else if (name.startsWith ("check") || name.startsWith ("svg") || name == "imgLogo")
            {
                AddWidget (name, MakeImage (skin, *e), ! name.startsWith ("check") && name != "svgBotEyes");
                if (name == "imgLogo")
                {
                    if (skin != nullptr)
                    {
                        const auto entry = e->getStringAttribute ("image");
                        m_logo = skin->GetImage (entry.hashCode64());
                        // A drawn logo becomes an image at twice its size, as the about box takes it.
                        if (! m_logo.isValid() && bounds.getWidth() > 0 && bounds.getHeight() > 0)
                            if (std::unique_ptr<juce::Drawable> art { skin->GetDrawable (entry, true) })
                            {
                                m_logo = juce::Image (juce::Image::ARGB, bounds.getWidth() * 2, bounds.getHeight() * 2, true);
                                juce::Graphics g (m_logo);
                                art->drawWithin (g, m_logo.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit, 1.0f);
                            }
                    }
                    // The logo opens the about box through a button that paints nothing.
                    struct ClearButton final : juce::Button
                    {
                        ClearButton() : juce::Button ("About") {}
                        void paintButton (juce::Graphics&, bool, bool) override {}
                    };
                    m_aboutButton = std::make_unique<ClearButton>();
                    m_aboutButton->setBounds (bounds);
                    m_aboutButton->setMouseCursor (juce::MouseCursor::PointingHandCursor);
                    m_aboutButton->setWantsKeyboardFocus (false);
                    m_aboutButton->setTooltip ("About Firmlet");
                    m_aboutButton->onClick = [this] { ShowAbout(); };
                    addAndMakeVisible (*m_aboutButton);
                }
            }
            else if (name == "background")
            {
                // Painted by the window itself, under everything.
                if (skin != nullptr)
                    m_background.reset (skin->GetDrawable (e->getStringAttribute ("image"), true));
            }
            else if (name == "sliderBufDelay")
            {
                auto slider = std::make_unique<juce::Slider> ("MIDI Buffer Delay");
                slider->setBounds (bounds);
                slider->setRange (0.0, 1000.0, 10.0);
                slider->setSliderStyle (juce::Slider::LinearHorizontal);
                slider->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
                slider->setPopupDisplayEnabled (false, false, nullptr, 2000);
                slider->setColour (juce::Slider::backgroundColourId, SkinColour (*e, "trackColor", juce::Colour (0xff0c0c0c)));
                slider->setColour (juce::Slider::trackColourId, SkinColour (*e, "fillColor", juce::Colour (0xff2a8362)));
                slider->setColour (juce::Slider::thumbColourId, SkinColour (*e, "thumbColor", juce::Colour (0xffd2d2d2)));
                auto* raw = slider.get();
                slider->onValueChange = [this, raw]
                {
                    if (auto* value = Widget<juce::Label> ("labelBufDelayValue"))
                        value->setText (juce::String (juce::roundToInt (raw->getValue())) + " ms", juce::dontSendNotification);
                };
                AddWidget (name, std::move (slider), false);
            }
            else if (name == "updateNotice")
            {
                auto notice = std::make_unique<firmletUpdateNotice>();
                notice->ApplySkin (skin, e);
                notice->onClick = [this, n = notice.get()] { m_firmwareOffer->OnNoticeClicked (n->IsDone()); };
                AddWidget (name, std::move (notice), false);
            }
            else if (name == "editorDirectory")
            {
                auto field = std::make_unique<juce::TextEditor> (name);
                field->setBounds (bounds);
                field->setReadOnly (true);
                field->setCaretVisible (false);
                auto font = ReadSkinFont (skin, e->getStringAttribute ("font"), juce::Font());
                font.setHeight (HasSkinValue (*e, "fontSize") ? (float) e->getDoubleAttribute ("fontSize") : 15.2f);
                field->setFont (font);
                field->getProperties().set ("firmletFieldRadius", 3);
                field->setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff0c0c0c));
                field->setColour (juce::TextEditor::textColourId, juce::Colours::white);
                field->setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
                field->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
                field->setColour (juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
                field->setBorder ({});
                field->setIndents (e->getIntAttribute ("leftIndent", 11), 0);
                field->setJustification (juce::Justification::centredLeft);
                field->setMouseCursor (juce::MouseCursor::NormalCursor);
                AddWidget (name, std::move (field), true);
            }
            else if (name == "progressBar")
            {
                auto bar = std::make_unique<juce::ProgressBar> (m_progress);
                bar->setBounds (bounds);
                bar->setColour (juce::ProgressBar::backgroundColourId, SkinColour (*e, "color", juce::Colours::transparentBlack));
                bar->setColour (juce::ProgressBar::foregroundColourId,
                                SkinColour (*e, "progressBarColor", juce::Colour (0xff2a8362)));
                bar->setPercentageDisplay (false);
                AddWidget (name, std::move (bar), true);
            }
            else if (name == "dropTarget")
                m_dropTarget = bounds;
            else if (name == "footer")
            {
                m_footer = bounds;
                m_footerSeparator = e->getStringAttribute ("separator");
                m_footerColour = SkinColour (*e, "fontColor", juce::Colours::transparentBlack);
                m_footerFont = ReadSkinFont (skin, e->getStringAttribute ("font"), juce::Font());
                m_footerFont.setHeight ((float) e->getDoubleAttribute ("fontSize", 0.0));
            }
        }
    }

    for (const auto* name : { "ddDevice", "ddInput", "ddOutput" })
        if (auto* dd = Widget<RectTextButton> (name))
        {
            // x counts from the drop-down's right edge.
            const auto r = m_chevronBounds.withX (m_chevronBounds.getX() + (float) dd->getWidth());
            dd->SetLayerDrawable (0, m_chevron.get(), r, false, 1.0f);
            dd->SetLayerDrawable (1, m_chevronOver.get(), r, false, 1.0f);
            dd->SetLayerDrawable (2, m_chevronOver.get(), r, false, 1.0f);
            dd->SetAlphaLevels (1.0f, m_disabledAlpha);
            dd->SetDimLabelsWhenDisabled (false);
        }

    m_about = std::make_unique<AboutBoxOverlay> (kWidth, kHeight);
    m_about->setAlwaysOnTop (true);
    addChildComponent (*m_about);

    if (auto* slider = Widget<juce::Slider> ("sliderBufDelay"))
        if (slider->onValueChange)
            slider->onValueChange();
    SetVersion (m_versionSet, m_versionMajor, m_versionMinor, m_versionBuild);
}

void FirmletDialog::SetVersion (bool set, int major, int minor, int build)
{
    m_versionSet = set;
    m_versionMajor = set ? major : 1;
    m_versionMinor = set ? minor : 15;
    m_versionBuild = set ? build : 7;
    if (auto* version = Widget<RectTextButton> ("btnCopyright"))
    {
        for (int state = 0; state < 3; ++state)
        {
            version->SetLayerText (state, GetVersionText(), false);
            version->SetLayerText (state, GetVersionText(), true);
        }
        LayoutFooter();
    }
}

juce::String FirmletDialog::GetVersionText() const
{
    return juce::String (juce::CharPointer_UTF8 ("\xc2\xa9 ")) + juce::String (juce::Time::getCurrentTime().getYear())
           + " Korrin Audio Systems, Inc.   Firmlet Version"
           + juce::String::formatted (" %d.%d.%d", m_versionMajor, m_versionMinor, m_versionBuild);
}

juce::String FirmletDialog::GetAboutVersionText() const
{
    return juce::String::formatted ("Version %d.%d.%02d", m_versionMajor, m_versionMinor, m_versionBuild);
}

juce::String FirmletDialog::GetNotesVersionText() const
{
    auto text = "Firmlet " + juce::String (m_versionMajor) + "." + juce::String (m_versionMinor);
    if (m_versionBuild != 0)
        text << "." << m_versionBuild;
    return text;
}

void FirmletDialog::ShowAbout()
{
    if (m_about == nullptr)
        return;
    ABOUT_INFO info;
    info.name = "Firmlet";
    info.versionText = GetAboutVersionText();
    info.footerText = juce::String (juce::CharPointer_UTF8 ("\xc2\xa9 2012-")) + juce::String (juce::Time::getCurrentTime().getYear())
                      + " Korrin Audio Systems, Inc.";
    info.linkText = "Visit the Firmlet page for updates:";
    info.linkUrl = "https://korrinaudio.example/firmlet";
    info.logo = m_logo;
    info.invertLogo = 0;
    info.logoScale = 0.5f;
    const auto& c = *m_connection;
    if (c.IsFirmwareReplyOk() && c.IsFirmwareKnown())
    {
        info.devicePresent = true;
        info.device = c.GetDeviceInfo();
        juce::String version;
        FormatFirmwareVersion (info.device, info.deviceName, version, c.IsCapsReplyOk() ? &c.GetDeviceCaps() : nullptr);
        if (info.device.model == 3 || info.device.model == 6 || info.device.model == 7)
            info.firmwareText = version;
    }
    info.showUsbFirmware = true;
    info.showFpga = true;
    m_about->SetInfo (info);
}

void FirmletDialog::ShowReleaseNotes()
{
    juce::String notes;
    {
        const auto data = GetFirmletSkinArchive();
        juce::ZipFile archive (new juce::MemoryInputStream (data, false), true);
        if (const auto* entry = archive.getEntry ("Firmlet-Release-Notes.txt"))
            if (std::unique_ptr<juce::InputStream> in { archive.createStreamForEntry (*entry) })
            {
                juce::MemoryBlock bytes;
                in->readIntoMemoryBlock (bytes);
                DecodeUtf8 (bytes, notes);
            }
    }
    if (m_releaseNotesPanel != nullptr)
    {
        m_releaseNotesPanel->ClearListener();
        auto old = std::move (m_releaseNotesPanel);
        ShowOverlay (old.get(), false);
    }
    auto panel = std::make_unique<firmletTextPanel>();
    panel->SetTitle ("RELEASE NOTES");
    panel->AddLine (GetNotesVersionText(), juce::Colour (0xffd2d2d2), 58);
    panel->SetTextField (notes, { 25, 94, 560, 346 });
    panel->SetButtons ("Close", {}, true);
    panel->SetListener (this);
    m_releaseNotesPanel = std::move (panel);
    ShowOverlay (m_releaseNotesPanel.get(), true);
}

void FirmletDialog::LayoutFooter()
{
    auto* version = Widget<RectTextButton> ("btnCopyright");
    if (version == nullptr || m_footer.getWidth() <= 0 || m_footer.getHeight() <= 0)
        return;
    auto* check = Widget<RectTextButton> ("btnCheckUpdate");
    const bool showCheck = m_standalone && check != nullptr;
    auto widthOf = [this] (const juce::String& text) { return (int) std::ceil (m_footerFont.getStringWidthFloat (text)); };
    const int w1 = widthOf (version->GetLayerText (0, false));
    const int w2 = showCheck ? widthOf (m_footerSeparator) : 0;
    const int w3 = showCheck ? widthOf ("Check for New Version") : 0;
    const int x = m_footer.getX() + (m_footer.getWidth() - (w1 + w2 + w3)) / 2;

    auto place = [this] (RectTextButton& button, int left, int width)
    {
        button.setBounds (left - 5, m_footer.getY(), width + 10, m_footer.getHeight());
        for (int state = 0; state < 3; ++state)
            for (bool over : { false, true })
            {
                auto style = button.GetLayerStyle (state, over);
                style.rectangle = button.getLocalBounds().toFloat();
                button.SetLayerStyle (state, style);
            }
        button.repaint();
    };
    place (*version, x, w1);
    if (showCheck)
    {
        m_separatorBox = { x + w1, m_footer.getY(), w2, m_footer.getHeight() };
        place (*check, x + w1 + w2, w3);
    }
    else
        m_separatorBox = {};
    repaint (m_footer);
}

// Painting ---------------------------------------------------------------------------

void FirmletDialog::paint (juce::Graphics& g)
{
    if (m_background != nullptr)
        m_background->draw (g, 1.0f);
    else
        g.fillAll (juce::Colour (0xff1d1d1d));
    if (! IsPanelOpen())
    {
        for (int i = 1; i <= 3; ++i)
            if (auto* step = GetWidget ("labelStep" + juce::String (i)))
                if (step->isVisible())
                {
                    g.setColour (juce::Colour (0xffd2d2d2));
                    g.fillEllipse (step->getBounds().toFloat());
                }
        if (auto* bar = GetWidget ("progressBar"))
        {
            g.setColour (juce::Colour (0xff0c0c0c));
            g.fillRoundedRectangle (bar->getBounds().toFloat(), 3.0f);
        }
    }
    if (auto* notice = Widget<firmletUpdateNotice> ("updateNotice"))
        notice->PaintGlow (g);
    if (m_separatorBox.getWidth() > 0 && m_separatorBox.getHeight() > 0)
    {
        const auto* version = GetWidget ("btnCopyright");
        const float alpha = version != nullptr && ! version->isEnabled() ? 0.35f : 1.0f;
        g.setColour (m_footerColour.withMultipliedAlpha (alpha));
        g.setFont (m_footerFont);
        g.drawText (m_footerSeparator, m_separatorBox, juce::Justification::centredLeft, false);
    }
    if (m_dropHighlight)
    {
        const juce::Colour colour (0xff7e90f9);
        const float radius = 8.0f, stroke = 2.0f, half = stroke / 2.0f;
        auto r = m_dropTarget.toFloat();
        g.setColour (colour.withAlpha (0.08f));
        g.fillRoundedRectangle (r, radius);
        juce::Path outline;
        outline.addRoundedRectangle (r.getX() + half, r.getY() + half, juce::jmax (0.0f, r.getWidth() - stroke),
                                     juce::jmax (0.0f, r.getHeight() - stroke), radius - half);
        const float dashes[] = { 6.0f, 4.0f };
        juce::Path dashed;
        juce::PathStrokeType (stroke).createDashedStroke (dashed, outline, dashes, 2);
        g.setColour (colour);
        g.fillPath (dashed);
        g.setFont (juce::Font (17.6f));
        g.drawText ("Drop the file to choose it.", m_dropTarget, juce::Justification::centred, false);
    }
}
