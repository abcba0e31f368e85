/*
 * Keeps the view's account display in step with the sign-in state and draws the chip that stands
 * for the signed-in user. A change message from the t3k client leads to UpdateAccount, which
 * passes the state to the pages, swaps the chip with the sign-in button and lays the view out
 * again. The chip opens a one-item menu whose answer comes back through a callback, and its
 * m_menuOpen flag both blocks a second menu and turns the caret.
 */
#include "capture/view/NamCaptureView.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitDrawing.h"
#include "capture/kit/Placeholders.h"
#include "capture/tabs/CapturePage.h"
#include "capture/upload/Uploader.h"
#include "capture/upload/YourCapturesPage.h"
#include "capture/view/ViewLookAndFeel.h"
#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"
#include "t3k/Client.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr int kSignOutItem = 1;
constexpr int kMenuWidth = 150;
} // namespace

void NamCaptureView::UpdateAccount()
{
    const bool newlySignedIn = m_accountFlow->Update();
    const bool signedIn = IsSignedIn();
    const bool running = IsSigningIn();
    // The pages learn the new state before the reload below, so ReloadIfNeeded runs on a page that
    // already knows it is signed in.
    m_tonePack->SetSignedIn (signedIn);
    m_capture->SetSignedIn (signedIn);
    m_yourCaptures->SetSignedIn (signedIn, running);
    if (newlySignedIn && m_currentTab == YOUR_CAPTURES)
        m_yourCaptures->ReloadIfNeeded();

    m_accountChip->setVisible (signedIn);
    m_signIn.setVisible (! signedIn);
    // While a sign-in is running the same button serves to cancel it, so it stays visible until
    // the sign-in has succeeded.
    const juce::String label (running ? "Cancel" : "Sign in");
    if (m_signIn.getButtonText() != label)
        m_signIn.setButtonText (label);

    m_accountFlow->RunBackgroundWork();
    resized();
    repaint();
}

void NamCaptureView::ShowAccountMenu()
{
    m_accountChip->ShowMenu (m_lookAndFeel.get(), [this] { m_accountFlow->SignOut(); });
}

bool NamCaptureView::IsAccountMenuOpen() const
{
    return m_accountChip->IsMenuOpen();
}

void NamCaptureView::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == t3k::Client::instance())
        UpdateAccount();
}

// ---- account chip ------------------------------------------------------------------

NamCaptureView::AccountChip::AccountChip() : juce::Button ("Account")
{
    m_avatar.circular = true;
    addAndMakeVisible (m_avatar);
}

NamCaptureView::AccountChip::~AccountChip()
{
    // An open menu would outlive the view's look-and-feel, which goes after the chip.
    if (m_menuOpen)
        juce::PopupMenu::dismissAllActiveMenus();
}

void NamCaptureView::AccountChip::ShowMenu (juce::LookAndFeel* lookAndFeel, std::function<void()> onSignOut)
{
    if (m_menuOpen)
        return;
    juce::PopupMenu menu;
    menu.addItem (kSignOutItem, "Sign Out");
    menu.setLookAndFeel (lookAndFeel);
    // Set before ShowAsync because the answer may come during that call. Set afterwards, the flag
    // would stay true with no menu open, and the guard above would refuse later menus.
    SetMenuOpen (true);

    // A strip one pixel high, 6 below the chip, with its right edge on the chip's: a chip 200 wide
    // gives a strip from x 50 to 200.
    const auto target = localAreaToGlobal (juce::Rectangle<int> (getWidth() - kMenuWidth, getHeight() + 6, kMenuWidth, 1));
    const auto options = juce::PopupMenu::Options()
                             .withTargetScreenArea (target)
                             .withMinimumWidth (kMenuWidth)
                             .withParentComponent (getParentComponent());
    // The callback may run after the chip is gone, so it tests this pointer before it touches the
    // chip or calls onSignOut.
    juce::Component::SafePointer<AccountChip> self (this);
    PopupMenuSeam::ShowAsync (menu, options, [self, onSignOut = std::move (onSignOut)] (int chosen) {
        if (self == nullptr)
            return;
        self->SetMenuOpen (false);
        if (chosen == kSignOutItem && onSignOut)
            onSignOut();
    });
    // A presenter may answer, or the view go, before ShowAsync returns.
    if (self == nullptr || ! m_menuOpen)
        return;
    repaint();
}

void NamCaptureView::AccountChip::ShowUser (const t3k::User& user)
{
    accountName = user.username.isNotEmpty() ? user.username : user.display_name;
    m_avatar.SetUrl (user.avatar_url);
    repaint();
}

void NamCaptureView::AccountChip::SetMenuOpen (bool open)
{
    if (m_menuOpen == open)
        return;
    m_menuOpen = open;
    repaint();
}

int NamCaptureView::AccountChip::GetIdealWidth() const
{
    const auto font = ncu::MakeFont (juce::Font::plain, 17.0f);
    // The 78 is what paintButton keeps free around the name: 48 on the left for the avatar, 30 on
    // the right for the caret and its gaps. A name 100.2 wide gives 101 + 78 = 179. At the cap of
    // 260 the name has 182 left.
    return juce::jmin ((int) std::ceil (font.getStringWidthFloat (accountName)) + 78, 260);
}

void NamCaptureView::AccountChip::resized()
{
    // From a width of 38 up the avatar is 34 square at x 4. Below that its width shrinks while its
    // height stays 34.
    const int side = juce::jmin (34, juce::jmax (0, getWidth() - 4));
    const int x = 4 + (34 - side) / 2;
    m_avatar.setBounds (x, (getHeight() - 34) / 2, side, 34);
}

void NamCaptureView::AccountChip::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const int w = getWidth();
    const int h = getHeight();
    const bool hot = highlighted || down;
    if (hot)
    {
        g.setColour (juce::Colour (0xff1c1c1c));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 8.0f);
        g.setColour (juce::Colour (0xff333333));
        g.drawRoundedRectangle (0.5f, 0.5f, (float) juce::jmax (0, w - 1), (float) juce::jmax (0, h - 1), 8.0f, 1.0f);
    }

    const float caretX = (float) (w - 8 - 12);
    const juce::Rectangle<float> caret (caretX, ((float) h - 12.0f) / 2.0f, 12.0f, 12.0f);
    const auto caretColour = juce::Colour (hot ? 0xffffffff : 0xffcfcfcf);
    if (m_menuOpen)
    {
        // Flipping about the chip's mid-height turns the caret over in place, since it is centred
        // vertically. The saved state ends with this block, so the name below is drawn upright.
        juce::Graphics::ScopedSaveState state (g);
        g.addTransform (juce::AffineTransform::verticalFlip ((float) h));
        t3b::DrawIcon (g, 12, caretColour, caret, false);
    }
    else
    {
        t3b::DrawIcon (g, 12, caretColour, caret, false);
    }

    const int nameRight = w - 8 - 12 - 10;
    // A chip 78 wide or less has no room between avatar and caret, so the name is left out.
    if (nameRight > 48)
        t3b::DrawText (g, accountName, ncu::MakeFont (juce::Font::plain, 17.0f), juce::Colour (0xffeeeeee),
                       { 48, 0, nameRight - 48, h }, juce::Justification::centredLeft);
}
