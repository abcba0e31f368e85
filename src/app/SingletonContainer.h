#pragma once

#include <juce_core/juce_core.h>

class MidiProcessing;
class SkinManager;
class ImageDepot;
class EffectManager;
class EffectLayoutManager;
class BlockLibraryManager;
class SnapshotList;
class GlobalConfiguration;
class LanguageManager;
class Era3CommandTarget;
class Era3DeviceManager;
class Era3ControlManager;
class PresetTranslatorEra3;
class DeviceInUseLock;
class ParamBatchDevice;
class CommandInvoker;

/** The registry of the editor's shared services, reached through the application
    object. Every entry is null until a concrete container fills it; the container
    owns what it fills. Message thread. */
class SingletonContainer
{
public:
    SingletonContainer() = default;
    virtual ~SingletonContainer() = default;

    MidiProcessing* m_midiProcessing = nullptr;
    SkinManager* m_skinManager = nullptr;
    ImageDepot* m_imageDepot = nullptr;
    EffectManager* m_effectManager = nullptr;
    EffectLayoutManager* m_effectLayoutManager = nullptr;
    BlockLibraryManager* m_blockLibraryManager = nullptr;
    SnapshotList* m_snapshotList = nullptr;
    GlobalConfiguration* m_globalConfiguration = nullptr;
    LanguageManager* m_languageManager = nullptr;
    Era3CommandTarget* m_commandTarget = nullptr;
    Era3DeviceManager* m_deviceManager = nullptr;
    Era3ControlManager* m_controlManager = nullptr;
    PresetTranslatorEra3* m_presetTranslator = nullptr;
    DeviceInUseLock* m_deviceInUseLock = nullptr;
    ParamBatchDevice* m_paramBatchDevice = nullptr;
    /** The command target as the panels below the shell see it. */
    CommandInvoker* m_commandInvoker = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SingletonContainer)
};
