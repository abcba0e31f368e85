#pragma once

#include "device/manager/DeviceContentThread.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <mutex>

class EffectPage;
class RackholdDevice;

/** One unit of a librarian job: a device slot to write or read. */
struct LIBRARIAN_ITEM
{
    int32_t slotIndex = 0;  // the slot in the librarian's list; results are found by it
    int32_t deviceSlot = 0; // preset number; cabs and NAM models bank x 1024 + slot
    juce::MemoryBlock data; // write jobs: the image; read jobs: the raw replies
    int32_t rename = 0;
    juce::String name;
    bool done = false;
    juce::String failure; // write jobs: why the item was not written, in the guitarist's words
};

enum LIBRARIAN_JOB : int32_t
{
    JOB_NONE = 0,
    JOB_WRITE_PRESETS = 1,
    JOB_WRITE_CABS = 2,
    JOB_WRITE_NAM_MODELS = 3,
    JOB_READ_PRESETS = 4,
    JOB_READ_CABS = 5,
    JOB_READ_NAM_MODELS = 6,
    JOB_REBUILD_AMP_CHANNELS = 7,
    JOB_MODEL = 8,
    JOB_SAVE_BLOCKS_TO_LIBRARY = 9
};

/** What the worker uses beside the job thread's services; none owned, any may be null. */
struct RACKHOLD_SERVICES
{
    DEVICE_THREAD_SERVICES thread;
    RackholdDevice* device = nullptr;
    /** The wall clock of job 9's folder stamp; the system's when empty. */
    std::function<juce::Time()> now;
};

/** The librarian's worker: runs one job on a list of items, one device request at a
    time, with a progress fraction and text, pause and stop. The librarian creates it
    for one run (message thread), fills the items, starts it, polls IsItemDone and
    GetProgress, and once the thread has ended takes the data with GetItemData and
    deletes it. The destructor stops and joins the thread: every wait ends within the
    time-out of the request in flight, so no kill is needed. */
class RackholdThread : public DeviceContentThread
{
public:
    RackholdThread (const DEVICE_INFO& info, const RACKHOLD_SERVICES& services = {});
    ~RackholdThread() override;

    // Items and control (message thread); the item calls are ignored during a run.
    void ClearItems();
    void AddWriteItem (int slotIndex, int deviceSlot, const juce::MemoryBlock& data, int rename, const juce::String& name);
    void AddReadItem (int slotIndex, int deviceSlot);
    /** False, and nothing changed, while a run is in progress. */
    bool StartJob (int job);
    /** Asks the job to end and joins the thread. */
    void Stop();

    bool IsItemDone (int slotIndex) const;
    /** Only once the run has ended, and only of a done item. */
    bool GetItemData (int slotIndex, juce::MemoryBlock& out) const;
    /** Why a write item was not written, once the run has ended; empty for a done item or
        one the job never reached. */
    juce::String GetItemFailure (int slotIndex) const;
    /** 0 and no text unless running. */
    double GetProgress (juce::String& text) const;
    void SetPaused (bool paused);
    bool IsPaused() const;

protected:
    /** Virtual so that a test can follow the texts and fractions a job goes through. */
    virtual void SetProgress (const juce::String& text, double fraction);
    /** Job 8; the base has none. */
    virtual void RunModelJob() {}

    // Device requests of the jobs (worker thread).
    bool GetBlockInfo (int blockId, BLOCK_STATE& out);
    bool ResetBlock (int blockId);
    bool GetParamValue (int effectId, int paramId, float& value, juce::String& text);
    bool GetParamRawValue (int effectId, int paramId, int& value);
    bool GetParamAttachment (int effectId, int paramId, int& value);
    bool SendParameterCommand (int effectId, int paramId, int action, float value);
    bool ClearCabSlot (int bank, int number);
    /** Holds while paused; false once asked to stop. */
    bool WaitWhilePaused();
    void MarkDone (LIBRARIAN_ITEM& item);
    /** Notes why the item was not written; always false, for the caller's `continue`. */
    bool MarkFailed (LIBRARIAN_ITEM& item, const char* why);
    int DisplayNumber (int preset) const;
    int NumItems() const { return m_items.size(); }

    /** The amp jobs' frame: per preset, amp 1 then amp 2, each channel by `channelStep`,
        stored only when every channel of both amps succeeded. */
    void RunAmpJob (const char* format, const std::function<bool (int blockId, int channel)>& channelStep);

    RackholdDevice* m_device = nullptr;
    juce::OwnedArray<LIBRARIAN_ITEM> m_items;
    mutable std::mutex m_itemsLock;

private:
    void run() override;

    void WritePresets();
    void WriteCabs();
    void WriteNamModels();
    void ReadPresets();
    void ReadCabs();
    void ReadNamModels();
    void RebuildAmpChannels();
    void SaveBlocksToLibrary();

    /** Reads the channel's values from the amp type's first page, resets the block and
        writes them back; false when any of it failed (nothing reset before all were read). */
    bool RebuildChannel (int blockId, int channel);
    /** The amp type's first page 0 whose condition and firmware gates pass; null when none. */
    const EffectPage* FindFirstPage (int blockId, int type) const;

    int m_job = JOB_NONE;
    std::function<juce::Time()> m_now;
    bool m_presetStatusValid = false;
    PRESET_STATUS m_presetStatus;

    mutable std::mutex m_progressLock;
    double m_progress = 0.0;
    juce::String m_progressText;

    mutable std::mutex m_pauseLock;
    bool m_paused = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RackholdThread)
};

/** The live model's worker: job 8 soft-resets every channel of both amps. */
class Vort3RackholdThread : public RackholdThread
{
public:
    using RackholdThread::RackholdThread;

protected:
    void RunModelJob() override;
};
