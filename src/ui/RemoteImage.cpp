/*
 * Loads a picture for a URL and paints it through a cached, scaled cover. setUrl() drops the old
 * picture and asks for the new one, and paint() builds the cover when it is missing or the display
 * scale has changed.
 */
#include "ui/RemoteImage.h"

#include "ui/Kit.h"

namespace ui
{
RemoteImage::~RemoteImage()
{
    // The loader's callback captures this, so the request must not outlast the component.
    m_ticket.cancel();
}

void RemoteImage::setUrl (const juce::String& url)
{
    if (url == m_url)
        return;
    // Set before the request, because the callback compares its own URL with m_url and drops an
    // answer to an earlier one.
    m_url = url;
    m_image = {};
    m_cover = {};
    repaint();
    m_ticket.cancel();
    // Without the browser's loader there is nothing to ask: the placeholder stays.
    auto* loader = ImageLoader::instance();
    if (url.isEmpty() || loader == nullptr)
        return;
    loader->request (url, thumbnail != 0 ? 64 : 512, m_ticket, [this, asked = url] (const juce::Image& image) {
        if (asked != m_url)
            return;
        m_image = image;
        m_cover = {};
        repaint();
    });
}

void RemoteImage::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    juce::Path shape;
    if (circular)
        shape.addEllipse (bounds);
    else
        shape.addRoundedRectangle (bounds, cornerRadius);
    {
        // The clip ends with this block, so the border below keeps the outer half of its stroke
        // along the curves.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (shape);
        if (m_image.isValid())
        {
            const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
            if (! m_cover.isValid() || ! juce::approximatelyEqual (scale, m_coverScale))
            {
                m_cover = coverImage (m_image, getWidth(), getHeight(), scale);
                m_coverScale = scale;
            }
            // Scales the cover back to component size: one 200 pixels wide on a width of 100 is
            // drawn at 0.5. An invalid cover has width 0 and must not reach the division.
            if (m_cover.isValid())
                g.drawImageTransformed (m_cover, juce::AffineTransform::scale ((float) getWidth() / (float) m_cover.getWidth(),
                                                                               (float) getHeight() / (float) m_cover.getHeight()));
        }
        else
        {
            g.fillAll (palette().raised);
        }
    }
    g.setColour (palette().border);
    g.strokePath (shape, juce::PathStrokeType (1.0f));
}

void RemoteImage::resized()
{
    // paint() compares only the scale, so a new size has to drop the cover here.
    m_cover = {};
}
} // namespace ui
