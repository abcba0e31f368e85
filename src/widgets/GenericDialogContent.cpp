/*
 * Lays out and paints the body of a message box whose size follows its content. Setters that
 * affect the geometry store their value and rerun UpdateLayout, which recomputes the rectangles
 * from the skin, places the link and the close button and resizes the component; paint then draws
 * the logo and the message in the stored rectangles. The two child buttons exist only with a
 * loaded skin. The closing keys and the close button's change message both end in CloseDialog,
 * which leaves the closing to the surrounding window.
 */
#include "widgets/GenericDialogContent.h"

#include "skin/TextWidth.h"
#include "widgets/VEXLToggleButton.h"

namespace
{
// The width is also the first lower limit of the layout, which takes the larger of the content's
// width and the current one.
constexpr int kInitialWidth = 390, kInitialHeight = 245;
constexpr juce::uint32 kUnskinnedBackground = 0xff828384;
// The message wraps as far as its area lets it: no limit of its own.
constexpr int kAnyNumberOfLines = 1000;
} // namespace

GenericDialogContent::GenericDialogContent (const GENERIC_DIALOG_SKIN& skin)
    : m_closeText ("Close"), m_skin (skin)
{
    setOpaque (true);
    setBounds (0, 0, kInitialWidth, kInitialHeight);
    if (m_skin.loaded)
    {
        const juce::Rectangle<int> buttonBounds (0, 0, m_skin.buttonImageUp.getWidth(),
                                                 m_skin.buttonImageUp.getHeight());
        m_closeButton = std::make_unique<VEXLToggleButton> (buttonBounds, 0, 0, m_skin.buttonImageUp,
                                                            m_skin.buttonImageDown);
        m_closeButton->SetStateColours (m_skin.labelFontColor, m_skin.labelFontColorOver, m_skin.labelFontColorDown,
                                        m_skin.labelFontColorActive);
        // The font goes in by address, so it has to be the one in m_skin: that copy is declared
        // before the button and so outlives it, which the constructor's argument need not do.
        m_closeButton->SetContent (m_skin.labelTextRect, m_skin.labelTextJustify, &m_skin.labelFont,
                                   m_skin.labelFontColor, m_closeText, m_skin.labelFontSize);
        // Space reaches the body instead, which closes the dialog at once.
        m_closeButton->SetKeys (true, false, true);
        m_closeButton->setWantsKeyboardFocus (true);
        m_closeButton->addChangeListener (this);
        addAndMakeVisible (*m_closeButton);

        // The link starts hidden and without width; SetButton gives it its text, width and
        // visibility, and changes nothing about the height set here.
        m_linkButton = std::make_unique<juce::HyperlinkButton>();
        m_linkButton->setFont (m_skin.textFont, false, juce::Justification::centred);
        m_linkButton->setColour (juce::HyperlinkButton::textColourId, juce::Colour (m_skin.textFontColor));
        m_linkButton->setBounds (0, 0, 0, (int) (m_skin.textFontSize * 1.25f));
        addChildComponent (*m_linkButton);
    }
    // Has to follow the creation of the buttons, because with a loaded skin the layout uses both
    // without a null check.
    UpdateLayout();
    setWantsKeyboardFocus (true);
}

GenericDialogContent::~GenericDialogContent()
{
    if (m_closeButton != nullptr)
        m_closeButton->removeChangeListener (this);
}

void GenericDialogContent::SetMessage (const juce::String& message)
{
    m_message = message;
    UpdateLayout();
}

void GenericDialogContent::SetButton (const juce::String& linkText, const juce::String& url)
{
    m_linkText = linkText;
    if (m_linkButton != nullptr)
    {
        m_linkButton->setButtonText (linkText);
        m_linkButton->setName (linkText);
        m_linkButton->setURL (juce::URL (url));
        // Measures the text and font set above, so it comes after setButtonText; UpdateLayout
        // centres the link by this width.
        m_linkButton->changeWidthToFitText();
        // Set before the layout runs, because UpdateLayout gives room to the link only while its
        // visible flag is on.
        m_linkButton->setVisible (linkText.isNotEmpty());
    }
    UpdateLayout();
}

void GenericDialogContent::SetShowLogo (bool show)
{
    m_showLogo = show;
    UpdateLayout();
}

void GenericDialogContent::SetIcon (int32_t kind)
{
    // Any number is kept as it is; one outside the six kinds gets no image and takes no width in
    // the layout.
    m_iconKind = kind;
    UpdateLayout();
}

void GenericDialogContent::SetToggleText (const juce::String& text)
{
    m_closeText = text;
    if (m_closeButton != nullptr)
        m_closeButton->SetName (text);
}

juce::Image GenericDialogContent::CurrentIcon() const
{
    switch (m_iconKind)
    {
        case ICON_STOP: return m_skin.iconStop;
        case ICON_STOP_SMALL: return m_skin.iconStopSmall;
        case ICON_QUESTION: return m_skin.iconQuestion;
        case ICON_QUESTION_SMALL: return m_skin.iconQuestionSmall;
        case ICON_WARNING: return m_skin.iconWarning;
        case ICON_WARNING_SMALL: return m_skin.iconWarningSmall;
        default: return {};
    }
}

void GenericDialogContent::UpdateLayout()
{
    // Cleared first, so that a part the layout leaves out reads as an empty rectangle and not as
    // its former place.
    m_logoRect = m_iconRect = m_messageRect = m_linkRect = m_buttonRect = {};
    if (! m_skin.loaded)
    {
        repaint();
        return;
    }

    // Height in units of the font size: one per line, counted by line breaks, and two more for
    // space. "a\nb" makes 1 + 1 + 2 = 4 units, 56 pixels at size 14; an empty message still takes
    // 2.
    const int lineUnits = (m_message.isEmpty() ? 0 : 1 + m_message.retainCharacters ("\n").length()) + 2;
    int textWidth = -1;
    if (m_message.isNotEmpty())
        for (const auto& line : juce::StringArray::fromLines (m_message))
            textWidth = juce::jmax (textWidth, GetTextWidthCeil (m_skin.textFont, line));

    const auto icon = CurrentIcon();
    const bool hasIcon = m_iconKind >= ICON_STOP && m_iconKind <= ICON_WARNING_SMALL;
    const int iconWidth = hasIcon ? icon.getWidth() : 0;
    if (hasIcon)
        m_iconRect = { 0, 0, icon.getWidth(), icon.getHeight() };

    // The icon's width counts on both sides, which keeps the message centred in the dialog. A
    // 300-pixel text with a 48-pixel icon needs 300 + 96 + 10 = 406; the current width wins when
    // larger, so a shorter message afterwards leaves the dialog at 406.
    const int width = juce::jmax (textWidth + 2 * iconWidth + 10, getWidth());
    const int messageHeight = (int) ((float) lineUnits * m_skin.textFontSize);
    const int half = width / 2;
    int y = m_skin.yOffsetImage;

    // Under a logo the message gets the full width, icon or not. Without one it lies between two
    // strips of the icon's width: at width 406 and icon width 48 it starts at x 48 and is 310
    // wide.
    if (m_showLogo)
    {
        const int logoWidth = m_skin.logoBounds.getWidth(), logoHeight = m_skin.logoBounds.getHeight();
        m_logoRect = { juce::jmax (0, half - logoWidth / 2), y, logoWidth, logoHeight };
        m_messageRect = { 0, y + logoHeight, width, messageHeight };
    }
    else
    {
        const bool indent = m_iconKind != ICON_NONE;
        m_messageRect = { indent ? iconWidth : 0, y, indent ? width - 2 * iconWidth : width, messageHeight };
    }
    y = m_messageRect.getY() + messageHeight;

    if (m_linkButton->isVisible())
    {
        m_linkRect = { juce::jmax (0, half - m_linkButton->getWidth() / 2), y, m_linkButton->getWidth(),
                       m_linkButton->getHeight() };
        m_linkButton->setBounds (m_linkRect);
        // Leaves one font size of space between the link and the button.
        y = (int) ((float) (y + m_linkRect.getHeight()) + m_skin.textFontSize);
    }

    // The lower limit of 0 keeps the left edge in view if the button is wider than the dialog.
    m_buttonRect = { juce::jmax (0, half - m_closeButton->getWidth() / 2), y, m_closeButton->getWidth(),
                     m_closeButton->getHeight() };
    m_closeButton->setBounds (m_buttonRect);
    y += m_buttonRect.getHeight();

    // The column's y already includes the top offset and the icon's height does not. With offset
    // 10, a column ending at 150 and a 48-pixel icon give 160; if the column ended at 40, the icon
    // would decide and give 58.
    const int height = juce::jmax (y, m_iconRect.getHeight()) + m_skin.yOffsetImage;
    setSize (width, height);
    // setSize repaints by itself only when the size changes, and new content can leave it the
    // same.
    repaint();
}

void GenericDialogContent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (m_skin.loaded ? m_skin.backgroundColor : kUnskinnedBackground));
    if (m_skin.loaded)
    {
        // The stored icon rectangle starts at y 0, so the painting uses the skin's offset for the
        // icon's top, the same y at which the logo, or the message without one, begins.
        const auto icon = CurrentIcon();
        if (m_iconKind >= ICON_STOP && m_iconKind <= ICON_WARNING_SMALL && icon.isValid())
            g.drawImage (icon, juce::Rectangle<float> (0.0f, (float) m_skin.yOffsetImage, (float) icon.getWidth(),
                                                       (float) icon.getHeight()),
                         juce::RectanglePlacement::stretchToFit);
        if (m_showLogo && m_skin.logo.isValid())
            g.drawImage (m_skin.logo, m_logoRect.toFloat(), juce::RectanglePlacement::stretchToFit);
        g.setColour (juce::Colour (m_skin.textFontColor));
        g.setFont (m_skin.textFont);
    }
    else
    {
        g.setColour (juce::Colour (0xff000000));
        g.setFont (juce::Font());
    }
    g.drawFittedText (m_message, m_messageRect, juce::Justification::centred, kAnyNumberOfLines);
}

bool GenericDialogContent::keyPressed (const juce::KeyPress& key)
{
    // The comparison also wants no modifier held, so Ctrl+Return does not close the dialog and is
    // passed on like other keys.
    if (key == juce::KeyPress::spaceKey || key == juce::KeyPress::returnKey || key == juce::KeyPress::escapeKey)
    {
        CloseDialog();
        return true;
    }
    return false;
}

void GenericDialogContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The button reports other events through the same broadcaster; the toggle code alone means
    // that it was pressed to close.
    if (m_closeButton != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_closeButton.get())
        && m_closeButton->GetChangeCode() == PCC_TOGGLE)
        CloseDialog();
}

void GenericDialogContent::CloseDialog()
{
    // What closing does is up to the window's override, which may delete this component, so both
    // callers touch no member afterwards. Outside a DocumentWindow nothing happens.
    if (auto* window = findParentComponentOfClass<juce::DocumentWindow>())
        window->closeButtonPressed();
}
