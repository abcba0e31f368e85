/*
 * Drives a control strip. Each periodic update reads the device status when the polled generation
 * makes it due, refreshes the texts, buttons and lamps, then polls if the time has come and
 * handles replies. Device information picks one of two sets of skin names for the preset and scene
 * readouts, and a change of set rebuilds them. Readouts can be null, so they are tested before
 * use.
 */
#include "editor/block/Vort3ControlUnitContent.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "device/family/CabSlots.h"
#include "editor/block/ControlUnitDevice.h"
#include "editor/block/ControlUnitHost.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "widgets/VortaneReadout.h"

namespace
{
constexpr int kGlobalBlock = 1;
} // namespace

Vort3ControlUnitContent::Vort3ControlUnitContent (const SERVICES& services) : ControlUnitContent (services)
{
    for (int block : { StripStatus::kAmp1, StripStatus::kAmp2, StripStatus::kControllersBlock, kGlobalBlock })
        AddWatchedBlock ((int16_t) block);
    BuildMenuBar();
}

Vort3ControlUnitContent::~Vort3ControlUnitContent()
{
    // A menu bar deregisters from its model when it is destroyed, so it is detached here, before
    // members start to go.
    if (m_menuBar != nullptr)
        m_menuBar->setModel (nullptr);
}

void Vort3ControlUnitContent::UpdatePresetNumberText()
{
    if (m_editPresetNumber == nullptr)
        return;
    const int offset = m_services.editor.settings != nullptr ? m_services.editor.settings->m_presetNumberOffset : 0;
    m_editPresetNumber->SetText (FormatStripPresetNumber (m_status.IsValid(), m_status.Get().preset, offset,
                                                         m_status.ShowsFourDigits()));
}

void Vort3ControlUnitContent::UpdateFromDevice()
{
    // One clock value serves both the tempo lamp and the polling, so they judge the same moment.
    const uint32_t now = Clock::Get().Now();
    const uint32_t generation = m_device != nullptr ? m_device->GetPolledGeneration() : 0;
    // The read comes first so that the updates below show the fresh status.
    if (m_status.IsReadDue (generation))
        m_status.Read (generation);

    UpdateTextsIfChanged();
    UpdateSceneButtons();
    UpdatePanelButtons();
    UpdateCpu (m_status.Get().value);
    BlinkTempoLed (now);
    UpdateAmpLabels();
    UpdateEditLock();

    // The interval first: asking the host about its dialogs costs more than the clock.
    if (m_status.IsValid() && m_polling.IsDue (now) && (m_host == nullptr || ! m_host->IsDialogOpen()))
        m_polling.Poll (now);
    ProcessReplies();
}

void Vort3ControlUnitContent::RefreshDeviceInfo()
{
    ControlUnitContent::RefreshDeviceInfo();
    const auto* caps = m_status.GetDeviceCaps();
    // Until a valid device and its capabilities are known, the last revision and its readouts
    // stay.
    if (! m_status.IsDeviceValid() || caps == nullptr)
        return;
    const bool second = IsRevision2Hardware (m_status.GetDeviceInfo(), *caps);
    if (second != m_secondRevision)
    {
        // Set before the reload, which picks the skin names by this member. Reloading just on a
        // change spares rebuilding the components at each refresh.
        m_secondRevision = second;
        ReloadNameReadouts();
    }
}

void Vort3ControlUnitContent::ReloadNameReadouts()
{
    for (auto* r : { m_editPresetNumber.get(), m_editPresetName.get(), m_editSceneNumber.get(), m_editSceneName.get() })
        if (r != nullptr)
            removeChildComponent (r);
    const juce::StringArray names { "fieldPreset", "fieldScene", "editPresetNumber", "editPresetName",
                                    "editSceneNumber", "editSceneName" };
    juce::StringArray wanted;
    // The second revision uses the same names with a prefix: "fieldPreset" becomes
    // "markII_fieldPreset".
    for (const auto& n : names)
        wanted.add (m_secondRevision ? "markII_" + n : n);
    BuildFromSkin (&wanted, m_secondRevision);
    // The new readouts take the numbering range and the state shown at once.
    ControlUnitContent::RefreshDeviceInfo();
    UpdateTexts();
    // Rebuilt readouts must take over the strip's present enabled state, or they could accept
    // edits while the other controls are locked.
    for (auto* r : { m_editPresetNumber.get(), m_editPresetName.get(), m_editSceneNumber.get(), m_editSceneName.get() })
        if (r != nullptr)
            r->setEnabled (m_controlsEnabled);
    repaint();
}

void Vort3ControlUnitContent::ShowCpuInfo()
{
    if (m_services.editor.language == nullptr)
        return;
    juce::String title, text;
    // Title and text fall back to English separately, so a language with just one of them shows a
    // mixture.
    if (! m_services.editor.language->LookupText (120, title))
        title = "High CPU Level";
    if (! m_services.editor.language->LookupText (121, text))
        text = "CPU usage for this preset is approaching the limit of 90%. When CPU usage is high, your connected unit "
               "or this editor may become sluggish or even unpredictable. The CPU% meter itself may be slow to update "
               "until you reduce CPU levels.  See your owner's manual for more information on Preset CPU Limits.";
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, title, text);
}
