#pragma once

#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <string>

/** HOME points at a fresh folder for the test's length, and the config folder is the
    one under it ($XDG_CONFIG_HOME unset). */
struct TempHome
{
    TempHome() : previous (std::getenv ("HOME") != nullptr ? std::getenv ("HOME") : "")
    {
        setenv ("HOME", folder.Get().getFullPathName().toRawUTF8(), 1);
    }
    ~TempHome() { setenv ("HOME", previous.c_str(), 1); }
    TempFolder folder;
    std::string previous;
    ScopedEnvironment config { "XDG_CONFIG_HOME", nullptr };
};
