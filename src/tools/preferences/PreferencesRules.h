#pragma once

#include "core/TableRows.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

class LanguageManager;

/*  The decisions of the preferences dialog that need no widget: its choice tables, what
    each device-manager code does to the dialog and its pages, the category stepping and
    the port menu's answer. Plain functions; any thread. */
namespace PreferencesRules
{
extern const ID_NAME kKnobModeNames[];
extern const ID_NAME kRingBrightnessNames[];
extern const ID_NAME kMouseWheelNames[];
extern const ID_NAME kRefreshRateNames[];
extern const ID_NAME kIrProcessingNames[];
extern const ID_NAME kIrOutputNames[];
extern const ID_NAME kWavImportNames[];

/** The port value that opens no port. */
extern const char* const kNoPort;

/** Result codes the dialog sends its listeners (the block editor restyles its controls). */
enum Result : int
{
    kResultKnobMode = 1,
    kResultRingBrightness = 2,
    kResultMouseWheel = 3
};

/** What the dialog does with a device-manager code. */
enum class DialogReaction
{
    None,
    Disable,          // begin of a start-up, library or refresh operation
    EnableAndRefresh, // its end
    EnableOnly        // an operation was abandoned
};
DialogReaction DialogReactionTo (int code);

/** What the Refresh page does with a device-manager code. */
enum class RefreshReaction
{
    None,
    Disable,
    Enable,
    ConfirmBlockDefinitions, // bubble at the block-definitions button, then enable
    ConfirmPresetNames,
    ConfirmCabNames
};
RefreshReaction RefreshReactionTo (int code);

/** The Options page: true to enable, false to disable, nothing to leave its boxes. */
std::optional<bool> OptionsEnablementFor (int code);

/** The category after `current` (next) or before it, wrapping round; 0 for an empty list. */
int AdjacentCategory (int current, int count, bool next);

/** A category label's top left corner for the frame's corner and the table index. */
juce::Point<int> CategoryLabelPosition (juce::Point<int> frameCorner, int tableIndex);

/** The port menu's ids: -1 for "<< none >>", n for port n - 1 of the list shown. */
constexpr int kNoPortItemId = -1;
/** The value a port menu's result stores; nothing for a dismissed menu or an id outside
    the list. */
std::optional<juce::String> PortForMenuResult (int result, const juce::StringArray& ports);

/** The language text of the id, else the fallback. */
juce::String TextOr (const LanguageManager* language, int id, const juce::String& fallback);
} // namespace PreferencesRules
