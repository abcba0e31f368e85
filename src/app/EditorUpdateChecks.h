#pragma once

#include "app/MainWindowTick.h"
#include "core/ProgramVersion.h"
#include "updater/checks/FirmwareFeed.h"
#include "updater/checks/UpdateFeed.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <optional>

class SkinManager;
class VEXLAutoUpdate;
struct DEVICE_INFO;

/** The main window's update checks: the editor's own update in the background after a
    connection and on request, the device's firmware and its factory presets on request.
    Every feed is read on a worker; what the user is asked comes on a later turn of the
    message loop, never inside the window's tick. Message thread. */
class EditorUpdateChecks : public MainWindowTick::UpdateHooks,
                           private juce::ChangeListener,
                           private juce::Timer
{
public:
    struct SERVICES
    {
        juce::PropertySet* settings = nullptr;    // the user settings file
        const SkinManager* skin = nullptr;
        std::function<juce::String()> host;       // the UPDATE_HOST setting
        std::function<bool (DEVICE_INFO&)> deviceVersion; // beta bit kept
        std::function<bool()> ctrlHeld;           // the factory-presets reset
        std::function<void()> openUpdater;
        std::function<void()> quit;
        /** Asked once the installer is down, before it runs: whether the editor may quit. */
        std::function<void (std::function<void (bool quit)>)> askBeforeQuit;
        /** Just before the offer shows (the main window's notices go). */
        std::function<void()> beforeOffer;
        juce::Component* window = nullptr;        // what the download window is centred on
        /** The offer's answer instead of its dialog (tests). */
        std::function<int()> offerAnswer;
        /** The factory presets' version last stored. */
        std::function<void (int major, int minor)> storePresetsVersion;
        std::function<std::pair<int, int>()> storedPresetsVersion;
    };

    explicit EditorUpdateChecks (SERVICES services);
    ~EditorUpdateChecks() override;

    static constexpr UPDATE_VERSION kEditorVersion { ProgramVersion::kMajor, ProgramVersion::kMinor, ProgramVersion::kPatch };

    bool StartBackgroundCheck (int firmwareMajor, int firmwareMinor) override;
    std::optional<int> TakeBackgroundResult() override;
    void CheckEditorUpdate() override;
    bool CheckFirmwareOrPresets (bool firmware) override;

    /** The offer, the download window or the download is showing. */
    bool IsDialogShowing() const;
    VEXLAutoUpdate* GetUpdate() const { return m_update.get(); }
    /** Nothing is being read. */
    bool IsIdle() const;

private:
    void timerCallback() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void Offer (const UPDATE_PROPERTIES& properties);
    void ShowDownloadWindow();
    /** The installer started and the editor quit, or (the user kept it) said to be kept. */
    void StartInstallerAndQuit (const juce::File& installer, bool quit);
    /** `failure` says why the feed could not be read and what to do; empty when it was. */
    void FinishFirmwareCheck (bool found, const FIRMWARE_INFO& record, const juce::String& failure = {});
    void OfferFactoryPresets (const FIRMWARE_INFO& record);
    void Tell (const juce::String& title, const juce::String& text);
    /** A check that could not ask the server: what failed and what to do, never "nothing new". */
    void TellNotChecked (const juce::String& title, const juce::String& what, const juce::String& failure);
    juce::String Host() const;
    juce::String SupportAddress() const;

    SERVICES m_services;
    std::unique_ptr<VEXLAutoUpdateThread> m_background, m_foreground;
    std::optional<UPDATE_PROPERTIES> m_backgroundRecord;
    std::unique_ptr<VEXLAutoUpdate> m_update;
    std::unique_ptr<juce::DialogWindow> m_downloadWindow;
    std::unique_ptr<FirmwareFeedReader> m_firmwareReader;
    bool m_firmwareCheckForFirmware = true;
    juce::uint8 m_firmwareModel = 0;
    juce::uint32 m_firmwareMajor = 0, m_firmwareMinor = 0;
    juce::String m_firmwareVersionText;
    bool m_offerDeclined = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE (EditorUpdateChecks)
};
