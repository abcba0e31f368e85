#pragma once

#include "t3k/AsyncScope.h"
#include "ui/Banner.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <utility>
#include <vector>

namespace ui
{
class Screen;

/** The host's stack of screens: every screen gets it by reference. Message thread. */
class Navigator
{
public:
    virtual ~Navigator() = default;
    /** Shows the screen; a navigator that does not keep it lets it go. */
    virtual void push (std::unique_ptr<Screen> screen) = 0;
    /** Leaves the current screen (the back button). */
    virtual void pop() = 0;
    /** The screen on top, or null; for hosts, the screens never ask. */
    virtual Screen* current() = 0;
    /** The width kept at the right end of a screen's header for the host's own component. */
    virtual int headerAccessoryWidth (int headerHeight, int availableWidth);
};

/** A screen's frame: header with title, subtitle and actions, a back row, the banner and
    the content area its subclass lays out. Answers to its requests go through `scope`.
    Owned by the navigator; message thread. */
class Screen : public juce::Component
{
public:
    Screen (Navigator& navigator, const juce::String& title, const juce::String& subtitle, const juce::String& backText);
    ~Screen() override;

    int maxContentWidth = 860;
    int contentInset = 24;
    bool customBannerLayout = false;

    Navigator& navigator;
    t3k::AsyncScope scope;
    juce::Label titleLabel;
    juce::Label subtitleLabel;
    juce::TextButton backButton;
    Banner banner;
    /** Right to left from the header's end: the subclass's own children and their widths. */
    std::vector<std::pair<juce::Component*, int>> headerActions;

    void paint (juce::Graphics& g) override;
    void resized() override;
    /** What is left of the frame, for the subclass's content. */
    virtual void layoutContent (juce::Rectangle<int> content) = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Screen)
};
} // namespace ui
