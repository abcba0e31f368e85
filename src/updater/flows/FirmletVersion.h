#pragma once

#include "updater/checks/UpdateFeed.h"

#include <juce_core/juce_core.h>

/** The updater's own version as its host sets it (1.15.7 until then) and the ways the window
    writes it: in the footer, in the about box and over the release notes. Message thread. */
class FirmletVersion
{
public:
    void Set (bool set, int major, int minor, int build);
    bool IsSet() const { return m_set; }
    UPDATE_VERSION Get() const { return { m_major, m_minor, m_build }; }

    /** "© 2026 Korrin Audio Systems, Inc.   Firmlet Version 1.15.7" with this year. */
    juce::String GetFooterText() const;
    /** "Version 1.15.07". */
    juce::String GetAboutText() const;
    /** "Firmlet 1.15.7", the build left out when it is 0. */
    juce::String GetNotesText() const;

private:
    bool m_set = false;
    int m_major = 1, m_minor = 15, m_build = 7;
};
