#pragma once

#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

class SkinManager;

/** The overlay that covers the editor while communication with the device is paused:
    a full-size background with a rounded box showing a large and a small text. A click
    on it, the space key or (when armed) a connection state other than 1 invokes its
    command, for the editor's overlay the pause toggle, so it is also the way back. The
    main content owns it, hidden; message thread only. */
class PausedCommContent : public juce::Component, public VEXLResizableComponent
{
public:
    static constexpr float kCornerRadius = 6.0f;
    static constexpr float kDefaultLargeHeight = 18.0f;
    static constexpr float kDefaultSmallHeight = 15.0f;

    /** Reads the skin's "PauseCommunicationMode" section and takes its background
        bounds as its own. */
    PausedCommContent (const SkinManager* skin, const juce::String& largeText, const juce::String& smallText,
                       int commandId, bool armed);
    ~PausedCommContent() override;

    /** Not owned; null (the default) makes the overlay invoke nothing. */
    void SetCommandManager (juce::ApplicationCommandManager* commandManager);
    juce::Rectangle<int> GetBackgroundBounds() const { return m_backgroundBounds; }
    /** Shown, it takes the keyboard focus; hidden, it no longer wants it. */
    void ShowOverlay (bool show);
    void OnConnectionStateChanged (int state);
    /** Invokes the command asynchronously through the command manager, if there is one. */
    void InvokeCommand();

    int GetCommandId() const { return m_commandId; }
    bool IsArmed() const { return m_armed; }
    juce::Rectangle<int> GetDialogBounds() const { return m_dialogBounds; }
    juce::Colour GetBackgroundColour() const { return m_backgroundColour; }
    juce::Colour GetDialogColour() const { return m_dialogColour; }
    juce::Colour GetTextColour() const { return m_textColour; }
    float GetLargeFontSize() const { return m_largeFontSize; }
    float GetSmallFontSize() const { return m_smallFontSize; }
    /** The font of the small text: the skin's size, made smaller when a line of the text
        would not fit the box's width, so that each line stays one line. */
    juce::Font GetSmallTextFont() const;
    /** The margin kept on each side of the small text's lines. */
    static constexpr int kSmallTextMargin = 8;

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override;

private:
    void ReadSkin (const SkinManager* skin);

    juce::ApplicationCommandManager* m_commandManager = nullptr;
    juce::String m_largeText, m_smallText;
    int m_commandId;
    bool m_armed;
    juce::Colour m_backgroundColour { 0xff000000 };
    juce::Rectangle<int> m_backgroundBounds;
    juce::Rectangle<int> m_dialogBounds;
    juce::Colour m_dialogColour { 0xff808080 };
    juce::Font m_textFont;
    juce::Colour m_textColour { 0xffffff00 };
    float m_largeFontSize = kDefaultLargeHeight;
    float m_smallFontSize = kDefaultSmallHeight;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PausedCommContent)
};
