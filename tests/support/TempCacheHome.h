/*
 * Changes the variable for the whole process, so two of these must be nested, never interleaved,
 * or the wrong value is put back.
 */
#pragma once

#include "support/TempFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

/** XDG_CACHE_HOME pointed at a folder of the test's own while it lives. */
class TempCacheHome
{
public:
    TempCacheHome()
    {
        if (const char* old = std::getenv ("XDG_CACHE_HOME"))
            m_previous = old;
        ::setenv ("XDG_CACHE_HOME", m_folder.Get().getFullPathName().toRawUTF8(), 1);
    }
    ~TempCacheHome()
    {
        /* An empty optional means the variable was unset before, which differs from set but empty. */
        if (m_previous)
            ::setenv ("XDG_CACHE_HOME", m_previous->c_str(), 1);
        else
            ::unsetenv ("XDG_CACHE_HOME");
    }
    juce::File Get() const { return m_folder.Get(); }

private:
    TempFolder m_folder;
    std::optional<std::string> m_previous;
};
