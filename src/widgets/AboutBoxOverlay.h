#pragma once

#include "device/family/DeviceRecords.h"
#include "skin/CachedShadow.h"
#include "skin/VEXLResizableComponent.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What the about box shows; the caller (the editor, the updater) fills it. */
struct ABOUT_INFO
{
    juce::String name;        // title: "ABOUT " and the name in capitals
    juce::String versionText;
    juce::String secondText;  // empty: no second line
    juce::String footerText;
    juce::String linkText;    // empty: no link
    juce::String linkUrl;
    juce::Image logo;
    int invertLogo = 1;       // non-zero: red, green and blue inverted, alpha kept
    float logoScale = 1.0f;   // 0 or less: no logo
    juce::String deviceName;
    bool devicePresent = false;
    DEVICE_INFO device;       // firmware, FPGA (extra1) and USB firmware (extra2, extra3)
    juce::String firmwareText; // when not empty, shown in place of the firmware numbers
    bool showUsbFirmware = true;
    bool showFpga = true;
};

/** The about panel: a dark veil over its whole area with a rounded panel in the middle
    (title, logo, version, device facts, footer, link, OK). Drawn and laid out in design
    coordinates; a rescale gives it a scale transform. Hidden until SetInfo; closes on OK,
    Escape, Return, Space and a click on the veil. Owned by its parent; message thread. */
class AboutBoxOverlay : public juce::Component, public VEXLResizableComponent
{
public:
    AboutBoxOverlay (int designWidth, int designHeight);
    ~AboutBoxOverlay() override;

    /** Copies the record, lays the panel out and shows it in front with the focus. */
    void SetInfo (const ABOUT_INFO& info);

    /** "%d.%02d" of the major without the mask bits and the minor, with " beta" when the
        major has bit 0x40; "--" when both numbers are 0. */
    static juce::String FormatVersion (uint32_t major, uint32_t minor, uint32_t mask);

    struct LINE
    {
        juce::String label, value;
    };
    const juce::Array<LINE>& GetLines() const { return m_lines; }
    juce::Rectangle<int> GetPanelBounds() const { return m_panel; }
    juce::Button& GetOkButton() { return m_ok; }
    juce::HyperlinkButton& GetLink() { return m_link; }
    juce::Rectangle<int> GetLogoBounds() const { return m_logoArea; }
    juce::Point<int> GetLogoSize() const { return m_logoSize; }

    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;
    void Rescale (bool applyTransform) override;

    /** The face of every text of the box: metric twin of the classic sans. */
    static juce::Font BoxFont (float height, bool bold);

    class OkButton final : public juce::Button
    {
    public:
        OkButton();
        void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OkButton)
    };

private:
    void BuildLines();
    void PrepareLogo();
    void Layout();
    void Close() { setVisible (false); }
    bool HasLogo() const { return m_logoSize.x > 0 && m_logoSize.y > 0; }

    ABOUT_INFO m_info;
    juce::Image m_logo;
    juce::Point<int> m_logoSize;
    juce::Array<LINE> m_lines;

    juce::Rectangle<int> m_panel, m_title, m_logoArea, m_version, m_second, m_deviceBox, m_footer, m_linkRow;

    OkButton m_ok;
    juce::HyperlinkButton m_link;
    CachedShadow m_shadow { juce::DropShadow (juce::Colour (0x99000000), 40, { 0, 12 }), 12.0f };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutBoxOverlay)
};
