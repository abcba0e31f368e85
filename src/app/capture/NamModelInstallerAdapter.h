#pragma once

#include "app/panels/NamModelInstallerSlot.h"
#include "contentui/NamModelInstaller.h"

/** The installer as the side tools hold it: their slot over a NamModelInstaller on the
    window's picker and view. Owned by the browser's or capture window's listener;
    message thread. */
class NamModelInstallerAdapter final : public NamModelInstallerSlot
{
public:
    /** The picker is the window's own PickerWindow; anything else leaves the installer
        without one, so it offers to save instead. */
    NamModelInstallerAdapter (VEXL_NAM::NamDevice* device, juce::Component* picker, ImageDepot* images,
                              juce::Component& dialogParent);

    void Cancel() override { m_installer.Cancel(); }
    bool InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& models) override
    {
        return m_installer.InstallModels (names, models);
    }
    bool InstallModel (const juce::String& name, const juce::MemoryBlock& model) override
    {
        return m_installer.InstallModel (name, model);
    }
    void AuditionModel (const juce::String& name, const juce::MemoryBlock& model) override
    {
        m_installer.AuditionModel (name, model);
    }

    NamModelInstaller& GetInstaller() { return m_installer; }

private:
    NamModelInstaller m_installer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NamModelInstallerAdapter)
};
