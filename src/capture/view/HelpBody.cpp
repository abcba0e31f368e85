/*
 * Builds the help page from formatted text components and stacks them from top to bottom at a
 * fixed width. The constructor creates all the texts first and then calls LayOut(), which measures
 * each one, places the next below it and sets the body's height from the sum. The divider and the
 * last heading are not components: LayOut() stores their rectangles and paint() draws them.
 * Clicked links come back through OpenLink(), which limits where mail may go.
 */
#include "capture/view/HelpBody.h"

#include "capture/kit/KitDrawing.h"
#include "capture/kit/Placeholders.h"
#include "core/WebPages.h"
#include "t3b/KitText.h"

namespace
{
struct STEP
{
    // Plain text without markup: the constructor adds the bold marks, and LayOut() measures the
    // title as it stands here.
    const char* title;
    const char* text;
};

// UTF-8.
const STEP kSteps[] = {
    { "1 Setup",
      "Choose what you are capturing, or the Tone Pack to add captures to, and connect your gear as the diagram "
      "shows.\nPress **Apply Settings and Load Preset**, then turn the **OUT 3 Level** knob fully clockwise.\n"
      "Output 1 can play your live gear or audition captures.\nAlways begin with the **OUT 1 Level** knob turned "
      "all the way down." },
    { "2 Capture",
      "Enter the required Metadata, set up your gear and press **Test** to check the levels; the **Help** button "
      "next to Test explains the adjustments.\nWhen the levels are OK, press **Start Capture**: each recording takes "
      "about three minutes.\n**Add capture** starts a new take with different settings." },
    { "3 Tone Pack", "Enter the details shown to create a TONE3000 Tone Pack: title, photo, description, and more." },
    { "4 Save / Upload",
      "Review the details, choose the Training Time and whether the Tone Pack stays Private, then press "
      "**Upload & Train** (or **Save**).\nTraining takes place on TONE3000. When it is done, each capture can be "
      "auditioned, downloaded or installed from there." },
};

// Taken from the table, so a step added there is laid out without further changes.
constexpr int kStepCount = (int) (sizeof (kSteps) / sizeof (kSteps[0]));

ncu::FormattedText::STYLE Style (float size, int paragraphGap)
{
    ncu::FormattedText::STYLE style;
    style.fontSize = size;
    style.lineSpacing = 1.45f;
    style.textColour = juce::Colour (0xffa0a0a0);
    style.boldColour = juce::Colour (0xffe6e6e6);
    style.paragraphGap = paragraphGap;
    return style;
}

std::unique_ptr<ncu::FormattedText> Text (float size, int paragraphGap, const juce::String& markup)
{
    auto text = std::make_unique<ncu::FormattedText> (Style (size, paragraphGap));
    text->SetText (markup);
    return text;
}

// Places the text at the height it needs for this width and returns that height, so that the
// caller can move its y on.
int HeightAt (ncu::FormattedText& text, int x, int y, int width)
{
    const int h = text.HeightForWidth (width);
    text.setBounds (x, y, width, h);
    return h;
}
} // namespace

NamCaptureView::HelpBody::HelpBody (const juce::String& helpPage, const juce::String& supportMail)
    : m_supportMail (supportMail)
{
    m_intro = Text (16.0f, 12,
                    "The Korrin Audio Systems NAM Capture Utility uses your connected Korrin Audio hardware as an audio "
                    "interface to create the recordings used to train NAM captures. It works with TONE3000 to upload "
                    "and train everything needed to create Tone Packs, for private use or public sharing.\n\n"
                    "Capturing is a four-step process.");
    addAndMakeVisible (*m_intro);
    for (const auto& step : kSteps)
    {
        // Titles and texts are added in the order of kSteps, so index i means the same step in
        // both lists.
        auto* title = m_stepTitles.add (Text (15.0f, 0, "**" + ncu::ExpandPlaceholders (step.title) + "**").release());
        auto* text = m_stepTexts.add (Text (15.0f, 0, ncu::ExpandPlaceholders (step.text)).release());
        addAndMakeVisible (title);
        addAndMakeVisible (text);
    }
    m_accountText = Text (15.0f, 12,
                          "**Your Captures** lists all Tone Packs created under your TONE3000 account.\nYou can "
                          "install an entire Tone Pack with just a few clicks from here.\n\nA TONE3000 account is "
                          "needed to upload, train, edit an existing Tone Pack, and view Your Captures.");
    addAndMakeVisible (*m_accountText);
    // The addresses are ours, but escaped all the same: a deployment may set any text.
    const auto page = ncu::EscapeMarkup (helpPage);
    const auto mail = ncu::EscapeMarkup (supportMail);
    m_links = Text (15.0f, 6,
                    "Korrin Audio Systems: [" + page + "](" + page + ")\n\nTONE3000: [" + mail + "](mailto:" + mail
                        + ")");
    m_links->onLinkClicked = [this] (const juce::String& target) { OpenLink (target); };
    addAndMakeVisible (*m_links);
    // Needs every text above to exist, as it measures them all.
    LayOut();
}

NamCaptureView::HelpBody::~HelpBody() = default;

void NamCaptureView::HelpBody::LayOut()
{
    const int h = HeightAt (*m_intro, 0, 0, kWidth);

    // Same size and weight as the bold titles, or the measured column would not fit them.
    const auto titleFont = t3b::MakeFont (15.0f, t3b::FONT_BOLD);
    int c = 0;
    // The widest title sets the column for all the steps; placeholders are expanded first, as in
    // the text shown.
    for (const auto& step : kSteps)
        c = juce::jmax (c, t3b::TextWidth (titleFont, ncu::ExpandPlaceholders (step.title)));
    c += 2;

    int y = h + 12;
    for (int i = 0; i < kStepCount; ++i)
    {
        if (i > 0)
            y += 8;
        HeightAt (*m_stepTitles[i], 0, y, c);
        // With c = 100 the text starts at 114 and is 570 wide: its right edge is at 684 whatever
        // the column's width. The row's height is the text's alone; the title beside it doesn't
        // count.
        y += HeightAt (*m_stepTexts[i], c + 14, y, 670 - c);
    }

    const int a = HeightAt (*m_accountText, 0, y + 12, kWidth);
    // With y = 400 and a = 80 the account text spans 412 to 492, the divider is at 504, the
    // heading spans 517 to 537 and the links start at 543.
    m_dividerArea = { 0, y + a + 24, kWidth, 1 };
    m_headingArea = { 0, y + a + 37, kWidth, 20 };
    const int l = HeightAt (*m_links, 0, y + a + 63, kWidth);
    // The bottom of the links is the bottom of the body.
    setSize (kWidth, y + a + 63 + l);
}

void NamCaptureView::HelpBody::OpenLink (const juce::String& target) const
{
    const auto trimmed = target.trim();
    // The scheme is matched in any case, and the 7 below is the length of "mailto:".
    if (trimmed.startsWithIgnoreCase ("mailto:"))
    {
        // Only the help's own address: a link never writes mail to anyone else.
        const auto address = trimmed.substring (7).trim();
        // An empty support address matches nothing. A target with more after the address, such as
        // a subject, fails the comparison too, and what opens is built from the stored address,
        // not from the link.
        if (address.isNotEmpty() && address.equalsIgnoreCase (m_supportMail))
            WebPages::Get().Open (juce::URL ("mailto:" + m_supportMail));
        // Matched or not, a mail link ends here and never reaches the general opener below.
        return;
    }
    t3b::OpenLink (trimmed);
}

void NamCaptureView::HelpBody::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff2a2a2a));
    g.fillRect (m_dividerArea);
    ncu::DrawHeading (g, "GETTING HELP", m_headingArea.getX(), m_headingArea.getY(), m_headingArea.getWidth(),
                      m_headingArea.getHeight(), juce::Colour (0xffcccccc), 16.0f);
}
