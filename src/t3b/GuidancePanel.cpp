/*
 * Explains auditioning in three numbered steps and asks how often to show the guidance again. The
 * constructor lays out the step texts once; their heights drive GetStepRowHeight, and from it the
 * card height and NoteTop. Both paint and resized derive positions from GetCard and NoteTop, so
 * the painted parts and the child buttons stay aligned. The owner reads the answer with GetChoice
 * and gets the outcome through onCancel or onAudition.
 */
#include "t3b/GuidancePanel.h"

#include "t3b/KitText.h"

namespace
{
// The position here is the button's index in choices and the value GetChoice returns, so the order
// must agree with EVERY, SESSION and NEVER.
const char* const kChoiceTexts[] = { "Every time", "Once per session", "Never again" };

/** Plain and bold runs from a text with <b> tags, which never show. */
juce::AttributedString StepBody (const juce::String& text)
{
    juce::AttributedString string;
    string.setWordWrap (juce::AttributedString::byWord);
    string.setLineSpacing (4.0f);
    const auto plain = t3b::MakeFont (15.0f);
    const auto bold = t3b::MakeFont (15.0f, t3b::FONT_BOLD);
    int p = 0;
    bool isBold = false;
    while (p < text.length())
    {
        // Searches only for the tag that ends the current run. "For <b>Install</b> now" gives "For
        // " in plain, "Install" in bold, then " now" in plain.
        const int tag = text.indexOf (p, isBold ? "</b>" : "<b>");
        const int end = tag < 0 ? text.length() : tag;
        // Skips empty runs, such as when the text starts with a tag.
        if (end > p)
            string.append (text.substring (p, end), isBold ? bold : plain,
                           juce::Colour (isBold ? 0xfff2f2f2 : 0xffbdbdbd));
        // No further tag, so the rest of the text has just been added as the last run.
        if (tag < 0)
            break;
        const int close = text.indexOfChar (tag, '>');
        p = close < 0 ? text.length() : close + 1;
        isBold = ! isBold;
    }
    return string;
}
} // namespace

Tone3000View::GuidancePanel::ChoiceButton::ChoiceButton (const juce::String& text) : juce::Button (text)
{
    setButtonText (text);
    setTitle (text);
    setClickingTogglesState (true);
    // Buttons with the same group id under one parent exclude each other: clicking one turns the
    // others off, and clicking the chosen one leaves it on.
    setRadioGroupId (1);
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void Tone3000View::GuidancePanel::ChoiceButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const bool hover = highlighted || down;
    const bool on = getToggleState();
    juce::uint32 fill, border, text;
    if (on)
    {
        fill = hover ? 0xff132640 : 0xff0d1b2e;
        border = hover ? 0xff2e5584 : 0xff24426a;
        text = 0xffdbe8f7;
    }
    else
    {
        // Fully transparent when idle, so the group background painted by the panel shows through.
        fill = hover ? 0xff1f1f1f : 0x00000000;
        border = 0x00000000;
        text = hover ? 0xffffffff : 0xffe6e6e6;
    }
    // Comes after the colour choice so that the focus ring replaces the border of chosen and
    // unchosen buttons alike.
    if (hasKeyboardFocus (false))
        border = t3b::colours::focusRing;
    // Half a pixel in, for a sharp one pixel outline; jmax prevents a negative size before the
    // button has bounds.
    const juce::Rectangle<float> body (0.5f, 0.5f, (float) juce::jmax (0, getWidth() - 1),
                                       (float) juce::jmax (0, getHeight() - 1));
    g.setColour (juce::Colour (fill));
    g.fillRoundedRectangle (body, 6.0f);
    g.setColour (juce::Colour (border));
    g.drawRoundedRectangle (body, 6.0f, 1.0f);
    t3b::DrawText (g, getButtonText(), t3b::MakeFont (16.0f), juce::Colour (text), getLocalBounds(),
                   juce::Justification::centred);
}

Tone3000View::GuidancePanel::GuidancePanel()
{
    closeButton.setTitle ("Close");
    closeButton.fillAndBorder = std::pair { juce::Colour (0x00000000), juce::Colour (0x00000000) };
    closeButton.SetMetrics (t3b::FONT_PLAIN, 7, 18, 15.0f, 7.0f);
    cancelButton.SetMetrics (t3b::FONT_BOLD, 26, 18, 16.0f, 7.0f);
    auditionButton.SetMetrics (t3b::FONT_BOLD, 22, 20, 16.0f, 7.0f);
    // Close and Cancel report the same onCancel, so the owner cannot tell them apart.
    closeButton.onClick = [this] {
        if (onCancel)
            onCancel();
    };
    cancelButton.onClick = [this] {
        if (onCancel)
            onCancel();
    };
    auditionButton.onClick = [this] {
        if (onAudition)
            onAudition();
    };
    addAndMakeVisible (closeButton);
    addAndMakeVisible (cancelButton);
    addAndMakeVisible (auditionButton);
    for (size_t i = 0; i < choices.size(); ++i)
    {
        // Created here because resized and GetChoice dereference the entries without a null check.
        choices[i] = std::make_unique<ChoiceButton> (kChoiceTexts[i]);
        addAndMakeVisible (*choices[i]);
    }

    m_steps[0].title = "Prepare your preset";
    // The apostrophe is added as a character code because a juce::String made from a plain char
    // literal expects ASCII.
    m_steps[0].body = juce::String ("Use the NAM Player 1 block, positioned and configured for the type of capture you")
                    + juce::String::charToString ((juce::juce_wchar) 0x2019)
                    + "re auditioning. Switch to the main Rigwright window to set it up.";
    m_steps[1].title = "About the Scratch Pad";
    m_steps[1].body = "Audition sets NAM Player 1 to the temporary NAM Scratch Pad and loads this capture into it. "
                      "Each new audition replaces the previous capture.";
    m_steps[2].title = "Keep what you like";
    m_steps[2].body = "For permanent storage, <b>Install</b> the capture, select its installed location in your preset, "
                      "and then save.";
    // Done once for the fixed kBodyWidth. A body changed later needs a new layout and then a
    // resized call, since the row heights move everything below.
    for (auto& step : m_steps)
        step.layout.createLayout (StepBody (step.body), kBodyWidth);

    // Sets the starting choice without sending click or state notifications.
    choices[EVERY]->setToggleState (true, juce::dontSendNotification);
}

int Tone3000View::GuidancePanel::GetStepRowHeight (int i) const
{
    // The body is drawn 28 pixels below the row's top, under the title. A layout 35.2 high rounds
    // up to 36 and gives 64; the minimum of 40 fits the number circle.
    const int body = (int) std::ceil (m_steps[(size_t) i].layout.getHeight());
    return juce::jmax (40, body + 28);
}

juce::Rectangle<int> Tone3000View::GuidancePanel::GetCard() const
{
    const int s = GetStepRowHeight (0) + GetStepRowHeight (1) + GetStepRowHeight (2);
    // 467 is everything except the step rows: 228 above the note position, gaps included, and 239
    // below it. Rows adding up to 192 give a card 659 high.
    const int h = s + 467;
    const auto centre = getLocalBounds().getCentre();
    return { centre.x - 340, centre.y - h / 2, 680, h };
}

int Tone3000View::GuidancePanel::NoteTop() const
{
    // 228 is the 174 where the first step starts plus three gaps of 18, so this equals y after the
    // step loop in paint. Change those numbers together.
    return GetCard().getY() + GetStepRowHeight (0) + GetStepRowHeight (1) + GetStepRowHeight (2) + 228;
}

int Tone3000View::GuidancePanel::GetChoice() const
{
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i]->getToggleState())
            return (int) i;
    // Falls back to the starting choice if no button is on.
    return EVERY;
}

void Tone3000View::GuidancePanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha (0.55f));
    const auto card = GetCard();
    const int cx = getLocalBounds().getCentre().x;
    const int left = card.getX(), top = card.getY(), b = NoteTop();

    g.setColour (juce::Colour (0xff1f1f1f));
    g.fillRoundedRectangle (card.toFloat(), 8.0f);
    g.setColour (juce::Colour (0xff333333));
    g.drawRoundedRectangle ((float) left + 0.5f, (float) top + 0.5f, 679.0f, (float) card.getHeight() - 1.0f, 8.0f, 1.0f);

    t3b::DrawAsset (g, "guitar-large", { (float) cx - 26.0f, (float) top + 26.0f, 52.0f, 52.0f }, juce::Colours::white, 1.0f);
    t3b::DrawText (g, "Audition a capture", t3b::MakeFont (26.0f, t3b::FONT_BOLD), juce::Colour (0xfff2f2f2),
                   { left, top + 92, 680, 32 }, juce::Justification::centred);
    t3b::DrawText (g, "Try tones in your current preset.", t3b::MakeFont (17.0f), juce::Colour (0xffbdbdbd),
                   { left, top + 126, 680, 22 }, juce::Justification::centred);

    const juce::Colour accent (t3b::colours::accent);
    int y = top + 174;
    for (int i = 0; i < 3; ++i)
    {
        g.setColour (accent);
        // The 2 pixel stroke is centred on the path, so a 38 pixel ellipse inset by 1 fills the 40
        // pixel box used for the number.
        g.drawEllipse ((float) cx - 307.0f, (float) y + 1.0f, 38.0f, 38.0f, 2.0f);
        t3b::DrawText (g, juce::String (i + 1), t3b::MakeFont (18.0f, t3b::FONT_BOLD), accent, { cx - 308, y, 40, 40 },
                       juce::Justification::centred);
        t3b::DrawText (g, m_steps[(size_t) i].title, t3b::MakeFont (18.0f, t3b::FONT_BOLD), juce::Colour (0xfff2f2f2),
                       { cx - 248, y, 556, 24 }, juce::Justification::centredLeft);
        const auto& layout = m_steps[(size_t) i].layout;
        layout.draw (g, { (float) cx - 248.0f, (float) y + 28.0f, kBodyWidth, layout.getHeight() });
        y += GetStepRowHeight (i) + 18;
    }

    // Runs from b - 6 to b + 40, with its middle at b + 17, which is also the middle of the round
    // "i" mark.
    const juce::Rectangle<float> note ((float) cx - 308.0f, (float) b - 6.0f, 616.0f, 46.0f);
    g.setColour (juce::Colour (0xff0d1b2e));
    g.fillRoundedRectangle (note, 7.0f);
    g.setColour (juce::Colour (0xff24426a));
    g.drawRoundedRectangle (note.getX() + 0.5f, note.getY() + 0.5f, 615.0f, 45.0f, 7.0f, 1.0f);
    g.setColour (accent);
    g.fillEllipse ((float) cx - 292.0f, (float) b + 7.0f, 20.0f, 20.0f);
    t3b::DrawText (g, "i", t3b::MakeFont (14.0f, t3b::FONT_BOLD), juce::Colour (0xff0d1b2e), { cx - 292, b + 7, 20, 20 },
                   juce::Justification::centred);
    t3b::DrawText (g, "You can keep this window open while working in Rigwright.", t3b::MakeFont (15.0f),
                   juce::Colour (0xffdbe8f7), { cx - 260, b - 6, 552, 46 }, juce::Justification::centredLeft);

    g.setColour (juce::Colour (t3b::colours::separator));
    g.fillRect (cx - 308, b + 52, 616, 1);
    t3b::DrawText (g, "Show this guidance", t3b::MakeFont (16.0f), juce::Colour (0xfff2f2f2), { cx - 308, b + 69, 616, 22 },
                   juce::Justification::centredLeft);

    // Uses the rectangle stored by resized. Children are painted after their parent, so the choice
    // buttons appear on top of this frame.
    const auto group = m_choiceGroup.toFloat();
    g.setColour (juce::Colour (0xff141414));
    g.fillRoundedRectangle (group, 7.0f);
    g.setColour (juce::Colour (0xff3a3a3a));
    g.drawRoundedRectangle (group.getX() + 0.5f, group.getY() + 0.5f, group.getWidth() - 1.0f, group.getHeight() - 1.0f,
                            7.0f, 1.0f);
}

void Tone3000View::GuidancePanel::resized()
{
    const auto card = GetCard();
    const int cx = getLocalBounds().getCentre().x, b = NoteTop();
    // The frame is 616 wide and holds three cells of 204 with a 2 pixel margin: they start at 2,
    // 206 and 410 from its left edge.
    m_choiceGroup = { cx - 308, b + 101, 616, 44 };
    choices[EVERY]->setBounds (cx - 306, b + 103, 204, 40);
    choices[SESSION]->setBounds (m_choiceGroup.getX() + 206, b + 103, 204, 40);
    choices[NEVER]->setBounds (m_choiceGroup.getX() + 410, b + 103, m_choiceGroup.getWidth() - 412, 40);

    // The button keeps its right edge at cx + 308 and grows to the left. With widths 180 and 110,
    // Audition starts at cx + 128 and Cancel at cx + 4.
    const int auditionWidth = juce::jmax (150, auditionButton.GetIdealWidth());
    auditionButton.setBounds (cx + 308 - auditionWidth, card.getBottom() - 66, auditionWidth, 42);
    const int cancelWidth = juce::jmax (110, cancelButton.GetIdealWidth());
    // Placed from the Audition button's bounds, so that button has to be set first.
    cancelButton.setBounds (auditionButton.getX() - 14 - cancelWidth, auditionButton.getY(), cancelWidth, 42);
    // The right edge is at cx + 326, 14 pixels inside the card, the same distance as from its top.
    closeButton.setBounds (cx + 294, card.getY() + 14, 32, 32);
}
