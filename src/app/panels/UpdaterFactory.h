#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace juce
{
class Component;
class LookAndFeel;
} // namespace juce

class MidiProcessing;
class SkinManager;

/** What the updater sent while it was open; the editor refreshes its name lists after. */
struct UPDATER_SENT
{
    bool presets = false;
    bool cabs = false;
    bool namModels = false;
    bool restart = false; // firmware: the device restarts, so nothing is refreshed
};

/** The embedded updater's dialog as the main content runs it. Message thread. */
class UpdaterDialog
{
public:
    virtual ~UpdaterDialog() = default;
    /** The dialog's component, shown as a modal window's content (not owned by it). */
    virtual juce::Component& GetComponent() = 0;
    /** Off: the editor keeps its ports; the updater does not reopen them. */
    virtual void SetManagePorts (bool manage) = 0;
    virtual void SetVersion (bool useGiven, int major, int minor, int build) = 0;
    virtual void SelectDevice (int model, const juce::String& inputId, const juce::String& outputId) = 0;
    /** Checks the file and readies it for sending. */
    virtual void LoadFileToSend (const juce::File& file) = 0;
    virtual bool IsInstallingFirmware() = 0;
    virtual UPDATER_SENT GetSent() = 0;
    /** Asked before the window closes (its close button, Escape): false keeps it open,
        for example when the user wants a running transfer to go on. */
    virtual bool CanClose() { return true; }
    /** Escape, for what lies over the dialog first (a download's progress, which it
        cancels); false when nothing took it, and the window then closes as asked. */
    virtual bool TakeEscape() { return false; }
    /** The maker's host (the "UPDATE_HOST" setting) its firmware feed and help pages are on. */
    virtual void SetHost (const juce::String& /*host*/) {}
};

/** What the updater's subsystem supplies for the launch: its skin archive, its
    look-and-feel and its dialog (with the flagship's device description added). Without
    a factory the launch ends at once. Message thread. */
class UpdaterFactory
{
public:
    virtual ~UpdaterFactory() = default;
    /** The updater's skin archive ("firmletResources.zip"); empty when there is none. */
    virtual juce::MemoryBlock GetArchive() = 0;
    /** Built on the updater's own skin store, its sections read. */
    virtual std::unique_ptr<juce::LookAndFeel> CreateLookAndFeel (SkinManager& skin) = 0;
    /** The dialog on the editor's transport (may be null) and the updater's skin store,
        with the device description built from the same store and added. */
    virtual std::unique_ptr<UpdaterDialog> CreateDialog (MidiProcessing* transport, SkinManager& skin) = 0;
};
