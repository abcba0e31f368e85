/*
 * Paints a box with two texts over a filled background and turns a click, the space key or a state
 * change into one application command. The constructor reads the skin once, and painting works
 * from the values stored then. The command manager is set separately; until then input invokes
 * nothing.
 */
#include "widgets/PausedCommContent.h"

#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"

namespace
{
const char* const kSection = "PauseCommunicationMode";
constexpr int kSpaceKey = 32;
} // namespace

PausedCommContent::PausedCommContent (const SkinManager* skin, const juce::String& largeText,
                                      const juce::String& smallText, int commandId, bool armed)
    : m_largeText (largeText), m_smallText (smallText), m_commandId (commandId), m_armed (armed)
{
    ReadSkin (skin);
    // ReadSkin has to run first: the component's size comes from the skin, and without the section
    // it stays empty.
    setBounds (m_backgroundBounds);
}

PausedCommContent::~PausedCommContent() = default;

void PausedCommContent::ReadSkin (const SkinManager* skin)
{
    const juce::XmlElement* section = nullptr;
    if (skin != nullptr && skin->GetSkinXml() != nullptr)
        section = skin->GetSkinXml()->getChildByName (kSection);
    if (section == nullptr)
        return;

    const auto& e = *section;
    m_backgroundBounds = ParseSkinRectangle (e.getStringAttribute ("backgroudBounds"));
    m_dialogBounds = ParseSkinRectangle (e.getStringAttribute ("dlgBounds"));
    // A box at 0, 0 counts as unplaced and is centred: 400 x 200 on a 1280 x 932 background goes
    // to 440, 366.
    if (m_dialogBounds.getX() == 0 && m_dialogBounds.getY() == 0)
        m_dialogBounds.setPosition (
            juce::roundToInt (m_backgroundBounds.getWidth() / 2.0 - m_dialogBounds.getWidth() / 2.0),
            juce::roundToInt (m_backgroundBounds.getHeight() / 2.0 - m_dialogBounds.getHeight() / 2.0));
    m_backgroundColour = juce::Colour (ReadSkinColour (e, "backgroundColor"));
    m_dialogColour = juce::Colour (ReadSkinColour (e, "dlgColor"));
    m_textColour = juce::Colour (ReadSkinColour (e, "textFontColor"));
    if (HasSkinValue (e, "textFont"))
        m_textFont = ReadSkinFont (skin, e.getStringAttribute ("textFont"), m_textFont);
    // Without sizes in the skin the texts follow the box, so its bounds must be read by now: a
    // height of 200 gives 40 for the large text and a third of that, about 13.3, for the small.
    m_largeFontSize = HasSkinValue (e, "fontSizeLarge") ? (float) e.getDoubleAttribute ("fontSizeLarge")
                                                        : (float) m_dialogBounds.getHeight() / 5.0f;
    m_smallFontSize = HasSkinValue (e, "fontSizeSmall") ? (float) e.getDoubleAttribute ("fontSizeSmall")
                                                        : m_largeFontSize / 3.0f;
}

void PausedCommContent::SetCommandManager (juce::ApplicationCommandManager* commandManager)
{
    m_commandManager = commandManager;
}

void PausedCommContent::ShowOverlay (bool show)
{
    JUCE_ASSERT_MESSAGE_THREAD
    setVisible (show);
    setWantsKeyboardFocus (show);
    if (show)
    {
        // Raised without focus; the focus is asked for only once the component is on screen, as
        // JUCE requires for grabKeyboardFocus.
        toFront (false);
        if (isShowing())
            grabKeyboardFocus();
    }
}

void PausedCommContent::OnConnectionStateChanged (int state)
{
    // A hidden overlay ignores state changes, even when armed.
    if (isVisible() && state != 1 && m_armed)
        InvokeCommand();
}

void PausedCommContent::InvokeCommand()
{
    if (m_commandManager != nullptr)
        m_commandManager->invokeDirectly (m_commandId, true);
}

void PausedCommContent::mouseDown (const juce::MouseEvent& event)
{
    // As a mouse listener a component can also receive other components' clicks; those don't
    // count.
    if (event.eventComponent == this)
        InvokeCommand();
    juce::Component::mouseDown (event);
}

bool PausedCommContent::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != kSpaceKey)
        return false;
    InvokeCommand();
    // The key is consumed even when no command manager is set.
    return true;
}

void PausedCommContent::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}

void PausedCommContent::paint (juce::Graphics& g)
{
    if (! isVisible())
        return;
    const auto box = m_dialogBounds;
    // The large text sits at the bottom of the upper half, the small one is centred in the lower
    // half.
    const int half = box.getHeight() / 2;

    g.fillAll (m_backgroundColour);
    g.setColour (m_dialogColour);
    g.fillRoundedRectangle (box.toFloat(), kCornerRadius);

    g.setFont (m_textFont.withHeight (m_largeFontSize));
    const auto largeArea = box.withHeight (half);
    g.setColour (juce::Colours::black); // the shadow, one pixel down and right
    g.drawFittedText (m_largeText, largeArea.translated (1, 1), juce::Justification::centredBottom, 2);
    g.setColour (m_textColour);
    g.drawFittedText (m_largeText, largeArea, juce::Justification::centredBottom, 2);

    g.setFont (GetSmallTextFont());
    g.drawFittedText (m_smallText, box.withTrimmedTop (half).withHeight (half).reduced (kSmallTextMargin, 0),
                      juce::Justification::centred, 3);
}

juce::Font PausedCommContent::GetSmallTextFont() const
{
    // The text's own line breaks are its lines: a line wrapped by the box would break a
    // sentence in two and push the last line out of the box.
    auto font = m_textFont.withHeight (m_smallFontSize);
    const float room = (float) (m_dialogBounds.getWidth() - 2 * kSmallTextMargin);
    float widest = 0.0f;
    for (const auto& line : juce::StringArray::fromLines (m_smallText))
        widest = juce::jmax (widest, font.getStringWidthFloat (line));
    if (room > 0.0f && widest > room)
        font = font.withHeight (juce::jmax (m_smallFontSize * 0.6f, m_smallFontSize * room / widest - 0.1f));
    return font;
}
