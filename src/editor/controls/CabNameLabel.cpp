/*
 * Shows the name of one cab slot and moves cabs between that slot and files. An import, from the
 * menu or a dropped file, goes through ImportCab, which checks the bank, loads the file, decides
 * its resolution, converts it and queues it for the device. An export runs the other way:
 * RequestExport asks the device, OnExportEnded receives the outcome and SaveExportedCab asks for a
 * file and writes it. Menus, file choosers and device replies can outlast the label, so code that
 * touches it afterwards goes through a SafePointer.
 */
#include "editor/controls/CabNameLabel.h"

#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/OutsideFileName.h"
#include "core/SaveFileChoice.h"
#include "device/manager/ops/OpResult.h"
#include "device/manager/roles/CabOps.h"
#include "device/manager/roles/ContentOps.h"
#include "device/manager/roles/DeviceModel.h"
#include "device/manager/roles/DeviceRoles.h"
#include "editor/controls/ControlStepInput.h"
#include "editor/EditorServices.h"
#include "model/settings/GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "widgets/PopupMenuSeam.h"

namespace
{
constexpr const char* kTitle = "Rigwright III";
constexpr int kImportTitleText = 24; // "PROMPT_FILE_IMPORT_CAB_IR_TITLE"
constexpr int kFirstChannel = 1;
constexpr int kPlenixSamples = 65536;
constexpr int kPlenixFormat = 3;
constexpr int kMinimumPhase = 3, kAutoTrim = 2;

const char* const kBankMessage = "To import a Cab IR, please select a User or Scratchpad bank.";
const char* const kPlenixMessage
    = "Unable to import.\nPlease select a Plenix User or Scratchpad bank when importing a Plenix IR.";
const char* const kStandardMessage
    = "Unable to import.\nPlease select a non-Plenix bank when importing a standard resolution or Brillix IR.";
const char* const kInvalidMessage = "Unable to import.\nNot a valid Cab IR file.";
const char* const kNoDumpMessage = "Unable to export.\nThe device sent no cab.";

/** Cab block parameters CABINET_TYPE3 and CABINET_TYPE4: the slots that take Plenix WAVs. */
bool IsPlenixSlotParam (uint16_t id) { return id == 6 || id == 7; }

// An empty folder stays empty; a lone separator would mean the root.
juce::String WithSeparator (juce::String folder)
{
    if (folder.isNotEmpty() && ! folder.endsWith (juce::File::getSeparatorString()))
        folder += juce::File::getSeparatorString();
    return folder;
}
} // namespace

CAB_LABEL_SERVICES CAB_LABEL_SERVICES::FromCurrent()
{
    const auto& current = EditorServices::Current();
    return { current.deviceManager, current.settings, current.language };
}

CabNameLabel::CabNameLabel (const CAB_LABEL_SERVICES& services)
    : m_cabs (RolesOf (services.deviceManager).cabs),
      m_content (RolesOf (services.deviceManager).content),
      m_model (RolesOf (services.deviceManager).model),
      m_settings (services.settings),
      m_language (services.language),
      m_converter (CabFileConverter::CreateDefault())
{
    // Without this the arrow keys would not reach keyPressed.
    setWantsKeyboardFocus (true);
}

CabNameLabel::~CabNameLabel() = default;

std::unique_ptr<CabNameLabel> CabNameLabel::CreateFromProperties (const VEXLLabelComponent::PROPERTIES& p,
                                                                  const CAB_LABEL_SERVICES& services)
{
    if (! p.valid)
        return nullptr;
    auto label = std::make_unique<CabNameLabel> (services);
    label->ApplyProperties (p);
    label->setName (p.text);
    label->EnableChangeNotification (true, false);
    return label;
}

// Bank and slot each refresh the name on their own, so setting both asks twice, the first time
// with the new bank and the old slot.
void CabNameLabel::SetBank (int bank)
{
    m_bank = bank;
    UpdateName();
}

void CabNameLabel::SetSlot (int slot)
{
    m_slot = slot;
    UpdateName();
}

void CabNameLabel::UpdateName()
{
    if (m_cabs == nullptr)
        return;
    juce::String name;
    int32_t resolution = 255;
    // On failure the label keeps its previous text, colour and tooltip.
    if (! m_cabs->GetCabName (m_bank, m_slot, name, resolution))
        return;
    // White when colouring is off; otherwise resolution 0 gets the standard colour and every other
    // value the high-resolution one.
    const auto colour = ! m_colourByResolution ? 0xffffffffu : resolution == 0 ? kStandardColour : kHighResColour;
    setColour (juce::Label::textColourId, juce::Colour (colour));
    // Sent without notification, so that a refresh does not look like an edit to the label's
    // listeners.
    setText (name.trim(), juce::dontSendNotification);
    setTooltip (resolution == 1 ? "Brillix (tm)" : resolution == 2 ? "Plenix (tm)" : "");
}

bool CabNameLabel::keyPressed (const juce::KeyPress& key)
{
    // A disabled label reports the key as unused, which lets it travel on to the parent.
    const auto step = isEnabled() ? ArrowKeyStepCode (key) : PCC_NONE;
    if (step == PCC_NONE)
        return false;
    SendParamChange (step, false, 0);
    return true;
}

void CabNameLabel::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    if (isEnabled())
        SendWheelStep (*this, wheel);
    // Called even after a step was sent; the JUCE base class passes the wheel on to the parent.
    juce::Component::mouseWheelMove (event, wheel);
}

void CabNameLabel::focusGained (FocusChangeType cause)
{
    // Focus given by code sends no click; only the mouse or the Tab key does.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        SendParamChange (PCC_CLICK, false, 0);
    VEXLLabelComponent::focusGained (cause);
}

void CabNameLabel::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() && isEnabled())
    {
        juce::Component::SafePointer<CabNameLabel> self (this);
        ShowContextMenu();
        // The label may have been deleted while its menu was open, and the base call below would
        // then use a dead object.
        if (self == nullptr)
            return;
    }
    VEXLLabelComponent::mouseDown (event);
}

void CabNameLabel::ShowContextMenu()
{
    // Governs both menu items. Dropped files do not come this way, so ImportCab makes its own
    // check of the bank.
    const bool enabled = m_cabs != nullptr && m_cabs->IsUserCabBank (m_bank);
    juce::PopupMenu menu;
    menu.addItem (kMenuImport, "Import Cab...", enabled);
    menu.addItem (kMenuExport, "Export Cab...", enabled);
    juce::Component::SafePointer<CabNameLabel> self (this);
    const int choice = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (this));
    if (self == nullptr)
        return;
    if (choice == kMenuImport)
        ChooseFileToImport();
    else if (choice == kMenuExport)
        RequestExport();
}

void CabNameLabel::ChooseFileToImport()
{
    juce::String folder, title;
    if (m_settings != nullptr)
        m_settings->GetMruImportDirectory (folder);
    if (m_language != nullptr)
        m_language->LookupText (kImportTitleText, title);
    juce::Component::SafePointer<CabNameLabel> self (this);
    Dialogs::Get().ChooseFile (false, title, juce::File (folder), "*.syx", [self] (juce::File chosen) {
        // An empty File means the user cancelled.
        if (self == nullptr || chosen == juce::File())
            return;
        // Remembered before the import is tried, so the folder is kept even if the file is
        // refused.
        if (self->m_settings != nullptr)
            self->m_settings->m_mruDirImport = chosen.getParentDirectory().getFullPathName();
        self->ImportCab (chosen.getFullPathName());
    });
}

void CabNameLabel::RequestExport()
{
    if (m_cabs == nullptr)
        return;
    // Issue 33: the cab comes back to this label's own request, so an export that never
    // ended cannot take another label's cab.
    juce::Component::SafePointer<CabNameLabel> self (this);
    // The flag takes what ExportUserCab returns, and OnExportEnded clears it whatever the outcome.
    m_exportPending = m_cabs->ExportUserCab (m_bank, m_slot, [self] (const OpResult& result) {
        if (self != nullptr)
            self->OnExportEnded (result);
    });
}

void CabNameLabel::OnExportEnded (const OpResult& result)
{
    m_exportPending = false;
    // Only a completed export is saved; one that failed or was cancelled ends silently.
    if (result.outcome == OPERATION_COMPLETED)
        SaveExportedCab (result.dump);
}

juce::String CabNameLabel::DefaultExportFileName (const juce::String& cabName)
{
    // The device's name may hold characters a file name cannot (a slash, a colon).
    const auto legal = OutsideFileName (cabName, {}, 4);
    return legal.isEmpty() ? juce::String ("Cab") : legal;
}

void CabNameLabel::SaveExportedCab (const juce::MemoryBlock& dump)
{
    juce::String folder;
    if (m_settings != nullptr)
        m_settings->GetMruDirectory (folder);
    folder = WithSeparator (folder);
    if (dump.isEmpty())
    {
        // An export that ended without the device's cab: there is nothing to write.
        Refuse (kNoDumpMessage);
        return;
    }
    const auto name = DefaultExportFileName (m_converter != nullptr ? m_converter->GetDumpName (dump) : juce::String());
    // The callback holds its own copy of the dump and the settings pointer, not the label, so the
    // save still completes if the label goes away while the chooser is open. Refuse is static for
    // the same reason. The settings object must outlive the chooser.
    auto* settings = m_settings;
    ChooseFileToSave ("Export Cab", OutsideNameFile (juce::File (folder), name, {}, "Cab"), "*.syx",
                      [settings, dump] (juce::File chosen) {
                          if (chosen == juce::File())
                              return;
                          if (settings != nullptr)
                              settings->m_mruDirectory = chosen.getParentDirectory().getFullPathName();
                          auto path = chosen.getFullPathName();
                          // "lead" becomes "lead.syx" and "lead.txt" becomes "lead.txt.syx"; the
                          // test ignores case, so "lead.SYX" is left alone.
                          if (! chosen.hasFileExtension (".syx"))
                              path += ".syx";
                          const auto result = WriteBlockToFile (path, dump);
                          if (result.failed())
                              Refuse (result.getErrorMessage());
                      });
}

void CabNameLabel::ImportCab (const juce::String& path)
{
    int mode = 1, format = 1;
    if (m_settings != nullptr)
    {
        mode = m_settings->m_irProcessingMode;
        format = m_settings->m_irOutputFormat;
    }
    // Comes before loading, so no file is read for a bank that cannot be written or when a device
    // role is missing.
    if (m_cabs == nullptr || m_content == nullptr || m_model == nullptr || ! m_cabs->IsWritableCabBank (m_bank))
    {
        Refuse (kBankMessage);
        return;
    }
    auto* item = m_converter != nullptr ? m_converter->Load (path) : nullptr;
    // Ends without a message, unlike the other refusals here.
    if (item == nullptr)
        return;

    bool plenix = false;
    // Sysex and IR files are Plenix by their length, exactly 65536 samples. A WAV is judged by its
    // destination instead: the label must be bound to parameter 6 or 7, and the bank must be a
    // Plenix bank, or a Scratchpad bank on a model that supports Plenix there. Any other WAV is
    // treated as not Plenix, however long it is.
    if ((item->kind == IR_KIND_SYSEX || item->kind == IR_KIND_IR_FILE) && item->sampleCount == kPlenixSamples)
        plenix = true;
    else if (item->kind == IR_KIND_WAV)
    {
        item->channel = kFirstChannel;
        plenix = IsPlenixSlotParam (GetSecondaryParamId())
              && (m_cabs->IsPlenixBank (m_bank) || (m_cabs->IsScratchpadBank (m_bank) && m_model->SupportsPlenixScratchpad()));
    }

    juce::Array<int32_t> allowed;
    m_cabs->GetWritableCabBanks (! plenix, plenix, true, allowed);
    // The earlier test asked whether the bank can be written at all; this one asks whether it
    // takes this resolution.
    if (! allowed.contains (m_bank))
    {
        Refuse (plenix ? kPlenixMessage : kStandardMessage);
        return;
    }
    // Plenix overrides the user's settings: the format is always 3, and mode 3 becomes 2 while
    // modes 1 and 2 stand. Settings of mode 3 and format 1 therefore convert with mode 2 and
    // format 3.
    if (plenix)
    {
        if (mode == kMinimumPhase)
            mode = kAutoTrim;
        format = kPlenixFormat;
    }

    juce::MemoryBlock cab;
    // An item marked as pass-through counts as convertible although it is not flagged as loaded,
    // because Convert hands a device dump on as it is.
    const bool convertible = item->loaded || item->error == IR_ERROR_BRILLIX_PASS_THROUGH;
    if (! convertible || ! m_converter->Convert (*item, mode, format, cab))
    {
        Refuse (kInvalidMessage);
        return;
    }
    // The displayed name is not refreshed here; that takes a later UpdateName.
    m_content->ImportUserCab (m_bank, m_slot, cab);
}

// Only the number of files is checked during a drag; whether the file is a usable cab is settled
// in ImportCab after the drop.
bool CabNameLabel::isInterestedInFileDrag (const juce::StringArray& files) { return files.size() == 1; }

void CabNameLabel::fileDragEnter (const juce::StringArray&, int, int)
{
    m_dropHighlight = true;
    repaint();
}

void CabNameLabel::fileDragExit (const juce::StringArray&)
{
    m_dropHighlight = false;
    repaint();
}

void CabNameLabel::filesDropped (const juce::StringArray& files, int, int)
{
    if (files.size() == 1)
        ImportCab (files[0]);
    // Cleared whether the import was queued or refused, since the drag is over either way.
    m_dropHighlight = false;
    repaint();
}

void CabNameLabel::paint (juce::Graphics& g)
{
    VEXLLabelComponent::paint (g);
    // Drawn after the base class so that the outline lies on top of the text. It is inset by one
    // pixel: a 100 by 20 label gets a 98 by 18 outline, and the jmax calls keep a tiny label from
    // giving a negative size.
    if (m_dropHighlight)
        DrawFocusOutline (g, { 1, 1, juce::jmax (0, getWidth() - 2), juce::jmax (0, getHeight() - 2) }, m_highlightColour,
                          0.5f);
}

void CabNameLabel::Refuse (const juce::String& message)
{
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kTitle, message);
}
