/*
 * Builds the text of the picker's list and writes it to a file the user chooses. Ask gives the
 * chooser a callback that runs Write and shows a warning if it fails.
 */
#include "librarian/picker/PickerListExport.h"

#include "core/Dialogs.h"
#include "core/SafeFileWrite.h"
#include "core/SaveFileChoice.h"
#include "librarian/picker/PickerView.h"
#include "model/settings/GlobalConfiguration.h"

juce::Result PickerListExport::Write (const juce::File& file) const
{
    const auto text = MakePickerExportText (m_items);
    // The length is counted in UTF-8 bytes, not characters, or a name with accents would cut the
    // text short.
    const auto result = ReplaceFileSafely (file, text.toRawUTF8(), text.getNumBytesAsUTF8());
    if (result.failed())
        return juce::Result::fail ("The list could not be written to " + file.getFullPathName() + ": "
                                   + result.getErrorMessage());
    return result;
}

void PickerListExport::Ask()
{
    juce::String folder;
    if (m_settings != nullptr)
        m_settings->GetMruDirectory (folder);
    const juce::File start = folder.isNotEmpty() ? juce::File (folder)
                                                 : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    ChooseFileToSave ("Export List Items", start, "*.txt",
                      [weak = juce::WeakReference<PickerListExport> (this)] (juce::File file) {
                          // The weak reference is null if the picker's export has gone by the time
                          // a file is chosen. An empty file ends the callback without a message.
                          if (weak == nullptr || file == juce::File())
                              return;
                          if (const auto result = weak->Write (file); result.failed())
                              Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", result.getErrorMessage());
                      });
}
