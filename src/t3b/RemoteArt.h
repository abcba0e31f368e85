#pragma once

#include "t3b/ImageLoader.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace t3b
{
/** A picture loaded by URL through the image loader, clipped to a rounded rectangle or a
    circle, with its kind's placeholder until it arrives. Owned by its page; message thread. */
class RemoteArt final : public juce::Component
{
public:
    enum KIND
    {
        THUMBNAIL = 0,
        AVATAR,
        PREVIEW,
        COVER
    };

    explicit RemoteArt (int kind);
    ~RemoteArt() override;

    /** Requests the picture unless it is the URL already shown; "" shows the placeholder. */
    void SetUrl (const juce::String& url);
    const juce::String& GetUrl() const { return m_url; }
    bool IsLoading() const { return m_loading; }
    const juce::Image& GetImage() const { return m_image; }

    float cornerRadius = 0.0f;
    bool circular = false;

    void paint (juce::Graphics& g) override;
    void resized() override { repaint(); }

private:
    void PaintPlaceholder (juce::Graphics& g);

    const int m_kind;
    juce::String m_url;
    juce::Image m_image;
    bool m_loading = false;
    ui::ImageLoader::Ticket m_ticket;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RemoteArt)
};
} // namespace t3b
