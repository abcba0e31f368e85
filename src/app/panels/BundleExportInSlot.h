#pragma once

#include "app/panels/BundleExportSlot.h"
#include "contentui/BundleDialogDevice.h"
#include "contentui/PresetCabBundleExport.h"

#include <memory>

/** The bundle export dialog in its slot; the control strip shows it with the device
    manager's exported map. Message thread. */
class BundleExportInSlot final : public BundleExportSlot
{
public:
    /** The device may be null; the dialog then offers no rows. */
    BundleExportInSlot (PresetCabBundleExport::SERVICES services, Era3DeviceManager* deviceManager)
        : m_device (deviceManager != nullptr ? std::make_unique<BundleDialogDeviceForManager> (*deviceManager) : nullptr),
          m_dialog (WithDevice (services, m_device.get()))
    {
    }

    PresetCabBundleExport& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void ShowForPreset (const BUNDLE_MAP* map) override { m_dialog.ShowForPreset (map); }

private:
    static PresetCabBundleExport::SERVICES WithDevice (PresetCabBundleExport::SERVICES services, BundleDialogDevice* device)
    {
        services.device = device;
        return services;
    }

    std::unique_ptr<BundleDialogDeviceForManager> m_device;
    PresetCabBundleExport m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BundleExportInSlot)
};
