#include "capture/view/NamCaptureView.h"

#include "capture/kit/KitDrawing.h"
#include "capture/tabs/CapturePage.h"
#include "capture/upload/YourCapturesPage.h"
#include "t3b/KitDrawing.h"
#include "t3k/Client.h"

void NamCaptureView::CancelSignIn() {}

void NamCaptureView::StartSignIn() {}

void NamCaptureView::ShowAccountMenu() {}

void NamCaptureView::UpdateAccount()
{
    auto* client = t3k::Client::instance();
    m_signedIn = client != nullptr && client->isConnected();
    m_capture->SetSignedIn (m_signedIn);
    m_tonePack->SetSignedIn (m_signedIn);
    m_yourCaptures->SetSignedIn (m_signedIn, false);
    m_signIn.setVisible (! m_signedIn);
    m_accountChip->setVisible (m_signedIn);
    if (m_signedIn && m_currentTab == YOUR_CAPTURES)
        m_yourCaptures->ReloadIfNeeded();
    resized();
}

void NamCaptureView::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == t3k::Client::instance())
        UpdateAccount();
}

// ---- account chip ------------------------------------------------------------------

int NamCaptureView::AccountChip::GetIdealWidth() const
{
    const auto font = ncu::MakeFont (juce::Font::plain, 17.0f);
    return juce::jmin ((int) std::ceil (font.getStringWidthFloat (accountName)) + 78, 260);
}

void NamCaptureView::AccountChip::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto area = getLocalBounds().toFloat();
    g.setColour (juce::Colour (highlighted ? 0xff2c2c2c : 0xff1e1e1e));
    g.fillRoundedRectangle (area, area.getHeight() / 2.0f);
    t3b::DrawDefaultAvatar (g, { 6.0f, 5.0f, 28.0f, 28.0f });
    g.setColour (juce::Colour (0xfff2f2f2));
    g.setFont (ncu::MakeFont (juce::Font::plain, 17.0f));
    g.drawText (accountName, area.withTrimmedLeft (44.0f).withTrimmedRight (16.0f), juce::Justification::centredLeft,
                true);
}
