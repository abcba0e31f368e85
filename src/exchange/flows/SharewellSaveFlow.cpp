/*
 * Turns a downloaded block into a file the user chooses, in two stages. Save works out a starting
 * folder and name and opens the chooser, and the callback later writes the file and reports the
 * result. The callback owns all it needs except the flow itself, which it checks for before using
 * the settings.
 */
#include "exchange/flows/SharewellSaveFlow.h"

#include "core/Dialogs.h"
#include "core/OutsideFileName.h"
#include "core/SafeFileWrite.h"
#include "core/SaveFileChoice.h"
#include "exchange/flows/SharewellPaging.h"
#include "model/settings/GlobalConfiguration.h"

void SharewellSaveFlow::Save (bool cab, const juce::MemoryBlock& data, const juce::String& serverFileName)
{
    juce::String folder;
    if (m_settings != nullptr)
        m_settings->GetMruDirectory (folder);
    const juce::File start = folder.isNotEmpty() ? juce::File (folder)
                                                  : juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    const auto name = SharewellSaveName (serverFileName);
    // When no usable name is left, the empty file makes the chooser open on the folder alone.
    const auto proposal = name.isNotEmpty() ? OutsideNameFile (start, name, {}, "Sharewell") : juce::File();
    // A weak pointer, so the pending callback does not keep the flag alive: it expires when the
    // flow is destroyed.
    std::weak_ptr<bool> alive = m_alive;
    // The data is captured by copy, because the caller's block may be gone by the time the user
    // answers.
    ChooseFileToSave (cab ? "Save Cab to Disk" : "Save Preset to Disk",
                      proposal != juce::File() ? proposal : start, "*.syx",
                      [this, alive, data] (juce::File chosen) {
                          if (alive.expired() || chosen == juce::File())
                              return;
                          const auto target = WithSysExExtension (chosen);
                          const auto written = ReplaceFileSafely (target, data);
                          // Returning here leaves the remembered folder as it was, so a folder
                          // that could not be written to is not proposed next time.
                          if (written.failed())
                          {
                              Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Sharewell",
                                                          written.getErrorMessage());
                              return;
                          }
                          if (m_settings != nullptr)
                              m_settings->m_mruDirectory = target.getParentDirectory().getFullPathName();
                          Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Sharewell",
                                                      "Saved as " + target.getFullPathName() + ".");
                      });
}
