/*
 * Places a card over its area, fills it with a body and a row of buttons, and brings every way of
 * answering together in one method. Button clicks reach Press with their index, while Escape and
 * outside clicks reach it through PressDefault. GetCardBounds is the shared geometry that resized,
 * paint and mouseDown read, so children, drawing and hit test agree. SetArea only moves the card;
 * its size comes from the width, body height, title and button records given at construction.
 */
#include "capture/kit/DialogPanel.h"

#include "capture/kit/FormattedText.h"
#include "capture/kit/KitDrawing.h"
#include "t3b/KitDrawing.h"

namespace ncu
{
namespace
{
constexpr int kMarginX = 28;
constexpr int kMarginY = 24;
constexpr int kTitleBand = 36;
constexpr int kButtonGap = 16;
constexpr int kButtonRow = 36;
constexpr int kMinButtonWidth = 100;
constexpr int kButtonSpacing = 10;
} // namespace

DialogPanel::DialogPanel (const juce::String& title, std::unique_ptr<juce::Component> body, int bodyHeight,
                          const juce::Array<BUTTON>& buttons, int width, bool dismissOnOutsideClick)
    : m_title (title),
      m_body (std::move (body)),
      m_bodyHeight (bodyHeight),
      m_buttonRecords (buttons),
      m_width (width),
      m_dismissOnOutsideClick (dismissOnOutsideClick)
{
    if (m_body != nullptr)
        addAndMakeVisible (*m_body);
    for (int i = 0; i < m_buttonRecords.size(); ++i)
    {
        const auto& record = m_buttonRecords.getReference (i);
        auto* button = m_buttons.add (new Button (record.label, record.kind));
        if (record.icon != nullptr)
        {
            // The painter keeps its own String, so it does not depend on the record's pointer
            // later.
            const juce::String asset (record.icon);
            button->SetIcon (
                [asset] (juce::Graphics& g, juce::Rectangle<float> r) {
                    t3b::DrawAsset (g, asset, r, juce::Colour (0xffe6e6e6), 1.0f);
                },
                14);
        }
        // The index stays valid because the records are not changed after construction, and
        // m_buttons is filled in the same order.
        button->onClick = [this, i] { Press (i); };
        addAndMakeVisible (button);
    }
    // Focus is needed for keyPressed to get Escape; the focus container keeps Tab among the
    // panel's own children.
    setWantsKeyboardFocus (true);
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
}

// Removing from the end deletes each button without shifting the others.
DialogPanel::~DialogPanel()
{
    for (int i = m_buttons.size(); --i >= 0;)
        m_buttons.remove (i);
}

std::unique_ptr<DialogPanel> DialogPanel::CreateWithText (const juce::String& title, const juce::String& markup,
                                                          const juce::Array<BUTTON>& buttons, int width,
                                                          bool dismissOnOutsideClick)
{
    FormattedText::STYLE style;
    style.fontSize = 16.0f;
    style.lineSpacing = 1.45f;
    style.textColour = juce::Colour (0xfff2f2f2);
    style.boldColour = juce::Colour (0xffffffff);
    auto text = std::make_unique<FormattedText> (style);
    text->SetText (markup);
    // The same width that resized gives the body: a 400 wide card leaves 344. Measuring at another
    // width would wrap the text differently and give the wrong body height.
    const int textWidth = width - 2 * kMarginX;
    const int height = textWidth < 1 ? 0 : text->HeightForWidth (textWidth);
    return std::make_unique<DialogPanel> (title, std::move (text), height, buttons, width, dismissOnOutsideClick);
}

// Body 100 with a title and buttons gives 100 + 48 + 36 + 52 = 236, so in an area 600 high the
// card starts 182 below its top. An empty area means the whole component. A card larger than the
// area sticks out evenly on both sides.
juce::Rectangle<int> DialogPanel::GetCardBounds() const
{
    int height = m_bodyHeight + 2 * kMarginY;
    if (m_title.isNotEmpty())
        height += kTitleBand;
    if (! m_buttonRecords.isEmpty())
        height += kButtonGap + kButtonRow;
    const auto within = (m_area.getWidth() > 0 && m_area.getHeight() > 0) ? m_area : getLocalBounds();
    return { within.getX() + (within.getWidth() - m_width) / 2, within.getY() + (within.getHeight() - height) / 2,
             m_width, height };
}

void DialogPanel::SetArea (juce::Rectangle<int> area)
{
    m_area = area;
    resized();
    repaint();
}

void DialogPanel::Press (int index)
{
    // Copies: the action or onClose may delete the panel.
    auto close = onClose;
    // A hidden panel ignores presses, so a second press from within the action does nothing.
    if (! isVisible() || m_busy)
        return;
    std::function<void()> action;
    // An index outside the records still hides the panel and runs onClose, just without an action.
    if (juce::isPositiveAndBelow (index, m_buttonRecords.size()))
        action = m_buttonRecords.getReference (index).action;
    // From here on only locals are used after the action, since the panel may be gone.
    setVisible (false);
    if (action)
        action();
    if (close)
        close();
}

// The first record marked default wins, and a lone button counts as default. With several unmarked
// buttons nothing happens and the panel stays open.
void DialogPanel::PressDefault()
{
    for (int i = 0; i < m_buttonRecords.size(); ++i)
        if (m_buttonRecords.getReference (i).isDefault)
        {
            Press (i);
            return;
        }
    if (m_buttonRecords.size() == 1)
        Press (0);
}

void DialogPanel::SetBusy (bool busy)
{
    // The flag blocks Press from Escape and outside clicks, which disabled buttons alone would
    // not.
    m_busy = busy;
    for (auto* button : m_buttons)
        button->setEnabled (! busy);
}

void DialogPanel::resized()
{
    const auto card = GetCardBounds();
    const int left = card.getX() + kMarginX;
    const int contentWidth = juce::jmax (card.getWidth() - 2 * kMarginX, 0);
    int y = card.getY() + kMarginY;
    // Room is the height still free; each part takes at most what is left, so no height goes
    // negative.
    int room = juce::jmax (card.getHeight() - 2 * kMarginY, 0);
    if (m_title.isNotEmpty())
    {
        const int band = juce::jmin (room, kTitleBand);
        y += band;
        room -= band;
    }
    const int bodyHeight = juce::jmin (m_bodyHeight, room);
    if (m_body != nullptr)
        m_body->setBounds (left, y, contentWidth, bodyHeight);
    y += bodyHeight;
    room -= bodyHeight;
    if (m_buttons.isEmpty())
        return;
    const int gap = juce::jmin (room, kButtonGap);
    y += gap;
    room -= gap;
    const int rowHeight = juce::jmin (room, kButtonRow);

    int total = 0;
    for (auto* button : m_buttons)
        total += juce::jmax (button->GetIdealWidth(), kMinButtonWidth);
    total += kButtonSpacing * (m_buttons.size() - 1);
    int right = left + contentWidth;
    if (centreButtons)
        right = left + (contentWidth + juce::jmin (total, contentWidth)) / 2;
    // Space is the distance from the content's left edge to the row's right edge. With content 400
    // and a centred row of 210, right is left + 305 and space 305, so the row starts at left + 95.
    int space = contentWidth - (left + contentWidth - right);
    // Right to left, so that in a narrow card the first buttons shrink first.
    for (int i = m_buttons.size(); --i >= 0;)
    {
        auto* button = m_buttons[i];
        // Three buttons wanting 100 each in a content width of 250 get 30, 100 and 100 from left
        // to right.
        const int w = juce::jmin (juce::jmax (button->GetIdealWidth(), kMinButtonWidth), space);
        button->setBounds (right - w, y, w, rowHeight);
        right -= w;
        space -= w;
        const int spacing = juce::jmin (kButtonSpacing, space);
        right -= spacing;
        space -= spacing;
    }
}

void DialogPanel::paint (juce::Graphics& g)
{
    const auto dimmed = m_area.isEmpty() ? getLocalBounds() : m_area;
    g.setColour (juce::Colour (0x8c000000));
    g.fillRect (dimmed);
    const auto card = GetCardBounds();
    juce::Path shape;
    shape.addRoundedRectangle (card.toFloat(), 12.0f);
    // The shadow is drawn before the card so that the fill covers what lies beneath it.
    m_shadow.Draw (g, card);
    g.setColour (juce::Colour (0xff191919));
    g.fillPath (shape);
    g.setColour (juce::Colour (0xff2a2a2a));
    g.drawRoundedRectangle ((float) card.getX() + 0.5f, (float) card.getY() + 0.5f,
                            (float) juce::jmax (card.getWidth() - 1, 0), (float) juce::jmax (card.getHeight() - 1, 0),
                            12.0f, 1.0f);
    if (m_title.isNotEmpty())
        DrawHeading (g, m_title, card.getX() + kMarginX, card.getY() + kMarginY,
                     juce::jmax (card.getWidth() - 2 * kMarginX, 0),
                     juce::jmin (juce::jmax (card.getHeight() - 2 * kMarginY, 0), 20), juce::Colour (0xffcccccc), 16.0f);
}

void DialogPanel::mouseDown (const juce::MouseEvent& e)
{
    if (! m_dismissOnOutsideClick || GetCardBounds().contains (e.getPosition()))
        return;
    PressDefault();
}

bool DialogPanel::keyPressed (const juce::KeyPress& key)
{
    // Escape is consumed even when there is no default to press. Nothing of the panel is read
    // after PressDefault, which may have deleted it.
    if (key == juce::KeyPress::escapeKey)
    {
        PressDefault();
        return true;
    }
    // Return is swallowed without pressing anything, so it does not travel on to the parent
    // component.
    return key == juce::KeyPress::returnKey;
}
} // namespace ncu
