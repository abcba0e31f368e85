#pragma once

#include "editor/block/EditorToolWindow.h"
#include "editor/block/MetersPanel.h"

struct DEVICE_INFO;
class Era3GlobalConfiguration;

/** The I/O meters beside the main window: made hidden at start-up with its panel, filled
    with meters once, shown by Open and hidden (meters kept) by its close button, Escape
    or a lost connection; it remembers its place in METERS_WINDOW_STATE and its switched
    sections in METERS_ENABLED_SECTIONS. Owned by the main content; message thread. */
class MetersWindow : public EditorToolWindow
{
public:
    explicit MetersWindow (const MetersPanel::SERVICES& services);

    /** Sections as the settings say, the codec on the device's model, then shown. */
    void Open (const DEVICE_INFO& info);
    /** Closes the window when the connection was there and is gone. */
    void SetConnected (bool connected);
    void UpdateFromDevice() { m_content.panel.UpdateFromDevice(); }

    MetersPanel& GetPanel() { return m_content.panel; }

    void closeButtonPressed() override;
    bool keyPressed (const juce::KeyPress& key) override;

private:
    /** The window's content: the panel at its own size. */
    struct PanelComponent : juce::Component
    {
        explicit PanelComponent (const MetersPanel::SERVICES& services);
        void FitToPanel() { setSize (panel.getWidth(), panel.getHeight()); }
        MetersPanel panel;
    };

    Era3GlobalConfiguration* m_settings;
    bool m_connected = false;
    PanelComponent m_content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MetersWindow)
};
