// The updater window's widgets as its skin section describes them, its footer, about box
// and release notes, and its painting.
#include "updater/window/FirmletDialog.h"

#include "device/link/DeviceModelTables.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinRectangle.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/ui/firmletUpdateNotice.h"
#include "updater/window/FirmletWidgets.h"
#include "widgets/AboutBoxOverlay.h"
#include "widgets/RectTextButton.h"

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
                m_dropdownStyle.Read (skin, *e);

        for (auto* e : section->getChildWithTagNameIterator ("Widget"))
        {
            const auto name = e->getStringAttribute ("name");
            const auto bounds = ParseSkinRectangle (e->getStringAttribute ("bounds"));
            if (name.startsWith ("label"))
            {
                const bool hidden = name == "labelConnected" || name.startsWith ("labelBufDelay") || name == "labelProgress";
                if (name == "labelConnected")
                {
                    m_fontColour = SkinColour (*e, "fontColor", m_fontColour);
                    m_alertColour = SkinColour (*e, "fontColorAlert", m_alertColour);
                }
                AddWidget (name, MakeLabel (skin, *e), ! hidden);
            }
            else if (name.startsWith ("btnTab") || name == "btnBrowse" || name == "btnShowFile" || name == "btnBegin"
                     || name == "btnCancel" || name.startsWith ("dd") || name == "btnCopyright"
                     || name == "btnCheckUpdate")
            {
                auto button = MakeDialogButton (skin, e);
                button->addListener (this);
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
                    m_logo = MakeLogoImage (skin, *e);
                    m_aboutButton = MakeAboutButton (bounds);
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
                auto slider = MakeDelaySlider (*e);
                slider->onValueChange = [this, raw = slider.get()]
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
                AddWidget (name, MakePathField (skin, *e), true);
            else if (name == "progressBar")
                AddWidget (name, MakeTransferBar (*e, m_progress), true);
            else if (name == "dropTarget")
                m_dropTarget = bounds;
            else if (name == "footer")
                m_footerStyle.Read (skin, *e);
        }
    }

    for (const auto* name : { "ddDevice", "ddInput", "ddOutput" })
        if (auto* dd = Widget<RectTextButton> (name))
            m_dropdownStyle.Apply (*dd);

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
    const auto notes = ReadFirmletReleaseNotes();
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
    if (version == nullptr || m_footerStyle.bounds.getWidth() <= 0 || m_footerStyle.bounds.getHeight() <= 0)
        return;
    m_separatorBox = m_footerStyle.Place (*version, m_standalone ? Widget<RectTextButton> ("btnCheckUpdate") : nullptr);
    repaint (m_footerStyle.bounds);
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
        g.setColour (m_footerStyle.colour.withMultipliedAlpha (alpha));
        g.setFont (m_footerStyle.font);
        g.drawText (m_footerStyle.separator, m_separatorBox, juce::Justification::centredLeft, false);
    }
    if (m_dropHighlight)
        PaintDropTarget (g, m_dropTarget);
}
