#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class SkinManager;

/** One of the close, maximise and minimise buttons of a document window's title bar. */
struct WINDOW_BUTTON_SKIN
{
    juce::DrawableImage normal, over, down, normalOn, overOn, downOn;
    juce::String tooltip;
    /** x from the title bar's right edge (negative), y from its top. */
    juce::Point<int> position;
};

/** The skinned title bar of the document windows: its gradient, height, the main
    window's status icon and text, the three window buttons, and the pause, settings and
    normal-size buttons the main window shows in its bar. The look-and-feel owns one and
    fills it from the "TitlebarSkin" section; message thread only. */
class VexlTitleBar
{
public:
    /** Makes a title-bar image button from its skin element (the widgets sit above the
        skin, so the application hands this in). Null for nothing. */
    using ButtonBuilder = std::function<std::unique_ptr<juce::DrawableButton> (
        const SkinManager& skin, const juce::XmlElement& element, const juce::String& name)>;

    static constexpr int kDefaultHeight = 26;
    /** The main window's name: its bar shows the status instead of the name. */
    static constexpr const char* kMainWindowName = "Rigwright III";

    VexlTitleBar() = default;
    ~VexlTitleBar();

    void SetButtonBuilder (ButtonBuilder builder) { m_buttonBuilder = std::move (builder); }
    void ReadSkinSection (const SkinManager& skin, const juce::XmlElement& section);

    /** Nothing for a null window; else the status icon and which of pause and settings
        can be used. */
    void SetConnected (juce::DocumentWindow* window, bool connected);
    bool IsConnected() const { return m_connected; }

    void Draw (juce::DocumentWindow& window, juce::Graphics& g, int w, int h, const juce::Image* icon) const;
    /** Null for a type other than minimise, maximise or close. */
    std::unique_ptr<juce::Button> CreateWindowButton (int buttonType) const;
    void PositionWindowButtons (int titleBarW, juce::Button* minimise, juce::Button* maximise,
                                juce::Button* close) const;

    int GetHeight() const { return m_height; }
    juce::uint32 GetGradientTop() const { return m_gradientTop; }
    juce::uint32 GetGradientBottom() const { return m_gradientBottom; }
    const WINDOW_BUTTON_SKIN& GetCloseButtonSkin() const { return m_closeButton; }
    const WINDOW_BUTTON_SKIN& GetMaximiseButtonSkin() const { return m_maximiseButton; }
    const WINDOW_BUTTON_SKIN& GetMinimiseButtonSkin() const { return m_minimiseButton; }
    juce::DrawableButton* GetPauseButton() const { return m_pauseButton.get(); }
    juce::DrawableButton* GetSettingsButton() const { return m_settingsButton.get(); }
    juce::DrawableButton* GetNetbookButton() const { return m_netbookButton.get(); }
    /** The normal-size button's x as the skin placed it, from the bar's right edge. */
    int GetNetbookOffsetX() const { return m_netbookOffsetX; }

private:
    void ReadStatus (const SkinManager& skin, const juce::XmlElement& e);
    std::unique_ptr<juce::DrawableButton> BuildButton (const SkinManager& skin, const juce::XmlElement& e,
                                                       const juce::String& name) const;

    WINDOW_BUTTON_SKIN m_closeButton, m_maximiseButton, m_minimiseButton;
    juce::uint32 m_gradientTop = 0, m_gradientBottom = 0;
    int m_height = kDefaultHeight;
    juce::Image m_iconConnected, m_iconDisconnected;
    juce::Point<int> m_statusPosition;
    juce::Font m_statusFont;
    juce::uint32 m_statusFontColour = 0;
    float m_statusFontSize = 0.0f;
    std::unique_ptr<juce::DrawableButton> m_settingsButton, m_netbookButton, m_pauseButton;
    int m_netbookOffsetX = 0;
    bool m_connected = false;
    ButtonBuilder m_buttonBuilder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VexlTitleBar)
};
