/*
 * Checks NAM model files on a background thread, lets the user choose device slots for the ones
 * that parsed, then sends them one after another; an audition skips the picker and sends a single
 * model to the scratch pad. A run goes from StartCheck through PollParseThread and AfterCheck to
 * the picker or straight to WriteNextModel, and one timer moves it on according to m_state. Parsed
 * records pass from the thread to m_parsedModels and then, paired with a slot, to m_jobs. Both
 * ways in call Cancel first, which raises m_runId so that dialog answers wrapped by InThisRun for
 * an older run do nothing. Apart from ParseThread::run, the work belongs on the message thread.
 */
#include "contentui/NamModelInstaller.h"

#include "content/NamDumpCodec.h"
#include "content/NamFileReader.h"
#include "core/Dialogs.h"
#include "core/GeneralHelpers.h"
#include "core/Utf8Text.h"
#include "device/manager/NamDevice.h"
#include "editor/controls/NamModelDropdown.h"
#include "editor/controls/NamTypeHelpers.h"
#include "librarian/picker/PickerWindow.h"
#include "skin/ImageDepot.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace
{
constexpr int kTickMs = 100;
constexpr juce::uint32 kTitleColour = 0xff00ffff, kFreeSlotColour = 0xff666666;
constexpr juce::uint32 kBarColour = 0xff3b82d6, kBarBackground = 0xfe2a2a2a;
const char* const kAppTitle = "Rigwright III";
const char* const kInstallTitle = "Install NAM Model";
const char* const kInvalidModel = "The file does not contain a valid NAM A2 model.";

juce::String Quoted (const juce::String& text) { return "\"" + text + "\""; }

/** A model record's name field as text, trailing white space removed (the file reader
    keeps only ASCII in it). */
juce::String RecordName (const char (&field)[32])
{
    // A name that fills all 32 bytes has no terminating zero, so the length is bounded by the
    // field's size.
    return juce::String (field, (size_t) ::strnlen (field, sizeof (field))).trimEnd();
}

/** Replaces the first remaining "%d" by the number. */
juce::String WithNumber (const juce::String& text, int n)
{
    // Nested calls fill the placeholders from left to right: "(%d of %d)" with 2 gives "(2 of
    // %d)", and the outer call with 5 gives "(2 of 5)". Text without a placeholder comes back
    // unchanged.
    const int at = text.indexOf ("%d");
    return at < 0 ? text : text.substring (0, at) + juce::String (n) + text.substring (at + 2);
}

// The slot header of a record, or one whose values are all NaN when there is no record, so that
// missing values can't pass for real ones such as 0.
NAM_SLOT_INFO HeaderOf (const NAM_MODEL_RECORD* record)
{
    NAM_SLOT_INFO header;
    if (record != nullptr)
    {
        // The assertion covers the size only. The copy also relies on the record's leading bytes
        // having the header's layout, so a change to either type must keep the two in step.
        static_assert (sizeof (NAM_SLOT_INFO) <= sizeof (NAM_MODEL_RECORD), "the record starts with the header");
        std::memcpy (static_cast<void*> (&header), record, sizeof (header));
        return header;
    }
    for (auto& v : header.values)
        v = std::numeric_limits<float>::quiet_NaN();
    return header;
}
} // namespace

//==============================================================================
NamModelInstaller::ProgressPanel::ProgressPanel()
{
    m_progressBar.setPercentageDisplay (true);
    m_progressBar.setColour (juce::ProgressBar::foregroundColourId, juce::Colour (kBarColour));
    m_progressBar.setColour (juce::ProgressBar::backgroundColourId, juce::Colour (kBarBackground));
    addAndMakeVisible (m_progressBar);
}

void NamModelInstaller::ProgressPanel::SetMessage (const juce::String& text)
{
    m_message = text;
    repaint();
}

void NamModelInstaller::ProgressPanel::paint (juce::Graphics& g)
{
    // The centre is halved as an integer, exactly as in resized(), so the painted box and the bar
    // stay aligned. Relative to cy the box runs from -65 to +65, the text from -55 to +5 and the
    // bar from +23 to +45; move one and the others need checking.
    const float cx = (float) (getWidth() / 2), cy = (float) (getHeight() / 2);
    g.fillAll (juce::Colours::black.withAlpha (0.55f));
    g.setColour (juce::Colour (0xff1f1f1f));
    g.fillRoundedRectangle (cx - 260.0f, cy - 65.0f, 520.0f, 130.0f, 8.0f);
    // The outline is inset by half a pixel on each side (519 by 129 inside 520 by 130), so its
    // one-pixel line lies within the filled box.
    g.setColour (juce::Colour (0xff333333));
    g.drawRoundedRectangle (cx - 259.5f, cy - 64.5f, 519.0f, 129.0f, 8.0f, 1.0f);
    g.setColour (juce::Colour (0xfff2f2f2));
    g.setFont (juce::Font (16.0f));
    g.drawFittedText (m_message, juce::Rectangle<int> ((int) cx - 240, (int) cy - 55, 480, 60),
                      juce::Justification::centred, 2);
}

void NamModelInstaller::ProgressPanel::resized()
{
    const int cx = getWidth() / 2, cy = getHeight() / 2;
    m_progressBar.setBounds (cx - 240, cy + 23, 480, 22);
}

//==============================================================================
NamModelInstaller::ParseThread::ParseThread (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& contents)
    : juce::Thread ("NAM model check"), m_names (names), m_contents (contents)
{
}

// The thread must end before the members that run() uses are destroyed, which the base destructor
// would be too late for. The wait has no time limit, and run() looks at the exit flag only between
// files, so it can last as long as one parse.
NamModelInstaller::ParseThread::~ParseThread() { stopThread (-1); }

// Runs on the worker thread. m_results and m_errors have no lock: they are filled here and read by
// PollParseThread only after m_done is set and the thread has stopped. While the loop runs, the
// message thread reads only the index, the total and the names.
void NamModelInstaller::ParseThread::run()
{
    const int n = GetTotal();
    for (int i = 0; i < n; ++i)
    {
        if (threadShouldExit())
            break;
        m_currentIndex.store (i);
        auto record = std::make_unique<NAM_MODEL_RECORD>();
        // The defaults go in before parsing, so a field the parser leaves alone keeps its default
        // value.
        SetDefaultNamRecord (*record);
        auto& content = m_contents.getReference (i);
        // A content far beyond any A2 model is not worth turning into text.
        const bool tooLarge = (juce::int64) content.getSize() > NamModelDropdown::kMaxDropBytes;
        juce::String text;
        if (! tooLarge)
            DecodeUtf8 (content, text);
        // The thread holds its own copy of the contents and is finished with this one, so its
        // memory is released before the parse instead of at the end of the batch.
        content.reset();
        // Starts at the general failure value because the parser never runs for an oversized file.
        // Only a status of 2 selects the "not a NAM A2 model" message below; any other failure is
        // reported as an invalid model.
        int status = 1;
        if (! tooLarge && ParseNamFile (text, *record, &status))
        {
            // A model without a name of its own takes the name it was handed in under, since the
            // progress texts and error messages read the name from the record.
            if (GetNamTextField (record->name).isEmpty())
                CopyToNamTextField (m_names[i], kNamTextLength, record->name);
            m_results.push_back (std::move (record));
            continue;
        }
        if (status == 2)
            m_errors.add (Quoted (m_names[i]) + " is not a NAM A2 model.\nOnly NAM A2 files are accepted.");
        else if (n == 1)
            m_errors.add (kInvalidModel);
        else
            m_errors.add (Quoted (m_names[i]) + ": " + kInvalidModel);
    }
    // Also reached after an early exit, so done means that the loop has ended, not that each file
    // was checked. It must stay the last step, as the results may be read from here on.
    m_done.store (true);
}

//==============================================================================
NamModelInstaller::NamModelInstaller (VEXL_NAM::NamDevice* device, PickerWindow* picker, ImageDepot* images,
                                      juce::Component* owner)
    : m_device (device), m_picker (picker), m_imageDepot (images), m_owner (owner)
{
}

// The timer stops first so that no tick meets a half torn down object. Capture mode is switched
// off at once, without Finish's wait for a running transfer, because no later tick could do it.
NamModelInstaller::~NamModelInstaller()
{
    stopTimer();
    StopParseThread();
    HidePicker();
    m_progressPanel.reset();
    if (m_transferModeOn)
        SetCaptureMode (false);
}

juce::String NamModelInstaller::FormatCaptureCount (int count)
{
    return juce::String (count) + (count == 1 ? " capture" : " captures");
}

juce::String NamModelInstaller::GetProgressText() const
{
    return m_progressPanel != nullptr ? m_progressPanel->GetMessage() : juce::String();
}

double NamModelInstaller::GetProgress() const
{
    // Without a panel the answer is -1, the same value ShowProgress sets while no fraction is
    // known.
    return m_progressPanel != nullptr ? m_progressPanel->GetProgress() : -1.0;
}

bool NamModelInstaller::CanInstallToSlots() const
{
    return m_device != nullptr && m_picker != nullptr && m_device->IsCommunicationEnabled() && m_device->IsNamSupported()
           && m_device->GetUserCabBank3Size() > 0;
}

bool NamModelInstaller::CanAudition() const
{
    return m_device != nullptr && m_device->IsCommunicationEnabled() && m_device->CanInstallNamModels();
}

// Asked again before each send, because the device can be disconnected between the start of a run
// and its later models.
bool NamModelInstaller::CanSendCurrentRun() const
{
    // An audition needs neither picker nor slots: it was accepted on its own condition.
    return m_scratchPadMode ? CanAudition() : CanInstallToSlots();
}

// Wraps a dialog's follow-up so that it runs only while this object exists and no Cancel has come
// since. A step wrapped in run 4 does nothing once Cancel has raised m_runId to 5, so an old
// dialog can't act on the models of a newer run.
std::function<void()> NamModelInstaller::InThisRun (std::function<void()> step)
{
    return [weak = juce::WeakReference<NamModelInstaller> (this), run = m_runId, step = std::move (step)]
    {
        if (weak != nullptr && weak->m_runId == run)
            step();
    };
}

// False means that the user chose, while this call was still running, to save to files, and the
// caller has to do it. True means that nothing is left for the caller: the check has started, the
// user declined, or the answer is still to come and onSaveToFile will be called if it is a yes.
bool NamModelInstaller::InstallModels (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& contents)
{
    JUCE_ASSERT_MESSAGE_THREAD
    Cancel();
    if (CanInstallToSlots())
    {
        StartCheck (names, contents);
        return true;
    }
    const auto text = names.size() == 1
                          ? "No connected device supports NAM models, so " + Quoted (names[0])
                                + " can't be installed.\n\nSave the model to a file instead?"
                          : WithNumber ("No connected device supports NAM models, so the %d models can't be "
                                        "installed.\n\nSave the models to files instead?",
                                        names.size());
    // Dialogs may answer at once (then the result tells) or later (then the callback saves).
    enum { kPending, kLate, kSave, kKeep };
    // Shared because the callback can outlive this call. An immediate yes turns kPending into
    // kSave and the function returns false; with no answer yet it becomes kLate, and the callback
    // then saves by itself. The callback isn't wrapped in InThisRun, so a late yes still counts
    // after another run has begun.
    auto answer = std::make_shared<int> (kPending);
    Dialogs::Get().AskYesNo (Dialogs::Icon::Info, kInstallTitle, text, "Save to File", "Cancel",
                             [answer, weak = juce::WeakReference<NamModelInstaller> (this), names, contents] (bool save)
                             {
                                 const bool late = *answer == kLate;
                                 *answer = save ? kSave : kKeep;
                                 if (late && save && weak != nullptr && weak->onSaveToFile)
                                     weak->onSaveToFile (names, contents);
                             });
    if (*answer == kPending)
    {
        *answer = kLate;
        return true;
    }
    return *answer != kSave;
}

bool NamModelInstaller::InstallModel (const juce::String& name, const juce::MemoryBlock& content)
{
    return InstallModels (juce::StringArray (name), juce::Array<juce::MemoryBlock> (content));
}

bool NamModelInstaller::AuditionModel (const juce::String& name, const juce::MemoryBlock& content)
{
    JUCE_ASSERT_MESSAGE_THREAD
    Cancel();
    if (! CanAudition())
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, "Audition NAM Model",
                                    "No connected device can audition NAM models, so " + Quoted (name)
                                        + " can't be auditioned.");
        return false;
    }
    // Set only after Cancel, whose Finish clears the flag.
    m_scratchPadMode = true;
    StartCheck (juce::StringArray (name), juce::Array<juce::MemoryBlock> (content));
    return true;
}

// Expects a cancelled previous run. Setting the state and restarting the timer also takes over
// from a Finish that was still waiting for the device; capture mode then stays on until a later
// step of this run switches it off.
void NamModelInstaller::StartCheck (const juce::StringArray& names, const juce::Array<juce::MemoryBlock>& contents)
{
    m_parseThread = std::make_unique<ParseThread> (names, contents);
    m_state = INSTALL_CHECKING;
    m_lastCheckedIndex = -1;
    // Polled before the thread runs, so the first file is always announced.
    PollParseThread();
    m_parseThread->startThread();
    startTimer (kTickMs);
}

void NamModelInstaller::PollParseThread()
{
    if (m_parseThread == nullptr)
        return;
    if (! m_parseThread->IsDone())
    {
        const int i = m_parseThread->GetCurrentIndex();
        const int total = m_parseThread->GetTotal();
        // The text changes only when the index does. The index is sampled once a tick, so files
        // that are checked quickly may never be shown.
        if (i != m_lastCheckedIndex && i < total)
        {
            m_lastCheckedIndex = i;
            ShowProgress (WithNumber (WithNumber ("Checking " + Quoted (m_parseThread->GetName (i)) + " (%d of %d)...", i + 1),
                                      total));
            // The fraction counts finished files: during the third of five, i is 2 and the bar
            // shows 0.4. A single file has no useful fraction and keeps the -1 from ShowProgress.
            if (total > 1)
                SetProgress ((double) i / (double) total);
        }
        return;
    }
    stopTimer();
    // Done is set just before run() returns, so the thread is joined before its results are moved
    // out and it is deleted.
    m_parseThread->stopThread (-1);
    for (auto& record : m_parseThread->GetResults())
        m_parsedModels.push_back (std::move (record));
    // A copy, because the thread that owns the list is deleted on the next line.
    const auto errors = m_parseThread->GetErrors();
    m_parseThread.reset();
    m_state = INSTALL_IDLE;
    m_lastCheckedIndex = -1;
    ShowProgress ({});
    // Errors don't end the run. With two bad files out of five, the message is shown first and
    // AfterCheck then goes on with the three good models.
    if (errors.isEmpty())
        AfterCheck();
    else
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kAppTitle, errors.joinIntoString ("\n\n"),
                                    InThisRun ([this] { AfterCheck(); }));
}

void NamModelInstaller::AfterCheck()
{
    if (m_parsedModels.empty())
    {
        // Also lets a transfer mode left on by an earlier run go off.
        Finish();
        return;
    }
    if (m_scratchPadMode)
        StartScratchPadWrite();
    else
        ShowSlotPickerWhenIdle();
}

// Opens the picker at once, or puts it off to the timer while the device is still busy with a
// transfer, for instance one left from a cancelled run.
void NamModelInstaller::ShowSlotPickerWhenIdle()
{
    if (m_device != nullptr && m_device->IsDownloadBusy())
    {
        m_state = INSTALL_WAITING_FOR_DEVICE;
        ShowProgress ("Waiting for the device to finish a transfer...");
        startTimer (kTickMs);
        return;
    }
    ShowProgress ({});
    ShowSlotPicker();
}

void NamModelInstaller::ShowSlotPicker()
{
    if (m_device == nullptr || m_picker == nullptr || m_parsedModels.empty())
        return;
    juce::Array<NAM_SLOT_INFO> records;
    m_device->GetNamSlots (records);
    // A slot is offered only if it has a record and also lies inside the bank, so the smaller
    // count decides.
    const int slots = juce::jmin (records.size(), m_device->GetUserCabBank3Size());
    if (slots > 0 && slots < (int) m_parsedModels.size())
    {
        // With 10 models and 8 slots, the last two models are dropped here and the user is told
        // before the picker opens.
        m_parsedModels.resize ((size_t) slots);
        Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kAppTitle,
                                    WithNumber (WithNumber ("The device has %d NAM slots, so only the first %d captures "
                                                            "can be installed.",
                                                            slots),
                                                slots),
                                    InThisRun ([this] { OpenPicker(); }));
        return;
    }
    OpenPicker();
}

void NamModelInstaller::OpenPicker()
{
    if (m_device == nullptr || m_picker == nullptr || m_parsedModels.empty())
        return;
    juce::Array<NAM_SLOT_INFO> records;
    // The slots are read anew because ShowSlotPicker's message may have been open for some time
    // since its own reading.
    m_device->GetNamSlots (records);
    const int slots = juce::jmax (0, juce::jmin (records.size(), m_device->GetUserCabBank3Size()));
    juce::StringArray numbers;
    AppendNumberedStrings (1, slots, {}, " ", true, numbers);
    NAM_PICKER_SKIN noIcons;
    const auto& icons = m_imageDepot != nullptr ? m_imageDepot->GetNamPicker() : noIcons;

    std::vector<SLC_ITEM> items ((size_t) slots);
    m_occupiedSlots.clearQuick();
    for (int i = 0; i < slots; ++i)
    {
        auto& item = items[(size_t) i];
        const auto& record = records.getReference (i);
        // The zero-based index is the item's id. It comes back as the user's choice and becomes
        // the job's slot, while progress texts show it plus one.
        item.id = i;
        item.number = numbers[i];
        item.numberJustification = juce::Justification::centred;
        const auto texts = ReadNamSlotTexts (record);
        item.name = texts.name.trimEnd();
        item.nameJustification = juce::Justification::centredLeft;
        // A slot counts as free when its name is blank or reads "<EMPTY>". The flags are stored in
        // slot order, as ConfirmAndInstall looks them up by slot id.
        const bool occupied = item.name.isNotEmpty() && item.name != "<EMPTY>";
        m_occupiedSlots.add (occupied);
        if (! occupied)
        {
            item.name = "<EMPTY>";
            item.hasNameColour = true;
            item.nameColour = juce::Colour (kFreeSlotColour);
        }
        SLC_SUBITEM typeText, typeIcons;
        MakeNamTypeSubItems (texts.gearType, occupied, icons, typeText, typeIcons);
        item.subItems.push_back (std::move (typeText));
        item.subItems.push_back (std::move (typeIcons));
    }
    m_offeredSlots = slots;

    const int models = (int) m_parsedModels.size();
    m_picker->SetAutoColumnLayout (true);
    m_picker->ShowPicker (this, items, {}, 0, false, {});
    m_picker->ShowManageButton (false);
    m_picker->ShowRefreshButton (false);
    m_picker->ShowJumpButtons (false);
    m_picker->ShowPinButton (false);
    m_picker->ShowColumnDividers (true);
    m_picker->ShowSaveCancelButtons (true);
    m_picker->SetTitle (true, "Select a location to save " + FormatCaptureCount (models) + ".", kTitleColour);
    m_picker->SetMaxSelection (models);
    m_picker->ClearSelection();
    m_picker->toFront (true);
    // From here HidePicker may close the window, and the state set next lets
    // changeListenerCallback accept its results.
    m_pickerOpen = true;
    m_state = INSTALL_CHOOSING_SLOTS;
}

void NamModelInstaller::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Results are ignored outside the choosing state and while the overwrite question is open, so
    // a second click can't start a second write.
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_picker == nullptr || source != &m_picker->GetBroadcaster() || m_state != INSTALL_CHOOSING_SLOTS || m_asking)
        return;
    juce::Array<int32_t> chosen;
    const int code = m_picker->GetResultItems (chosen);
    // Closing the picker gives up the whole run, parsed models included.
    if (code == PICKER_CLOSED)
        Cancel();
    else if (code == PICKER_CHOSEN)
        ConfirmAndInstall (chosen);
}

void NamModelInstaller::ConfirmAndInstall (juce::Array<int32_t> chosen)
{
    // Only slots this picker offered count, each once.
    juce::Array<int32_t> slots;
    for (auto id : chosen)
        if (id >= 0 && id < m_offeredSlots)
            slots.addIfNotAlreadyThere (id);
    if (slots.isEmpty())
        return;
    // Models go to the chosen slots in ascending order, not in the order of the clicks: choosing
    // 7, 2, 5 for A, B, C puts A in 2, B in 5 and C in 7.
    slots.sort();
    const int models = (int) m_parsedModels.size();
    // Only a location that holds a capture is overwritten; writing to empty ones needs no question.
    bool overwrites = false;
    // Only slots that will receive a model are looked at, so an occupied slot beyond the number of
    // models raises no question.
    for (int k = 0; k < slots.size() && k < models; ++k)
        overwrites = overwrites || m_occupiedSlots[slots[k]];
    juce::String text;
    if (overwrites)
        text = "Are you sure you want to overwrite the selected NAM locations?";
    // Not a model goes missing unsaid: the user chose fewer locations than captures.
    if (slots.size() < models)
        text << (text.isNotEmpty() ? "\n\n" : "") << "Only the first " << slots.size() << " of the " << models
             << " captures will be installed, one in each selected location.";
    if (text.isEmpty())
        return WriteChosenSlots (slots);
    // Set before the dialog is shown, because the answer may arrive inside the call.
    m_asking = true;
    auto go = InThisRun ([this, slots] { WriteChosenSlots (slots); });
    auto answered = InThisRun ([this] { m_asking = false; });
    Dialogs::Get().AskYesNo (Dialogs::Icon::Warning, kInstallTitle, text, "OK", "Cancel",
                             [go, answered] (bool ok)
                             {
                                 // Cleared for either answer. After a Cancel the state is still
                                 // choosing, so a new choice in the picker is handled like the
                                 // first.
                                 answered();
                                 if (ok)
                                     go();
                             });
}

void NamModelInstaller::WriteChosenSlots (juce::Array<int32_t> slots)
{
    HidePicker();
    m_jobs.clear();
    // Pairs the k-th model with the k-th slot and moves the record into the job. Models left
    // without a slot are discarded by the clear below.
    for (size_t k = 0; k < m_parsedModels.size() && (int) k < slots.size(); ++k)
        m_jobs.push_back ({ std::move (m_parsedModels[k]), (uint16_t) slots[(int) k] });
    m_parsedModels.clear();
    // Capture mode stays on for the whole batch and is switched off in Finish. It may already be
    // on from an earlier run whose transfer hadn't ended.
    if (! m_transferModeOn && m_device != nullptr)
        SetCaptureMode (true);
    m_jobIndex = 0;
    WriteNextModel();
}

void NamModelInstaller::StartScratchPadWrite()
{
    m_jobs.clear();
    // The slot of 0 is only a filler: in scratch pad mode SendCurrentModel sends the record
    // without reading it.
    m_jobs.push_back ({ std::move (m_parsedModels.front()), 0 });
    m_parsedModels.clear();
    m_jobIndex = 0;
    WriteNextModel();
}

juce::String NamModelInstaller::JobName (size_t index) const
{
    return index < m_jobs.size() && m_jobs[index].record != nullptr ? RecordName (m_jobs[index].record->name)
                                                                    : juce::String();
}

// Starts the job at m_jobIndex, or closes the run once the jobs are used up. TransferEnded calls
// it again after each successful transfer, so one model at a time is on its way.
void NamModelInstaller::WriteNextModel()
{
    if (m_jobIndex < m_jobs.size())
    {
        const auto name = Quoted (JobName (m_jobIndex));
        if (m_scratchPadMode)
            ShowProgress ("Writing " + name + " to the NAM Scratch Pad...");
        else
            ShowProgress (WithNumber (WithNumber (WithNumber ("Writing " + name + " to NAM slot %d (%d of %d)...",
                                                              m_jobs[m_jobIndex].slot + 1),
                                                  (int) m_jobIndex + 1),
                                      (int) m_jobs.size()));
        m_state = INSTALL_READY_TO_SEND;
        startTimer (kTickMs);
        // Called directly so that an idle device gets the model without waiting a tick. A refused
        // send cancels the run in this call and empties m_jobs, so nothing here may use the job
        // afterwards.
        timerCallback();
        return;
    }
    // The header, the count and the mode are saved first, because Finish clears all three sources.
    const auto header = HeaderOf (m_jobs.empty() ? nullptr : m_jobs.front().record.get());
    const int count = m_queuedCount;
    const bool scratch = m_scratchPadMode;
    Finish();
    if (count <= 0)
        return;
    if (scratch)
    {
        if (m_device != nullptr)
            m_device->SetNamSlot (header);
        // Called after Finish, so a handler that starts a new run finds this one already closed.
        if (onScratchPadLoaded)
            onScratchPadLoaded();
        return;
    }
    Dialogs::Get().ShowMessage (Dialogs::Icon::Info, kInstallTitle,
                                count == 1 ? juce::String ("1 Capture successfully installed.")
                                           : WithNumber ("%d Captures successfully installed.", count));
}

// Hands the current model to the device; false means that nothing was started. A true result only
// says that the transfer was accepted, and TransferEnded finds out how it went.
bool NamModelInstaller::SendCurrentModel()
{
    if (m_jobIndex >= m_jobs.size() || m_jobs[m_jobIndex].record == nullptr || ! CanSendCurrentRun())
        return false;
    const auto& job = m_jobs[m_jobIndex];
    bool sent = false;
    if (m_scratchPadMode)
    {
        sent = m_device->InstallNamModel (*job.record);
    }
    else
    {
        juce::OwnedArray<juce::MidiMessage> messages;
        BuildNamUploadMessages (*job.record, 0, job.slot, m_device->GetModel(), messages);
        juce::MemoryBlock block;
        AppendNamMessages (messages, block);
        DeleteSysExMessages (messages);
        sent = m_device->DownloadNamData (&block);
    }
    if (! sent)
        return false;
    // Counted when the transfer is accepted, not when it completes. A run that fails later
    // therefore still makes Finish refresh the device's model list.
    ++m_queuedCount;
    m_state = INSTALL_SENDING;
    return true;
}

void NamModelInstaller::RefuseSend()
{
    stopTimer();
    // The name must be read before Cancel, which empties m_jobs. Cancel also drops the models
    // still waiting, so one failure ends the batch.
    const auto name = JobName (m_jobIndex);
    Cancel();
    Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, kAppTitle, Quoted (name) + " could not be sent to the device.");
}

void NamModelInstaller::TransferEnded()
{
    stopTimer();
    // A transfer that ended in failure is a refused send, not an installed model.
    if (m_device == nullptr || ! m_device->DidLastDownloadComplete())
    {
        RefuseSend();
        return;
    }
    // The index moves on only after a completed transfer; on failure it still points at the model
    // that RefuseSend names.
    ++m_jobIndex;
    WriteNextModel();
}

void NamModelInstaller::timerCallback()
{
    // Without a device this is false, so the waiting states move on instead of polling for ever.
    const bool busy = m_device != nullptr && m_device->IsDownloadBusy();
    switch (m_state)
    {
        case INSTALL_CHECKING:
            PollParseThread();
            break;
        case INSTALL_WAITING_FOR_DEVICE:
            if (! busy)
            {
                stopTimer();
                // A run cancelled during a transfer leaves capture mode on, and this run has taken
                // over the timer that would have ended it. The device is free now, so it goes off
                // before the slots are read.
                if (m_transferModeOn)
                    SetCaptureMode (false);
                ShowProgress ({});
                ShowSlotPicker();
            }
            break;
        case INSTALL_READY_TO_SEND:
            // While the device is busy the state stays as it is and the next tick tries again.
            // After a successful send the same timer goes on to follow the transfer.
            if (! busy && ! SendCurrentModel())
                RefuseSend();
            break;
        case INSTALL_SENDING:
            if (busy)
                SetProgress (juce::jlimit (0.0, 1.0, m_device->GetDownloadProgress()));
            else
                TransferEnded();
            break;
        case INSTALL_FINISHING:
            if (! busy)
            {
                stopTimer();
                m_state = INSTALL_IDLE;
                if (m_transferModeOn)
                    SetCaptureMode (false);
            }
            break;
        case INSTALL_IDLE:
        case INSTALL_CHOOSING_SLOTS:
        default:
            stopTimer();
            break;
    }
}

// Closes a run, whether it completed, failed or was cancelled, and can be called when nothing is
// running. It doesn't stop a transfer already under way.
void NamModelInstaller::Finish()
{
    stopTimer();
    ShowProgress ({});
    m_state = INSTALL_IDLE;
    m_jobs.clear();
    m_jobIndex = 0;
    // Must come before the two resets below, which clear what it tests. A scratch pad write leaves
    // the slots alone and needs no refresh.
    if (m_queuedCount > 0 && m_device != nullptr && ! m_scratchPadMode)
        m_device->RefreshNamModels();
    m_scratchPadMode = false;
    m_queuedCount = 0;
    if (m_transferModeOn && m_device != nullptr)
    {
        if (m_device->IsDownloadBusy())
        {
            // Capture mode must outlast the running transfer, so the idle state set above gives
            // way to one more wait and timerCallback switches the mode off.
            m_state = INSTALL_FINISHING;
            startTimer (kTickMs);
        }
        else
        {
            SetCaptureMode (false);
        }
    }
}

// Abandons the current run. The run id is raised first, which makes the answers of dialogs still
// on screen void; Finish comes last because it may leave a wait for the device behind.
void NamModelInstaller::Cancel()
{
    JUCE_ASSERT_MESSAGE_THREAD
    ++m_runId;
    m_asking = false;
    StopParseThread();
    m_parsedModels.clear();
    m_jobs.clear();
    m_jobIndex = 0;
    HidePicker();
    Finish();
}

void NamModelInstaller::StopParseThread()
{
    if (m_parseThread != nullptr)
    {
        m_parseThread->signalThreadShouldExit();
        // Blocks the caller until the file being parsed is done. Results found so far are deleted
        // with the thread.
        m_parseThread->stopThread (-1);
        m_parseThread.reset();
    }
    m_lastCheckedIndex = -1;
}

void NamModelInstaller::HidePicker()
{
    if (m_picker == nullptr)
        return;
    // The picker isn't owned here, so it is closed only if this object opened it.
    if (m_pickerOpen)
        m_picker->ClosePicker();
    m_pickerOpen = false;
    // A picker the user closed keeps its listeners until it is shown again.
    m_picker->removeChangeListener (this);
}

void NamModelInstaller::SetCaptureMode (bool on)
{
    // m_transferModeOn mirrors the last mode sent, so repeated calls send nothing. Without a
    // device the flag stays unchanged.
    if (m_device == nullptr || on == m_transferModeOn)
        return;
    m_device->SetNamCaptureMode (on);
    m_transferModeOn = on;
}

// An empty text removes the panel; any other creates it on first use. Without an owner component
// there is no panel, and the progress getters return their empty values.
void NamModelInstaller::ShowProgress (const juce::String& text)
{
    if (text.isEmpty())
    {
        m_progressPanel.reset();
        return;
    }
    if (m_owner == nullptr)
        return;
    if (m_progressPanel == nullptr)
    {
        m_progressPanel = std::make_unique<ProgressPanel>();
        m_owner->addAndMakeVisible (*m_progressPanel);
    }
    // The size is taken from the owner afresh with each new text.
    m_progressPanel->setBounds (m_owner->getLocalBounds());
    m_progressPanel->SetMessage (text);
    // Each new text starts without a known fraction, so the bar doesn't carry over the end value
    // of the previous model.
    m_progressPanel->SetProgress (-1.0);
    m_progressPanel->toFront (false);
}

void NamModelInstaller::SetProgress (double fraction)
{
    if (m_progressPanel != nullptr)
        m_progressPanel->SetProgress (fraction);
}
