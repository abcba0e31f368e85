#pragma once

#include <juce_core/juce_core.h>

#include <memory>

class GlobalConfiguration;

/** Saves a downloaded preset or cab to disk: it proposes the server's name (cut to a safe
    file name) in the folder of the last save, asks through Dialogs where to write, writes
    safely with ".syx" added, tells the user the outcome and, only on success, remembers the
    folder in the settings. The settings are the dialog's and may be null. Message thread;
    an answer that arrives after the flow has gone is dropped. */
class SharewellSaveFlow
{
public:
    explicit SharewellSaveFlow (GlobalConfiguration* settings) : m_settings (settings) {}

    void Save (bool cab, const juce::MemoryBlock& data, const juce::String& serverFileName);

private:
    GlobalConfiguration* m_settings;
    std::shared_ptr<bool> m_alive = std::make_shared<bool> (true);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellSaveFlow)
};
