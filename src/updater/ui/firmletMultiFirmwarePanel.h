#pragma once

#include "device/family/DeviceRecords.h"
#include "updater/checks/FirmwareFeed.h"
#include "updater/ui/firmletPanel.h"

#include <memory>
#include <vector>

class MidiProcessing;
class RectTextButton;
class SkinManager;
class VEXLProgressBar;

/** The install panel of a firmware set of several files: one row per file in install order
    (number or done mark, name and version, notes, Begin or Cancel, progress), a status line
    about the device, Close. The window sends each file (panelSendData) and feeds the panel
    its transfer state every tick. Every file is read from the archive through the checked
    entry reader. Owned by the updater window, kept across reconnects; message thread. */
class firmletMultiFirmwarePanel : public firmletPanel, public juce::Button::Listener
{
public:
    /** One file of the set. */
    class FileComponent : public juce::Component
    {
    public:
        FileComponent() = default;
        ~FileComponent() override;

        FIRMWARE_ASSET asset;
        juce::String displayName, version;
        bool done = false;
        std::unique_ptr<juce::Button> info;
        std::unique_ptr<RectTextButton> begin, cancel;
        std::unique_ptr<VEXLProgressBar> progress;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileComponent)
    };

    firmletMultiFirmwarePanel();
    ~firmletMultiFirmwarePanel() override;

    void LoadSkin (const SkinManager* skin);
    void SetDeviceState (const DEVICE_INFO& info, const DEVICE_CAPS& caps);
    void SetFirmwareSet (const juce::MemoryBlock& archive, const FIRMWARE_INFO& set);
    void SetTransferSource (MidiProcessing* transport) { m_transport = transport; }
    /** The multi-message sender sent the requested row's whole image. */
    void MarkFileSent();
    void UpdateTransferState (bool connected, bool sending, bool programming);

    /** The display name and the trailing version number of an asset's name. */
    static void SplitNameAndVersion (const juce::String& name, juce::String& displayName, juce::String& version);
    /** The product's short name for the set's model ("device" when it has none). */
    juce::String GetExpectedDeviceName() const;

    const DEVICE_INFO& GetDeviceInfo() const { return m_info; }
    const DEVICE_CAPS& GetDeviceCaps() const { return m_caps; }
    const FIRMWARE_INFO& GetFirmwareSet() const { return m_set; }
    const juce::String& GetSubtitle() const { return m_subtitle; }
    const juce::String& GetStatusText() const { return m_status; }
    int GetRowCount() const { return (int) m_rows.size(); }
    FileComponent* GetRow (int index) const;
    juce::Button* GetCloseButton() const { return m_close.get(); }
    /** The notes document the last "Notes" wrote; deleted with its folder when the panel goes. */
    const juce::File& GetNotesFolder() const { return m_notesFolder; }

    bool CanClose() override;
    bool CanCancel() override { return true; }
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void buttonClicked (juce::Button* button) override;

    void ShowFileNotes (int index);
    void SaveFileAs (int index);

protected:
    virtual void CreateFileRows();
    virtual void BeginFile (FileComponent& row, int index);
    void AddFileRow (std::unique_ptr<FileComponent> row, int index);
    /** The entry by its exact path, CRC- and digest-checked; empty when missing or damaged. */
    juce::MemoryBlock ReadArchiveEntry (const juce::String& path) const;
    void SendFileData (const juce::MemoryBlock& image, int index);

private:
    void UpdateSubtitle();
    void UpdateStatusText();
    juce::Font Font (bool bold, float height) const;

    MidiProcessing* m_transport = nullptr;
    juce::MemoryBlock m_archive;
    FIRMWARE_INFO m_set;
    int m_requestedRow = -1, m_sentRow = -1;
    bool m_connected = false, m_sending = false, m_programming = false;
    DEVICE_INFO m_info;
    DEVICE_CAPS m_caps;
    std::vector<std::unique_ptr<FileComponent>> m_rows;
    const SkinManager* m_skin = nullptr;
    juce::Drawable* m_doneMark = nullptr;
    std::unique_ptr<juce::XmlElement> m_beginTemplate, m_cancelTemplate;
    juce::Typeface::Ptr m_regular, m_bold;
    juce::String m_subtitle, m_status;
    std::unique_ptr<juce::Button> m_close;
    juce::File m_notesFolder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (firmletMultiFirmwarePanel)
};
