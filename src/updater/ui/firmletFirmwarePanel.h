#pragma once

#include "updater/checks/FirmwareFeed.h"
#include "updater/ui/firmletPanel.h"

#include "device/link/DeviceModelTables.h"

#include <memory>

class SkinManager;

/** The panel that offers newer firmware: the two versions, the release notes, Download,
    Cancel and a box that asks not to offer this version again. Built from the skin's
    "firmletFirmwarePanel"; every child may be missing. Owned by the updater window;
    message thread. */
class firmletFirmwarePanel : public firmletPanel, public juce::Button::Listener
{
public:
    explicit firmletFirmwarePanel (const SkinManager* skin);
    ~firmletFirmwarePanel() override;

    /** The installed and the offered version, and the offer's notes; unticks the box. */
    void SetInfo (const DEVICE_INFO& installed, const FIRMWARE_INFO& offered);
    bool IsSkipChecked() const;

    const juce::String& GetVersionLine() const { return m_versionLine; }
    juce::TextEditor* GetNotesEditor() const { return m_notes.get(); }
    juce::Button* GetDownloadButton() const { return m_download.get(); }
    juce::Button* GetSkipButton() const { return m_skip.get(); }
    juce::ToggleButton* GetSkipBox() const { return m_skipBox.get(); }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    bool CanClose() override { return true; }
    bool CanCancel() override { return true; }
    void buttonClicked (juce::Button* button) override;

private:
    juce::Font Font (bool bold, float height) const;

    juce::Typeface::Ptr m_regular, m_bold;
    juce::String m_versionLine;
    std::unique_ptr<juce::TextEditor> m_notes;
    std::unique_ptr<juce::Button> m_download, m_skip;
    std::unique_ptr<juce::ToggleButton> m_skipBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletFirmwarePanel)
};
