/*
 * Shows one tone on a scrolling page, either fetched by id or handed in ready. Both constructors
 * call build to connect the viewport, the view and its callbacks; the fetching one also shows a
 * label until the answer fills the view or turns the label into an error text. Later errors from
 * the view go to the banner.
 */
#include "ui/ToneDetailScreen.h"

#include "t3k/Client.h"
#include "t3k/DisplayTexts.h"
#include "ui/Kit.h"

namespace ui
{
ToneDetailScreen::ToneDetailScreen (Navigator& nav, const Brand& brand, int toneId, const ToneDetailOptions& options)
    : Screen (nav, brand.title, brand.subtitle, "Back")
{
    build();
    styleLabel (loadingLabel, palette().textMuted, false, juce::Justification::centred, 14.0f);
    loadingLabel.setText ("Loading tone...", juce::dontSendNotification);
    addAndMakeVisible (loadingLabel);
    t3k::Client::instance()->getToneWithModels (toneId, scope.wrap ([this, options] (t3k::Result<t3k::ToneWithModels> result) {
        if (result.ok())
        {
            loadingLabel.setVisible (false);
            view.setTone (std::move (*result.value), options);
            // Without a tone the view measures 0 high, so the page needs a new layout once there
            // is content.
            resized();
            return;
        }
        loadingLabel.setText (result.error.status == 404 ? juce::String ("This tone is no longer available.")
                                                         : t3k::describeError (result.error, "Loading the tone"),
                              juce::dontSendNotification);
    }));
}

ToneDetailScreen::ToneDetailScreen (Navigator& nav, Brand brand, t3k::ToneWithModels tone, ToneDetailOptions options)
    : Screen (nav, brand.title, brand.subtitle, "Back")
{
    build();
    view.setTone (std::move (tone), std::move (options));
}

ToneDetailScreen::~ToneDetailScreen()
{
    // Answers that come later find the scope gone; the viewport lets go of the view first.
    scope.reset();
    viewport.setViewedComponent (nullptr, false);
}

void ToneDetailScreen::build()
{
    maxContentWidth = 720;
    // The view is a member, so false keeps the viewport from deleting it.
    viewport.setViewedComponent (&view, false);
    viewport.setScrollBarsShown (true, false);
    addAndMakeVisible (viewport);
    view.onError = [this] (const juce::String& text) {
        banner.setMessage (text, true);
        resized();
    };
    // Looks up onToneChanged at call time, since the owner sets it after construction.
    view.onToneChanged = [this] (const t3k::Tone& tone) {
        if (onToneChanged)
            onToneChanged (tone);
    };
}

void ToneDetailScreen::layoutContent (juce::Rectangle<int> area)
{
    loadingLabel.setBounds (area);
    viewport.setBounds (area);
    // The scroll bar's width is held back whether or not the bar shows, so the text does not
    // rewrap when it appears.
    const int width = juce::jmax (0, viewport.getWidth() - viewport.getScrollBarThickness() - 4);
    view.setSize (width, view.layoutForWidth (width, false));
}
} // namespace ui
