#pragma once

#include "capture/view/NamCaptureView.h"

/** The capture view's dark look for the framework's own controls: scroll bars, text
    editors (bare or marked as needed), combo boxes and the tooltip box. Owned by the view;
    message thread. */
class NamCaptureView::ViewLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    ViewLookAndFeel();

    void drawScrollbar (juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height, bool vertical,
                        int thumbStart, int thumbSize, bool over, bool down) override;
    bool isProgressBarOpaque (juce::ProgressBar&) override { return false; }
    void fillTextEditorBackground (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;
    void drawTextEditorOutline (juce::Graphics& g, int width, int height, juce::TextEditor& editor) override;
    void drawComboBox (juce::Graphics& g, int width, int height, bool down, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox& box) override;
    juce::Font getComboBoxFont (juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;
    juce::Rectangle<int> getTooltipBounds (const juce::String& tip, juce::Point<int> position,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height) override;

    /** The tip's box before it is placed: text laid out at most 280 wide, plus 22 x 18. */
    static juce::Rectangle<int> TipBox (const juce::String& tip);
    /** Where a tip beside a component goes, in the tooltip parent's coordinates; empty
        for a tip at the pointer. Rewritten by every tip lookup. */
    static juce::Rectangle<int>& BesideAnchor();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ViewLookAndFeel)
};

/** Shows only the capture kit's "ncuTip" texts, beside the component when it asks so.
    A child of the view; message thread. */
class NamCaptureView::ViewTooltipWindow final : public juce::TooltipWindow
{
public:
    explicit ViewTooltipWindow (juce::Component& parent);
    juce::String getTipFor (juce::Component& component) override;

    /** The test's answer to "is a mouse button down" and "is the app in front"; null
        reads the desktop. */
    std::function<bool()> buttonDown, foreground;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ViewTooltipWindow)
};
