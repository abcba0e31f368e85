#pragma once

#include "t3b/ImageLoader.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ui
{
/** A picture by URL from the shared image loader (which must exist), cropped to cover its
    bounds at the display's scale; the raised colour while there is none. At most one
    request in flight, cancelled on a new URL and on destruction. Message thread. */
class RemoteImage : public juce::Component
{
public:
    RemoteImage() = default;
    ~RemoteImage() override;

    /** Non-zero asks for a 64-pixel picture, else 512. */
    int thumbnail = 0;
    float cornerRadius = 8.0f;
    bool circular = false;

    void setUrl (const juce::String& url);
    const juce::String& getUrl() const { return m_url; }
    const juce::Image& getImage() const { return m_image; }
    /** The scaled picture the last paint drew, and the display scale it was made at. */
    const juce::Image& getCover() const { return m_cover; }
    float getCoverScale() const { return m_coverScale; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::String m_url;
    juce::Image m_image;
    juce::Image m_cover;
    float m_coverScale = 1.0f;
    ImageLoader::Ticket m_ticket;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RemoteImage)
};
} // namespace ui
