/*
 * Saves a preset dump to disk in two ways: at once into a folder under a generated unique name, or
 * to a file the user picks, where the writing happens in the chooser's callback. Both turn down an
 * empty dump first and report failures through one warning helper. A snapshot tells its caller the
 * outcome by the returned path, an export by calling back after a good write.
 */
#include "editor/block/StripPresetFiles.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/OutsideFileName.h"
#include "core/SaveFileChoice.h"
#include "editor/block/ControlUnitTexts.h"

namespace
{
const char* const kTitle = "Rigwright III";

void Warn (const juce::String& text) { Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, text); }
} // namespace

namespace StripPresetFiles
{
const char* const kNoDumpText = "The device sent no preset data, so nothing was saved.";

juce::String WriteSnapshot (const juce::MemoryBlock& dump, const juce::String& folder, const juce::String& presetName)
{
    // An empty dump means the read failed: a file would hold nothing of this preset.
    if (dump.isEmpty())
    {
        Warn (kNoDumpText);
        return {};
    }
    juce::String path;
    if (! MakeUniqueFile (folder, MakeStripFileBaseName (presetName, true), ".syx", true, path))
    {
        Warn ("Unable to generate unique name for snapshot.  Please try again.");
        return {};
    }
    const auto result = WriteBlockToFile (path, dump);
    if (result.failed())
    {
        Warn (result.getErrorMessage());
        return {};
    }
    return path;
}

void ExportDump (const juce::MemoryBlock& dump, const juce::String& title, const juce::String& folder,
                 const juce::String& presetName, std::function<void (const juce::File&)> onWritten)
{
    if (dump.isEmpty())
    {
        Warn (kNoDumpText);
        return;
    }
    const auto base = MakeStripFileBaseName (presetName, false);
    // A preset name that gives no usable base makes the chooser start at the folder itself, with
    // no file name proposed.
    const auto proposed = base.isEmpty() ? juce::File (folder) : OutsideNameFile (juce::File (folder), base, {}, "unnamed");
    // The dump is captured by value and the callback moved in, so the answer does not depend on
    // the caller's objects still being alive.
    ChooseFileToSave (title, proposed, "*.syx",
                      [dump, onWritten = std::move (onWritten)] (juce::File chosen) {
                          if (chosen == juce::File())
                              return;
                          // The extension is settled before the write, and onWritten gets this
                          // same target, not the raw choice, so it names the file that was
                          // written.
                          const juce::File target (WithSysExExtension (chosen.getFullPathName()));
                          const auto result = WriteBlockToFile (target.getFullPathName(), dump);
                          if (result.failed())
                              Warn (result.getErrorMessage());
                          else if (onWritten)
                              onWritten (target);
                      });
}
} // namespace StripPresetFiles
