/*
 * Shows written steps for setting levels beside a signal flow picture with its labels and a gain
 * dial drawn on top. The constructor fills the texts and LayOut stacks them, recording where the
 * step numbers go and how high the body must be. Painting then works in two frames: text in the
 * body's own pixels, and everything on the picture in the picture's coordinates, which ArtPoint
 * converts. Labels, fonts and dial share one scale, the width of m_artArea over kArtWidth, so they
 * grow and shrink with the picture.
 */
#include "capture/view/SettingLevelsBody.h"

#include "capture/kit/KitDrawing.h"
#include "capture/kit/Placeholders.h"

namespace
{
// One text drawn over the picture. Position and size are in picture units and are scaled only when
// painted.
struct LABEL
{
    const char* text; // UTF-8
    float x, y;       // left end or centre, and baseline, in the picture's frame
    bool centred;
    int style; // 0 plain, 1 italic, 2 and 3 bold
    float size;
    juce::uint32 colour;
    int source; // 0 the text, 1 the sensitivity knob's, 2 the gain knob's
};

// Colours are ARGB with full opacity.
constexpr juce::uint32 kBlue = 0xff0800ff, kLight = 0xff6666ff, kBlack = 0xff000000;

// clang-format off
const LABEL kLabels[] = {
    { "Out 3 Level", 513.57f, 84.63f, false, 2, 8.878f, kBlue, 0 },
    { "OUT 3 Meter", 592.08f, 84.63f, true, 2, 8.878f, kBlack, 0 },
    { "Out 3 Mode", 649.47f, 84.63f, true, 2, 8.878f, kBlue, 0 },
    { "Copy L>R", 649.47f, 95.284f, true, 1, 8.878f, kLight, 0 },
    { "Full Up", 534.65f, 95.29f, true, 1, 8.878f, kLight, 0 },
    { "USB 7/8", 399.85f, 115.5f, true, 0, 7.101f, kBlack, 0 },
    { "Out 3L", 638.24f, 133.44f, false, 2, 8.878f, kBlack, 0 },
    { "Computer", 399.66f, 135.99f, true, 1, 8.878f, kBlack, 0 },
    { "Routed in", 467.84f, 135.99f, true, 1, 8.878f, kBlack, 0 },
    { "Playback", 399.66f, 146.644f, true, 1, 8.878f, kBlack, 0 },
    { "Capture Preset", 467.84f, 146.644f, true, 1, 8.878f, kBlack, 0 },
    { "OUT", 484.9f, 162.11f, false, 0, 6.5f, kBlack, 0 },
    { "IN", 547.01f, 162.11f, false, 0, 6.5f, kBlack, 0 },
    { "Capture", 519.22f, 166.01f, true, 2, 8.878f, kBlack, 0 },
    { "Gear", 519.22f, 176.664f, true, 2, 8.878f, kBlack, 0 },
    { "Analog IN 2", 422.08f, 191.89f, true, 2, 8.878f, kBlue, 0 },
    { "Recording Gain", 586.08f, 199.54f, true, 2, 8.878f, kBlack, 0 },
    { "USB Out 7/8 Source", 665.13f, 199.54f, true, 2, 8.878f, kBlue, 0 },
    { "In 2 Mode", 371.54f, 202.54f, true, 2, 8.878f, kBlue, 0 },
    { "Sensitivity", 422.08f, 202.544f, true, 2, 8.878f, kBlue, 0 },
    { "", 586.08f, 210.2f, true, 0, 8.878f, kLight, 2 },
    { "INPUT 2", 665.21f, 210.2f, true, 0, 8.878f, kLight, 0 },
    { "Left Only", 371.54f, 213.194f, true, 1, 8.878f, kLight, 0 },
    { "", 422.08f, 213.2f, true, 0, 8.878f, kLight, 1 },
    { "USB 7/8", 664.26f, 230.41f, true, 0, 7.101f, kBlack, 0 },
    { "A/D", 464.5f, 231.58f, true, 3, 8.878f, kBlack, 0 },
    { "IN 2L", 362.55f, 249.9f, false, 2, 8.878f, kBlack, 0 },
    { "Computer", 664.18f, 250.9f, true, 1, 8.878f, kBlack, 0 },
    { "(Compensated)", 472.59f, 254.44f, true, 1, 8.878f, kBlack, 0 },
    { "Recording", 664.18f, 261.554f, true, 1, 8.878f, kBlack, 0 },
    { "REC Meter", 648.15f, 285.05f, true, 2, 8.878f, kBlack, 0 },
    { "IN 2 Meter", 469.15f, 286.05f, true, 2, 8.878f, kBlack, 0 },
    { "\xe2\x80\x9cTickling the red\xe2\x80\x9d is -6 dB,", 442.36f, 316.52f, true, 1, 8.878f, kBlack, 0 },
    { "\xe2\x80\x9cTarget Zone\xe2\x80\x9d is -40 to -0.01 dBFS", 614.26f, 316.52f, true, 1, 8.878f, kBlack, 0 },
    { "0 dB is actual clipping,", 442.36f, 327.174f, true, 1, 8.878f, kBlack, 0 },
    { "0 dB is actual clipping,", 614.26f, 327.174f, true, 1, 8.878f, kBlack, 0 },
    { "which stops the process.", 442.36f, 337.827f, true, 1, 8.878f, kBlack, 0 },
    { "which stops the process.", 614.26f, 337.827f, true, 1, 8.878f, kBlack, 0 },
};
// clang-format on

const char* const kIntro = "The utility sends a test signal from **OUT 3** through your connected gear and records the "
                           "return at **IN 2**. Use the steps below to check the return level and adjust it for a "
                           "clean recording.";
// The order matters: LayOut places the note after index 2, the sensitivity step it refers to, so a
// step inserted earlier means changing that index too.
const char* const kSteps[] = {
    "Connect your gear as detailed on the **Setup** tab and set its controls for the sound you want.",
    "Make sure the **OUT 3** knob on the {device} front panel is set fully clockwise, then press the **Test** button "
    "in this utility to play the test signal.",
    "**Analog IN 2 Sensitivity** sets the **ANALOG** gain of Input 2 before the converter. For the best "
    "signal-to-noise ratio, adjust it so the **IN 2** meter just tickles the red on peaks, if possible. You can also "
    "adjust the **output level of your gear**, such as the line output of a load box.",
    "The **Recording Gain** control in the capture utility sets the **DIGITAL** gain of the signal being recorded. "
    "Use it to make adjustments, such as bringing a very low signal into the target zone or trimming a signal that "
    "is close to clipping.",
};
const char* const kNote = "Note: The {unit} compensates for changes to Input Sensitivity, so adjusting this control "
                          "does not affect recording levels.";

// The dial sits on the picture's Recording Gain knob.
constexpr float kDialX = 248.046f, kDialY = 154.167f, kDialRadius = 21.0f;

ncu::FormattedText::STYLE TextStyle()
{
    ncu::FormattedText::STYLE style;
    style.fontSize = 15.0f;
    style.lineSpacing = 1.45f;
    style.textColour = juce::Colour (0xffa0a0a0);
    style.boldColour = juce::Colour (0xffe6e6e6);
    return style;
}

// Picks the face for a label's style and narrows it slightly, to 0.93 for plain, 0.9 for italic
// and 0.89 for bold. The size passed in must already be scaled.
juce::Font LabelFont (int style, float size)
{
    auto font = ncu::MakeFont (style >= 2 ? juce::Font::bold : style == 1 ? juce::Font::italic : juce::Font::plain,
                               size);
    font.setHorizontalScale (style == 0 ? 0.93f : style == 1 ? 0.9f : 0.89f);
    return font;
}
} // namespace

// All texts are set before LayOut because it measures their heights, and LayOut comes before
// setSize because it works out m_idealHeight.
NamCaptureView::SettingLevelsBody::SettingLevelsBody (const juce::String& sensitivityText, const juce::String& gainText)
    : m_sensitivityText (sensitivityText), m_gainText (gainText), m_intro (TextStyle()), m_note (TextStyle())
{
    m_intro.SetText (ncu::ExpandPlaceholders (kIntro));
    addAndMakeVisible (m_intro);
    for (const char* step : kSteps)
    {
        auto* text = m_steps.add (new ncu::FormattedText (TextStyle()));
        text->SetText (ncu::ExpandPlaceholders (step));
        addAndMakeVisible (text);
    }
    m_note.SetText (ncu::ExpandPlaceholders (kNote));
    addAndMakeVisible (m_note);
    LayOut();
    setSize (kWidth, m_idealHeight);
}

NamCaptureView::SettingLevelsBody::~SettingLevelsBody()
{
    // Reports the closing from the destructor, so it is sent however the body goes away. The
    // callback must not rely on the body, which is already being destroyed.
    if (m_onClosed)
        m_onClosed();
}

// Stacks the intro, the steps and the note in one column by their measured heights. With an intro
// 44 high the first step starts at 52 + 44 + 12 = 108; if that step is 66 high, the next one
// starts at 108 + 66 + 8 = 182.
void NamCaptureView::SettingLevelsBody::LayOut()
{
    constexpr int columnWidth = 440, textX = 23, textWidth = columnWidth - textX;
    const int h0 = m_intro.HeightForWidth (columnWidth);
    m_intro.setBounds (0, 52, columnWidth, h0);
    int y = 52 + h0 + 12;
    // Cleared first so that laying out again does not add a second set of numbers.
    m_stepMarkers.clearQuick();
    for (int i = 0; i < m_steps.size(); ++i)
    {
        auto& step = *m_steps[i];
        const int h = step.HeightForWidth (textWidth);
        step.setBounds (textX, y, textWidth, h);
        // The number stands in the 23 wide strip left of the text. Its height of 22 is about one
        // line of the step text, 15 x 1.45 = 21.75, which sets it beside the first line.
        m_stepMarkers.add ({ 0, y, 14, 22 });
        y += h + 8;
        if (i == 2)
        {
            const int hn = m_note.HeightForWidth (textWidth);
            m_note.setBounds (textX, y, textWidth, hn);
            y += hn + 8;
        }
    }
    // The last step is the lowest text because the note comes before it. At least one step must
    // exist, as getLast() is used without a check.
    const int bottom = m_steps.getLast()->getBottom();
    m_idealHeight = juce::jmax (bottom, kMinHeight);
}

// Maps a point of the picture's frame to the body: the frame's origin (kArtX, kArtY) is taken off,
// the rest is scaled, and the corner of m_artArea is added. At half scale a point 20 units right
// of kArtX lands 10 pixels from the area's left edge.
juce::Point<float> NamCaptureView::SettingLevelsBody::ArtPoint (float x, float y) const
{
    const float s = (float) m_artArea.getWidth() / kArtWidth;
    // The scale from the width serves both axes, so m_artArea has to keep the picture's
    // proportions for labels to meet the drawing vertically.
    return { (float) m_artArea.getX() + (x - kArtX) * s, (float) m_artArea.getY() + (y - kArtY) * s };
}

void NamCaptureView::SettingLevelsBody::paint (juce::Graphics& g)
{
    ncu::DrawHeading (g, "SETTING LEVELS", m_headingArea.getX(), m_headingArea.getY(), m_headingArea.getWidth(),
                      m_headingArea.getHeight(), juce::Colour (0xffcccccc), 16.0f);

    g.setColour (juce::Colour (0xffe6e6e6));
    g.setFont (ncu::MakeFont (juce::Font::bold, 15.0f));
    // The rectangles come from LayOut in step order, so the index gives the printed number.
    for (int i = 0; i < m_stepMarkers.size(); ++i)
        g.drawText (juce::String (i + 1), m_stepMarkers[i], juce::Justification::centredLeft, false);

    const auto panel = m_artPanel.toFloat();
    g.setColour (juce::Colour (0xfff2f2f2));
    g.fillRoundedRectangle (panel, 8.0f);
    g.setColour (juce::Colour (0xffbbbbbb));
    g.drawRoundedRectangle (panel.reduced (0.5f), 8.0f, 1.0f);

    g.setColour (juce::Colour (0xff222222));
    g.setFont (ncu::MakeFont (juce::Font::bold, 16.0f));
    g.drawText ("NAM CAPTURE UTILITY SIGNAL FLOW & I/O PARAMETERS", m_artHeading, juce::Justification::centred,
                false);

    if (m_art.isValid())
    {
        // The saved state brings the former resampling quality back once the picture is drawn.
        juce::Graphics::ScopedSaveState state (g);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.drawImage (m_art, m_artArea.toFloat(), juce::RectanglePlacement::stretchToFit);
    }

    // Labels go over the picture, and are drawn even when there is no valid image.
    PaintLabels (g);

    if (m_drawGainDial)
    {
        const float s = (float) m_artArea.getWidth() / kArtWidth;
        // kDialX and kDialY count from the picture's own corner, while ArtPoint expects frame
        // coordinates; adding kArtX and kArtY cancels what ArtPoint subtracts. The radius is a
        // length, so it is only scaled.
        m_drawGainDial (g, ArtPoint (kArtX + kDialX, kArtY + kDialY), kDialRadius * s);
    }
}

void NamCaptureView::SettingLevelsBody::PaintLabels (juce::Graphics& g) const
{
    const float s = (float) m_artArea.getWidth() / kArtWidth;
    for (const auto& label : kLabels)
    {
        // The two rows with an empty text get their words from the constructor's arguments. Those
        // are shown as given, while the fixed texts have their placeholders expanded.
        const juce::String text = label.source == 1   ? m_sensitivityText
                                  : label.source == 2 ? m_gainText
                                                      : ncu::ExpandPlaceholders (label.text);
        if (text.isEmpty())
            continue;
        const auto font = LabelFont (label.style, label.size * s);
        auto at = ArtPoint (label.x, label.y);
        // For a centred label x is the middle, so half the measured width is taken off: at 400
        // with a text 40 wide, drawing starts at 380. The width must come from the scaled font
        // used for drawing.
        if (label.centred)
            at.x -= font.getStringWidthFloat (text) / 2.0f;
        juce::GlyphArrangement glyphs;
        // The y here is the baseline, which is what the table stores, so no ascent is added.
        glyphs.addLineOfText (font, text, at.x, at.y);
        g.setColour (juce::Colour (label.colour));
        glyphs.draw (g);
    }
}
