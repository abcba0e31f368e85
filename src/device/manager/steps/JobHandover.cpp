// What the copy and paste jobs take from the clipboards and give back to them.
#include "device/manager/steps/JobHandover.h"

#include "device/manager/DeviceClipboards.h"
#include "device/manager/DeviceManagerThread.h"
#include "device/manager/PedlService.h"
#include "device/manager/PresetStateMachine.h"

void JobHandover::GiveInputs (int step, PresetStateMachine&, DeviceManagerThread& thread)
{
    switch (step)
    {
        case 57:
        case 59:
        {
            BlockLibraryEntry source (0);
            m_clipboards.GetPasteSource (source);
            thread.SetPasteEntry (&source);
            break;
        }
        case 63:
        {
            juce::Array<PEDL_LAYOUT> layouts;
            m_pedl.GetLayoutClipboard (layouts);
            thread.SetLayouts (layouts);
            break;
        }
        case 66:
        case 70:
        {
            juce::Array<PEDL_SWITCH> switches;
            m_pedl.GetSwitchClipboard (switches);
            thread.SetSwitches (switches);
            break;
        }
        default: break;
    }
}

// The job has ended when its results are taken, so its lists are there to copy. A
// copy job that found no block leaves the block clipboards as they were.
void JobHandover::TakeResults (int step, PresetStateMachine& op, DeviceManagerThread& thread)
{
    switch (step)
    {
        case 55:
        {
            juce::OwnedArray<BlockLibraryEntry> entries;
            thread.AppendBlockEntries (entries);
            m_clipboards.SetLibraryEntries (entries);
            break;
        }
        case 56:
        {
            BlockLibraryEntry clip (0);
            m_clipboards.GetBlockClipboard (clip);
            thread.GetFirstBlockEntry (clip);
            m_clipboards.SetBlockClipboard (clip);
            break;
        }
        case 58:
        {
            BlockLibraryEntry clip (0);
            m_clipboards.GetChannelClipboard (clip);
            thread.GetFirstBlockEntry (clip);
            clip.SetChannelState (true, op.m_channel);
            m_clipboards.SetChannelClipboard (clip);
            break;
        }
        case 30: // the batch parameter job
        case 57:
        case 59:
            // Nothing to paste, or a source without its settings, is no success.
            if (thread.HasJobFailed())
                op.Finish (OPERATION_FAILED);
            break;
        case 62:
        {
            juce::Array<PEDL_LAYOUT> layouts;
            thread.GetLayouts (layouts);
            m_pedl.SetLayoutClipboard (layouts);
            break;
        }
        case 65:
        case 69:
        {
            juce::Array<PEDL_SWITCH> switches;
            thread.GetSwitches (switches);
            m_pedl.SetSwitchClipboard (switches);
            break;
        }
        default: break;
    }
}
