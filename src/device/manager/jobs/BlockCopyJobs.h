#pragma once

class BlockLibraryEntry;
class DeviceManagerThread;

/** The block and channel copy and paste jobs: a block's settings read into a library
    entry as its data image with its modifiers' images, and written back to a block or
    a channel. It holds nothing of its own: the entries are the thread's job inputs and
    results. Made for one job (or one entry) by the job thread and run on it. */
class BlockCopyJobs
{
public:
    explicit BlockCopyJobs (DeviceManagerThread& thread) : m_thread (thread) {}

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

    DeviceManagerThread& m_thread;
};
