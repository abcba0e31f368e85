#pragma once

#include "skin/VexlTitleBar.h"

#include <juce_gui_basics/juce_gui_basics.h>

class SkinManager;

/** The skin of one menu bar: its font, top-level text colours, highlight and the
    bounds its window gives the bar. */
struct MENU_BAR_SKIN
{
    juce::Font font;
    float fontSize = 0.0f;
    juce::uint32 topLevelTextColorSelected = 0xffffcc00;
    juce::uint32 topLevelTextColor = 0xff909090;
    juce::uint32 itemHighlightedColor = 0;
    juce::Rectangle<int> bounds;
};

/** The skin of the generic message box, which gets a copy of it. */
struct GENERIC_DIALOG_SKIN
{
    bool loaded = false;
    juce::Image logo;
    juce::Rectangle<int> logoBounds;
    juce::Image iconQuestion;
    juce::Image iconQuestionSmall;
    juce::Image iconWarning;
    juce::Image iconWarningSmall;
    juce::Image iconStop;
    juce::Image iconStopSmall;
    juce::Font textFont;
    float textFontSize = 0.0f;
    juce::uint32 textFontColor = 0;
    juce::uint32 backgroundColor = 0;
    int yOffsetImage = 0;
    juce::Image buttonImageUp;
    juce::Image buttonImageDown;
    juce::Rectangle<int> buttonBounds;
    juce::Font labelFont;
    float labelFontSize = 0.0f;
    juce::Rectangle<int> labelTextRect;
    int labelTextJustify = 0;
    juce::uint32 labelFontColor = 0;
    juce::uint32 labelFontColorOver = 0;
    juce::uint32 labelFontColorDown = 0;
    juce::uint32 labelFontColorActive = 0;
};

/** The application's default look-and-feel: menus, menu bars, alert windows, tooltips,
    scroll bars and table headers in the skin's colours and fonts, its own focus outline
    and corner resizer, and a wait cursor while the device is busy. The application
    object owns one; everything else is LookAndFeel_V3 in the skin's colours.
    Message thread only. */
class VexlLookAndFeel : public juce::LookAndFeel_V3
{
public:
    VexlLookAndFeel();
    ~VexlLookAndFeel() override;

    /** Reads the look-and-feel's skin sections from a loaded store (kept, not owned).
        Sections that are missing leave their fields as they were. */
    void LoadSkinSections (SkinManager* skin);

    /** The document windows' title bar, filled from the "TitlebarSkin" section. Give it
        its button builder before LoadSkinSections. */
    VexlTitleBar& GetTitleBar() { return m_titleBar; }
    const VexlTitleBar& GetTitleBar() const { return m_titleBar; }
    /** Nothing for a null window; else the window's status icon and which title-bar
        buttons can be used. */
    void SetConnected (juce::DocumentWindow* window, bool connected) { m_titleBar.SetConnected (window, connected); }

    /** While busy every component shows the wait cursor. */
    void SetBusy (bool busy);
    bool IsBusy() const { return m_busy; }
    void SetScaleFactor (double scaleFactor) { m_scaleFactor = scaleFactor; }
    double GetScaleFactor() const { return m_scaleFactor; }
    void SetTooltipMetrics (int paddingX, int paddingY, int offsetY);
    void SetTableHeaderGradient (juce::uint32 top, juce::uint32 bottom);
    void SetTableHeaderFont (const juce::Font& font, juce::uint32 colour, float size);

    const GENERIC_DIALOG_SKIN& GetGenericDialogSkin() const { return m_genericDialog; }
    const MENU_BAR_SKIN& GetMainMenuBarSkin() const { return m_mainMenuBar; }
    const MENU_BAR_SKIN& GetRackholdMenuBarSkin() const { return m_rackholdMenuBar; }
    juce::uint32 GetMenuBorderColour() const { return m_menuBorderColour; }
    /** The frame the popup-menu background is drawn with (the skin's "menuBorderColor"). */
    void SetMenuBorderColour (juce::uint32 colour) { m_menuBorderColour = colour; }
    SkinManager* GetSkin() const { return m_skin; }

    /** The tooltip box moved and grown by the tooltip metrics, then kept inside the
        parent area; the box unchanged when all three metrics are 0. */
    static juce::Rectangle<int> AdjustTooltipBounds (juce::Rectangle<int> box, juce::Point<int> mouse,
                                                     juce::Rectangle<int> parentArea,
                                                     int paddingX, int paddingY, int offsetY);

    /** The focus outline's window: one pixel around the component, a dashed white line. */
    struct WindowProperties : public juce::FocusOutline::OutlineWindowProperties
    {
        juce::Rectangle<int> getOutlineBounds (juce::Component& c) override;
        void drawOutline (juce::Graphics& g, int width, int height) override;
    };

    std::unique_ptr<juce::FocusOutline> createFocusOutlineForComponent (juce::Component&) override;
    /** A caret that blinks only while its editor has the keys (FocusedCaret). */
    juce::CaretComponent* createCaretComponent (juce::Component* keyFocusOwner) override;
    juce::MouseCursor getMouseCursorFor (juce::Component&) override;

    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;
    /** The skin's icon in the column the window keeps left of its title and text, the
        text beside it; the framework's own icon is drawn over the text. */
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;

    /** The width of that column: the window lays its text out this far to the right. */
    static constexpr int kAlertIconColumnWidth = 80;
    /** Where an icon of the given size goes: centred in the column, `yOffset` below the
        top of the text, shrunk to the column when wider. */
    static juce::Rectangle<int> AlertIconBounds (juce::Rectangle<int> textArea, int iconWidth, int iconHeight,
                                                 int yOffset);
    /** The skin's icon for the alert type; invalid when the skin has none for it. */
    juce::Image GetAlertIcon (juce::MessageBoxIconType type) const;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    /** Each menu window repaints what it covered when it closes (MenuWindowTrail). */
    void preparePopupMenuWindow (juce::Component& newWindow) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator,
                            bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;

    void drawMenuBarBackground (juce::Graphics&, int width, int height, bool isMouseOverBar,
                                juce::MenuBarComponent&) override;
    juce::Font getMenuBarFont (juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    void drawMenuBarItem (juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                          bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar,
                          juce::MenuBarComponent&) override;

    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText, juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                     int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                        int titleBarH, juce::Button* minimiseButton, juce::Button* maximiseButton,
                                        juce::Button* closeButton, bool positionTitleBarButtonsOnLeft) override;

    void drawCornerResizer (juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;

    void drawTableHeaderBackground (juce::Graphics&, juce::TableHeaderComponent&) override;
    void drawTableHeaderColumn (juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                                int columnId, int width, int height, bool isMouseOver, bool isMouseDown,
                                int columnFlags) override;

private:
    const MENU_BAR_SKIN& MenuBarSkinFor (juce::MenuBarComponent& menuBar) const;

    void ReadPopupMenuSkin (const juce::XmlElement& section);
    void ReadMenuBarSkin (const juce::XmlElement& section, MENU_BAR_SKIN& bar);
    void ReadAlertWindowSkin (const juce::XmlElement& section);
    void ReadTooltipSkin (const juce::XmlElement& section);
    void ReadScrollbarSkin (const juce::XmlElement& section);
    void ReadTableHeaderSkin (const juce::XmlElement& section);
    void ReadGenericDialog (const juce::XmlElement& section);
    /** The font of the attribute's typeface, or `font` unchanged when the store has none. */
    juce::Font ReadTypeface (const juce::XmlElement& e, const char* attribute, const juce::Font& font) const;
    juce::Image ReadImage (const juce::XmlElement& e, const char* attribute) const;

    GENERIC_DIALOG_SKIN m_genericDialog;
    VexlTitleBar m_titleBar;
    bool m_busy = false;
    SkinManager* m_skin = nullptr;
    juce::Font m_popupMenuFont;
    float m_popupMenuFontSize = 0.0f;
    juce::uint32 m_menuBorderColour = 0;
    MENU_BAR_SKIN m_mainMenuBar;
    MENU_BAR_SKIN m_rackholdMenuBar;
    juce::Font m_alertFont;
    float m_alertFontSize = 0.0f;
    juce::Font m_alertMessageFont;
    float m_alertMessageFontSize = 0.0f;
    juce::Font m_tooltipFont;
    int m_tooltipPaddingX = 0;
    int m_tooltipPaddingY = 0;
    int m_tooltipOffsetY = 0;
    double m_scaleFactor = 1.0;
    juce::uint32 m_tableGradientTop = 0;
    juce::uint32 m_tableGradientBottom = 0;
    juce::Font m_tableFont;
    juce::uint32 m_tableFontColour = 0;
    float m_tableFontSize = 0.0f;
    juce::uint32 m_tableDividerColour = 0;
    int m_tableDividerWidth = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VexlLookAndFeel)
};
