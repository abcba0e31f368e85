/*
 * Lays out, paints and handles the mouse for a guidance panel with three numbered sections, three
 * scene buttons and a three-way choice of how often to show it. The longer texts are child
 * components; the buttons, pictures, note and choice are painted directly and hit-tested against
 * the same rectangles. LayOut computes those rectangles from the wrapped text heights, and the
 * constructor takes the panel's height from the result. Clicks change the stored scene or guidance
 * index and repaint; a scene choice is also passed to the callback.
 */
#include "capture/view/AuditionBody.h"

#include "capture/engine/CaptureArt.h"
#include "capture/kit/Placeholders.h"
#include "t3b/KitDrawing.h"

namespace
{
constexpr int kTextX = 60;
constexpr int kTextWidth = 804;
constexpr int kHeadingGap = 27;

const char* const kHeadings[] = { "Prepare your preset", "About the Scratch Pad", "Install now or later" };
// Indexed like the scene buttons: entry i describes scene kFirstScene + i, so the order must
// follow the scenes.
const char* const kSceneTexts[] = { "Amp + Cab, Amp + Pedal + Cab, some pedals", "Amp Only, Amp + Pedal, some pedals",
                                    "Some pedals, some outboard" };
// The position in this array is the value kept in m_guidance; reordering the texts would change
// what an index passed to the constructor means.
const char* const kGuidanceTexts[] = { "Every time", "Once per session", "Never again" };
const char* const kSectionTexts[] = {
    "The NAM Capture preset includes three scenes designed for auditioning.\nYou can select an auditioning scene "
    "here, or use {app} or the front panel.",
    "Audition sends the capture to the temporary NAM Scratch Pad, which is already set up in the NAM Capture preset. "
    "Each audition replaces the previous one.",
    "For permanent storage, install captures one by one on the Save / Upload tab, or install a whole Tone Pack "
    "later from the Your Captures tab.",
};
const char* const kChainText = "Use {app} to dial in the Amp and Cab blocks as desired.\n\nFor other chains, you can drag "
                               "and drop the Amp, NAM and Cab blocks in the main {app} window,\nor insert additional "
                               "blocks as needed.";
const char* const kTipText = "**TIP:** If you save your customized preset, you can manually load it during future sessions.";
const char* const kNoteText = "You can keep this window open while working in {app}.";

// The base for the texts in the panel. The constructor copies it for the chain text and adds
// bullets, and boldColour serves the part of the tip between double asterisks.
ncu::FormattedText::STYLE BodyStyle()
{
    ncu::FormattedText::STYLE style;
    style.fontSize = 15.0f;
    style.lineSpacing = 1.45f;
    style.textColour = juce::Colour (0xffb4b4b4);
    style.boldColour = juce::Colours::white;
    return style;
}

std::unique_ptr<ncu::FormattedText> MakeText (const ncu::FormattedText::STYLE& style, const char* text)
{
    auto body = std::make_unique<ncu::FormattedText> (style);
    body->SetText (ncu::ExpandPlaceholders (text));
    // The body handles every click: the texts carry no links.
    body->setInterceptsMouseClicks (false, false);
    return body;
}

/** Places the text at (x 60, top) and answers its bottom. */
int Place (ncu::FormattedText& text, int top)
{
    const int height = text.HeightForWidth (kTextWidth);
    text.setBounds (kTextX, top, kTextWidth, height);
    return top + height;
}
} // namespace

// A negative initial scene becomes 0, which mouseUp treats as no scene to go back to. Guidance is
// held to 0 to 2, so one of the three segments is marked from the start.
NamCaptureView::AuditionBody::AuditionBody (int initialScene, int guidance, std::function<void (int)> onSceneChosen)
    : m_initialScene (juce::jmax (0, initialScene)),
      m_selectedScene (m_initialScene),
      m_guidance (juce::jlimit (0, 2, guidance)),
      m_onSceneChosen (std::move (onSceneChosen))
{
    const auto style = BodyStyle();
    for (size_t k = 0; k < m_sectionTexts.size(); ++k)
        m_sectionTexts[k] = MakeText (style, kSectionTexts[k]);
    auto chain = style;
    chain.bullets = true;
    chain.indent = 18;
    chain.paragraphGap = 3;
    m_chainText = MakeText (chain, kChainText);
    m_tipText = MakeText (style, kTipText);
    for (auto* text : { m_sectionTexts[0].get(), m_chainText.get(), m_tipText.get(), m_sectionTexts[1].get(),
                        m_sectionTexts[2].get() })
        addAndMakeVisible (text);
    for (int i = 0; i < 3; ++i)
        m_pictures[(size_t) i] = GetCaptureImage (("audition-scene" + juce::String (kFirstScene + i)).toRawUTF8());
    // Must come before setSize, which needs the bottom of m_guidanceArea. The texts wrap at the
    // fixed kTextWidth, so the layout doesn't need the component's own size.
    LayOut();
    setSize (kWidth, m_guidanceArea.getBottom());
}

// Works downwards, each block starting from the bottom of the one before, so a text that wraps to
// more lines pushes down what follows. If the first text is 40 high, it runs from 147 to g = 187
// and the scene buttons start at 199, 245 and 291.
void NamCaptureView::AuditionBody::LayOut()
{
    m_sectionTops[0] = 120;
    const int g = Place (*m_sectionTexts[0], m_sectionTops[0] + kHeadingGap);
    for (int i = 0; i < 3; ++i)
    {
        const int y = g + 12 + 46 * i;
        m_sceneButtons[(size_t) i] = { kTextX, y, 84, 32 };
        m_sceneImages[(size_t) i] = { 162, y, 330, 32 };
    }
    // The third button ends at g + 12 + 92 + 32 = g + 136, so 148 leaves 12 pixels below it.
    // Changing the row step of 46 or the button height means changing this too.
    const int chainBottom = Place (*m_chainText, g + 148);
    const int tipBottom = Place (*m_tipText, chainBottom + 6);
    m_sectionTops[1] = tipBottom + 12;
    const int second = Place (*m_sectionTexts[1], m_sectionTops[1] + kHeadingGap);
    m_sectionTops[2] = second + 12;
    const int e = Place (*m_sectionTexts[2], m_sectionTops[2] + kHeadingGap);
    // The note ends at e + 54 and the divider follows 10 below. Paint puts the "Show this
    // guidance" label from e + 78 to e + 98, which leaves 11 pixels before the choice at e + 109.
    m_noteArea = { 0, e + 12, kWidth, 42 };
    m_dividerY = e + 64;
    m_guidanceArea = { 0, e + 109, kWidth, 42 };
}

void NamCaptureView::AuditionBody::resized()
{
    LayOut();
}

juce::Rectangle<int> NamCaptureView::AuditionBody::GetGuidanceSegment (int k) const
{
    const auto& a = m_guidanceArea;
    // Two pixels of border are left on both sides. The division rounds down: in an area 600 wide,
    // w is 198, the segments start at 2, 200 and 398, and the 2 pixels left over stay unused at
    // the right.
    const int w = (a.getWidth() - 4) / 3;
    return { a.getX() + k * w + 2, a.getY() + 2, w, a.getHeight() - 4 };
}

bool NamCaptureView::AuditionBody::IsSceneDimmed (int i) const
{
    // A selected scene outside these three dims nothing. Once one of the three is selected, the
    // pictures of the other two are dimmed.
    const bool selectedIsAuditioning = m_selectedScene >= kFirstScene && m_selectedScene < kFirstScene + 3;
    return selectedIsAuditioning && m_selectedScene != kFirstScene + i;
}

int NamCaptureView::AuditionBody::SceneButtonAt (juce::Point<int> p) const
{
    for (int i = 0; i < 3; ++i)
        if (m_sceneButtons[(size_t) i].contains (p))
            return i;
    return -1;
}

// Neighbouring segments share an edge but not a pixel, as a rectangle doesn't contain its right
// edge; a point matches at most one. The border around them gives -1.
int NamCaptureView::AuditionBody::SegmentAt (juce::Point<int> p) const
{
    for (int k = 0; k < 3; ++k)
        if (GetGuidanceSegment (k).contains (p))
            return k;
    return -1;
}

void NamCaptureView::AuditionBody::paint (juce::Graphics& g)
{
    const int width = getWidth();
    t3b::DrawAsset (g, "guitar-large", { (float) width / 2.0f - 26.0f, 0.0f, 52.0f, 50.0f }, juce::Colour (0xffbbc0ca), 1.0f);
    g.setColour (juce::Colours::white);
    g.setFont (ncu::MakeFont (juce::Font::bold, 28.0f));
    g.drawText ("Audition a capture", 0, 54, width, 34, juce::Justification::centred);
    g.setColour (juce::Colour (0xffbbbbbb));
    g.setFont (ncu::MakeFont (juce::Font::plain, 17.0f));
    g.drawText ("Try tones in your current preset.", 0, 88, width, 22, juce::Justification::centred);

    const juce::Colour accent (0xff2f8fd0);
    for (int k = 0; k < 3; ++k)
    {
        const int t = m_sectionTops[(size_t) k];
        g.setColour (accent);
        // The 2 pixel stroke is centred on the path, so the ring covers 1 to 37 of the 38 pixel
        // box in which the number is centred.
        g.drawEllipse (1.0f + 1.0f, (float) t + 1.0f + 1.0f, 34.0f, 34.0f, 2.0f);
        g.setFont (ncu::MakeFont (juce::Font::bold, 18.0f));
        g.drawText (juce::String (k + 1), 0, t, 38, 38, juce::Justification::centred);
        g.setColour (juce::Colours::white);
        g.drawText (kHeadings[k], kTextX, t, width - kTextX, 24, juce::Justification::centredLeft);
    }

    const juce::Colour selectedColour (0xffffcc00);
    for (int i = 0; i < 3; ++i)
    {
        const int scene = kFirstScene + i;
        const bool selected = scene == m_selectedScene;
        const auto r = m_sceneButtons[(size_t) i].toFloat();
        g.setColour (juce::Colours::black);
        g.fillRoundedRectangle (r, 7.0f);
        const auto inner = r.reduced (4.0f);
        // Hover changes just the top colour of the gradient; selection changes the outline and the
        // label. The two states can therefore show together.
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (m_hoveredScene == i ? 0xff474747 : 0xff3d3d3d),
                                                           juce::Colour (0xff272727), inner));
        g.fillRoundedRectangle (inner, 4.0f);
        g.setColour (selected ? selectedColour : juce::Colour (0xff555555));
        // Drawn one pixel inside, so the 2 pixel stroke stays within the button's face.
        g.drawRoundedRectangle (inner.reduced (1.0f), 4.0f, 2.0f);
        g.setColour (selected ? selectedColour : juce::Colour (0xffdddddd));
        g.setFont (ncu::MakeFont (juce::Font::bold, 13.0f));
        g.drawText ("Scene " + juce::String (scene), r, juce::Justification::centred);

        const auto imageArea = m_sceneImages[(size_t) i];
        const auto& picture = m_pictures[(size_t) i];
        // Without a picture the row keeps its space and its description, since the layout doesn't
        // depend on the image.
        if (picture.isValid())
        {
            g.setOpacity (IsSceneDimmed (i) ? 0.35f : 1.0f);
            // Keeps the proportions and shrinks a picture that is too large for its 330 x 32 area,
            // but doesn't enlarge a smaller one.
            g.drawImage (picture, imageArea.toFloat(), juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
            g.setOpacity (1.0f);
        }
        g.setColour (juce::Colour (0xffb4b4b4));
        g.setFont (ncu::MakeFont (juce::Font::plain, 14.0f));
        // The picture area ends at 162 + 330 = 492, so the description starts at 510 and takes the
        // rest of the width.
        const int textX = imageArea.getRight() + 18;
        g.drawText (kSceneTexts[i], textX, imageArea.getY(), width - textX, imageArea.getHeight(),
                    juce::Justification::centredLeft);
    }

    const auto note = m_noteArea.toFloat();
    g.setColour (juce::Colour (0xff0d1b2e));
    g.fillRoundedRectangle (note, 6.0f);
    g.setColour (juce::Colour (0xff24426a));
    g.drawRoundedRectangle (note.reduced (0.5f), 6.0f, 1.0f);
    // The dot covers 16 to 38 from the note's left edge; the text below starts at 50, which leaves
    // 12 pixels between them.
    const juce::Rectangle<float> dot (note.getX() + 16.0f, note.getCentreY() - 11.0f, 22.0f, 22.0f);
    g.setColour (juce::Colour (0xff3a8fd0));
    g.fillEllipse (dot);
    g.setColour (juce::Colours::white);
    g.setFont (ncu::MakeFont (juce::Font::bold, 14.0f));
    g.drawText ("i", dot, juce::Justification::centred);
    g.setColour (juce::Colour (0xffdbe8f7));
    g.setFont (ncu::MakeFont (juce::Font::plain, 15.0f));
    g.drawText (ncu::ExpandPlaceholders (kNoteText), m_noteArea.withTrimmedLeft (50), juce::Justification::centredLeft);

    g.setColour (juce::Colour (0xff2e2e2e));
    g.fillRect (0, m_dividerY, width, 1);
    g.setColour (juce::Colour (0xffe6e6e6));
    g.setFont (ncu::MakeFont (juce::Font::plain, 16.0f));
    g.drawText ("Show this guidance", 0, m_dividerY + 14, width, 20, juce::Justification::centredLeft);

    const auto area = m_guidanceArea.toFloat();
    g.setColour (juce::Colour (0xff141414));
    g.fillRoundedRectangle (area, 6.0f);
    g.setColour (juce::Colour (0xff3a3a3a));
    g.drawRoundedRectangle (area.reduced (0.5f), 6.0f, 1.0f);
    for (int k = 0; k < 3; ++k)
    {
        // Uses the rectangles that SegmentAt tests, so the marked segment and the clickable one
        // can't drift apart.
        const auto segment = GetGuidanceSegment (k).toFloat();
        const bool on = k == m_guidance;
        if (on)
        {
            g.setColour (juce::Colour (0xff0d1b2e));
            g.fillRoundedRectangle (segment, 5.0f);
            g.setColour (juce::Colour (0xff2f5d9e));
            g.drawRoundedRectangle (segment.reduced (0.5f), 5.0f, 1.0f);
        }
        g.setColour (juce::Colour (on ? 0xff9cc8ff : 0xffdddddd));
        g.setFont (ncu::MakeFont (juce::Font::plain, 16.0f));
        g.drawText (kGuidanceTexts[k], segment, juce::Justification::centred);
    }
}

void NamCaptureView::AuditionBody::mouseMove (const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    const int hovered = SceneButtonAt (p);
    setMouseCursor (hovered >= 0 || m_guidanceArea.contains (p) ? juce::MouseCursor::PointingHandCursor
                                                                : juce::MouseCursor::NormalCursor);
    // Mouse moves arrive in a stream; repainting just when the hovered button changes avoids
    // redrawing the whole panel for each one.
    if (hovered != m_hoveredScene)
    {
        m_hoveredScene = hovered;
        repaint();
    }
}

void NamCaptureView::AuditionBody::mouseExit (const juce::MouseEvent&)
{
    // No further move arrives once the mouse has left, so the highlight has to be cleared here.
    m_hoveredScene = -1;
    repaint();
}

void NamCaptureView::AuditionBody::mouseUp (const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    // A click on the choice stores the index and stops; unlike a scene click, it calls no
    // callback.
    if (const int k = SegmentAt (p); k >= 0)
    {
        m_guidance = k;
        repaint();
        return;
    }
    const int i = SceneButtonAt (p);
    if (i < 0)
        return;
    int choice = kFirstScene + i;
    // Clicking the selected scene undoes the choice. If the panel opened on a scene outside the
    // three, the second click sends that scene to the callback, and no button stays selected or
    // dimmed. Nothing happens if there was no initial scene, or if it is the one just clicked.
    if (choice == m_selectedScene)
    {
        // Clicked again: back to where the device was when the dialog opened.
        if (m_initialScene < 1 || m_initialScene == choice)
            return;
        choice = m_initialScene;
    }
    // Updated before the callback, so the panel already holds the new scene if the callback asks
    // it for anything.
    m_selectedScene = choice;
    if (m_onSceneChosen)
        m_onSceneChosen (choice);
    repaint();
}
