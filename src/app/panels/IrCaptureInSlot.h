#pragma once

#include "app/panels/IrCaptureSlot.h"
#include "app/panels/PickerInSlot.h"
#include "contentui/IrCaptureDevice.h"
#include "contentui/IrCaptureDialog.h"

#include <memory>

/** The IR capture dialog in its slot over the device manager; command 2536 shows it with
    the content's shared picker. The device may be null: the dialog then talks to nothing.
    Owned by the main content; message thread. */
class IrCaptureInSlot final : public IrCaptureSlot
{
public:
    IrCaptureInSlot (IrCaptureDialog::SERVICES services, Era3DeviceManager* deviceManager, Era3GlobalConfiguration* settings)
        : m_device (deviceManager != nullptr ? std::make_unique<IrCaptureDeviceForManager> (*deviceManager, settings) : nullptr),
          m_dialog (WithDevice (services, m_device.get()))
    {
    }

    IrCaptureDialog& GetDialog() { return m_dialog; }

    juce::Component* GetComponent() override { return &m_dialog; }
    void Close() override { m_dialog.CloseDialog(); }
    void PeriodicUpdate() override { m_dialog.PeriodicUpdate(); }
    void ProcessReplies() override { m_dialog.ProcessReplies(); }
    bool HasRequestOut() override { return m_dialog.GetSession().GetNumPending() > 0; }
    void ShowDialog (int model, PickerSlot& picker) override
    {
        auto* shared = dynamic_cast<PickerInSlot*> (&picker);
        m_dialog.ShowDialog (model, shared != nullptr ? &shared->GetWindow() : nullptr);
    }

private:
    static IrCaptureDialog::SERVICES WithDevice (IrCaptureDialog::SERVICES services, IrCaptureDevice* device)
    {
        services.device = device;
        return services;
    }

    std::unique_ptr<IrCaptureDeviceForManager> m_device;
    IrCaptureDialog m_dialog;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IrCaptureInSlot)
};
