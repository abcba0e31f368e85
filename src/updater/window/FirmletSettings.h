#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>
#include <utility>
#include <vector>

/** The updater's own settings file (~/.config/Korrin Audio/Firmlet/Firmlet.settings, moved
    once from ~/Korrin Audio/Firmlet/ where earlier versions kept it): the last
    folders for sending and receiving, a standalone host's window state, and the firmware
    versions the user declined. It takes no lock shared with other processes: a write goes
    through a temporary file renamed over the old one, so a reader sees the old file or
    the new, and nothing another process holds can make the updater wait. Message thread. */
class FirmletSettings
{
public:
    /** One declined version: firmware of the model not newer than major.minor is not offered. */
    struct SKIPPED_FIRMWARE
    {
        uint8_t model = 0;
        int32_t major = 0;
        int32_t minor = 0;
    };

    static constexpr const char* kSendDir = "SEND_DIR";
    static constexpr const char* kReceiveDir = "RCV_DIR";
    static constexpr const char* kWindowState = "MAIN_WINDOW_STATE3";
    static constexpr const char* kSkippedFirmware = "SKIP_FW";
    static constexpr const char* kHideLegacy = "HIDE_LEGACY";

    /** Opens the file (created empty when missing), fills the folder keys that name
        nothing on disk with the home folder, and reads the skipped list. */
    FirmletSettings();
    /** Saves what is pending, SKIP_FW included. */
    ~FirmletSettings();

    /** The user file, or null when it cannot be opened. */
    juce::PropertiesFile* GetSettings();
    /** SKIP_FW written, HIDE_LEGACY removed, the file saved when it changed. */
    void Save();

    /** Why the settings could not be moved to the config folder, once: the window tells it
        when it shows. Empty when moved, or at a later opening. */
    juce::String TakeMoveFailure() { return std::exchange (m_moveFailure, {}); }

    juce::String GetWindowState() const { return m_windowState; }
    void SaveWindowState (const juce::String& state);
    juce::String LoadLastFolder (bool sendMode);
    void SaveLastFolder (bool sendMode, const juce::String& folder);

    void LoadSkippedFirmware();
    void SaveSkippedFirmware();
    void SetSkippedFirmware (uint8_t model, int32_t major, int32_t minor);
    void RemoveSkippedFirmware (uint8_t model);
    int FindSkippedFirmware (uint8_t model) const;
    bool IsVersionSkipped (uint8_t model, int32_t major, int32_t minor) const;
    const std::vector<SKIPPED_FIRMWARE>& GetSkippedFirmware() const { return m_skippedFirmware; }

    /** The SKIP_FW text of a list, and a list of a SKIP_FW text. */
    static juce::String FormatSkippedFirmware (const std::vector<SKIPPED_FIRMWARE>& list);
    static std::vector<SKIPPED_FIRMWARE> ParseSkippedFirmware (const juce::String& text);

private:
    std::unique_ptr<juce::PropertiesFile> m_settings;
    juce::String m_windowState;
    juce::String m_moveFailure;
    std::vector<SKIPPED_FIRMWARE> m_skippedFirmware;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FirmletSettings)
};
