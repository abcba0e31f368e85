/*
 * Wraps a model installer and forwards its callbacks to the slot's own, looked up at the moment of
 * each call.
 */
#include "app/capture/NamModelInstallerAdapter.h"

NamModelInstallerAdapter::NamModelInstallerAdapter (VEXL_NAM::NamDevice* device, juce::Component* picker,
                                                    ImageDepot* images, juce::Component& dialogParent)
    : m_installer (device, dynamic_cast<PickerWindow*> (picker), images, &dialogParent)
{
    // onInstalled is set after construction: read it when the audition has been written.
    m_installer.onScratchPadLoaded = [this]
    {
        // Either callback may be empty; when both are set, onInstalled runs before onAuditionSent.
        if (onInstalled)
            onInstalled();
        if (onAuditionSent)
            onAuditionSent();
    };
    m_installer.onSaveToFile = [this] (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& models)
    {
        if (onSaveToFile)
            onSaveToFile (names, models);
    };
}
