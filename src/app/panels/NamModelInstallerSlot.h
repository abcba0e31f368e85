#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace juce
{
class Component;
}

namespace VEXL_NAM
{
class NamDevice;
}

class ImageDepot;

/** What the side tools ask of the NAM model installer: install downloaded models in the
    device's slots, audition one, cancel. Made by its factory for each browser and each
    capture window; message thread. */
class NamModelInstallerSlot
{
public:
    virtual ~NamModelInstallerSlot() = default;

    virtual void Cancel() = 0;
    /** False when the caller is to save the models as files itself. */
    virtual bool InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& models) = 0;
    virtual bool InstallModel (const juce::String& name, const juce::MemoryBlock& model) = 0;
    virtual void AuditionModel (const juce::String& name, const juce::MemoryBlock& model) = 0;

    /** Called after models were installed. */
    std::function<void()> onInstalled;
    /** Called once a model reached the device's scratch pad (an audition was sent). */
    std::function<void()> onAuditionSent;
    /** The user answered "Save to File" after InstallModels had returned: the caller saves. */
    std::function<void (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& models)> onSaveToFile;
};

/** Builds an installer over the device (null: it refuses to install), the picker where
    slots are chosen, the image depot and the component its dialogs appear over. */
using NamModelInstallerFactory = std::function<std::unique_ptr<NamModelInstallerSlot> (
    VEXL_NAM::NamDevice* device, juce::Component* picker, ImageDepot* images, juce::Component& dialogParent)>;
