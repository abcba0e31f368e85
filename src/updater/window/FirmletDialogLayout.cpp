// The updater window's widgets as its widget set made them, its footer, about box and
// release notes, and its painting.
#include "updater/window/FirmletDialog.h"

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
    // Comes first because the lookups below find only widgets that exist by then; a missing one
    // gives null and its setup is skipped.
    m_widgets.Build (skin, kSection, *this, m_progress);
    if (auto* about = m_widgets.GetAboutButton())
        about->onClick = [this] { ShowAbout(); };
    // The callback belongs to the notice it captures, so the pointer lasts as long as the
    // callback. IsDone is read at the click, not now.
    if (auto* notice = Widget<firmletUpdateNotice> ("updateNotice"))
        notice->onClick = [this, notice] { m_firmwareOffer->OnNoticeClicked (notice->IsDone()); };

    m_about = std::make_unique<AboutBoxOverlay> (kWidth, kHeight);
    m_about->setAlwaysOnTop (true);
    // Added without being made visible, so the about box stays hidden at start.
    addChildComponent (*m_about);

    // Run once by hand so that the slider's starting value takes effect without a move. The check
    // matters because calling an empty std::function throws.
    if (auto* slider = Widget<juce::Slider> ("sliderBufDelay"))
        if (slider->onValueChange)
            slider->onValueChange();
    // Applies the stored version again: a SetVersion call made before the button existed could
    // only store it. This also lays out the footer.
    SetVersion (m_version.IsSet(), m_version.Get()[0], m_version.Get()[1], m_version.Get()[2]);
}

void FirmletDialog::SetVersion (bool set, int major, int minor, int build)
{
    m_version.Set (set, major, minor, build);
    if (auto* version = Widget<RectTextButton> ("btnCopyright"))
    {
        // Three states, each with the flag false and true, make six layers; all get the same text,
        // so it reads alike in whichever is drawn.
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
    // On this return m_separatorBox keeps its value; it starts out empty, and paint() then draws
    // no separator.
    if (version == nullptr || Skin().footerStyle.bounds.getWidth() <= 0 || Skin().footerStyle.bounds.getHeight() <= 0)
        return;
    // Only a standalone window places the update button beside the version; embedded, null is
    // passed.
    m_separatorBox = Skin().footerStyle.Place (*version, m_standalone ? Widget<RectTextButton> ("btnCheckUpdate") : nullptr);
    repaint (Skin().footerStyle.bounds);
}

// Painting ---------------------------------------------------------------------------

void FirmletDialog::paint (juce::Graphics& g)
{
    m_widgets.PaintUnder (g, ! IsPanelOpen());
    if (auto* notice = Widget<firmletUpdateNotice> ("updateNotice"))
        notice->PaintGlow (g);
    if (m_separatorBox.getWidth() > 0 && m_separatorBox.getHeight() > 0)
        m_widgets.PaintSeparator (g, m_separatorBox);
    // Painted last so that the highlight covers the glow and the separator; child components still
    // draw above all of it.
    if (m_dropHighlight)
        PaintDropTarget (g, Skin().dropTarget);
}
