#pragma once

// The settings a measured copy of the application starts with.
#include "app/FirstRunPorts.h"
#include "model/settings/Vort3GlobalConfiguration.h"

#include <juce_events/juce_events.h>

#include <filesystem>

/** A port name no machine lists: with it the application starts with no device. */
inline constexpr const char* kNoDevicePort = "No such port";

/** Writes the settings file under `home` (the HOME the application is given): `port`
    for both MIDI ports (the emulator's, which a first run would choose here), and more
    than one instance allowed. A separate HOME is not enough for the latter: the
    single-instance lock is a file under /var/tmp and its notice socket is the user's, so
    without it the measured copy would hand over to a copy the user runs (telling it that
    another instance tried to start) and quit; allowed, it never takes or tells either.
    False when it was not saved. */
inline bool WriteBenchSettings (const std::filesystem::path& home, const char* port = FirstRunPorts::kEmulatorName)
{
    juce::MessageManager::getInstance(); // the settings are written on the message thread
    bool saved = false;
    {
        Vort3GlobalConfiguration settings (GlobalConfiguration::Folders::UnderHome (juce::File (home.string())));
        settings.Load();
        settings.m_allowMoreThanOne = true;
        settings.m_midiIn = settings.m_midiOut = port;
        saved = settings.Save();
    }
    juce::MessageManager::deleteInstance();
    return saved;
}
