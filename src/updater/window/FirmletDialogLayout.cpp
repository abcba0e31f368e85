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
    SetVersion (m_version.IsSet(), m_version.Get()[0], m_version.Get()[1], m_version.Get()[2]);
}

void FirmletDialog::SetVersion (bool set, int major, int minor, int build)
{
    m_version.Set (set, major, minor, build);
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

void FirmletDialog::ShowAbout()
{
    if (m_about != nullptr)
        m_about->SetInfo (MakeFirmletAboutInfo (*m_connection, GetAboutVersionText(), Skin().logo));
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
