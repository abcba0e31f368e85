/*
 * Relays the browser view's install, audition and cancel requests to the installer it owns. With
 * no installer, cancel and audition do nothing and an install request answers false.
 */
#include "app/capture/Tone3000Listener.h"

MainContentComponent::Tone3000Listener::Tone3000Listener (std::unique_ptr<NamModelInstallerSlot> installer)
    : m_installer (std::move (installer))
{
}

MainContentComponent::Tone3000Listener::~Tone3000Listener()
{
    // The installer is cancelled here while it still exists; the member is destroyed after this
    // body.
    if (m_installer != nullptr)
        m_installer->Cancel();
}

void MainContentComponent::Tone3000Listener::tone3000CancelInstall (Tone3000View&)
{
    if (m_installer != nullptr)
        m_installer->Cancel();
}

bool MainContentComponent::Tone3000Listener::tone3000InstallModels (Tone3000View& view, const juce::StringArray& names,
                                                                    const juce::Array<juce::MemoryBlock>& data)
{
    // Without an installer the view saves the models instead of dropping them; so does a
    // "Save to File" answered after this returned.
    if (m_installer == nullptr)
        return false;
    // Set before InstallModels so that it is in place during the call. The SafePointer turns null
    // when the view is deleted, so a late answer then saves nothing.
    m_installer->onSaveToFile = [view = juce::Component::SafePointer<Tone3000View> (&view)] (const juce::StringArray& n,
                                                                                            const juce::Array<juce::MemoryBlock>& d) {
        if (view != nullptr)
            view->SaveModels (n, d);
    };
    return m_installer->InstallModels (names, data);
}

void MainContentComponent::Tone3000Listener::tone3000AuditionModel (Tone3000View&, const juce::String& name,
                                                                    const juce::MemoryBlock& data)
{
    if (m_installer != nullptr)
        m_installer->AuditionModel (name, data);
}
