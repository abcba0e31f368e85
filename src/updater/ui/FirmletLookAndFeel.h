#pragma once

#include "skin/SkinManager.h"

#include <memory>

/** The updater window's own look, read from the updater's skin: dark grey on near-black
    with rounded corners, for scroll bars, toggles, progress bars, text fields, menus,
    drop-downs, sliders, tooltips and a title bar. Owned by the host that opens the
    updater and outlives every component it is set on; message thread. */
class FirmletLookAndFeel : public juce::LookAndFeel_V2
{
public:
    explicit FirmletLookAndFeel (SkinManager* skin);
    ~FirmletLookAndFeel() override;

    /** Reads the six sections; again overwrites what each reads. */
    void LoadSkinSections();

    /** Weight 1 medium, 2 bold, else regular, at ScaleFontSize (points). */
    juce::Font GetFont (int weight, float points) const;

    // What the skin gave, for the window's own drawing and for tests.
    juce::Colour GetTitleBarColour() const { return m_titleBarColour; }
    juce::Rectangle<int> GetCloseButtonArea() const { return { m_closeX, m_closeY, m_closeWidth, m_closeHeight }; }
    float GetCloseOpacity (int which) const { return which == 2 ? m_closeDown : which == 1 ? m_closeOver : m_closeNormal; }
    const juce::Drawable* GetChevron (bool over) const { return over ? m_chevronOver.get() : m_chevron.get(); }
    juce::Colour GetMenuBorderColour() const { return m_menuBorderColour; }

    bool areScrollbarButtonsVisible() override { return false; }
    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool isScrollbarVertical,
                        int thumbStartPosition, int thumbSize, bool isMouseOver, bool isMouseDown) override;
    int getDefaultScrollbarWidth() override { return 10; }
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
    std::unique_ptr<juce::DropShadower> createDropShadowerForComponent (juce::Component&) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked, bool enabled,
                      bool highlighted, bool down) override;
    juce::Font getAlertWindowMessageFont() override { return m_alertMessageFont; }
    juce::Font getAlertWindowFont() override { return m_alertFont; }
    void drawProgressBar (juce::Graphics&, juce::ProgressBar&, int width, int height, double progress,
                          const juce::String& textToShow) override;
    void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader (juce::Graphics&, const juce::Rectangle<int>& area,
                                     const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override { return m_popupMenuFont; }
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;
    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool isMouseOverBar,
                                juce::MenuBarComponent&) override;
    juce::Font getMenuBarFont (juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    void drawMenuBarItem (juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                          bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar, juce::MenuBarComponent&) override;
    int getPopupMenuBorderSize() override { return 4; }
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override;
    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                           float maxSliderPos, const juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                                float minSliderPos, float maxSliderPos, const juce::Slider::SliderStyle,
                                juce::Slider&) override;
    int getSliderThumbRadius (juce::Slider&) override;
    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;
    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                     int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                        int titleBarH, juce::Button* minimiseButton, juce::Button* maximiseButton,
                                        juce::Button* closeButton, bool positionTitleBarButtonsOnLeft) override;

    /** The tick of menus and square tick boxes, its centre at the point. */
    static juce::Path TickShape (juce::Point<float> at);

private:
    void ReadFontsSkin();
    void ReadControlsSkin();
    void ReadPopupMenuSkin();
    void ReadMenuBarSkin();
    void ReadAlertWindowSkin();
    void ReadTitlebarSkin();
    juce::XmlElement* Section (const char* name, bool needsLoaded) const;
    void ReadFont (const juce::XmlElement& e, const char* fontKey, const char* sizeKey, juce::Font& font) const;
    juce::Font Face (const juce::Typeface::Ptr& typeface, float height) const;

    juce::Typeface::Ptr m_regular, m_medium, m_bold;
    std::unique_ptr<juce::Drawable> m_chevron, m_chevronOver;
    juce::Colour m_titleBarColour { 0xff161616 };
    std::unique_ptr<juce::Drawable> m_closeImage;
    int m_closeWidth = 20, m_closeHeight = 20;
    float m_closeNormal = 0.4f, m_closeOver = 0.6f, m_closeDown = 1.0f;
    juce::Font m_popupMenuFont;
    float m_popupMenuFontSize = 0.0f;
    juce::Colour m_menuBorderColour { 0x00000000 };
    juce::Font m_menuBarFont;
    juce::Colour m_menuBarTextSelected { 0xffffcc00 }, m_menuBarText { 0xff909090 };
    juce::Font m_alertFont, m_alertMessageFont;
    juce::String m_closeToolTip;
    int m_closeX = 0, m_closeY = 0;
    juce::Font m_titleFont;
    juce::Colour m_titleTextColour { 0x00000000 };
    SkinManager* m_skin;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletLookAndFeel)
};
