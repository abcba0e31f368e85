/*
 * Does two separate jobs: a static reader turns a skin element into the record of a bar meter, and
 * the component itself draws an image strip. For the strip, a device value is stored as a word,
 * Recompute maps it into the parameter's range, and paint reveals that share of the fill image.
 * SetProportion sets the same share directly, and it holds until the next value or range change.
 */
#include "widgets/VEXLMeterComponent.h"

#include "core/SkinValueParsers.h"
#include "skin/SkinRectangle.h"

void VEXLMeterComponent::ReadSkinProperties (const juce::XmlElement* element, VEXLMeter::PROPERTIES& properties)
{
    properties = {};
    if (element == nullptr)
        return;
    auto& p = properties;
    auto text = [element] (const char* name) { return element->getStringAttribute (name); };
    // Returns whether the attribute was present; an absent one leaves the output as it was.
    auto colour = [&text] (const char* name, juce::uint32& out)
    {
        const auto value = text (name);
        if (value.isEmpty())
            return false;
        out = ParseSkinColour (value);
        return true;
    };

    if (text ("bounds").isNotEmpty())
        p.bounds = ParseSkinRectangle (text ("bounds"));
    p.clipAt = (float) element->getDoubleAttribute ("clipAt", 0.0);
    p.preclipAt = (float) element->getDoubleAttribute ("preclipAt", 0.0);
    // The pre-clip colours follow the normal ones unless given; the clip colours do not.
    if (colour ("fillColorOn", p.fillColorOn))
        p.fillColorOnPreClip = p.fillColorOn;
    if (colour ("fillColorOff", p.fillColorOff))
        p.fillColorOffPreClip = p.fillColorOff;
    // The explicit pre-clip colours are read after the copies above, which would otherwise
    // overwrite them.
    colour ("fillColorOnPreClip", p.fillColorOnPreClip);
    colour ("fillColorOffPreClip", p.fillColorOffPreClip);
    colour ("fillColorOnClip", p.fillColorOnClip);
    colour ("fillColorOffClip", p.fillColorOffClip);
    // Anything but this exact word, including a missing attribute, gives a vertical meter.
    p.horizontal = text ("mode") == "horizontal";

    const auto type = text ("type");
    // The thresholds read above are only starting values for some types: the meter's SetValue
    // replaces clipAt for "vu", and both thresholds for "vu_internal". Unknown types get no scale,
    // so SetValue shows them empty.
    p.scale = type == "gain" ? VEXLMeter::SCALE_AMPLITUDE_DB
              : type == "vu" ? VEXLMeter::SCALE_POWER_DB
              : type == "vu_internal" ? VEXLMeter::SCALE_POWER_DB_FIXED
                                     : VEXLMeter::SCALE_NONE;
}

VEXLMeterComponent::VEXLMeterComponent (juce::Rectangle<int> bounds, int imageX, int imageY, const juce::Image& fill,
                                        const juce::Image& background, bool vertical)
    : m_background (background), m_fill (fill), m_vertical (vertical), m_imagePosition (imageX, imageY),
      m_fillDirection (vertical ? FILL_FROM_BOTTOM : FILL_FROM_LEFT)
{
    setBounds (bounds);
}

void VEXLMeterComponent::SetProportion (double proportion)
{
    m_proportion = juce::jlimit (0.0, 1.0, proportion);
    repaint();
}

void VEXLMeterComponent::SetFillDirection (int direction)
{
    if (direction == m_fillDirection)
        return;
    m_fillDirection = direction;
    repaint();
}

void VEXLMeterComponent::SetText (const juce::String& text)
{
    if (text == m_text)
        return;
    m_text = text;
    repaint();
}

void VEXLMeterComponent::SetTextStyle (juce::Rectangle<int> area, int justification, const juce::Font* font,
                                       float height, juce::uint32 colour)
{
    // The component's size is taken once, at this call; a later resize does not change the text
    // area.
    if (area.getWidth() == 0)
        area.setWidth (getWidth());
    if (area.getHeight() == 0)
        area.setHeight (getHeight());
    m_textArea = area;
    m_textJustification = justification;
    m_textFont = font != nullptr ? *font : juce::Font();
    // Set after the font is copied, so this height overrides the one the given font carries.
    m_textFont.setHeight (height);
    m_textColour = colour;
    m_textShown = true;
    repaint();
}

void VEXLMeterComponent::ShowDeviceValue (const PARAM_VALUE& value)
{
    m_value = ValueWordOf (value);
    Recompute();
}

// The arguments are ignored because Recompute fetches the range itself; the stored word is kept
// and placed anew in that range.
void VEXLMeterComponent::ValueRangeChanged (bool, float, float)
{
    Recompute();
}

void VEXLMeterComponent::Recompute()
{
    float low = 0.0f, high = 0.0f;
    GetValueRange (low, high);
    // A range of 20 to 120 puts the value 70 at 50 / 100 = 0.5. Equal bounds give 0 instead of a
    // division by zero, and a reversed range still works: from 100 to 0, the value 25 gives -75 /
    // -100 = 0.75.
    m_proportion = high == low ? 0.0 : juce::jlimit (0.0, 1.0, ((double) m_value - low) / ((double) high - low));
    repaint();
}

void VEXLMeterComponent::paint (juce::Graphics& g)
{
    if (m_background.isValid())
        g.drawImageAt (m_background, m_imagePosition.x, m_imagePosition.y);

    const int fw = m_fill.getWidth(), fh = m_fill.getHeight();
    const int x = m_imagePosition.x, y = m_imagePosition.y;
    // Both lengths are truncated, so a part shows only once it reaches a whole pixel.
    const int across = (int) (fw * m_proportion), down = (int) (fh * m_proportion);
    // An empty part draws nothing (and would scale the image by 0 / 0).
    if (m_fill.isValid() && across > 0 && down > 0)
    {
        switch (m_fillDirection)
        {
            case FILL_FROM_LEFT:
                g.drawImage (m_fill, x, y, across, fh, 0, 0, across, fh);
                break;
            case FILL_FROM_RIGHT:
                g.drawImage (m_fill, x + fw - across, y, across, fh, fw - across, 0, across, fh);
                // Source and target are shifted by the same amount, so the image is uncovered in
                // place, not squeezed or slid. With fw = 100 and across = 30, columns 70 to 99 are
                // drawn at x + 70.
                break;
            case FILL_FROM_TOP:
                g.drawImage (m_fill, x, y, fw, down, 0, 0, fw, down);
                break;
            case FILL_FROM_BOTTOM:
                g.drawImage (m_fill, x, y + fh - down, fw, down, 0, fh - down, fw, down);
                break;
            // SetFillDirection accepts any number; an unknown one leaves only the background and
            // text.
            default:
                break;
        }
    }

    if (m_textShown)
    {
        g.setFont (m_textFont);
        g.setColour (juce::Colour (m_textColour));
        // At most two lines, and the scale of 1 forbids squeezing the glyphs to make the text fit.
        g.drawFittedText (m_text, m_textArea, juce::Justification (m_textJustification), 2, 1.0f);
    }
}

void VEXLMeterComponent::mouseDown (const juce::MouseEvent&)
{
    // A press only reports a click; the value and the fill stay as they are.
    SendParamChange (PCC_CLICK, false, 0);
}
