#pragma once

#include "device/manager/DeviceEvents.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace juce
{
class ChangeBroadcaster;
} // namespace juce

class CommandInvoker;
class Era3GlobalConfiguration;
class LanguageManager;
class SkinManager;

/** What the preferences pages ask of the device manager: the four refreshes they start
    and the events they listen to. Message thread. */
class PreferencesDevice
{
public:
    virtual ~PreferencesDevice() = default;
    /** The device manager's events, each told in order. */
    virtual DeviceEvents& GetEvents() = 0;
    virtual void RefreshPresetNames() = 0;
    virtual void RefreshCabinetNames (bool scratchpadOnly) = 0;
    virtual void QueryAllParamDefinitions() = 0;
    virtual void LibraryLoad() = 0;
};

/** What the General and Refresh pages ask of the transport: the port names in list order
    and whether each port is open. Message thread. */
class PreferencesPorts
{
public:
    virtual ~PreferencesPorts() = default;
    virtual juce::StringArray GetInputPortNames() const = 0;
    virtual juce::StringArray GetOutputPortNames() const = 0;
    virtual bool IsInputOpen() const = 0;
    virtual bool IsOutputOpen() const = 0;
};

/** The services the dialog and its pages take at construction; any may be null and every
    use checks. Not owned. */
struct PREFERENCES_SERVICES
{
    SkinManager* skin = nullptr;
    Era3GlobalConfiguration* settings = nullptr;
    LanguageManager* language = nullptr;
    CommandInvoker* commands = nullptr;
    PreferencesPorts* ports = nullptr;
    PreferencesDevice* device = nullptr;
    /** Opens an existing folder in the desktop's file manager; empty uses the system's. */
    std::function<void (const juce::File&)> revealFolder;
};
