#pragma once

#include <juce_core/juce_core.h>

#include <mutex>
#include <vector>

class PresetStateMachine;

/** The device operations waiting or running, in the order they were queued; the front
    one is the one that runs. Holds pointers only: the device manager owns both the
    queue and the operations. The message thread changes it; any thread may ask, each
    call under the queue's own lock. */
class OperationQueue
{
public:
    OperationQueue() = default;

    /** Appends the operation behind the others; null is ignored. */
    void Append (PresetStateMachine* operation);
    /** The front operation; null when the queue is empty. */
    PresetStateMachine* GetFront() const;
    /** The front operation is active and has run its first step. */
    bool IsFrontStarted() const;
    int GetSize() const;
    bool IsEmpty() const { return GetSize() == 0; }
    /** Takes out the front entry, when there is one. */
    void RemoveFront();
    /** Takes out the newest entry of the operation; false when it is not queued. */
    bool Remove (PresetStateMachine* operation);
    /** A copy of the entries, the newest first: the order in which a cancel visits
        them. The caller checks each is still active when its turn comes. */
    std::vector<PresetStateMachine*> GetNewestFirst() const;

private:
    mutable std::mutex m_lock;
    std::vector<PresetStateMachine*> m_entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OperationQueue)
};
