#pragma once

#include "device/manager/jobs/DeviceThreadServices.h"

class BlockLibraryEntry;
class DeviceJobRequests;
struct DeviceJobData;

/** The block and channel copy and paste jobs: a block's settings read into a library
    entry as its data image with its modifiers' images, and written back to a block or
    a channel, through the job's requests (the effect catalogue tells which parameters
    take modifiers). It holds nothing of its own: the entries are in the job data. Made
    for one job (or one entry) by the job thread and run on it. */
class BlockCopyJobs
{
public:
    BlockCopyJobs (DeviceJobRequests& requests, DeviceJobData& data, const DEVICE_THREAD_SERVICES& services)
        : m_requests (requests), m_data (data), m_services (services) {}

    void Run_CopyBlocks();
    void Run_PasteBlocks();
    void Run_PasteChannel();
    void Run_CopyChannelToAll();
    /** Fills the entry from the block: type, data image and modifier images. */
    void ReadBlockEntry (BlockLibraryEntry& entry, int blockId);

private:
    void AssignModifiers (const BlockLibraryEntry& entry, int targetId);
    /** channel < 0 writes every channel; false when nothing could be sent. */
    bool WriteChannelData (const BlockLibraryEntry& entry, int targetId, int channel);

    DeviceJobRequests& m_requests;
    DeviceJobData& m_data;
    const DEVICE_THREAD_SERVICES m_services;
};
