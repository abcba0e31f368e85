#pragma once

#include "app/panels/BundleImportSlot.h"
#include "contentui/BundleDialogDevice.h"
#include "contentui/PresetCabBundleImport.h"

#include <memory>

/** The bundle import dialog in its slot; the command target's file opening hands it a
    bundle just read, the main window's tick drives its update. Message thread. */
class BundleImportInSlot final : public BundleImportSlot
{
public:
    /** The device may be null; the dialog then imports nothing. */
    BundleImportInSlot (PresetCabBundleImport::SERVICES services, Era3DeviceManager* deviceManager)
        : m_device (deviceManager != nullptr ? std::make_unique<BundleDialogDeviceForManager> (*deviceManager) : nullptr),
          m_dialog (WithDevice (services, m_device.get()))
    {
    }

    PresetCabBundleImport& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    void OpenBundle (const BUNDLE_MAP& bundle) override { m_dialog.OpenBundle (&bundle); }

private:
    static PresetCabBundleImport::SERVICES WithDevice (PresetCabBundleImport::SERVICES services, BundleDialogDevice* device)
    {
        services.device = device;
        return services;
    }

    std::unique_ptr<BundleDialogDeviceForManager> m_device;
    PresetCabBundleImport m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BundleImportInSlot)
};
