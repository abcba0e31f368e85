#pragma once

#include "device/manager/DeviceEvents.h"

class BlockLibraryManager;
class DeviceModel;

/** What the block editor can be asked to do when the device manager reports. */
class EditorEventHost
{
public:
    virtual ~EditorEventHost() = default;
    virtual void EnableControls (bool enable) = 0;
    /** The editor's own requests in flight are dropped. */
    virtual void CancelRequests() = 0;
    /** Nothing asked of the page yet: every value is asked again. */
    virtual void ResetRequestState() = 0;
    /** The device reads the edited block (and what it controls) again. */
    virtual void RefreshEditedBlock() = 0;
    /** The block library's drop-down is filled again for the edited block. */
    virtual void RefillLibrary() = 0;
    /** The block no longer matches the library entry it was loaded from. */
    virtual void MarkLibraryChanged() = 0;
    /** The device's cab names changed: after a refresh (the picker keeps its pin and
        search) or after an import (it does not). */
    virtual void OnCabNamesChanged (bool keepPickerState) = 0;
    /** The NAM slot records (or all definitions) were read again. */
    virtual void OnNamModelsRead() = 0;
    /** Notification 8 (Initialization ends). */
    virtual void OnInitializationDone() = 0;
    /** Notification 15 (the definitions are being read), and their end. */
    virtual void ShowReadingDefinitionsNotice() = 0;
    virtual void EndReadingDefinitionsNotice() = 0;
};

/** What the block editor does on each device-manager event, in order: the begins and
    ends of the operations it follows, by their codes and traits (controls enabled or
    disabled, requests cancelled or asked again, the edited block read again, the block
    library's references dropped), others ignored. Owned by the block editor; message
    thread, one event at a time. */
class EditorEventReactions
{
public:
    /** `library` may be null: no block references to drop. */
    EditorEventReactions (EditorEventHost& host, BlockLibraryManager* library) : m_host (host), m_library (library) {}

    void OnDeviceEvent (const DeviceEvent& event);
    /** The device reads the block again; for the Controllers block also every modifier
        and the preset pedal. Nothing without a model or a block. */
    static void RefreshBlock (DeviceModel* model, uint16_t blockId, int effectType);

private:
    EditorEventHost& m_host;
    BlockLibraryManager* m_library;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorEventReactions)
};
