#include "updater/flows/FirmletVersion.h"

#include "updater/flows/FirmletSelfUpdate.h"

void FirmletVersion::Set (bool set, int major, int minor, int build)
{
    m_set = set;
    m_major = set ? major : 1;
    m_minor = set ? minor : 15;
    m_build = set ? build : 7;
}

juce::String FirmletVersion::GetFooterText() const
{
    return juce::String (juce::CharPointer_UTF8 ("\xc2\xa9 ")) + juce::String (juce::Time::getCurrentTime().getYear())
           + " Korrin Audio Systems, Inc.   Firmlet Version" + juce::String::formatted (" %d.%d.%d", m_major, m_minor, m_build);
}

juce::String FirmletVersion::GetAboutText() const
{
    return juce::String::formatted ("Version %d.%d.%02d", m_major, m_minor, m_build);
}

juce::String FirmletVersion::GetNotesText() const
{
    return "Firmlet " + FormatVersionNumbers (m_major, m_minor, m_build);
}
