#include "updater/ui/FirmletSheetAlerts.h"

#include "updater/ui/firmletSheet.h"

namespace
{
juce::MessageBoxIconType IconOf (FirmletAlerts::Kind kind)
{
    return kind == FirmletAlerts::Kind::Warning ? juce::MessageBoxIconType::WarningIcon : juce::MessageBoxIconType::InfoIcon;
}
} // namespace

void FirmletSheetAlerts::Tell (Kind kind, const juce::String& title, const juce::String& text)
{
    ShowSheetMessage (IconOf (kind), title, text, "OK");
}

void FirmletSheetAlerts::TellLater (Kind kind, const juce::String& title, const juce::String& text)
{
    ShowSheetMessageAsync (IconOf (kind), title, text, "OK");
}

bool FirmletSheetAlerts::Ask (Kind kind, const juce::String& title, const juce::String& text)
{
    return ShowSheetOkCancel (IconOf (kind), title, text);
}
