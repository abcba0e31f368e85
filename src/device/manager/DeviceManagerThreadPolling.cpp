// The job dispatch and the polling job with its two readers.
#include "device/manager/DeviceManagerThread.h"

#include "core/Clock.h"
#include "device/manager/jobs/BlockCopyJobs.h"
#include "device/manager/jobs/DefinitionJobs.h"
#include "device/manager/jobs/NameJobs.h"
#include "device/manager/jobs/PedlJobs.h"
#include "device/manager/jobs/PresetJobs.h"
#include "device/manager/jobs/SceneJobs.h"
#include "device/link/MidiProcessing.h"

#include <cstring>

namespace
{
// Runs the one job the thread was started for: run() dispatches on m_jobKind, and the polling job
// loops here until it is told to exit. Each pass reads into the working copies, m_status and
// m_blockStates, then copies them to the published ones under m_pollDataLock and raises
// m_publications. A changed status brings the block read forward. Where locks nest, the order is
// m_pollDataLock, m_blockStateLock, m_statusLock; a new path must keep to it or risk a deadlock.
constexpr int32_t kLastJobKind = DM_JOB_RESAVE_ALL_PRESETS;
constexpr size_t kStatusFloatOffset = 12;
constexpr uint16_t kFixedBlocks[] = { 2, 199, 201 }; // Controllers, Foot Controller, Performance
} // namespace

void DeviceManagerThread::run()
{
    if (m_services.midiProcessing == nullptr)
        return;
    SetStatusText ("Initializing...");
    // Kinds above the last one leave before any family is built; unused numbers below it fall to
    // the default case.
    if (m_jobKind > kLastJobKind)
        return;

    // The families hold only references to this thread's parts: making all six is free.
    DefinitionJobs definitions (*this, *this, m_jobData, m_services);
    NameJobs names (*this, *this, m_jobData, m_services);
    SceneJobs scenes (*this, m_jobData);
    BlockCopyJobs blocks (*this, m_jobData, m_services);
    PresetJobs presets (*this, m_jobData, m_services);
    PedlJobs pedl (*this, m_jobData, m_services);

    switch (m_jobKind)
    {
        case DM_JOB_POLL:                    Run_PollDevice(); break;
        case DM_JOB_READ_BLOCK_DEFINITIONS:  definitions.Run_ReadBlockDefinitions(); break;
        case DM_JOB_READ_PARAM_DEFINITION:   definitions.Run_ReadParamDefinition(); break;
        case DM_JOB_READ_PRESET_NAMES:       names.Run_ReadPresetNames(); break;
        case DM_JOB_READ_CAB_NAMES:          names.Run_ReadCabNames(); break;
        case DM_JOB_READ_NAM_MODEL_NAMES:    names.Run_ReadNamModelNames(); break;
        case DM_JOB_LOAD_LIBRARY:            names.Run_LoadLibrary(); break;
        case DM_JOB_LIST_PRESET_SCENE_NAMES: names.Run_ListPresetSceneNames(); break;
        case DM_JOB_SET_CHANNEL_ALL_SCENES:  scenes.Run_SetChannelInAllScenes(); break;
        case DM_JOB_SET_BYPASS_ALL_SCENES:   scenes.Run_SetBypassInAllScenes(); break;
        case DM_JOB_BYPASS_ALL_BLOCKS:       scenes.Run_BypassAllBlocks(); break;
        case DM_JOB_COPY_SCENE:              scenes.Run_CopyScene(); break;
        case DM_JOB_SWAP_SCENES:             scenes.Run_SwapScenes(); break;
        case DM_JOB_COPY_BLOCKS:             blocks.Run_CopyBlocks(); break;
        case DM_JOB_PASTE_BLOCKS:            blocks.Run_PasteBlocks(); break;
        case DM_JOB_PASTE_CHANNEL:           blocks.Run_PasteChannel(); break;
        case DM_JOB_COPY_CHANNEL_TO_ALL:     blocks.Run_CopyChannelToAll(); break;
        case DM_JOB_CONNECT_BLOCKS:          scenes.Run_ConnectBlocks(); break;
        case DM_JOB_REVERT_PRESET:           presets.Run_RevertPreset(); break;
        case DM_JOB_CLEAR_PRESET:            presets.Run_ClearPreset(); break;
        case DM_JOB_COPY_SWITCH:             pedl.Run_CopySwitch(); break;
        case DM_JOB_PASTE_SWITCH:            pedl.Run_PasteSwitch(); break;
        case DM_JOB_CLEAR_SWITCH:            pedl.Run_ClearSwitch(); break;
        case DM_JOB_MOVE_SWITCH:             pedl.Run_MoveSwitch(); break;
        case DM_JOB_COPY_LAYOUTS:            pedl.Run_CopyLayouts(); break;
        case DM_JOB_PASTE_LAYOUTS:           pedl.Run_PasteLayouts(); break;
        case DM_JOB_CLEAR_LAYOUTS:           pedl.Run_ClearLayouts(); break;
        case DM_JOB_COPY_PRESET_SWITCHES:    pedl.Run_CopyPresetSwitches(); break;
        case DM_JOB_PASTE_PRESET_SWITCHES:   pedl.Run_PastePresetSwitches(); break;
        case DM_JOB_CLEAR_PRESET_SWITCHES:   pedl.Run_ClearPresetSwitches(); break;
        case DM_JOB_UNLINK_GLOBAL_BLOCKS:    scenes.Run_UnlinkGlobalBlocks(); break;
        case DM_JOB_BATCH_SET_PARAM:         presets.Run_BatchSetParam(); break;
        case DM_JOB_RESAVE_ALL_PRESETS:      presets.Run_ResaveAllPresets(); break;
        default:                             break; // 0, 6 and the idle job
    }
}

bool DeviceManagerThread::ReadPresetStatus (bool force)
{
    // Held for the whole round trip, so another thread that wants the status waits until the reply
    // or the time-out. The lock is recursive, so a caller that already holds it can still come in.
    const std::lock_guard<std::recursive_mutex> lock (m_statusLock);
    if (! force && m_statusValid)
        return true;

    // Invalid and zeroed before the request goes out, so a refused, lost or wrongly sized reply
    // cannot leave the old status looking current.
    m_statusValid = false;
    m_status = {};
    juce::MidiMessage request, reply;
    if (m_codec.BuildAction46 (request) && RequestAndWait (request, reply))
    {
        juce::MemoryBlock data;
        // The bytes go straight into the struct, so a reply even one byte short or long is turned
        // down.
        if (m_codec.ReadAction46Reply (&reply, data) == RESULT_OK && data.getSize() == sizeof (PRESET_STATUS))
        {
            std::memcpy (&m_status, data.getData(), sizeof (PRESET_STATUS));
            m_statusValid = true;
        }
    }
    return m_statusValid;
}

void DeviceManagerThread::ReadBlockStates()
{
    SetStatusText ({});
    // Kept during all the requests below, so whoever takes this lock finds the list whole and not
    // half filled.
    const std::lock_guard<std::recursive_mutex> blocks (m_blockStateLock);
    m_blockStates.clearQuick();

    auto readInto = [this] (int blockId) {
        BLOCK_STATE state {};
        ReadBlockState (blockId, state);
        m_blockStates.add (state); // a failed read keeps its place as zeros
    };

    {
        const std::lock_guard<std::recursive_mutex> status (m_statusLock);
        // The low 16 bits of a cell are the block number and 0 is an empty cell: 0x0001002A reads
        // block 42. The states follow cell order, so a block number found in two cells is read and
        // listed twice.
        for (int cell = 0; cell < 84 && ! threadShouldExit(); ++cell)
            if (const int blockId = (int) (m_status.cells[cell] & 0xFFFF); blockId != 0)
                readInto (blockId);
    }

    // These come last and do not depend on the grid: after a failed status read the cells are all
    // zero, and these three are still asked for.
    for (const auto blockId : kFixedBlocks)
    {
        if (threadShouldExit())
            break;
        readInto (blockId);
    }
}

void DeviceManagerThread::Run_PollDevice()
{
    bool first = true;
    for (;;)
    {
        bool statusSuspended = false, blockSuspended = false;
        uint32_t statusInterval = 0, blockInterval = 0;
        {
            // One snapshot: a suspension followed by new intervals must not be seen half.
            const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
            statusSuspended = m_statusSuspended;
            blockSuspended = m_blockSuspended;
            statusInterval = m_statusIntervalMs;
            blockInterval = m_blockIntervalMs;
        }
        const uint32_t now = Clock::Get().Now();

        bool statusRead = false;
        // The unsigned difference stays right when the clock wraps: a last read at 0xFFFFFFF0 and
        // now at 0x10 give 32 ms. An interval of 0 turns the read off.
        if (! statusSuspended && statusInterval != 0 && now - m_lastStatusRead > statusInterval)
        {
            ReadPresetStatus (true);
            // Stamped even when the read failed, so a silent device is asked again only after
            // another full interval.
            m_lastStatusRead = now;
            statusRead = true;
        }

        bool changed = false;
        // The first pass publishes even when no status read was due, so readers get whatever
        // m_status already holds; that alone does not count as a change.
        if (statusRead || first)
        {
            const std::lock_guard<std::recursive_mutex> data (m_pollDataLock);
            const std::lock_guard<std::recursive_mutex> status (m_statusLock);
            // The float at byte 12 moves on its own; it must not count as a change.
            float kept = 0.0f;
            auto* working = reinterpret_cast<uint8_t*> (&m_status);
            auto* published = reinterpret_cast<uint8_t*> (&m_publishedStatus);
            std::memcpy (&kept, working + kStatusFloatOffset, sizeof (float));
            std::memset (working + kStatusFloatOffset, 0, sizeof (float));
            std::memset (published + kStatusFloatOffset, 0, sizeof (float));
            // A failed read compares as zeros, so losing a valid status counts as a change too.
            changed = std::memcmp (working, published, sizeof (PRESET_STATUS)) != 0;
            // Put back before the copy below, so the published status carries the real float and
            // not the zero used for comparing.
            std::memcpy (working + kStatusFloatOffset, &kept, sizeof (float));
            m_publishedStatus = m_status;
            m_publishedStatusValid = m_statusValid;
            m_publications.fetch_add (1, std::memory_order_acq_rel);
            if (! statusRead)
                changed = false;
        }

        // A change overrides the waiting time, but neither a suspension nor an interval of 0.
        if (! blockSuspended && blockInterval != 0 && (changed || now - m_lastBlockRead > blockInterval))
        {
            // Done without m_pollDataLock, which is taken afterwards just for the copy: the
            // requests are slow, and the intervals must stay settable meanwhile.
            ReadBlockStates();
            m_lastBlockRead = now;
            const std::lock_guard<std::recursive_mutex> data (m_pollDataLock);
            const std::lock_guard<std::recursive_mutex> blocks (m_blockStateLock);
            m_publishedBlockStates = m_blockStates;
            m_publications.fetch_add (1, std::memory_order_acq_rel);
        }
        first = false;

        if (threadShouldExit())
            break;

        // Read afresh, because the requests above may have taken seconds since the pass began.
        const uint32_t now2 = Clock::Get().Now();
        auto untilNext = [now2] (uint32_t last, uint32_t interval) -> int {
            const auto elapsed = now2 - last;
            // The due test asks for more than the interval, hence the extra millisecond: with an
            // interval of 100 and 40 gone, the sleep is 61 and the wake comes at 101. When the
            // interval has already passed the answer is 1, not 0.
            return elapsed >= interval ? 1 : (int) (interval - elapsed) + 1;
        };
        // Asleep until the next read is due; new intervals, a suspension lifted and the
        // exit signal wake it sooner.
        int sleepMs = -1;
        if (statusInterval != 0 && ! statusSuspended)
            sleepMs = untilNext (m_lastStatusRead, statusInterval);
        if (blockInterval != 0 && ! blockSuspended)
        {
            const int blockMs = untilNext (m_lastBlockRead, blockInterval);
            // With both reads off, sleepMs stays at -1 and the sleep has no time limit of its own;
            // with both on, the nearer one decides.
            sleepMs = sleepMs < 0 ? blockMs : juce::jmin (sleepMs, blockMs);
        }
        SleepUntilWoken (Clock::Get().RealWaitMs (sleepMs));
    }

    // Emptied and counted as one more publication, so readers do not take the last values for live
    // ones once polling has ended.
    const std::lock_guard<std::recursive_mutex> lock (m_pollDataLock);
    m_publishedStatus = {};
    m_publishedStatusValid = false;
    m_publishedBlockStates.clearQuick();
    m_publications.fetch_add (1, std::memory_order_acq_rel);
}
