/*
 * Reads the look of a title bar from a skin section, keeps it in members, and paints the bar and
 * makes its window buttons from them. A builder has to be set before ReadSkinSection runs, since
 * without one no pause, settings or normal-size button is made. SetConnected stores the state that
 * Draw turns into text, and gives the window the icon that JUCE passes back when the bar is
 * painted. CreateWindowButton and PositionWindowButtons use the same three button records, so a
 * button's images, size and place come from one source.
 */
#include "skin/VexlTitleBar.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinManager.h"
#include "skin/TextWidth.h"

namespace
{
constexpr juce::uint32 kWindowNameColour = 0xfff5f5f5;
constexpr float kWindowNameHeight = 0.65f;
constexpr float kInactiveContrast = 0.15f;
constexpr float kInactiveStatusOpacity = 0.6f;

void SetImage (juce::DrawableImage& target, const SkinManager& skin, const juce::XmlElement& e, const char* attribute)
{
    // An empty name is looked up too: it gives the placeholder, as the skin store does.
    target.setImage (skin.GetImage (SkinManager::HashName (e.getStringAttribute (attribute))));
}

// Without withOnImages the three "On" drawables are left untouched; CreateWindowButton reads them
// for the maximise button only.
void ReadWindowButton (WINDOW_BUTTON_SKIN& b, const SkinManager& skin, const juce::XmlElement& e, bool withOnImages)
{
    SetImage (b.normal, skin, e, "upImage");
    SetImage (b.over, skin, e, "overImage");
    SetImage (b.down, skin, e, "downImage");
    if (withOnImages)
    {
        SetImage (b.normalOn, skin, e, "upImageOn");
        SetImage (b.overOn, skin, e, "overImageOn");
        SetImage (b.downOn, skin, e, "downImageOn");
    }
    b.tooltip = e.getStringAttribute ("toolTip");
    b.position = { e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY") };
}

// The x offset counts from the right edge: a bar 800 wide and an offset of -30 put the button at
// 770. The size comes from the normal image alone, whatever the size of the over and down images.
void Place (juce::Button* button, const WINDOW_BUTTON_SKIN& skin, int titleBarW)
{
    if (button != nullptr)
        button->setBounds (titleBarW + skin.position.x, skin.position.y, skin.normal.getImage().getWidth(),
                           skin.normal.getImage().getHeight());
}

// Null is an ordinary case here: a button is missing until a skin has been read with a builder
// set.
void ShowUsable (juce::Component* component, bool usable)
{
    if (component == nullptr)
        return;
    component->setEnabled (usable);
    component->setVisible (usable);
}
} // namespace

VexlTitleBar::~VexlTitleBar() = default;

void VexlTitleBar::ReadSkinSection (const SkinManager& skin, const juce::XmlElement& s)
{
    m_gradientTop = ParseSkinHexDigits (s.getStringAttribute ("gradientTop"));
    m_gradientBottom = ParseSkinHexDigits (s.getStringAttribute ("gradientBtm"));
    // kDefaultHeight holds only until a section is read; a section without the attribute sets the
    // height to 0.
    m_height = s.getIntAttribute ("height", 0);

    // Only direct children are looked at, and unknown names are skipped. A widget the section
    // lacks leaves its members as they were.
    for (auto* e : s.getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "connectedIcon")
            ReadStatus (skin, *e);
        else if (name == "pauseButton")
        {
            m_pauseButton = BuildButton (skin, *e, name);
            // JUCE paints this colour behind a toggled-on button, so a transparent one leaves just
            // the image in that state.
            if (m_pauseButton != nullptr)
                m_pauseButton->setColour (juce::DrawableButton::backgroundOnColourId, juce::Colours::transparentBlack);
        }
        else if (name == "settingsButton")
            m_settingsButton = BuildButton (skin, *e, name);
        else if (name == "netbookButton")
        {
            m_netbookButton = BuildButton (skin, *e, name);
            // Kept apart from the button's bounds, so the skin's offset is still known after the
            // button has been moved.
            if (m_netbookButton != nullptr)
                m_netbookOffsetX = m_netbookButton->getX();
        }
        else if (name == "closeButton")
            ReadWindowButton (m_closeButton, skin, *e, false);
        else if (name == "minimizeButton")
            ReadWindowButton (m_minimiseButton, skin, *e, false);
        else if (name == "maximizeButton")
            ReadWindowButton (m_maximiseButton, skin, *e, true);
    }
}

void VexlTitleBar::ReadStatus (const SkinManager& skin, const juce::XmlElement& e)
{
    m_iconConnected = skin.GetImage (SkinManager::HashName (e.getStringAttribute ("iconConnected")));
    m_iconDisconnected = skin.GetImage (SkinManager::HashName (e.getStringAttribute ("iconDisconnected")));
    m_statusPosition = { e.getIntAttribute ("positionX"), e.getIntAttribute ("positionY") };
    // An unknown font keeps the previous one. The size is stored separately and applied in Draw to
    // a copy of the font.
    if (auto* typeface = skin.GetTypeface (e.getStringAttribute ("font")))
        m_statusFont = juce::Font (juce::Typeface::Ptr (typeface));
    m_statusFontColour = ParseSkinHexDigits (e.getStringAttribute ("fontColor"));
    m_statusFontSize = (float) e.getDoubleAttribute ("fontSize", 0.0);
}

std::unique_ptr<juce::DrawableButton> VexlTitleBar::BuildButton (const SkinManager& skin, const juce::XmlElement& e,
                                                                 const juce::String& name) const
{
    if (! m_buttonBuilder)
        return nullptr;
    auto button = m_buttonBuilder (skin, e, name);
    if (button != nullptr)
    {
        // A click must not flip the toggle state by itself, nor take the keyboard focus from the
        // component that has it.
        button->setClickingTogglesState (false);
        button->setToggleable (false);
        button->setWantsKeyboardFocus (false);
    }
    return button;
}

void VexlTitleBar::SetConnected (juce::DocumentWindow* window, bool connected)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (window == nullptr)
        return;
    // Stored only for a real window, so a call with null changes neither the state nor the
    // buttons. setIcon also has the window repaint its bar, which brings in the new status text.
    m_connected = connected;
    window->setIcon (connected ? m_iconConnected : m_iconDisconnected);
    ShowUsable (m_pauseButton.get(), connected);
    ShowUsable (m_settingsButton.get(), ! connected);
}

void VexlTitleBar::Draw (juce::DocumentWindow& window, juce::Graphics& g, int w, int h, const juce::Image* icon) const
{
    const bool active = window.isActiveWindow();
    auto top = juce::Colour (m_gradientTop), bottom = juce::Colour (m_gradientBottom);
    if (! active)
    {
        // contrasting() blends in 15% of black for a bright colour or white for a dark one, so
        // pure black turns into a grey of about 38 of 255.
        top = top.contrasting (kInactiveContrast);
        bottom = bottom.contrasting (kInactiveContrast);
    }
    g.setGradientFill (juce::ColourGradient::vertical (top, 0.0f, bottom, (float) h));
    g.fillAll();

    g.setColour (juce::Colour (m_statusFontColour));
    auto font = m_statusFont;
    if (window.getName() == kMainWindowName)
    {
        // Without an icon the main window's bar stays a bare gradient: the text is placed by the
        // icon's width, so it is left out too.
        if (icon == nullptr || ! icon->isValid())
            return;
        font.setHeight (m_statusFontSize);
        g.setFont (font);
        // This has to follow setColour, which would reset it. It replaces the alpha of the font
        // colour, so in an inactive window the text fades along with the icon.
        g.setOpacity (active ? 1.0f : kInactiveStatusOpacity);
        g.drawImageWithin (*icon, m_statusPosition.x, m_statusPosition.y, icon->getWidth(), icon->getHeight(),
                           juce::RectanglePlacement::centred, false);
        const juce::String text = m_connected ? " Connected!" : " Disconnected!";
        // The text starts at the icon's right edge, at 26 for a 16 wide icon at x 10; its leading
        // space makes the gap.
        g.drawText (text, icon->getWidth() + m_statusPosition.x, 1, GetTextWidthCeil (font, text), h,
                    juce::Justification::centredLeft, true);
        return;
    }
    font.setHeight ((float) h * kWindowNameHeight);
    g.setFont (font);
    g.setColour (juce::Colour (kWindowNameColour));
    g.drawText (window.getName(), 0, 0, w, h, juce::Justification::centred, true);
}

std::unique_ptr<juce::Button> VexlTitleBar::CreateWindowButton (int buttonType) const
{
    const WINDOW_BUTTON_SKIN* skin = nullptr;
    if (buttonType == juce::DocumentWindow::closeButton)
        skin = &m_closeButton;
    else if (buttonType == juce::DocumentWindow::minimiseButton)
        skin = &m_minimiseButton;
    else if (buttonType == juce::DocumentWindow::maximiseButton)
        skin = &m_maximiseButton;
    if (skin == nullptr)
        return nullptr;

    auto button = std::make_unique<juce::DrawableButton> (skin->tooltip, juce::DrawableButton::ImageRaw);
    // The fourth image is the disabled one and reuses "down". JUCE toggles the maximise button on
    // while the window is full screen, which is when the "On" images appear. setImages copies the
    // drawables, so the button does not depend on the skin record afterwards.
    if (skin == &m_maximiseButton)
        button->setImages (&skin->normal, &skin->over, &skin->down, &skin->down, &skin->normalOn, &skin->overOn,
                           &skin->downOn, nullptr);
    else // their "On" images are not used: both states look the same
        button->setImages (&skin->normal, &skin->over, &skin->down, &skin->down, &skin->normal, &skin->over,
                           &skin->down, nullptr);
    return button;
}

void VexlTitleBar::PositionWindowButtons (int titleBarW, juce::Button* minimise, juce::Button* maximise,
                                          juce::Button* close) const
{
    Place (close, m_closeButton, titleBarW);
    Place (maximise, m_maximiseButton, titleBarW);
    Place (minimise, m_minimiseButton, titleBarW);
}
