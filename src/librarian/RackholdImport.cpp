/*
 * Decides whether a file from the computer suits a librarian tab, and turns browser entries into
 * the bytes a slot holds. The judging half looks at the extension and the SysEx type and answers
 * with a verdict that carries its own message. The converting half starts at MakeRackholdSlotData,
 * which copies or translates presets, passes IRs and cab dumps to ImportIrFileToCab and converts
 * .nam files. Preset and cab dumps are sorted by their content there, not by the entry's kind
 * alone.
 */
#include "librarian/RackholdImport.h"

#include "content/CabDump.h"
#include "content/IrConverter.h"
#include "content/NamDumpCodec.h"
#include "device/link/DeviceModelTables.h"
#include "device/link/SysExUtils.h"
#include "device/presets/PresetDumpCheck.h"
#include "device/presets/PresetTranslator.h"
#include "model/settings/GlobalConfiguration.h"

namespace
{
// The values are the tab numbers callers pass as a plain int, so they must not be renumbered.
enum TAB
{
    TAB_PRESETS = 0,
    TAB_CABS = 1,
    TAB_PLENIX = 2,
    TAB_NAM = 3
};

// Looked up by id, first match wins, so an id should appear once. Text 31 holds a placeholder that
// only JudgeByTable fills in; GetRackholdImportDefault hands it out unfilled. Keep the texts
// ASCII, because juce::String asserts on char bytes above 127.
const std::pair<int, const char*> kDefaults[] = {
    { 26, "Unable to import.\nThe selected file is a System Bank.\nPlease use Firmlet to update the System Bank." },
    { 27, "Unable to import.\nThe selected file is a User Cab.\nPlease use Manage Cabs, found in the Tools menu of the main "
          "Rigwright window." },
    { 28, "Unable to import.\nThe selected file is a Preset.\nPlease use Manage Presets, found in the Tools menu of the main "
          "Rigwright window." },
    { 29, "Unable to import.\nThe selected file contains one or more NAM models.\nPlease use Manage NAM, found in the Tools "
          "menu of the main Rigwright window." },
    { 31, "Unable to import.\nThe selected file contains data for the <VEXLMODEL> and is not compatible with this firmware." },
    { 33, "Please use the Browser pane to import bank files or non-sysex related files." },
    { 34, "Unable to import.\nOne or more selected files are not User Cabs." },
    { 35, "Unable to import.\nOne or more selected files are not Presets." },
    { 36, "Unable to import.\nOne or more selected files are not NAM models." },
    { 57, "Unable to complete the drop operation.\nThe number of dragged items is greater than the available target items." },
    { 67, "Unable to import file.\nThe selected file format is not supported." },
    { 75, "You are importing one or more Preset Bundles.\n\nManage Presets ignores bundled Cabs.\n\nTo import the Bundle's "
          "Preset data, please use the Manage Presets Browser.\n\nTo import complete bundles, please use the IMPORT button in "
          "the main Rigwright Window." },
    { 76, "You are importing one or more Preset Bundles.\n\nManage Cabs ignores bundled Presets.\n\nTo import the Bundle's "
          "Cab data, please use the Manage Cabs Browser.\n\nTo import complete bundles, please use the IMPORT button in the "
          "main Rigwright Window." },
};

RACKHOLD_IMPORT_VERDICT Accept() { return { true, 0, {} }; }

RACKHOLD_IMPORT_VERDICT Refuse (int id) { return { false, id, GetRackholdImportDefault (id) }; }
RACKHOLD_IMPORT_VERDICT Fixed (const char* text) { return { false, 0, text }; }
RACKHOLD_IMPORT_VERDICT Damaged() { return { false, 0, juce::String ("Unable to import file.\n") + kDamagedPresetText }; }

// The tab's row of the table, before several files turn a refusal into 34, 35 or 36.
RACKHOLD_IMPORT_VERDICT JudgeByTable (int tab, const juce::String& extension, const juce::MemoryBlock& data,
                                      uint8_t deviceModel)
{
    uint8_t fileModel = 0;
    ParseSysExHeaderModel (data, fileModel);
    const bool cabTab = tab == TAB_CABS || tab == TAB_PLENIX;
    bool differs = false;
    switch (GetSysExFileType (data))
    {
        case SYSEX_FILE_PRESET:
            if (tab != TAB_PRESETS)
                return Refuse (28);
            // Another model of the family passes here because MakeRackholdSlotData translates its
            // presets later. The dump is therefore checked against the file's own model, not the
            // device's.
            if (AreModelsCompatible (deviceModel, fileModel, differs))
                return ArePresetDumpsWhole (data, fileModel) ? Accept() : Damaged();
            {
                // The message is filled in on the verdict's copy, so the table keeps its
                // placeholder.
                auto verdict = Refuse (31);
                verdict.text = verdict.text.replace ("<VEXLMODEL>", GetDeviceModelName (fileModel));
                return verdict;
            }
        case SYSEX_FILE_PRESET_BANK: return Refuse (tab == TAB_PRESETS ? 33 : 67);
        case SYSEX_FILE_CAB:
        {
            if (! cabTab)
                return Refuse (27);
            bool plenix = false;
            IsCabDumpPlenix (data, plenix);
            // Both sides are yes/no answers, so one comparison catches both mix-ups: a Plenix dump
            // on tab 1 gives true against false, a standard dump on tab 2 false against true. The
            // dump's own resolution then picks the text.
            if (plenix != (tab == TAB_PLENIX))
                return Fixed (plenix ? kRackholdPlenixIntoStandard : kRackholdStandardIntoPlenix);
            return AreModelsInSameFamily (deviceModel, fileModel, differs) ? Accept() : Refuse (67);
        }
        case SYSEX_FILE_PRESET_BUNDLE:
        case SYSEX_FILE_PRESET_BUNDLE_BANK: return Refuse (tab == TAB_PRESETS ? 75 : 76);
        case SYSEX_FILE_NAM_MODEL: return tab == TAB_NAM ? Accept() : Refuse (29);
        case SYSEX_FILE_NAM_MODEL_BANK: return Refuse (tab == TAB_NAM ? 33 : 29);
        // Content that is no known SysEx leaves only the extension to go by. It is lowered first
        // so that ".WAV" matches too. Even a fitting type is refused with 33, which points the
        // user to the Browser pane; for instance a .wav gives 33 on a cab tab and 67 on the preset
        // tab.
        case SYSEX_FILE_UNKNOWN:
        {
            const auto ext = extension.toLowerCase();
            if (ext == ".ir" || ext == ".wav")
                return Refuse (cabTab ? 33 : 67);
            if (ext == ".nam")
                return Refuse (tab == TAB_NAM ? 33 : 67);
            return Refuse (67);
        }
        default: return Refuse (67); // banks of cabs, firmware, the second cab kind
    }
}
} // namespace

juce::File GetRackholdStartFolder (const juce::String& remembered)
{
    // A relative path would trip the framework's assertion and means nothing here.
    if (juce::File::isAbsolutePath (remembered) && juce::File (remembered).isDirectory())
        return juce::File (remembered);
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

juce::String GetRackholdImportDefault (int id)
{
    for (const auto& [key, text] : kDefaults)
        if (key == id)
            return text;
    return {};
}

RACKHOLD_IMPORT_VERDICT JudgeRackholdImport (int tab, const juce::String& extension, const juce::MemoryBlock& data,
                                             uint8_t deviceModel, bool several)
{
    // The bundle and System checks come before the table because the end of this method replaces
    // the table's refusals when several files are dropped. Moved into the table, their texts would
    // be lost there.
    if (extension.equalsIgnoreCase (".vexlBundle"))
        return Fixed (kRackholdBundleRefusal);
    if (GetSysExFileType (data) == SYSEX_FILE_SYSTEM)
        return Refuse (26);
    auto verdict = JudgeByTable (tab, extension, data, deviceModel);
    if (verdict.accepted || ! several)
        return verdict;
    // With several files the reason for one of them gives way to a text about the whole drop: a
    // preset dropped alone on tab 1 gives 28, among others it gives 34. Fixed texts, such as the
    // Plenix ones and the damaged preset text, are replaced as well.
    return Refuse (tab == TAB_PRESETS ? 35 : tab == TAB_NAM ? 36 : 34);
}

RACKHOLD_CAB_CONVERSION GetRackholdCabConversion (int tab, const GlobalConfiguration* settings)
{
    RACKHOLD_CAB_CONVERSION c;
    if (settings != nullptr)
    {
        // Stored settings are forced into range, so a processing of 0 becomes 1 and one of 7
        // becomes 3. The format stops at 2 on purpose of the rule below: Plenix is chosen by the
        // tab, and a stored 3 becomes 2.
        c.processing = juce::jlimit (1, 3, settings->m_irProcessingMode);
        c.format = juce::jlimit (1, 2, settings->m_irOutputFormat);
    }
    // Runs after the settings are read so that the tab overrides them.
    if (tab == TAB_PLENIX)
    {
        c.format = IrConverter::TYPE_PLENIX;
        if (c.processing == IrConverter::MODE_MIN_PHASE)
            c.processing = IrConverter::MODE_AUTO_TRIM;
    }
    return c;
}

juce::String FormatIrImportProgress (int processed, int count)
{
    // The count of finished IRs is one behind the one in work: 0 done of 5 shows 1, 4 done shows
    // 5. The minimum keeps 5 done at "5 of 5".
    return "Converting IR " + juce::String (juce::jmin (count, processed + 1)) + " of " + juce::String (count);
}

bool IsRackholdIrEntry (const BROWSER_DATA& entry)
{
    // The range test relies on the raw IR and WAV kinds being consecutive in the enum; a new kind
    // placed between them would count as an IR. Cab dumps need the look at their content, as a
    // dump may hold something other than one cab.
    if (entry.kind >= BROWSER_KIND_RAW_IR && entry.kind <= BROWSER_KIND_WAV_RIGHT)
        return true;
    return (entry.kind == BROWSER_KIND_CAB_DUMP || entry.kind == BROWSER_KIND_PLENIX_CAB_DUMP)
           && GetSysExFileType (entry.data) == SYSEX_FILE_CAB;
}

bool ImportIrFileToCab (IrConverter& converter, const BROWSER_DATA& entry, int processing, int format,
                        juce::MemoryBlock& out)
{
    IR_ITEM item;
    // The item starts from the converter's reset state, so nothing carries over from the entry
    // before.
    IrConverter::ResetItem (item);
    item.path = entry.path;
    switch (entry.kind)
    {
        case BROWSER_KIND_WAV_MONO:
        case BROWSER_KIND_WAV_LEFT:
        case BROWSER_KIND_WAV_RIGHT:
            converter.LoadFromWav (juce::File (entry.path), item);
            // A stereo file loads both halves; the entry says which one it is.
            item.channel = entry.kind == BROWSER_KIND_WAV_RIGHT ? 2 : 1;
            // Set after the load, so the entry's name stands whatever name the load stored.
            item.name = entry.name;
            break;
        case BROWSER_KIND_RAW_IR:
        case BROWSER_KIND_PLENIX_RAW_IR: converter.LoadFromIrFile (entry.data, item); break;
        case BROWSER_KIND_CAB_DUMP:
        case BROWSER_KIND_PLENIX_CAB_DUMP: converter.LoadFromSysEx (entry.data, item); break;
        default: return false;
    }
    // The pass-through code is the one error that still goes on to the conversion; with any other,
    // an item that is not loaded ends here.
    if (! item.loaded && item.error != IR_ERROR_BRILLIX_PASS_THROUGH)
        return false;
    // Converted into a local block and moved over only on success, which is what leaves the
    // caller's block untouched on failure.
    juce::MemoryBlock converted;
    if (! converter.ConvertToCabData (&item, processing, format, converted))
        return false;
    out = std::move (converted);
    return true;
}

bool MakeRackholdSlotData (const RACKHOLD_IMPORT_CONTEXT& context, IrConverter& converter, const BROWSER_DATA& entry,
                           juce::MemoryBlock& out, bool* namFailed)
{
    // Emptied first so that each early return below leaves no content of an earlier entry behind.
    out.reset();
    const bool cabTab = context.tab == TAB_CABS || context.tab == TAB_PLENIX;
    const auto& c = context.conversion;
    switch (entry.kind)
    {
        case BROWSER_KIND_PRESET:
        case BROWSER_KIND_CAB_DUMP:
        case BROWSER_KIND_PLENIX_CAB_DUMP:
        {
            // The content decides between cab and preset, and it must also fit the tab: a preset
            // dump on a cab tab makes nothing.
            const auto type = GetSysExFileType (entry.data);
            if (type == SYSEX_FILE_CAB && cabTab)
                return ImportIrFileToCab (converter, entry, c.processing, c.format, out);
            if (type != SYSEX_FILE_PRESET || context.tab != TAB_PRESETS)
                return false;
            uint8_t fileModel = 0;
            ParseSysExHeaderModel (entry.data, fileModel);
            bool differs = false;
            if (! AreModelsCompatible (context.deviceModel, fileModel, differs))
                return false;
            // Compatible models without a difference need no translation, so the dump is copied
            // byte for byte and no translator is required.
            if (! differs)
            {
                out = entry.data;
                return true;
            }
            auto* translator = context.translator;
            // Each step works on what the one before left in the translator, so the order is fixed
            // and the first failure stops the chain. Since the translator holds that state, one
            // instance must not serve two calls at the same time.
            if (translator != nullptr && translator->ParsePresetDump (entry.data, fileModel)
                && translator->Translate (context.deviceModel) && translator->EncodePresetDump (out))
                return true;
            // A failed encoding may have left part of a dump in the block.
            out.reset();
            return false;
        }
        case BROWSER_KIND_RAW_IR:
        case BROWSER_KIND_PLENIX_RAW_IR:
        case BROWSER_KIND_WAV_MONO:
        case BROWSER_KIND_WAV_LEFT:
        case BROWSER_KIND_WAV_RIGHT:
            return cabTab && ImportIrFileToCab (converter, entry, c.processing, c.format, out);
        case BROWSER_KIND_NAM_FILE:
            if (context.tab != TAB_NAM)
                return false;
            if (ConvertNamFileToSysEx (juce::File (entry.path), 0, 0, context.deviceModel, out, nullptr))
                return true;
            out.reset();
            // The flag is only ever raised here, never cleared. The caller sets it to false
            // beforehand and can then pass the same flag for a whole run of entries.
            if (namFailed != nullptr)
                *namFailed = true;
            return false;
        case BROWSER_KIND_NAM_DUMP:
            out = entry.data;
            return out.getSize() > 0;
        default: return false;
    }
}
