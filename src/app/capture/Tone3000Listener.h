#pragma once

#include "app/MainContentComponent.h"
#include "app/panels/NamModelInstallerSlot.h"
#include "t3b/Tone3000View.h"

#include <memory>

/** The TONE3000 browser's host: hands the models the user picked to the browser's NAM
    model installer. Lives as long as the browser window; message thread. */
class MainContentComponent::Tone3000Listener final : public Tone3000View::Listener
{
public:
    /** installer may be null: then nothing is installed and the view saves nothing. */
    explicit Tone3000Listener (std::unique_ptr<NamModelInstallerSlot> installer);
    ~Tone3000Listener() override;

    void tone3000CancelInstall (Tone3000View& view) override;
    bool tone3000InstallModels (Tone3000View& view, const juce::StringArray& names,
                                const juce::Array<juce::MemoryBlock>& data) override;
    void tone3000AuditionModel (Tone3000View& view, const juce::String& name, const juce::MemoryBlock& data) override;

    NamModelInstallerSlot* GetInstaller() const { return m_installer.get(); }

private:
    std::unique_ptr<NamModelInstallerSlot> m_installer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Tone3000Listener)
};
