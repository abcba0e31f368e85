#pragma once

#include "device/family/DeviceRecords.h"
#include "updater/ui/firmletPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class RectTextButton;
class SkinManager;

/** The frame of a backup panel: heading, OK, Cancel and the Select All, Deselect All and
    Invert buttons from the skin section "firmletBackupPanel", and the layout rule that
    places two columns of item toggles, their descriptions and the option rows. A device's
    panel derives from it and builds its own controls. Message thread only. */
class firmletBackupPanel : public firmletPanel, public juce::Button::Listener
{
public:
    /** The layout rule (skin element "layout"). */
    struct LAYOUT
    {
        int xLeft = 47, xRight = 309, yGrid = 96, pitch = 28, gap = 16, xDivider = 25, wDivider = 560;
        int yBottomDivider = 440, descX = 22, descY = 24, descWidthLeft = 220, descWidthRight = 254, xRadio = 25;
        int optionHeight = 22;
        juce::Colour dividerColor { 0xff2d2d2d }, optionColor { 0xffd2d2d2 }, descriptionColor { 0xff8c8c8c };
    };

    /** One item of a column: a toggle and its description, either may be null. */
    struct COLUMN_ENTRY
    {
        juce::Component* toggle = nullptr;
        firmletPanelText* description = nullptr;
    };
    /** One option row: the option toggle and its controls with their x. */
    struct OPTION_ROW
    {
        juce::Component* toggle = nullptr;
        std::vector<std::pair<juce::Component*, int>> controls;
    };

    firmletBackupPanel();
    ~firmletBackupPanel() override;

    /** Copies the records, then rebuilds the panel for them. */
    void SetDeviceInfo (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
    virtual void LoadSkin (SkinManager* skin);
    void buttonClicked (juce::Button* button) override;
    virtual void deviceInfoChanged() = 0;
    /** 1 Select All, 0 Deselect All, -1 Invert; nothing here. */
    virtual void SelectItems (int) {}

    void SetHeading (const juce::String& text);
    void SetSelectButtonsVisible (bool visible);
    void SetSelectionEnabled (bool enabled);
    /** The first '-' after a '(' as an en dash. */
    static juce::String ReplaceRangeHyphen (const juce::String& text);

    const LAYOUT& GetLayout() const { return m_layout; }
    int GetDividerY() const { return m_dividerY; }
    juce::Button* GetOkButton() const;
    juce::Button* GetCancelButton() const;
    juce::Button* GetSelectButton (int mode) const;

    void paint (juce::Graphics& g) override;

protected:
    void LayoutOptions (const std::vector<COLUMN_ENTRY>& left, const std::vector<COLUMN_ENTRY>& right,
                        const std::vector<OPTION_ROW>& rows);

    DEVICE_INFO m_deviceInfo {};
    DEVICE_CAPS m_deviceCaps {};
    LAYOUT m_layout;
    int m_dividerY = -1;
    juce::Typeface::Ptr m_regular, m_bold;
    SkinManager* m_skin = nullptr;

private:
    void RemoveFrame();

    std::unique_ptr<RectTextButton> m_ok, m_cancel, m_selectAll, m_deselectAll, m_invert;
    std::unique_ptr<juce::Label> m_heading;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletBackupPanel)
};
