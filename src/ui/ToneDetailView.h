#pragma once

#include "t3k/AsyncScope.h"
#include "t3k/Records.h"
#include "ui/CreatorBadge.h"
#include "ui/IconLabel.h"
#include "ui/ModelList.h"
#include "ui/RemoteImage.h"

#include <functional>
#include <optional>

namespace ui
{
struct ToneDetailOptions
{
    bool showFavorite = false;
    bool showDownload = false;
    juce::String caption;
};

/** One tone in full: cover, title and pills, creator, buttons (favourite, zip, web page),
    description, statistics, makes and tags, and its model list. Sizes itself by
    layoutForWidth. Message thread; the client must exist while it sends requests. */
class ToneDetailView : public juce::Component
{
public:
    ToneDetailView();
    ~ToneDetailView() override;

    std::function<void (const juce::String&)> onError;
    std::function<void (const t3k::Tone&)> onToneChanged;
    std::optional<t3k::ToneWithModels> tone;
    ToneDetailOptions options;
    juce::StringArray chips;
    RemoteImage coverImage;
    CreatorBadge creatorBadge;
    juce::Label titleLabel, captionLabel, descriptionLabel;
    IconLabel statsLabel;
    juce::TextButton favoriteButton { "Favorite" };
    juce::TextButton zipButton { "Download all (zip)" };
    juce::TextButton webButton { "View on TONE3000" };
    ModelList modelList;
    int chipsHeight = 0;

    void setTone (t3k::ToneWithModels toneWithModels, ToneDetailOptions detailOptions);
    void refresh();
    void clear();
    int layoutForWidth (int width, bool apply);
    void toggleFavorite();
    void downloadZip();

    /** The statistics line of a tone. */
    static juce::String statsText (const t3k::Tone& tone);

    int getHeightForWidth (int width) { return layoutForWidth (width, false); }
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void fail (const juce::String& text);

    t3k::AsyncScope m_scope;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToneDetailView)
};
} // namespace ui
