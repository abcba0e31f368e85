#include "core/ProgramLauncher.h"

namespace
{
class DesktopLauncher final : public ProgramLauncher
{
public:
    bool Start (const juce::File& file) override { return file.startAsProcess(); }
};

DesktopLauncher& Desktop()
{
    static DesktopLauncher launcher;
    return launcher;
}

ProgramLauncher* installed = nullptr;
} // namespace

ProgramLauncher& ProgramLauncher::Get()
{
    return installed != nullptr ? *installed : Desktop();
}

void ProgramLauncher::Install (ProgramLauncher* launcher)
{
    installed = launcher;
}
