/*
 * Lays out the frame shared by the screens, from the outside in. resized() fixes the header, the
 * back row and the banner, then hands the remaining rectangle to layoutContent(), so a subclass
 * can count on the frame being in place.
 */
#include "ui/Screen.h"

#include "ui/Kit.h"

namespace ui
{
namespace
{
constexpr int kHeader = 64;
constexpr int kBackRow = 48;
} // namespace

int Navigator::headerAccessoryWidth (int, int)
{
    // By default the host keeps nothing, and the header's full width goes to actions and titles.
    return 0;
}

Screen::Screen (Navigator& nav, const juce::String& title, const juce::String& subtitle, const juce::String& backText)
    : navigator (nav)
{
    styleLabel (titleLabel, palette().text, true, juce::Justification::centredLeft, 18.0f);
    styleLabel (subtitleLabel, palette().textFaint, false, juce::Justification::centredLeft, 12.0f);
    titleLabel.setText (title, juce::dontSendNotification);
    subtitleLabel.setText (subtitle, juce::dontSendNotification);
    addAndMakeVisible (titleLabel);
    addAndMakeVisible (subtitleLabel);
    backButton.setButtonText (iconBack + (backText.isEmpty() ? juce::String ("Back") : backText));
    setStyle (backButton, ghost);
    // The navigator owns this screen and pop() may destroy it, so nothing may follow the call
    // here.
    backButton.onClick = [this] { navigator.pop(); };
    addAndMakeVisible (backButton);
    addChildComponent (banner);
}

Screen::~Screen() = default;

void Screen::paint (juce::Graphics& g)
{
    const auto& p = palette();
    g.fillAll (p.window);
    g.setColour (p.surface);
    g.fillRect (0, 0, getWidth(), kHeader);
    g.setColour (p.border);
    g.fillRect (0, kHeader - 1, getWidth(), 1);
    if (backButton.isVisible())
        g.fillRect (0, getHeight() - kBackRow, getWidth(), 1);
}

void Screen::resized()
{
    const int x = 0, y = 0, w = getWidth(), h = getHeight();
    const int hh = juce::jmin (h, kHeader);
    int a = juce::jmax (w - 48, 0);
    // The host's width and a 12-pixel gap come off first. The actions share what is left in a, and
    // the titles get the remainder.
    const int reserved = navigator.headerAccessoryWidth (y + hh, a);
    if (reserved > 0)
    {
        a -= juce::jmin (reserved, a);
        a -= juce::jmin (a, 12);
    }
    // At w 400 with nothing reserved a is 352: an action 100 wide lands at x 276 and leaves 244
    // after the gap. One that is too wide keeps its width, centred over its slot, and a null
    // component still uses up its width.
    for (const auto& [component, ew] : headerActions)
    {
        const int m = juce::jmin (a, ew);
        if (component != nullptr)
            component->setBounds (x + 24 + a - m + (m - ew) / 2, y + (hh - 30) / 2, ew, 30);
        a -= m;
        a -= juce::jmin (a, 8);
    }
    const int titleY = y + (hh - 40) / 2;
    titleLabel.setBounds (x + 24, titleY, a, 22);
    subtitleLabel.setBounds (x + 24, titleY + 22, a, 18);

    const int b = backButton.isVisible() ? juce::jmin (kBackRow, h - hh) : 0;
    if (backButton.isVisible())
    {
        const int bw = iconTextWidth (makeFont (13.0f), backButton.getButtonText()) + 24;
        backButton.setBounds (x + 24 + (juce::jmin (bw, juce::jmax (w - 48, 0)) - bw) / 2, y + h - b + (b - 30) / 2, bw, 30);
    }

    const int p = contentInset;
    juce::Rectangle<int> content (x + p, y + hh + p, juce::jmax (w - 2 * p, 0), juce::jmax (h - hh - b - 2 * p, 0));
    // At w 1000 and inset 24 there are 952 pixels, so a maximum of 860 puts the content at x 70.
    if (maxContentWidth > 0 && maxContentWidth < content.getWidth())
        content = content.withSizeKeepingCentre (maxContentWidth, content.getHeight());

    // A banner without text takes no room. With customBannerLayout the subclass has to place it
    // itself.
    if (! customBannerLayout)
    {
        if (banner.getText().isNotEmpty())
        {
            const int bh = juce::jmin (banner.heightForWidth (content.getWidth()), content.getHeight());
            banner.setBounds (content.removeFromTop (bh));
            content.removeFromTop (juce::jmin (content.getHeight(), 12));
        }
    }
    layoutContent (content);
}
} // namespace ui
