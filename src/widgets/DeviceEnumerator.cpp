/*
 * Runs the dialog that scans for MIDI devices and lets the user connect to one. Open has the ports
 * released and starts a worker thread; a message-thread timer polls that thread, shows its
 * progress and takes over its rows when it ends. Connect and Cancel both go through Finish, which
 * hides the dialog at once but reports the result only after the worker has stopped using the
 * ports. The owner learns of each state through a change message and then reads the result and the
 * chosen ports.
 */
#include "widgets/DeviceEnumerator.h"
#include "widgets/OverlayPanels.h"

#include "core/Dialogs.h"
#include "core/SkinValueParsers.h"
#include "device/link/MidiProcessing.h"
#include "skin/SkinAttributeReaders.h"
#include "skin/SkinManager.h"
#include "skin/TextWidth.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"
#include "widgets/VEXLProgressBar.h"

#include <utility>

namespace
{
const char* const kSection = "DeviceEnumerator";
constexpr int kBodyTopStripe = 100;
constexpr juce::uint32 kProgressForeground = 0x22909090;
constexpr juce::uint32 kProgressBackground = 0xff222222;

// Returns null both for a missing section and for a missing widget, so callers need not check the
// section first.
const juce::XmlElement* FindWidget (const juce::XmlElement* section, const juce::String& name)
{
    if (section != nullptr)
        for (auto* child : section->getChildWithTagNameIterator ("Widget"))
            if (child->getStringAttribute ("name") == name)
                return child;
    return nullptr;
}

/** A box centred in the background when the skin leaves its corner at 0, 0. */
juce::Rectangle<int> CentreIfUnplaced (juce::Rectangle<int> box, juce::Rectangle<int> background)
{
    // The result is in the overlay's own coordinates: a 400 x 300 box in a 1000 x 700 background
    // goes to 300, 200. A skin cannot ask for the corner itself, since 0, 0 means unplaced.
    if (box.getX() == 0 && box.getY() == 0)
        box.setPosition (juce::roundToInt (background.getWidth() / 2.0 - box.getWidth() / 2.0),
                         juce::roundToInt (background.getHeight() / 2.0 - box.getHeight() / 2.0));
    return box;
}
} // namespace

DeviceEnumerator::DeviceEnumerator (const SkinManager* skin, MidiProcessing* transport) : m_transport (transport)
{
    // Must come first, because it creates the buttons that the loop below dereferences.
    ReadSkin (skin);
    for (auto* button : { m_connect.get(), m_cancel.get(), m_scan.get(), m_ping.get() })
        button->addChangeListener (this);
    setBounds (m_backgroundBounds);
    setVisible (false);
}

DeviceEnumerator::~DeviceEnumerator()
{
    stopTimer();
    // Waits at most the thread's stop time; a query in flight is taken out or cut short.
    m_thread.reset();
    for (auto* button : { m_connect.get(), m_cancel.get(), m_scan.get(), m_ping.get() })
        button->removeChangeListener (this);
}

// Skin -----------------------------------------------------------------------------------

void DeviceEnumerator::ReadSkin (const SkinManager* skin)
{
    const juce::XmlElement* section = nullptr;
    if (skin != nullptr && skin->GetSkinXml() != nullptr)
        section = skin->GetSkinXml()->getChildByName (kSection);

    if (section != nullptr)
    {
        const auto& e = *section;
        m_backgroundBounds = ParseSkinRectangle (e.getStringAttribute ("backgroudBounds"));
        m_dialogBounds = CentreIfUnplaced (ParseSkinRectangle (e.getStringAttribute ("dlgBounds")), m_backgroundBounds);
        m_backgroundColour = juce::Colour (ReadSkinColour (e, "backgroundColor"));
        m_dialogColour = juce::Colour (ReadSkinColour (e, "dlgColor"));
        m_titleBarColour = juce::Colour (ReadSkinColour (e, "titlebarColor"));
        m_titleBarHeight = e.getIntAttribute ("titlebarHeight");
        if (HasSkinValue (e, "dlgCornerRadius"))
            m_cornerRadius = (float) e.getDoubleAttribute ("dlgCornerRadius");
    }
    // The body lies 1 px inside the left, right and bottom edges and overlaps the title bar by 1
    // px. A dialog at 100, 50 of 400 x 300 with a 24 px title bar gives 101, 73 and 398 x 276.
    m_bodyBounds = { m_dialogBounds.getX() + 1, m_dialogBounds.getY() + m_titleBarHeight - 1,
                     m_dialogBounds.getWidth() - 2, m_dialogBounds.getHeight() - m_titleBarHeight };

    auto makeLabel = [&] (const char* name) {
        VEXLLabelComponent::PROPERTIES properties;
        const auto* element = FindWidget (section, name);
        VEXLLabelComponent::ReadSkinProperties (skin, element, &properties);
        auto label = properties.valid ? VEXLLabelComponent::CreateFromProperties (properties)
                                      : std::make_unique<VEXLLabelComponent>();
        // Clicks pass through the labels to whatever lies beneath them.
        label->setInterceptsMouseClicks (false, false);
        Place (*label, properties.bounds);
        return label;
    };
    m_title = makeLabel ("labelTitle");
    m_description = makeLabel ("labelDescription");

    const auto* listElement = FindWidget (section, "listbox");
    m_listFont = juce::Font (kListFontHeight);
    juce::Colour listBackground (ParseSkinColour ("white"));
    juce::Rectangle<int> listBounds;
    if (listElement != nullptr)
    {
        listBounds = ReadSkinPosition (*listElement);
        // The skin chooses the face, but the height is forced, because the row height below is
        // computed from the same constant.
        m_listFont = ReadSkinFont (skin, listElement->getStringAttribute ("font"), m_listFont).withHeight (kListFontHeight);
        if (HasSkinValue (*listElement, "backgroundColor"))
            listBackground = juce::Colour (ReadSkinColour (*listElement, "backgroundColor"));
    }
    m_list.setColour (juce::ListBox::backgroundColourId, listBackground);
    m_list.setRowHeight (juce::roundToInt (kListFontHeight * 1.4f));
    m_list.setMinimumContentWidth (m_minimumContentWidth);
    Place (m_list, listBounds);

    auto makeButton = [&] (const char* name, const char* fallbackText) {
        std::unique_ptr<VEXLPaintedButton> button;
        juce::Rectangle<int> bounds;
        if (const auto* element = FindWidget (section, name))
        {
            button = CreatePaintedButtonFromSkin (skin, element, true);
            bounds = ReadSkinPosition (*element);
        }
        // The fallback ensures that no button pointer is null, which the rest of the class relies
        // on. If the skin has the element but no button could be made from it, the fallback still
        // takes the element's position.
        if (button == nullptr)
        {
            button = std::make_unique<VEXLPaintedButton> (0, 0, 0, 0);
            button->setName (fallbackText);
            button->setWantsKeyboardFocus (true);
        }
        Place (*button, bounds);
        return button;
    };
    m_cancel = makeButton ("btnCancel", "Cancel");
    m_connect = makeButton ("btnConnect", "Connect");
    m_scan = makeButton ("btnScan", "Scan");
    m_ping = makeButton ("btnPing", "Ping");

    m_progress = std::make_unique<VEXLProgressBar>();
    m_progress->setColour (juce::ProgressBar::foregroundColourId, juce::Colour (kProgressForeground));
    m_progress->setColour (juce::ProgressBar::backgroundColourId, juce::Colour (kProgressBackground));
    const auto* barElement = FindWidget (section, "progressBar");
    Place (*m_progress, barElement != nullptr ? ReadSkinPosition (*barElement) : juce::Rectangle<int>());
    // Has to follow Place, which makes every child visible.
    m_progress->setVisible (false);
}

void DeviceEnumerator::Place (juce::Component& child, juce::Rectangle<int> relative)
{
    // Widget positions in the section are relative to the dialog's corner.
    const auto bounds = relative.translated (m_dialogBounds.getX(), m_dialogBounds.getY());
    child.setBounds (bounds);
    // Children that can rescale also record these bounds as their unscaled original; the others
    // only get setBounds.
    if (auto* resizable = dynamic_cast<VEXLResizableComponent*> (&child))
        resizable->SetOriginalBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    addAndMakeVisible (child);
}

void DeviceEnumerator::Rescale (bool applyTransform)
{
    ApplyStandardRescale (*this, applyTransform);
}

// State --------------------------------------------------------------------------------

MidiProcessing* DeviceEnumerator::GetTransport() const
{
    // The shared instance is looked up on each call, not stored, and may be null, which Open
    // checks for.
    return m_transport != nullptr ? m_transport : MidiProcessing::GetInstance();
}

std::unique_ptr<DeviceEnumeratorThread> DeviceEnumerator::CreateThread()
{
    return std::make_unique<DeviceEnumeratorThread> (m_transport);
}

int DeviceEnumerator::GetResult() const
{
    const juce::ScopedLock sl (m_stateLock);
    return m_state;
}

void DeviceEnumerator::SetResult (int state)
{
    {
        // The lock covers only the assignment, so listeners run without it and may read the result
        // or wait for another thread.
        const juce::ScopedLock sl (m_stateLock);
        m_state = state;
    }
    // At once: the owner must stop touching the ports before the scan takes them.
    sendSynchronousChangeMessage();
}

void DeviceEnumerator::GetSelectedPorts (juce::String& inputName, int& inputIndex, juce::String& outputName,
                                         int& outputIndex) const
{
    // One lock covers all four values, so a caller cannot get the name of one device with the
    // index of another.
    const juce::ScopedLock sl (m_stateLock);
    inputName = m_chosen.inputName;
    inputIndex = m_chosen.inputIndex;
    outputName = m_chosen.outputName;
    outputIndex = m_chosen.outputIndex;
}

void DeviceEnumerator::SetPingVisible (bool visible)
{
    // The wish is stored as well because PressScan hides the button, and FinishScan shows it again
    // only if this is set.
    m_showPing = visible;
    m_ping->setVisible (visible);
}

bool DeviceEnumerator::IsProbing() const
{
    // Until the timer has taken the rows of a finished scan, the scan is not over.
    return m_pendingResult != RESULT_NEVER_OPENED || m_scanWhenEnded
           || (m_thread != nullptr && (m_thread->isThreadRunning() || isTimerRunning()));
}

void DeviceEnumerator::Open (const juce::String& inputName, const juce::String& outputName)
{
    JUCE_ASSERT_MESSAGE_THREAD
    {
        const juce::ScopedLock sl (m_stateLock);
        m_chosen = FOUND_DEVICE();
        m_searchPorts.inputName = inputName;
        m_searchPorts.outputName = outputName;
    }
    // Reopened while the last probe is still ending: that probe's result is dropped and
    // the scan starts once it has ended.
    if (m_pendingResult != RESULT_NEVER_OPENED)
    {
        m_pendingResult = RESULT_NEVER_OPENED;
        m_scanWhenEnded = true;
    }
    // The ports are closed and the owner told of RESULT_OPEN before PressScan, so the scan finds
    // them released.
    if (auto* transport = GetTransport())
        transport->ClosePorts();
    ResetProgress();
    setWantsKeyboardFocus (true);
    setVisible (true);
    // JUCE allows a focus grab only for a component that is actually on screen.
    if (isShowing())
        grabKeyboardFocus();
    SetResult (RESULT_OPEN);
    // While an earlier probe is still running this call returns without scanning, and
    // timerCallback starts the scan once that probe has ended.
    PressScan();
}

void DeviceEnumerator::Dismiss (bool cancelled)
{
    JUCE_ASSERT_MESSAGE_THREAD
    Finish (cancelled ? RESULT_DISMISSED : RESULT_CHOSEN);
}

void DeviceEnumerator::Finish (int state)
{
    setVisible (false);
    setWantsKeyboardFocus (false);
    // Drops a scan that was waiting for an older probe, so a dialog closed again does not start
    // scanning while hidden.
    m_scanWhenEnded = false;
    if (m_thread != nullptr && m_thread->isThreadRunning())
    {
        // The probe still opens and closes ports: the owner hears the result only once
        // it has ended (issue 21). The timer looks; nothing here waits.
        m_thread->RequestStop();
        m_pendingResult = state;
        // Needed even though a scan already has the timer running, because a ping starts none and
        // its end would go unnoticed.
        startTimer (kTimerMs);
        return;
    }
    SetResult (state);
}

// Buttons and keys ----------------------------------------------------------------------

void DeviceEnumerator::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The source alone does not prove a click, as the button may send other changes; only
    // PCC_TOGGLE counts.
    auto isClickOf = [source] (VEXLPaintedButton* button) {
        return button != nullptr && source == static_cast<juce::ChangeBroadcaster*> (button)
               && button->GetChangeCode() == PCC_TOGGLE;
    };
    if (isClickOf (m_cancel.get()))
        PressCancel();
    else if (isClickOf (m_connect.get()))
        PressConnect();
    else if (isClickOf (m_scan.get()))
        PressScan();
    else if (isClickOf (m_ping.get()))
        PressPing();
}

bool DeviceEnumerator::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        PressCancel();
        return true;
    }
    // Keys arrive here only if the focused child has not used them. With the list focused and a
    // row selected, Return goes to returnKeyPressed and connects; otherwise it scans again.
    if (key == juce::KeyPress::returnKey)
    {
        PressScan();
        return true;
    }
    return false;
}

void DeviceEnumerator::PressCancel()
{
    // Finish has hidden the dialog by the time a late Escape or second click arrives. Without this
    // check it could turn a pending RESULT_CHOSEN into RESULT_DISMISSED.
    if (isVisible())
        Finish (RESULT_DISMISSED);
}

void DeviceEnumerator::PressConnect()
{
    if (! isVisible())
        return;
    // The row is -1 when nothing is selected, and during a scan the rows are empty, so both cases
    // end in the message.
    const int row = m_list.getSelectedRow();
    if (row < 0 || row >= (int) m_rows.size())
    {
        Dialogs::Get().ShowMessage (Dialogs::Icon::Warning, "Rigwright III", "Please select a device.");
        return;
    }
    {
        const juce::ScopedLock sl (m_stateLock);
        // Stored before Finish, because the owner may be notified inside that call and read the
        // ports straight away.
        m_chosen = m_rows[(size_t) row];
    }
    Finish (RESULT_CHOSEN);
}

void DeviceEnumerator::PressScan()
{
    if (m_thread == nullptr)
        m_thread = CreateThread();
    // One probe at a time: a request made during a scan, a ping or a pending close is ignored, not
    // queued.
    if (m_thread->isThreadRunning() || m_pendingResult != RESULT_NEVER_OPENED)
        return;
    // The timer fires on this same thread, so it cannot tick before Start below has been reached.
    startTimer (kTimerMs);
    m_rows.clear();
    // The list is told at once, so it does not keep showing devices from the previous scan.
    m_list.updateContent();
    m_progress->setVisible (true);
    m_ping->setVisible (false);
    m_thread->Start (DeviceEnumeratorThread::MODE_SCAN, m_searchPorts.inputName, m_searchPorts.outputName);
}

void DeviceEnumerator::PressPing()
{
    if (m_thread == nullptr)
        m_thread = CreateThread();
    if (m_thread->isThreadRunning() || m_pendingResult != RESULT_NEVER_OPENED)
        return;
    // Pings the selected device by its port names and does nothing without a valid row. No timer
    // is started, so the progress bar stays hidden.
    const int row = m_list.getSelectedRow();
    if (row >= 0 && row < (int) m_rows.size())
        m_thread->Start (DeviceEnumeratorThread::MODE_PING, m_rows[(size_t) row].inputName,
                         m_rows[(size_t) row].outputName);
}

// Timer ---------------------------------------------------------------------------------

void DeviceEnumerator::timerCallback()
{
    // The order of the checks matters: a running thread only updates progress, then a pending
    // result goes first, then a delayed scan, and only after those are a finished scan's rows
    // taken.
    if (m_thread == nullptr)
    {
        stopTimer();
        return;
    }
    if (m_thread->isThreadRunning())
    {
        // A dialog that is closing and a ping leave the bar alone.
        if (m_pendingResult == RESULT_NEVER_OPENED && m_thread->GetMode() == DeviceEnumeratorThread::MODE_SCAN)
            m_progress->SetProgressFromAnyThread (m_thread->GetProgress());
        return;
    }

    if (m_pendingResult != RESULT_NEVER_OPENED)
    {
        // The timer stops and the thread is destroyed before the owner hears the result, so the
        // ports are free by then. Stopping later would kill the timer of a new scan started by a
        // listener.
        stopTimer();
        m_thread.reset();
        ResetProgress();
        // The exchange clears the pending state before listeners run, so one that calls Open again
        // finds nothing pending and its scan starts at once.
        SetResult (std::exchange (m_pendingResult, (int) RESULT_NEVER_OPENED));
        return;
    }
    if (m_scanWhenEnded)
    {
        // Cleared before the scan starts; left set, it would start another scan each time one
        // ended.
        m_scanWhenEnded = false;
        m_thread.reset();
        PressScan();
        return;
    }
    if (m_thread->GetMode() == DeviceEnumeratorThread::MODE_SCAN)
    {
        FinishScan();
        return;
    }
    stopTimer();
    m_thread.reset();
}

void DeviceEnumerator::FinishScan()
{
    stopTimer();
    m_rows.clear();
    // The rows are copied while the thread object still exists; it is destroyed further down.
    m_thread->CopyResults (m_rows);
    int widest = 0;
    for (const auto& row : m_rows)
    {
        juce::String text;
        FormatFoundDevice (row, text);
        widest = juce::jmax (widest, GetTextWidthCeil (m_listFont, text));
    }
    // Rows draw their text from x = 4, so the extra 10 px leave 6 on the right: a widest text of
    // 240 gives a content width of 250. With no devices the width is just 10.
    m_minimumContentWidth = widest + 10;
    m_list.setMinimumContentWidth (m_minimumContentWidth);
    // Must come before selectRow, because the list ignores a row beyond the count it last read.
    m_list.updateContent();
    if (! m_rows.empty())
        m_list.selectRow (0);
    // The dialog may have been closed between the thread's end and this tick; the rows are still
    // taken, but focus is not.
    if (m_list.isShowing())
        m_list.grabKeyboardFocus();
    m_thread.reset();
    ResetProgress();
    if (m_showPing)
        m_ping->setVisible (true);
}

void DeviceEnumerator::ResetProgress()
{
    m_progress->SetProgressFromAnyThread (0.0);
    m_progress->m_progress = 0.0;
    m_progress->setVisible (false);
}

// Painting -----------------------------------------------------------------------------

void DeviceEnumerator::paint (juce::Graphics& g)
{
    // The body's top corners are square where it meets the title bar.
    OVERLAY_PANELS { m_backgroundColour, m_titleBarColour, m_dialogColour, m_dialogBounds, m_bodyBounds, m_cornerRadius, kBodyTopStripe }
        .Paint (g);
}

void DeviceEnumerator::DeviceLBModel::paintListBoxItem (int row, juce::Graphics& g, int width, int height,
                                                        bool selected)
{
    if (selected)
        g.fillAll (juce::Colour (kSelectedRowColour));
    // JUCE may ask for rows past the end, and the list can briefly hold an older count than
    // m_rows.
    if (row < 0 || row >= (int) m_owner.m_rows.size())
        return;
    juce::String text;
    // The same formatting as in FinishScan, so the measured width matches the text drawn here.
    FormatFoundDevice (m_owner.m_rows[(size_t) row], text);
    g.setColour (juce::Colours::black);
    g.setFont (m_owner.m_listFont);
    g.drawText (text, 4, 0, width - 4, height, juce::Justification::centredLeft, true);
}

void DeviceEnumerator::DeviceLBModel::listBoxItemDoubleClicked (int, const juce::MouseEvent&)
{
    // The row number is not needed: the click has already selected the row, and PressConnect reads
    // the selection.
    m_owner.PressConnect();
}

void DeviceEnumerator::DeviceLBModel::returnKeyPressed (int)
{
    m_owner.PressConnect();
}
