#pragma once

#include "app/panels/UpdaterFactory.h"

/** The embedded updater: its built-in skin archive, its look and a Firmlet window with
    the Vortane III description. */
class FirmletUpdaterFactory final : public UpdaterFactory
{
public:
    juce::MemoryBlock GetArchive() override;
    std::unique_ptr<juce::LookAndFeel> CreateLookAndFeel (SkinManager& skin) override;
    std::unique_ptr<UpdaterDialog> CreateDialog (MidiProcessing* transport, SkinManager& skin) override;
};
