#pragma once

#include "model/settings/Era3GlobalConfiguration.h"

/** The settings bound to the connected model: its MIDI port names, its colour file
    and its start-up defaults. Exactly one exists, made by the singleton container. */
class Vort3GlobalConfiguration final : public Era3GlobalConfiguration
{
public:
    Vort3GlobalConfiguration();
    /** Tests place the files under a folder of their own. */
    explicit Vort3GlobalConfiguration (const Folders& folders);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3GlobalConfiguration)
};
