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

juce::Label* FirmletDialog::GetStatusLabel() const
{
    return Widget<juce::Label> ("labelConnected");
}

void FirmletDialog::InitializeSkinComponents (SkinManager* skin)
{
    m_widgets.Build (skin, kSection, *this, m_progress);
    if (auto* about = m_widgets.GetAboutButton())
        about->onClick = [this] { ShowAbout(); };
    if (auto* notice = Widget<firmletUpdateNotice> ("updateNotice"))
        notice->onClick = [this, notice] { m_firmwareOffer->OnNoticeClicked (notice->IsDone()); };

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
    info.logo = Skin().logo;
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
    m_panels->ShowReleaseNotes (GetNotesVersionText(), ReadFirmletReleaseNotes());
}

void FirmletDialog::LayoutFooter()
{
    auto* version = Widget<RectTextButton> ("btnCopyright");
    if (version == nullptr || Skin().footerStyle.bounds.getWidth() <= 0 || Skin().footerStyle.bounds.getHeight() <= 0)
        return;
    m_separatorBox = Skin().footerStyle.Place (*version, m_standalone ? Widget<RectTextButton> ("btnCheckUpdate") : nullptr);
    repaint (Skin().footerStyle.bounds);
}

// Painting ---------------------------------------------------------------------------

void FirmletDialog::paint (juce::Graphics& g)
{
    if (Skin().background != nullptr)
        Skin().background->draw (g, 1.0f);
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
        g.setColour (Skin().footerStyle.colour.withMultipliedAlpha (alpha));
        g.setFont (Skin().footerStyle.font);
        g.drawText (Skin().footerStyle.separator, m_separatorBox, juce::Justification::centredLeft, false);
    }
    if (m_dropHighlight)
        PaintDropTarget (g, Skin().dropTarget);
}
