#include "updater/window/FirmletDialog.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "core/ProgramLauncher.h"
#include "core/WebPages.h"
#include "core/GeneralHelpers.h"
#include "device/link/DeviceProtocol.h"
#include "device/link/SysExUtils.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/MidiProcessing.h"
#include "device/link/SysExMultiMsgTimer.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinRectangle.h"
#include "updater/ui/FirmletButtons.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/ui/VortaneIIIBackupDialog.h"
#include "updater/ui/firmletSheet.h"
#include "updater/ui/firmletDownloadPopup.h"
#include "updater/ui/VortaneIIIMultiFirmwarePanel.h"
#include "updater/ui/firmletFirmwarePanel.h"
#include "updater/ui/firmletUpdateNotice.h"
#include "updater/window/FirmletMenuHeading.h"
#include "updater/window/FirmletWidgets.h"
#include "widgets/AboutBoxOverlay.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/RectTextButton.h"

#include <cmath>

namespace
{
// How long closing waits for the device to take the transfer-mode-off message.
constexpr uint32_t kOffWaitMs = 1000;
constexpr const char* kSection = "FirmletDialog";

// The main controls, which a panel hides.
constexpr const char* kMainControls[] = { "btnTabSend", "btnTabRecv", "labelModeDescription", "labelStep1", "labelStep2",
                                          "labelStep3", "labelDescription1", "labelDescription2", "labelDescription3",
                                          "labelDevice", "labelIn", "labelOut", "ddDevice", "ddInput", "ddOutput",
                                          "btnBrowse", "editorDirectory", "btnShowFile", "btnBegin", "progressBar",
                                          "btnCancel" };

} // namespace

FirmletDialog::FirmletDialog (MidiProcessing* transport, SkinManager* skin, bool standalone)
    : ComponentComm (transport), m_skin (skin), m_transport (transport), m_standalone (standalone)
{
    m_settings = std::make_unique<FirmletSettings>();
    if (transport != nullptr)
        m_ports = std::make_unique<TransportPorts> (*transport);
    m_connection = std::make_unique<FirmletConnection> (static_cast<FirmletConnection::Host&> (*this), m_ports.get());
    m_backup = std::make_unique<FirmletBackupFlow> (static_cast<FirmletBackupFlow::Host&> (*this), transport, *m_settings);
    m_send = std::make_unique<FirmletSendFlow> (static_cast<FirmletSendFlow::Host&> (*this), transport);
    m_firmwareOffer = std::make_unique<FirmletFirmwareOffer> (static_cast<FirmletFirmwareOffer::Host&> (*this), skin, m_helpHost);
    if (m_standalone)
        m_selfUpdate = std::make_unique<FirmletSelfUpdate> (static_cast<FirmletSelfUpdate::Host&> (*this), skin, m_helpHost);
    InitializeSkinComponents (skin);

    juce::Component::SafePointer<FirmletDialog> self (this);
    firmletSheet::SetHost (this, skin, [self] (juce::Component* component, bool shown)
    {
        if (self != nullptr)
            self->ShowOverlay (component, shown);
    });
    SetAlertPoster ([this] (const juce::String& text) { PostAlert (text); });

    setOpaque (true);
    setSize (kWidth, kHeight);
    startTimer (100);

    if (! m_standalone)
        if (auto* check = GetWidget ("btnCheckUpdate"))
        {
            check->setVisible (false);
            check->setEnabled (false);
        }
}

FirmletDialog::~FirmletDialog()
{
    stopTimer();
    m_backup->Stop();
    CancelRunningSend();
    CloseReleaseNotes();
    RemovePopup();
    firmletSheet::ClearHost (this);
    ClosePanels();
    if (m_installPanel != nullptr)
    {
        m_installPanel->ClearListener();
        removeChildComponent (m_installPanel);
        m_installPanel = nullptr;
    }
    if (m_overlay != nullptr)
        removeChildComponent (m_overlay);
    m_overlay = nullptr;
    m_settings.reset(); // saves SKIP_FW and drops HIDE_LEGACY
}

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
                notes = in->readEntireStreamAsString();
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

// Main loop ----------------------------------------------------------------------------

void FirmletDialog::timerCallback()
{
    const uint32_t now = Clock::Get().Now();
    if (m_selfUpdate != nullptr)
        m_selfUpdate->Tick();
    m_firmwareOffer->CollectCheck();
    if (m_transport != nullptr)
    {
        const auto ports = m_connection->ReadPorts();
        UpdateControls (ports.inputOpen, ports.outputOpen);
        UpdateProgress();

        if (! m_connection->Watch (ports))
        {
            EndSendOnDisconnect();
            ClosePanels();
            m_connection->OnDisconnectedTick (now);
        }
        else if (auto* device = GetDevice())
        {
            m_connection->SendDueQueries (now);
            auto& check = m_connection->GetCheckRequest();
            if (device->OffersFeedFirmware() && IsFirmwareKnown() && ! m_firmwareOffer->IsCheckDone()
                && (! check.pending || check.IsDue (now)))
            {
                if (m_installPanel != nullptr)
                    m_firmwareOffer->MarkCheckDone();
                else
                {
                    m_firmwareOffer->StartCheck();
                    check.MarkSent (now);
                }
            }
            m_connection->SendSetupRequestIfDue();
            LoadPendingFile();
            if (m_sendMode)
                CheckSendState();
            else
                m_backup->Tick();
        }
    }
    if (m_multiPanel != nullptr && m_installPanel == m_multiPanel.get())
        m_multiPanel->UpdateTransferState (IsFirmwareKnown(), m_transferring, m_send->IsProgramming());
    ProcessReplies();
}

void FirmletDialog::OnDeviceStateReset()
{
    m_send->ResetForNewDevice();
    m_firmwareOffer->ResetForNewDevice();
    if (m_transport != nullptr)
        m_transport->GetMultiMsgTimer().ResetState();
}

void FirmletDialog::SetVisibleIfChanged (const char* name, bool visible)
{
    if (auto* c = GetWidget (name))
        if (c->isVisible() != visible)
            c->setVisible (visible);
}

void FirmletDialog::SetEnabledIfChanged (const char* name, bool enabled)
{
    if (auto* c = GetWidget (name))
        if (c->isEnabled() != enabled)
            c->setEnabled (enabled);
}

void FirmletDialog::SetDropDownEnabled (RectTextButton* dropDown, bool enabled)
{
    if (dropDown == nullptr)
        return;
    dropDown->setEnabled (enabled);
    const auto colour = enabled ? juce::Colours::white : m_disabledTextColour;
    bool changed = false;
    for (int state = 0; state < 3; ++state)
    {
        auto style = dropDown->GetLayerStyle (state, false);
        if (juce::Colour (style.colour) != colour)
        {
            style.colour = colour.getARGB();
            dropDown->SetLayerStyle (state, style);
            changed = true;
        }
    }
    if (changed)
        dropDown->repaint();
}

void FirmletDialog::UpdateControls (bool inputOpen, bool outputOpen)
{
    if (m_transport == nullptr)
        return;
    const uint32_t now = Clock::Get().Now();
    const bool panelOpen = IsPanelOpen();
    const bool modelSelected = m_connection->IsModelSelected();
    auto* device = GetDevice();

    if (auto* eyes = GetWidget ("svgBotEyes"))
    {
        if (eyes->isVisible() && now - m_eyesShownAt > 49)
        {
            eyes->setVisible (false);
            m_eyesHiddenAt = now;
        }
        else if (! eyes->isVisible() && now - m_eyesHiddenAt > 49
                 && (m_transport->CheckOutputActivity() || m_transport->CheckInputActivity()))
        {
            eyes->setVisible (true);
            m_eyesShownAt = now;
        }
    }

    if (auto* send = Widget<juce::Button> ("btnTabSend"))
    {
        send->setToggleState (m_sendMode, juce::dontSendNotification);
        send->setEnabled (! m_transferring);
    }
    if (auto* recv = Widget<juce::Button> ("btnTabRecv"))
    {
        recv->setToggleState (! m_sendMode, juce::dontSendNotification);
        recv->setEnabled (! m_transferring && m_firmwarePanel == nullptr);
    }
    auto setLabel = [this] (const char* name, const juce::String& text)
    {
        if (auto* label = Widget<juce::Label> (name))
            if (label->getText() != text)
                label->setText (text, juce::dontSendNotification);
    };
    setLabel ("labelModeDescription", m_sendMode ? "Send files from your computer." : "Receive files on your computer.");
    setLabel ("labelDescription2", m_sendMode ? "CHOOSE A FILE TO SEND" : "CHOOSE WHERE TO SAVE FILES");
    setLabel ("labelDescription3", m_sendMode ? "SEND THE FILE" : "RECEIVE FILES");

    if (auto* dd = Widget<RectTextButton> ("ddDevice"))
    {
        SetDropDownEnabled (dd, ! m_transferring);
        if (device == nullptr && dd->GetLayerText (0, false) != "Select Device")
            dd->SetAllTexts ("Select Device");
    }
    auto updatePort = [&] (const char* name, bool input)
    {
        auto* dd = Widget<RectTextButton> (name);
        if (dd == nullptr)
            return;
        const auto choice = m_connection->DescribePort (input, input ? inputOpen : outputOpen, m_transferring);
        SetDropDownEnabled (dd, choice.enabled);
        if (dd->GetLayerText (0, false) != choice.text)
            dd->SetAllTexts (choice.text);
    };
    updatePort ("ddInput", true);
    updatePort ("ddOutput", false);

    SetVisibleIfChanged ("checkConnected", modelSelected && ! panelOpen);
    UpdateStatusLine (inputOpen, outputOpen);
    SetVisibleIfChanged ("checkInput", device != nullptr && device->UsesMidiInput() && inputOpen && ! panelOpen);
    SetVisibleIfChanged ("checkOutput", device != nullptr && device->UsesMidiOutput() && outputOpen && ! panelOpen);
    SetEnabledIfChanged ("btnBrowse", outputOpen && ! m_transferring);

    if (auto* field = Widget<juce::TextEditor> ("editorDirectory"))
    {
        auto text = m_sendMode ? m_send->GetFilePath() : m_settings->LoadLastFolder (false);
        if (m_sendMode && m_send->IsDownloadedFirmware())
            text = "Firmware " + m_firmwareOffer->GetOfferVersionText() + " (downloaded)";
        if (field->getText() != text)
            field->setText (text, false);
    }
    if (auto* notice = Widget<firmletUpdateNotice> ("updateNotice"))
    {
        const bool offered = m_sendMode && m_firmwareOffer->IsOffered();
        notice->ShowFirmwareOffer (offered, offered && m_send->IsDownloadedFirmware(),
                                   m_firmwareOffer->GetOfferVersionText(), panelOpen);
    }
    SetEnabledIfChanged ("btnBegin", m_sendMode ? (! m_send->GetFileData().isEmpty() && ! m_transferring) : (inputOpen && ! m_transferring));
    SetEnabledIfChanged ("progressBar", m_transferring);
    const bool single = m_send->GetFileType() == firmletDevice::FT_PRESET || m_send->GetFileType() == firmletDevice::FT_CAB;
    SetEnabledIfChanged ("btnCancel", m_transferring && (! m_sendMode || ! single));

    const bool showDelay = device != nullptr && outputOpen && m_sendMode && ! panelOpen && GetModelEntry().showBufferDelay;
    SetVisibleIfChanged ("labelBufDelay", showDelay);
    SetVisibleIfChanged ("labelBufDelayValue", showDelay);
    SetVisibleIfChanged ("sliderBufDelay", showDelay);
    SetEnabledIfChanged ("sliderBufDelay", outputOpen && ! m_transferring);

    const bool footerEnabled = ! panelOpen && ! m_transferring;
    if (auto* version = GetWidget ("btnCopyright"))
        if (version->isEnabled() != footerEnabled)
        {
            version->setEnabled (footerEnabled);
            repaint (m_footer);
        }
    if (m_standalone)
        SetEnabledIfChanged ("btnCheckUpdate", footerEnabled);
}

void FirmletDialog::UpdateStatusLine (bool inputOpen, bool outputOpen)
{
    auto* label = GetStatusLabel();
    if (label == nullptr)
        return;
    const auto line = m_connection->DescribeStatus (inputOpen, outputOpen);
    const auto colour = line.alert ? m_alertColour : m_fontColour;
    if (label->getText() != line.text)
        label->setText (line.text, juce::dontSendNotification);
    if (line.shown && label->findColour (juce::Label::textColourId) != colour)
        label->setColour (juce::Label::textColourId, colour);
    label->setVisible (line.shown && ! IsPanelOpen());
}

// Replies ------------------------------------------------------------------------------

void FirmletDialog::OnFirmwareVersion (const DEVICE_INFO* info, const bool* ok)
{
    m_connection->TakeFirmwareVersion (*info, *ok);
    if (m_multiPanel != nullptr)
        m_multiPanel->SetDeviceState (m_connection->GetDeviceInfo(), m_connection->GetDeviceCaps());
}

void FirmletDialog::OnDeviceCaps (const DEVICE_CAPS* caps, const bool* ok)
{
    // Both records on either reply: a Mark II whose limits come later is no Mark I.
    if (m_connection->TakeDeviceCaps (*caps, *ok) && m_multiPanel != nullptr)
        m_multiPanel->SetDeviceState (m_connection->GetDeviceInfo(), m_connection->GetDeviceCaps());
}

void FirmletDialog::OnOtherReply (const SysExTransaction& finished)
{
    m_connection->TakeOtherReply (finished);
}

void FirmletDialog::PostAlert (const juce::String& text)
{
    m_postedAlerts.add (text);
    triggerAsyncUpdate();
}

void FirmletDialog::handleAsyncUpdate()
{
    auto texts = m_postedAlerts;
    m_postedAlerts.clear();
    for (const auto& text : texts)
        ShowSheetMessage (juce::MessageBoxIconType::InfoIcon, "Rigwright III", text, "OK");
    // The firmware's end has been told: the editor may close the window now.
    m_firmwareEndPending = false;
}

// Closing ------------------------------------------------------------------------------

void FirmletDialog::CancelRunningSend()
{
    m_send->CancelRunning (kOffWaitMs);
}

bool FirmletDialog::CanClose()
{
    return m_send->ConfirmClose();
}

// Drag and drop ------------------------------------------------------------------------

bool FirmletDialog::isInterestedInFileDrag (const juce::StringArray& files)
{
    return files.size() == 1 && m_transport != nullptr && m_transport->IsOutputOpen() && ! m_transferring
           && ! m_send->IsProgramming() && m_backupPanel == nullptr && m_firmwarePanel == nullptr && m_installPanel == nullptr;
}

void FirmletDialog::fileDragEnter (const juce::StringArray&, int, int)
{
    m_dropHighlight = true;
    repaint();
}

void FirmletDialog::fileDragExit (const juce::StringArray&)
{
    m_dropHighlight = false;
    repaint();
}

void FirmletDialog::filesDropped (const juce::StringArray& files, int, int)
{
    m_dropHighlight = false;
    repaint();
    if (files.isEmpty())
        return;
    const juce::File file (files[0]);
    if (m_sendMode)
    {
        if (! file.existsAsFile())
            return;
        if (file.getFileExtension().equalsIgnoreCase (".zip"))
            LoadZipFileToSend (file);
        else
            LoadFileToSend (file);
        m_settings->SaveLastFolder (true, file.getFullPathName());
    }
    else if (file.isDirectory())
        m_settings->SaveLastFolder (false, file.getFullPathName());
}

// Buttons ------------------------------------------------------------------------------

void FirmletDialog::buttonClicked (juce::Button* button)
{
    const auto name = WidgetName (button);
    if (name == "ddDevice")
        ShowDeviceMenu();
    else if (name == "ddInput")
        ShowInputPortMenu();
    else if (name == "ddOutput")
        ShowOutputPortMenu();
    else if (name == "btnTabSend")
        SetSendMode (true);
    else if (name == "btnTabRecv")
        SetSendMode (false);
    else if (name == "btnBegin")
        BeginTransfer();
    else if (name == "btnBrowse")
        BrowseForFile();
    else if (const auto page = GetHelpPage (name); page.isWellFormed())
        WebPages::Get().Open (page);
    else if (name == "btnShowFile")
        ShowFile();
    else if (name == "btnCheckUpdate" && m_selfUpdate != nullptr)
        m_selfUpdate->StartUpdaterCheck (true);
    else if (name == "btnCancel" && m_connection->IsModelSelected())
        panelCancelTransfer();
}

// Devices and ports --------------------------------------------------------------------

void FirmletDialog::ShowSelectedRow()
{
    const auto& entry = GetModelEntry();
    if (auto* dd = Widget<RectTextButton> ("ddDevice"))
        dd->SetAllTexts (entry.displayName);
    if (auto* slider = Widget<juce::Slider> ("sliderBufDelay"))
        slider->setValue (entry.bufferDelayMs, juce::dontSendNotification);
}

bool FirmletDialog::SelectDevice (uint8_t model, const juce::String& inputId, const juce::String& outputId)
{
    if (! m_connection->SelectDevice (model, inputId, outputId))
        return false;
    ShowSelectedRow();
    return true;
}

bool FirmletDialog::SelectModelEntry (uint8_t model)
{
    if (! m_connection->SelectModelEntry (model))
        return false;
    ShowSelectedRow();
    if (juce::ModifierKeys::getCurrentModifiers().isCtrlDown())
    {
        m_settings->RemoveSkippedFirmware (model);
        m_firmwareOffer->SetForceOffer (true);
    }
    return true;
}

juce::PopupMenu FirmletDialog::BuildDeviceMenu() const
{
    juce::PopupMenu menu;
    const int current = GetDevice() != nullptr ? (int) GetModelEntry().model : -1;
    bool any = false, headed = false;
    const firmletDevice::MODEL_ENTRY* last = nullptr;
    for (bool legacyPass : { false, true })
        for (const auto& row : m_connection->GetModelEntries())
        {
            if (row.model == 0)
                continue;
            if (row.model == 255)
            {
                if (m_sendMode)
                    last = &row;
                continue;
            }
            if (row.legacy != legacyPass)
                continue;
            if (legacyPass && ! headed)
            {
                if (any)
                    menu.addSeparator();
                menu.addCustomItem (-2, std::make_unique<firmletMenuHeading> ("LEGACY", 20), nullptr);
                headed = true;
            }
            menu.addItem (row.model, row.displayName, true, row.model == current);
            any = true;
        }
    if (last != nullptr)
    {
        menu.addSeparator();
        menu.addItem (255, last->displayName, true, current == 255);
    }
    return menu;
}

void FirmletDialog::ShowDeviceMenu()
{
    auto* dd = GetWidget ("ddDevice");
    if (dd == nullptr)
        return;
    juce::Component::SafePointer<FirmletDialog> self (this);
    const int choice = PopupMenuSeam::Show (BuildDeviceMenu(), juce::PopupMenu::Options()
                                                                    .withTargetComponent (dd)
                                                                    .withMinimumWidth (dd->getWidth())
                                                                    .withMaximumNumColumns (1));
    if (self == nullptr || choice <= 0)
        return;
    SelectModelEntry ((uint8_t) choice);
}

void FirmletDialog::ShowPortMenu (bool input)
{
    auto* dd = GetWidget (input ? "ddInput" : "ddOutput");
    if (m_ports == nullptr || dd == nullptr)
        return;
    juce::Array<MIDI_PORT_INFO> ports;
    m_ports->ListPorts (input, ports);
    juce::String openId;
    const bool open = m_ports->IsOpen (input) && m_ports->GetOpenIdentifier (input, openId) && openId.isNotEmpty();

    const juce::String noPort (FirmletConnection::kNoPort);
    juce::PopupMenu menu;
    menu.addItem (-1, noPort, true, m_connection->GetChosenPort (input).equalsIgnoreCase (noPort));
    menu.addSeparator();
    for (int i = 0; i < ports.size(); ++i)
        menu.addItem (i + 1, ports[i].name, true, open && ports[i].identifier == openId);

    juce::Component::SafePointer<FirmletDialog> self (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (dd));
    if (self == nullptr || choice == 0)
        return;
    if (choice == -1)
        m_connection->ChangePort (input, noPort, false);
    else if (choice - 1 < ports.size())
        // By identifier: of two units of the same name the chosen one opens.
        m_connection->ChangePort (input, ports[choice - 1].identifier, true);
}

void FirmletDialog::ShowInputPortMenu()
{
    ShowPortMenu (true);
}

void FirmletDialog::ShowOutputPortMenu()
{
    ShowPortMenu (false);
}

// Panel hosting ------------------------------------------------------------------------

bool FirmletDialog::IsPanelOpen() const
{
    return m_backupPanel != nullptr || m_firmwarePanel != nullptr || m_installPanel != nullptr || m_overlay != nullptr;
}

void FirmletDialog::SetMainControlsVisible (bool show)
{
    bool changed = false;
    for (const auto* name : kMainControls)
        if (auto* c = GetWidget (name))
            if (c->isVisible() != show)
            {
                c->setVisible (show);
                changed = true;
            }
    if (changed)
        repaint();
}

void FirmletDialog::ShowOverlay (juce::Component* component, bool show)
{
    if (component == nullptr)
        return;
    if (show)
    {
        m_overlay = component;
        addAndMakeVisible (component);
        component->toFront (false);
        SetMainControlsVisible (false);
        if (component->isShowing())
            component->grabKeyboardFocus();
    }
    else
    {
        removeChildComponent (component);
        if (component == m_overlay)
            m_overlay = nullptr;
        SetMainControlsVisible (! IsPanelOpen());
    }
    repaint();
}

void FirmletDialog::RemovePanel (firmletPanel* panel)
{
    if (panel == nullptr)
        return;
    panel->ClearListener();
    removeChildComponent (panel);
}

void FirmletDialog::LayOverControls (firmletPanel& panel)
{
    panel.SetListener (this);
    addAndMakeVisible (panel);
    SetMainControlsVisible (false);
}

void FirmletDialog::ShowBackupPanel (firmletPanel* panel)
{
    if (panel == nullptr)
        return;
    m_backupPanel = panel;
    LayOverControls (*panel);
}

void FirmletDialog::ShowInstallPanel (firmletPanel* panel)
{
    if (panel == nullptr)
        return;
    m_installPanel = panel;
    LayOverControls (*panel);
}

void FirmletDialog::ShowFirmwarePanel (std::unique_ptr<firmletPanel> panel)
{
    if (panel == nullptr)
        return;
    RemovePanel (m_firmwarePanel.get());
    m_firmwarePanel = std::move (panel);
    LayOverControls (*m_firmwarePanel);
}

void FirmletDialog::ClosePanels()
{
    if (m_backupPanel == nullptr && m_firmwarePanel == nullptr)
        return;
    RemovePanel (m_backupPanel);
    m_backupPanel = nullptr;
    RemovePanel (m_firmwarePanel.get());
    m_firmwarePanel.reset();
    SetMainControlsVisible (! IsPanelOpen());
    repaint();
}

void FirmletDialog::CloseInstallPanel()
{
    if (m_installPanel == nullptr)
        return;
    RemovePanel (m_installPanel);
    m_installPanel = nullptr;
    repaint();
    SetMainControlsVisible (! IsPanelOpen());
}

void FirmletDialog::CloseReleaseNotes()
{
    // One owner, cleared as it goes: nothing deletes the panel twice.
    auto panel = std::move (m_releaseNotesPanel);
    if (panel == nullptr)
        return;
    RemovePanel (panel.get());
    if (m_overlay == panel.get())
        m_overlay = nullptr;
    SetMainControlsVisible (! IsPanelOpen());
    repaint();
}

void FirmletDialog::SetSendMode (bool send)
{
    if (send == m_sendMode)
        return;
    if (! send)
    {
        if (GetDevice() != nullptr && ! GetDevice()->UsesMidiInput())
            ClosePorts (true);
    }
    else
    {
        ClosePanels();
        CloseInstallPanel();
        SetMainControlsVisible (! IsPanelOpen());
    }
    m_sendMode = send;
    repaint();
}

void FirmletDialog::panelOkay()
{
    if (m_releaseNotesPanel != nullptr)
        CloseReleaseNotes();
    else if (m_backupPanel != nullptr)
    {
        StartBackup();
        ClosePanels();
    }
    else if (m_firmwarePanel != nullptr)
        m_firmwareOffer->StartDownload();
    else if (m_installPanel != nullptr)
        CloseInstallPanel();
}

void FirmletDialog::panelCancel()
{
    if (m_releaseNotesPanel != nullptr)
        CloseReleaseNotes();
    else if (auto* offer = dynamic_cast<firmletFirmwarePanel*> (m_firmwarePanel.get()))
        m_firmwareOffer->DeclineOffer (offer->IsSkipChecked());
    else if (m_backupPanel != nullptr || m_firmwarePanel != nullptr)
        ClosePanels();
    else if (m_installPanel != nullptr)
        CloseInstallPanel();
}

void FirmletDialog::panelSendData (const juce::MemoryBlock& image)
{
    // A file of the install panel's set goes the same road as downloaded firmware.
    if (m_installPanel != nullptr && m_installPanel == m_multiPanel.get())
    {
        ValidateFileToSend (image, {}, true);
        if (m_send->GetFileData().isEmpty())
            return;
    }
    BeginTransfer();
}

void FirmletDialog::panelCancelTransfer()
{
    if (m_transport == nullptr || GetDevice() == nullptr)
        return;
    if (m_sendMode)
        m_transport->GetMultiMsgTimer().Cancel();
    else
        m_backup->RequestCancel();
}

void FirmletDialog::panelShowSendPage()
{
    ClosePanels();
    CloseInstallPanel();
    m_sendMode = true;
    repaint();
}

void FirmletDialog::panelShowReceivePage()
{
    ClosePanels();
    CloseInstallPanel();
    if (m_sendMode && GetDevice() != nullptr && ! GetDevice()->UsesMidiInput())
        ClosePorts (true);
    m_sendMode = false;
    repaint();
}

// Sending a file -----------------------------------------------------------------------

void FirmletDialog::ClearFileToSend (bool keepType)
{
    m_send->ClearFileToSend (keepType);
}

void FirmletDialog::LoadFileToSend (const juce::File& file)
{
    m_send->LoadFileToSend (file);
}

juce::URL FirmletDialog::GetHelpPage (const juce::String& linkName) const
{
    const char* path = linkName == "btnManual"    ? "/firmlet/Firmlet-User-Manual.pdf"
                       : linkName == "btnVideo"   ? "/firmlet/video"
                       : linkName == "btnForum"   ? "/forum/firmlet"
                       : linkName == "btnSupport" ? "/support"
                                                  : nullptr;
    if (path == nullptr)
        return {};
    return juce::URL (m_helpHost.trimCharactersAtEnd ("/") + path);
}

void FirmletDialog::BrowseForFile()
{
    const bool send = m_sendMode;
    const juce::File start (m_settings->LoadLastFolder (send));
    juce::Component::SafePointer<FirmletDialog> self (this);
    auto chosen = [self, send, start] (juce::File file)
    {
        if (self == nullptr)
            return;
        juce::String folder = start.getFullPathName();
        if (file != juce::File())
        {
            folder = send ? file.getParentDirectory().getFullPathName() : file.getFullPathName();
            if (send)
            {
                if (file.getFileExtension().equalsIgnoreCase (".zip"))
                    self->LoadZipFileToSend (file);
                else
                    self->LoadFileToSend (file);
            }
        }
        // Kept also when the chooser was cancelled, as the user left it.
        self->m_settings->SaveLastFolder (send, folder);
    };
    if (send)
        Dialogs::Get().ChooseFile (false, "Select a file", start, "*.syx;*.zip;*.nam", chosen);
    else
        Dialogs::Get().ChooseFolder ("Choose save location", start, chosen);
}

void FirmletDialog::ShowFile()
{
    if (m_sendMode && m_send->IsDownloadedFirmware())
    {
        ShowSheetMessage (juce::MessageBoxIconType::InfoIcon, "Rigwright III",
                          "The downloaded firmware file is contained in Firmlet memory. It is not written to disk.", "OK");
        return;
    }
    const juce::File target (m_sendMode && m_send->GetFilePath().isNotEmpty() ? m_send->GetFilePath() : m_settings->LoadLastFolder (m_sendMode));
    const auto folder = target.isDirectory() ? target : target.getParentDirectory();
    if (target.exists() && folder.isDirectory())
        ProgramLauncher::Get().Open (folder);
}

void FirmletDialog::LoadPendingFile()
{
    m_send->LoadPendingFile();
}

void FirmletDialog::LoadZipFileToSend (const juce::File& file)
{
    m_send->LoadZipFileToSend (file);
}

void FirmletDialog::ValidateFileToSend (const juce::MemoryBlock& bytes, const juce::String& path, bool downloadedFirmware)
{
    m_send->ValidateFileToSend (bytes, path, downloadedFirmware);
}

void FirmletDialog::BeginTransfer()
{
    auto* device = GetDevice();
    if (device == nullptr || m_transport == nullptr)
        return;
    if (! m_sendMode)
    {
        // The Receive tab asks what to back up first.
        ClosePanels();
        const auto& c = *m_connection;
        device->UpdateDeviceInfo (c.GetModelEntry().model, c.GetDeviceInfo(), c.GetDeviceCaps());
        if (m_ownBackupPanel == nullptr)
            m_ownBackupPanel = std::make_unique<VortaneIIIBackupDialog> (m_skin);
        m_ownBackupPanel->setBounds (229, 8, 610, 502);
        m_ownBackupPanel->SetPresetNumberOffset (device->GetPresetNumberOffset());
        m_ownBackupPanel->SetDeviceInfo (c.GetDeviceInfo(), c.GetDeviceCaps());
        ShowBackupPanel (m_ownBackupPanel.get());
        return;
    }
    m_send->Begin();
}


void FirmletDialog::EndSendOnDisconnect()
{
    // A backup's step stays where it is: the poll takes it up again on reconnection.
    if (! m_transferring || m_transport == nullptr || m_backup->IsRunning())
        return;
    // A device that restarts right after its firmware's last reply has taken the whole file.
    if (m_sendMode && m_transport->GetMultiMsgTimer().GetState() == MULTI_MSG_ALL_SENT)
    {
        CheckSendState();
        return;
    }
    m_send->EndOnDisconnect();
}

void FirmletDialog::CheckSendState()
{
    m_send->CheckState();
}

void FirmletDialog::UpdateProgress()
{
    auto* bar = Widget<juce::ProgressBar> ("progressBar");
    if (bar == nullptr)
        return;
    juce::String text;
    bool percentage = true;
    if (m_sendMode)
    {
        if (m_transferring && m_transport != nullptr)
        {
            m_progress = m_transport->GetMultiMsgTimer().GetProgress();
            text = "Transferring SysEx...";
        }
        else if (m_send->IsProgramming())
        {
            m_progress = 1.0;
            percentage = false;
            text = firmletDevice::MakeProgrammingText (
                firmletDevice::GetShortModelName (GetModelEntry().model, GetModelEntry().displayName));
        }
        else
            m_progress = 0.0;
    }
    else if (m_transferring)
    {
        m_backup->DescribeProgress (text, m_progress);
    }
    else
    {
        m_progress = 0.0;
        if (auto* begin = GetWidget ("btnBegin"); begin != nullptr && begin->isEnabled())
            text = "Ready to receive. Click Begin to continue.";
    }
    if (percentage != m_percentageShown)
    {
        bar->setPercentageDisplay (percentage);
        m_percentageShown = percentage;
    }
    if (m_dropHighlight)
        text = "Drop the file to choose it.";
    if (auto* label = Widget<juce::Label> ("labelProgress"))
    {
        if (label->getText() != text)
            label->setText (text, juce::dontSendNotification);
        const bool visible = text.isNotEmpty() && ! IsPanelOpen();
        if (label->isVisible() != visible)
            label->setVisible (visible);
    }
}

FirmletSendFlow::SEND_CONTEXT FirmletDialog::GetSendContext() const
{
    FirmletSendFlow::SEND_CONTEXT context;
    const auto& c = *m_connection;
    context.device = c.GetDevice();
    context.entry = c.GetModelEntry();
    context.info = c.GetDeviceInfo();
    context.caps = c.GetDeviceCaps();
    context.firmwareKnown = c.IsFirmwareKnown();
    context.firmwareReplyOk = c.IsFirmwareReplyOk();
    context.connected = c.IsConnected();
    context.sendMode = m_sendMode;
    context.offerVersionText = m_firmwareOffer->GetOfferVersionText();
    if (auto* slider = Widget<juce::Slider> ("sliderBufDelay"))
        if (slider->isVisible())
            context.bufferDelay = juce::roundToInt (slider->getValue());
    return context;
}

SysExTransaction* FirmletDialog::SendToDevice (const juce::MidiMessage& message)
{
    return SendMessage (message, 0);
}

void FirmletDialog::OnSendComplete (const FirmletSendFlow::SENT_CHANGES& changes)
{
    m_changedPresets = m_changedPresets || changes.presets;
    m_changedCabs = m_changedCabs || changes.cabs;
    m_changedModels = m_changedModels || changes.models;
    m_changedFirmware = m_changedFirmware || changes.firmware;
    m_changedSystem = m_changedSystem || changes.system;
    if (m_multiPanel != nullptr && m_installPanel == m_multiPanel.get())
        m_multiPanel->MarkFileSent();
}

// Receiving a backup -------------------------------------------------------------------

void FirmletDialog::StartBackup()
{
    if (m_ownBackupPanel == nullptr || m_backupPanel != m_ownBackupPanel.get())
        return;
    BACKUP_SELECTION selection;
    m_ownBackupPanel->GetSelection (selection);
    StartBackup (selection);
}

void FirmletDialog::StartBackup (const BACKUP_SELECTION& selection)
{
    const auto& c = *m_connection;
    if (m_backup->Start (selection, c.GetModelEntry().model, c.GetDeviceInfo(), c.GetDeviceCaps()))
        m_transferring = true;
}

bool FirmletDialog::IsBackupRunning() const
{
    return m_backup->IsRunning();
}

bool FirmletDialog::IsBackupCancelRequested() const
{
    return m_backup->IsCancelRequested();
}

void FirmletDialog::WriteBackupFile (bool partial)
{
    m_backup->WriteBackupFile (partial);
}

juce::String FirmletDialog::MakeBackupFilePath (const juce::MemoryBlock& data, const juce::String& prefix) const
{
    return m_backup->MakeBackupFilePath (data, prefix);
}

bool FirmletDialog::MayPollBackup() const
{
    return IsConnected() && ! m_sendMode;
}

void FirmletDialog::OnBackupPolled (bool running)
{
    m_transferring = running;
}

void FirmletDialog::PostBackupAlert (const juce::String& text)
{
    PostAlert (text);
}

juce::String FirmletDialog::GetProgressText() const
{
    if (auto* label = Widget<juce::Label> ("labelProgress"))
        return label->getText();
    return {};
}

// The firmware offer ---------------------------------------------------------------------

FirmletFirmwareOffer::OFFER_CONTEXT FirmletDialog::GetOfferContext() const
{
    const auto send = GetSendContext();
    return { send.device, send.entry, send.info, send.caps, send.firmwareReplyOk, GetFirmwareVersionText(), send.sendMode,
             m_send->IsDownloadedFirmware() };
}

void FirmletDialog::ShowPopup (std::unique_ptr<firmletDownloadPopup> popup)
{
    RemovePopup();
    m_popup = std::move (popup);
    addAndMakeVisible (*m_popup);
    m_popup->toFront (false);
    if (m_popup->isShowing())
        m_popup->grabKeyboardFocus();
}

void FirmletDialog::RemovePopup()
{
    if (m_popup == nullptr)
        return;
    removeChildComponent (m_popup.get());
    m_popup.reset();
}

void FirmletDialog::ShowInstallSet (const juce::MemoryBlock& archive, const FIRMWARE_INFO& offer)
{
    if (m_multiPanel == nullptr)
    {
        m_multiPanel = MakeMultiFirmwarePanel (GetDevice());
        m_multiPanel->LoadSkin (m_skin);
    }
    m_multiPanel->SetDeviceState (m_connection->GetDeviceInfo(), m_connection->GetDeviceCaps());
    m_multiPanel->SetFirmwareSet (archive, offer);
    m_multiPanel->SetTransferSource (m_transport);
    ShowInstallPanel (m_multiPanel.get());
    m_multiPanel->toFront (false);
    if (m_multiPanel->isShowing())
        m_multiPanel->grabKeyboardFocus();
}
