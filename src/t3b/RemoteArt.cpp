/*
 * Shows a picture that arrives asynchronously. SetUrl drops the old picture, starts a request and
 * repaints; the loader's callback stores the image and repaints again, and paint picks the image
 * or the placeholder by whether the image is valid. The URL, image and loading flag change
 * together, so a repaint between them finds a consistent state.
 */
#include "t3b/RemoteArt.h"

#include "t3b/KitDrawing.h"
#include "t3b/KitText.h"

namespace t3b
{
RemoteArt::RemoteArt (int kind) : m_kind (kind)
{
    setInterceptsMouseClicks (false, false);
}

RemoteArt::~RemoteArt()
{
    // The request's callback captures this, so the request is cancelled before the members go.
    m_ticket.cancel();
}

void RemoteArt::SetUrl (const juce::String& url)
{
    if (url == m_url)
        return;
    m_url = url;
    m_image = {};
    m_loading = false;
    m_ticket.cancel();
    auto* loader = ui::ImageLoader::instance();
    if (url.isNotEmpty() && loader != nullptr)
    {
        // Set before the request, so that a callback run from inside request() would still leave
        // it false.
        m_loading = true;
        loader->request (url, m_kind == AVATAR ? 64 : 512, m_ticket,
                         [this, asked = url] (const juce::Image& image) {
                             // An answer for an earlier URL is dropped, or it would replace the
                             // current picture.
                             if (m_url != asked)
                                 return;
                             m_image = image;
                             m_loading = false;
                             repaint();
                         });
    }
    repaint();
}

void RemoteArt::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    {
        juce::Graphics::ScopedSaveState state (g);
        juce::Path clip;
        if (circular)
            clip.addEllipse (bounds);
        else
            clip.addRoundedRectangle (bounds, cornerRadius);
        // The clip lasts for this block, so fillAll in PaintPlaceholder stays inside the shape
        // while the border below is drawn unclipped.
        g.reduceClipRegion (clip);
        if (m_image.isValid())
            DrawImageCover (g, m_image, getLocalBounds());
        else
            PaintPlaceholder (g);
    }
    if (m_kind == COVER && ! m_image.isValid())
    {
        g.setColour (juce::Colour (0xff262626));
        g.drawRoundedRectangle (bounds.reduced (0.5f), cornerRadius, 1.0f);
    }
}

void RemoteArt::PaintPlaceholder (juce::Graphics& g)
{
    const auto bounds = getLocalBounds();
    switch (m_kind)
    {
        case AVATAR:
            DrawDefaultAvatar (g, bounds.toFloat());
            break;
        case PREVIEW:
            g.fillAll (juce::Colour (colours::placeholder));
            // "No image" waits until loading ends, so it does not flash before a picture arrives.
            if (! m_loading)
                DrawText (g, "No image", MakeFont (13.0f), juce::Colour (colours::mutedText), bounds,
                          juce::Justification::centred);
            break;
        case COVER:
        {
            g.fillAll (juce::Colour (0xff161616));
            if (! m_loading)
            {
                // Icon and text form a block centred on the middle: with the centre at y 100, the
                // icon spans 68 to 108 and the text 114 to 132.
                const auto centre = bounds.getCentre();
                const juce::Colour grey (0xff5a5a5a);
                DrawIcon (g, IMAGE, grey, juce::Rectangle<float> (40.0f, 40.0f).withCentre ({ (float) centre.x, 0.0f })
                                              .withY ((float) centre.y - 32.0f), false);
                DrawText (g, "No image", MakeFont (13.0f), grey, { bounds.getX(), centre.y + 14, bounds.getWidth(), 18 },
                          juce::Justification::centred);
            }
            break;
        }
        default:
            g.fillAll (juce::Colour (colours::placeholder));
            break;
    }
}
} // namespace t3b
