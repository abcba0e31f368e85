/*
 * Supplies the embedded updater's skin archive, look and dialog. The dialog wraps one window and
 * the single device description it is given, and passes the slot's calls on to the window. GetSent
 * turns the window's change flags into one result for the caller. The transport and the skin come
 * from the caller and are not owned here.
 */
#include "app/panels/FirmletUpdaterFactory.h"

#include "updater/device/VortaneIIIDevice.h"
#include "updater/ui/FirmletLookAndFeel.h"
#include "updater/ui/FirmletSkin.h"
#include "updater/window/FirmletDialog.h"

namespace
{
/** Owns the window and the description it borrows; the window goes first. */
class FirmletUpdaterDialog final : public UpdaterDialog
{
public:
    FirmletUpdaterDialog (MidiProcessing* transport, SkinManager& skin)
    {
        // The panels are made before the description is handed over. AddDevice then gets a plain
        // pointer to the member, which ties the window to this object's lifetime.
        m_device.CreatePanels (skin);
        m_window = std::make_unique<FirmletDialog> (transport, &skin, false);
        m_window->AddDevice (&m_device);
    }
    // Ends the window while m_device still exists. Declaring m_window last gives the same order;
    // the explicit reset keeps it even if the members are rearranged.
    ~FirmletUpdaterDialog() override { m_window.reset(); }

    juce::Component& GetComponent() override { return *m_window; }
    void SetManagePorts (bool manage) override { m_window->SetManagePorts (manage); }
    void SetVersion (bool useGiven, int major, int minor, int build) override
    {
        m_window->SetVersion (useGiven, major, minor, build);
    }
    void SelectDevice (int model, const juce::String& inputId, const juce::String& outputId) override
    {
        // The cast keeps the low 8 bits only: model 256 would arrive as 0, so callers must stay
        // within 0 to 255.
        m_window->SelectDevice ((uint8_t) model, inputId, outputId);
    }
    void LoadFileToSend (const juce::File& file) override { m_window->LoadFileToSend (file); }
    bool IsInstallingFirmware() override { return m_window->IsInstallingFirmware(); }
    bool CanClose() override { return m_window->CanClose(); }
    bool TakeEscape() override { return m_window->TakeEscape(); }
    void SetHost (const juce::String& host) override { m_window->SetHelpHost (host); }
    UPDATER_SENT GetSent() override
    {
        UPDATER_SENT sent;
        sent.presets = m_window->m_changedPresets;
        sent.cabs = m_window->m_changedCabs;
        sent.namModels = m_window->m_changedModels;
        // Changed firmware is what the caller sees as a restart.
        sent.restart = m_window->m_changedFirmware;
        return sent;
    }

private:
    VortaneIIIDevice m_device;
    std::unique_ptr<FirmletDialog> m_window;
};
} // namespace

juce::MemoryBlock FirmletUpdaterFactory::GetArchive()
{
    return GetFirmletSkinArchive();
}

std::unique_ptr<juce::LookAndFeel> FirmletUpdaterFactory::CreateLookAndFeel (SkinManager& skin)
{
    auto look = std::make_unique<FirmletLookAndFeel> (&skin);
    look->LoadSkinSections();
    return look;
}

std::unique_ptr<UpdaterDialog> FirmletUpdaterFactory::CreateDialog (MidiProcessing* transport, SkinManager& skin)
{
    return std::make_unique<FirmletUpdaterDialog> (transport, skin);
}
