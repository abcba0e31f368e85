#pragma once

#include "librarian/BrowserEntry.h"

#include <juce_core/juce_core.h>

class GlobalConfiguration;
class IrConverter;
class PresetTranslator;

/*  What the librarian takes from the computer: which file a tab accepts, how an entry
    becomes slot content and how an IR is converted. Free functions without state and
    without a window; any thread, each call on its own data (the IR import thread uses
    the conversion with its own converter). Tabs are the librarian's: 0 presets, 1 user
    cabs, 2 Plenix cabs, 3 NAM models. */

/** Why a file is refused: a language text id with its English default, or a fixed text
    (id 0). Accepted files carry neither. */
struct RACKHOLD_IMPORT_VERDICT
{
    bool accepted = false;
    int textId = 0;
    juce::String text;
};

constexpr const char* kRackholdBundleRefusal =
    "You are importing one or more Preset Bundles.\n\nTo import Preset Bundles, please use \"Import Preset\" from the "
    "editor's Preset menu.";
constexpr const char* kRackholdPlenixIntoStandard =
    "Plenix(tm) IR files can not be loaded into the standard resolution User Cab bank.";
constexpr const char* kRackholdStandardIntoPlenix =
    "Standard resolution IR files can not be loaded into the Plenix(tm) Cab bank.";

/** Where a file chooser opens: the remembered folder, or the documents folder when it is gone. */
juce::File GetRackholdStartFolder (const juce::String& remembered);

/** The English default of a language text the import shows (empty for an id it has not). */
juce::String GetRackholdImportDefault (int id);

/** Whether the tab takes a file of that extension and content from the computer; `several`
    when it is one of several files dropped at once (then a refusal of the tab's table is
    35, 34 or 36, while the bundle and System texts stand). Text 31 comes with the file's
    model named in place of "<VEXLMODEL>". */
RACKHOLD_IMPORT_VERDICT JudgeRackholdImport (int tab, const juce::String& extension, const juce::MemoryBlock& data,
                                             uint8_t deviceModel, bool several);

/** How a cab import is converted: processing 1 none, 2 auto-trim, 3 minimum phase; format
    1 standard, 2 Brillix, 3 Plenix. The Plenix tab always makes Plenix data and trims where
    minimum phase is set; without settings: none, standard (Plenix on its tab). */
struct RACKHOLD_CAB_CONVERSION
{
    int processing = 1;
    int format = 1;
};
RACKHOLD_CAB_CONVERSION GetRackholdCabConversion (int tab, const GlobalConfiguration* settings);

/** One IR entry (kinds 2 to 8) into raw cab data with a fresh item of the converter; false,
    `out` untouched, for other kinds and for what does not load or convert. WAV halves are
    named as the entry is, .ir and dumps by the name they hold. */
bool ImportIrFileToCab (IrConverter& converter, const BROWSER_DATA& entry, int processing, int format,
                        juce::MemoryBlock& out);

/** "Converting IR n of count", n being the one in work (the last once all are done). */
juce::String FormatIrImportProgress (int processed, int count);

/** Whether an IR import thread converts this entry: the IR kinds, and dumps holding one cab. */
bool IsRackholdIrEntry (const BROWSER_DATA& entry);

/** What the slot content is made from. */
struct RACKHOLD_IMPORT_CONTEXT
{
    int tab = 0;
    uint8_t deviceModel = 0;
    RACKHOLD_CAB_CONVERSION conversion;
    /** Translates presets of the other models of the family; without one they are refused. */
    PresetTranslator* translator = nullptr;
};

/** An entry into the content a slot of the tab holds: a preset dump (translated to the
    device's model when it is another's), raw cab data, or a NAM model dump. False, `out`
    empty, when it makes none; a .nam that does not convert sets `namFailed`. */
bool MakeRackholdSlotData (const RACKHOLD_IMPORT_CONTEXT& context, IrConverter& converter, const BROWSER_DATA& entry,
                           juce::MemoryBlock& out, bool* namFailed = nullptr);
