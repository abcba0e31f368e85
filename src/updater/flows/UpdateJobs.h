#pragma once

#include "core/HttpClient.h"
#include "device/family/DeviceRecords.h"
#include "updater/checks/FirmwareFeed.h"
#include "updater/checks/UpdateFeed.h"

#include <juce_events/juce_events.h>

#include <functional>
#include <memory>

/*  The downloads the updater's offer flows drive, as the flows see them: the window's side
    makes them (each is also the progress view its download popup shows) and tells their end
    through their broadcaster. Message thread. */

/** What a firmware and an installer download share. */
class UpdateDownloadJob
{
public:
    virtual ~UpdateDownloadJob() = default;
    virtual void SetProgressText (const juce::String& text) = 0;
    virtual juce::String GetProgressText() const = 0;
    virtual void CancelDownload() = 0;
    /** How the download ended, in the job's own codes; read after the change message. */
    virtual int GetDownloadResult() const = 0;
    /** Sends a change message when the download ends. */
    virtual juce::ChangeBroadcaster& GetEndBroadcaster() = 0;
    /** The web gate's words when it refused the address (nothing was asked), else empty;
        read after the change message. */
    virtual juce::String GetDownloadRefusal() const = 0;
    /** Why a download with no whole answer failed, in words that follow a colon, else
        empty; read after the change message. */
    virtual juce::String GetDownloadFailure() const = 0;
    /** The web client's kind of that failure (none for one of the download's own). */
    virtual HttpFailureKind GetDownloadFailureKind() const = 0;
};

/** The firmware feed's verdict on a record and the firmware's download into memory. */
class FirmwareDownloadJob : public UpdateDownloadJob
{
public:
    virtual bool IsSkipCheckSet() const = 0;
    /** 0 nothing to offer, 1 newer firmware the updater installs, 2 the end-of-life notice
        was shown, 3 newer firmware to be installed by hand. */
    virtual int OfferFirmware (const FIRMWARE_INFO& info, bool force, FIRMWARE_INFO* out) = 0;
    virtual void GetAvailableVersion (juce::String& text, int& major, int& minor) const = 0;
    virtual bool StartDownload() = 0;
    virtual bool GetDownloadedData (juce::MemoryBlock& out) const = 0;
};

/** The updater's own installer: the offer of a feed record and its download to disk. */
class InstallerDownloadJob : public UpdateDownloadJob
{
public:
    /** 0 nothing offered, 1 accepted, 2 declined or end-of-life notice, 3 to be installed by
        hand; `confirm` answers the offer instead of the built-in dialog (1 accepted). */
    virtual int OfferUpdate (const UPDATE_PROPERTIES& properties, bool force, std::function<int()> confirm) = 0;
    /** Asks for the folder, then downloads; `started` hears false when the user cancelled. */
    virtual void DownloadUpdate (std::function<void (bool started)> started) = 0;
    virtual juce::String GetInstallerPath() const = 0;
    virtual bool IsInstallerVerified() const = 0;
};

/** What the offer flows show, made and laid over the window by the window's side. */
class FirmletOfferViews
{
public:
    virtual ~FirmletOfferViews() = default;
    virtual std::unique_ptr<FirmwareDownloadJob> MakeFirmwareDownload (juce::uint8 model, juce::uint32 major, juce::uint32 minor,
                                                                       const juce::String& versionText,
                                                                       juce::PropertySet* settings, const juce::String& feedHost)
        = 0;
    virtual std::unique_ptr<InstallerDownloadJob> MakeInstallerDownload (int product, const UPDATE_VERSION& running,
                                                                         juce::PropertySet* settings, const juce::String& feedHost)
        = 0;
    /** The offer of `offer` to a device that runs `device`'s firmware, over the controls. */
    virtual void ShowOfferPanel (const DEVICE_INFO& device, const FIRMWARE_INFO& offer) = 0;
    virtual void CloseOfferPanel() = 0;
    /** The job's progress under the download popup; Escape runs `onEscape`. */
    virtual void ShowDownload (UpdateDownloadJob& job, std::function<void()> onEscape) = 0;
    virtual void RemoveDownload() = 0;
    /** Ctrl held: a click on the notice saves the downloaded firmware instead. */
    virtual bool IsSaveKeyDown() const = 0;
    /** A question with its title, the line under it and the notes in a field; true for `yes`. */
    struct QUESTION
    {
        juce::String title, line, notes, yes, no;
    };
    virtual bool Ask (const QUESTION& question) = 0;
};
