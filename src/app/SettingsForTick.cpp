/*
 * Gives access to the MIDI port, update and polling settings by reading and writing the
 * configuration object directly, so a change is seen by the next read.
 */
#include "app/SettingsForTick.h"

#include "model/settings/Era3GlobalConfiguration.h"

juce::String SettingsForTick::GetMidiIn() const { return m_settings.m_midiIn; }
juce::String SettingsForTick::GetMidiOut() const { return m_settings.m_midiOut; }

void SettingsForTick::SetMidiPorts (const juce::String& in, const juce::String& out)
{
    m_settings.m_midiIn = in;
    m_settings.m_midiOut = out;
}

bool SettingsForTick::GetOpenByIndex (int& inputIndex, int& outputIndex) const
{
    // On false both arguments keep the values the caller gave them.
    if (! m_settings.m_openMidiInByIndex)
        return false;
    inputIndex = m_settings.m_midiInIndex;
    outputIndex = m_settings.m_midiOutIndex;
    return true;
}

void SettingsForTick::ClearOpenByIndex()
{
    // The stored indexes stay; with the flags cleared, GetOpenByIndex returns false and no longer
    // hands them out.
    m_settings.m_openMidiInByIndex = m_settings.m_openMidiOutByIndex = false;
}
bool SettingsForTick::GetCheckForUpdate() const { return m_settings.m_checkForUpdate; }
bool SettingsForTick::IsPollingPaused() const { return m_settings.IsPollingPaused(); }
void SettingsForTick::ClearPollIntervals() { m_settings.ClearPollIntervals(); }
void SettingsForTick::UpdatePollIntervals() { m_settings.UpdatePollIntervals(); }
