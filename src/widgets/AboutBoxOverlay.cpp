#include "widgets/AboutBoxOverlay.h"

#include "skin/TextWidth.h"

#include <cmath>

namespace
{
constexpr int kPanelWidth = 480;
constexpr int kInnerInset = 28;
constexpr int kInnerWidth = 424;
constexpr int kLineHeight = 26;
constexpr int kOkOffsetX = 352;
constexpr int kOkWidth = 100;
constexpr int kOkHeight = 36;
constexpr int kLinkHeight = 20;
constexpr juce::uint32 kBetaBit = 0x40;

/** The next row from the top, never past the panel's bottom. */
struct RowCutter
{
    juce::Rectangle<int> Take (int height)
    {
        const int h = juce::jlimit (0, juce::jmax (0, bottom - y), height);
        juce::Rectangle<int> row (x, y, width, h);
        y += h;
        return row;
    }
    void Gap (int height) { Take (height); }

    int x, y, width, bottom;
};

juce::Image InvertedCopy (const juce::Image& source)
{
    juce::Image copy = source.convertedToFormat (juce::Image::ARGB);
    copy.duplicateIfShared();
    for (int y = 0; y < copy.getHeight(); ++y)
        for (int x = 0; x < copy.getWidth(); ++x)
        {
            const auto c = copy.getPixelAt (x, y);
            copy.setPixelAt (x, y, juce::Colour ((juce::uint8) (255 - c.getRed()), (juce::uint8) (255 - c.getGreen()),
                                                 (juce::uint8) (255 - c.getBlue()), c.getAlpha()));
        }
    return copy;
}
} // namespace

juce::Font AboutBoxOverlay::BoxFont (float height, bool bold)
{
    return juce::Font ("Liberation Sans", height, bold ? juce::Font::bold : juce::Font::plain);
}

AboutBoxOverlay::AboutBoxOverlay (int designWidth, int designHeight)
{
    SetOriginalBounds (0, 0, designWidth, designHeight);
    setBounds (0, 0, designWidth, designHeight);
    setWantsKeyboardFocus (true);
    setInterceptsMouseClicks (true, true);

    m_ok.onClick = [this] { Close(); };
    addAndMakeVisible (m_ok);

    m_link.setFont (BoxFont (14.0f, false), false, juce::Justification::centred);
    m_link.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xff0099cc));
    m_link.setWantsKeyboardFocus (false);
    addChildComponent (m_link);

    Layout();
}

AboutBoxOverlay::~AboutBoxOverlay() = default;

juce::String AboutBoxOverlay::FormatVersion (uint32_t major, uint32_t minor, uint32_t mask)
{
    const uint32_t plain = major & ~mask;
    if (minor == 0 && plain == 0)
        return "--";
    auto text = juce::String::formatted ("%d.%02d", (int) plain, (int) minor);
    if ((major & kBetaBit) != 0)
        text << " beta";
    return text;
}

void AboutBoxOverlay::SetInfo (const ABOUT_INFO& info)
{
    JUCE_ASSERT_MESSAGE_THREAD
    m_info = info;
    BuildLines();
    PrepareLogo();
    m_link.setButtonText (m_info.linkText);
    m_link.setURL (juce::URL (m_info.linkUrl));
    m_link.setVisible (m_info.linkText.isNotEmpty());
    Layout();

    setVisible (true);
    toFront (false);
    if (isShowing())
        grabKeyboardFocus();
    repaint();
}

void AboutBoxOverlay::BuildLines()
{
    m_lines.clearQuick();
    const auto& d = m_info.device;
    const bool device = m_info.devicePresent;

    m_lines.add ({ "Device", device && m_info.deviceName.isNotEmpty() ? m_info.deviceName : juce::String ("None") });

    // With a device a line that would only say "--" is left out.
    auto addValue = [this, device] (const char* label, const juce::String& value)
    {
        if (! device)
            m_lines.add ({ label, "--" });
        else if (value != "--")
            m_lines.add ({ label, value });
    };
    addValue ("Firmware", m_info.firmwareText.isNotEmpty() ? m_info.firmwareText : FormatVersion (d.major, d.minor, kBetaBit));
    if (m_info.showUsbFirmware)
        addValue ("USB Firmware", FormatVersion (d.extra2, d.extra3, 0x60));
    if (m_info.showFpga)
        addValue ("FPGA", d.extra1 != 0 ? juce::String ((int) d.extra1) : juce::String ("--"));
}

void AboutBoxOverlay::PrepareLogo()
{
    m_logo = {};
    m_logoSize = {};
    if (! m_info.logo.isValid() || m_info.logoScale <= 0.0f)
        return;
    m_logo = m_info.invertLogo != 0 ? InvertedCopy (m_info.logo) : m_info.logo.createCopy();
    // Halves round to even, as the default floating-point rounding does.
    m_logoSize = { (int) std::nearbyint ((float) m_logo.getWidth() * m_info.logoScale),
                   (int) std::nearbyint ((float) m_logo.getHeight() * m_info.logoScale) };
}

void AboutBoxOverlay::Layout()
{
    const auto design = GetOriginalBounds();
    const int width = design.getWidth(), height = design.getHeight();
    const bool logo = HasLogo();
    const bool second = m_info.secondText.isNotEmpty();
    const bool link = m_info.linkText.isNotEmpty();
    const int lines = m_lines.size();

    int content = logo ? m_logoSize.y + 100 : 84;
    content += kLineHeight * lines;
    if (! second)
        content -= 20;
    content += 92;
    content += link ? 44 : 18;
    const int panelHeight = content + 52;
    const int panelX = (width - kPanelWidth) / 2;
    m_panel = { panelX, (height - panelHeight) / 2, kPanelWidth, panelHeight };

    RowCutter rows { panelX + kInnerInset, m_panel.getY() + 24, kInnerWidth, m_panel.getBottom() };
    m_title = rows.Take (20);
    rows.Gap (16);
    m_logoArea = {};
    if (logo)
    {
        m_logoArea = rows.Take (m_logoSize.y);
        rows.Gap (16);
    }
    m_version = rows.Take (24);
    m_second = second ? rows.Take (20) : juce::Rectangle<int>();
    rows.Gap (16);
    m_deviceBox = rows.Take (kLineHeight * lines + 16);
    rows.Gap (16);
    m_footer = rows.Take (18);
    m_linkRow = {};
    if (link)
    {
        rows.Gap (6);
        m_linkRow = rows.Take (kLinkHeight);
        const int linkWidth = juce::jmin (kInnerWidth, GetTextWidthCeil (BoxFont (14.0f, false), m_info.linkText) + 8);
        m_link.setBounds (m_linkRow.getX() + (kInnerWidth - linkWidth) / 2, m_linkRow.getY(), linkWidth, kLinkHeight);
    }
    rows.Gap (16);
    m_ok.setBounds (panelX + kOkOffsetX, rows.y, kOkWidth, kOkHeight);
}

void AboutBoxOverlay::resized()
{
    Layout();
}

void AboutBoxOverlay::Rescale (bool applyTransform)
{
    setBounds (GetOriginalBounds());
    if (applyTransform)
        setTransform (juce::AffineTransform::scale ((float) m_scaleFactor));
}

void AboutBoxOverlay::mouseDown (const juce::MouseEvent& e)
{
    if (! m_panel.contains (e.getPosition()))
        Close();
}

bool AboutBoxOverlay::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    if (code == juce::KeyPress::escapeKey || code == juce::KeyPress::returnKey || code == juce::KeyPress::spaceKey)
    {
        Close();
        return true;
    }
    return false;
}

void AboutBoxOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x8c000000));

    juce::Path panel;
    panel.addRoundedRectangle (m_panel.toFloat(), 12.0f);
    m_shadow.Draw (g, m_panel);
    g.setColour (juce::Colour (0xff191919));
    g.fillPath (panel);
    g.setColour (juce::Colour (0xff555555));
    g.drawRoundedRectangle (m_panel.toFloat().reduced (0.5f), 12.0f, 1.0f);

    g.setColour (juce::Colour (0xffcccccc));
    const auto titleFont = BoxFont (16.0f, true);
    g.setFont (titleFont.withExtraKerningFactor (1.2f / titleFont.getHeight()));
    g.drawText ("ABOUT " + m_info.name.toUpperCase(), m_title, juce::Justification::centredLeft, true);

    if (HasLogo() && m_logo.isValid())
    {
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        const auto target = m_logoArea.withSizeKeepingCentre (m_logoSize.x, m_logoSize.y);
        g.drawImage (m_logo, target.toFloat(), juce::RectanglePlacement::centred);
    }

    g.setColour (juce::Colour (0xfff2f2f2));
    g.setFont (BoxFont (18.0f, true));
    g.drawText (m_info.versionText, m_version, juce::Justification::centred, true);
    if (m_info.secondText.isNotEmpty())
    {
        g.setColour (juce::Colour (0xffa0a0a0));
        g.setFont (BoxFont (15.0f, false));
        g.drawText (m_info.secondText, m_second, juce::Justification::centred, true);
    }

    g.setColour (juce::Colour (0xff1f1f1f));
    g.fillRoundedRectangle (m_deviceBox.toFloat(), 8.0f);
    g.setColour (juce::Colour (0xff000000));
    g.drawRoundedRectangle (m_deviceBox.toFloat().reduced (0.5f), 8.0f, 1.0f);

    const auto labelFont = BoxFont (15.0f, false);
    const auto valueFont = BoxFont (15.0f, true);
    int labelWidth = 0;
    for (const auto& line : m_lines)
        labelWidth = juce::jmax (labelWidth, GetTextWidthCeil (labelFont, line.label + ":"));
    labelWidth = juce::jmin (labelWidth, juce::jmax (0, m_deviceBox.getWidth() - 40));
    const int labelX = m_deviceBox.getX() + 20;
    const int gap = juce::jmin (16, juce::jmax (0, m_deviceBox.getWidth() - 40 - labelWidth));
    const int valueX = labelX + labelWidth + gap;
    const int valueWidth = juce::jmax (0, m_deviceBox.getRight() - 20 - valueX);

    int y = m_deviceBox.getY() + 8;
    for (const auto& line : m_lines)
    {
        const int h = juce::jlimit (0, juce::jmax (0, m_deviceBox.getBottom() - y), kLineHeight);
        g.setColour (juce::Colour (0xffa0a0a0));
        g.setFont (labelFont);
        g.drawText (line.label + ":", labelX, y, labelWidth, h, juce::Justification::centredLeft, true);
        g.setColour (juce::Colour (0xfff2f2f2));
        g.setFont (valueFont);
        g.drawText (line.value, valueX, y, valueWidth, h, juce::Justification::centredLeft, true);
        y += h;
    }

    g.setColour (juce::Colour (0xffb4b4b4));
    g.setFont (BoxFont (13.0f, false));
    g.drawText (m_info.footerText, m_footer, juce::Justification::centred, true);
}

AboutBoxOverlay::OkButton::OkButton() : juce::Button ("OK")
{
    setButtonText ("OK");
    setWantsKeyboardFocus (false);
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void AboutBoxOverlay::OkButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto area = juce::Rectangle<float> (0.5f, 0.5f, juce::jmax (0.0f, (float) getWidth() - 1.0f),
                                              juce::jmax (0.0f, (float) getHeight() - 1.0f));
    const bool lit = highlighted || down;
    g.setColour (juce::Colour (lit ? 0xff132640 : 0xff0d1b2e));
    g.fillRoundedRectangle (area, 7.0f);
    g.setColour (juce::Colour (lit ? 0xff2e5584 : 0xff24426a));
    g.drawRoundedRectangle (area, 7.0f, 1.0f);
    g.setColour (juce::Colour (0xffdbe8f7));
    g.setFont (BoxFont (15.0f, false));
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, false);
}
