/*
 * Builds one parameter message from four typed fields, sends it to the device and shows what comes
 * back. Send reads the fields and clears the answer box; a timer then processes replies, and the
 * OnParam handlers write them into that box through ShowAnswer. The polling toggle also serves as
 * the record of whether this dialog holds a pause, which the destructor relies on.
 */
#include "editor/block/DebugSetParamDlg.h"

#include "model/settings/Era3GlobalConfiguration.h"

namespace
{
// Row i starts at 20 + 28 * i, so the fifth row, the answer, is at 132.
constexpr int kRowHeight = 20, kRowStep = 28, kFirstRowY = 20;
const char* const kCaptions[] = { "Effect ID:", "Param ID:", "Message ID:", "Value:", "Return Value:" };
const juce::Colour kBlack (0xFF000000);
} // namespace

DebugSetParamDlg::DebugSetParamDlg (uint8_t model, const VORT3_COMM_SERVICES& comm)
    : Vort3ComponentComm (comm)
{
    // The codec learns the model before a message can be sent or the timer can process a reply.
    GetCodec().SetModel (model);
    setBounds (300, 300, 300, 300);
    for (int i = 0; i < 5; ++i)
    {
        m_captions[i].setText (kCaptions[i], juce::dontSendNotification);
        m_captions[i].setBounds (5, kFirstRowY + kRowStep * i, 100, kRowHeight);
        addAndMakeVisible (m_captions[i]);
    }
    // Four rows take input; the fifth caption belongs to the read-only answer box below.
    for (int i = 0; i < 4; ++i)
    {
        auto field = std::make_unique<juce::Label> (juce::String(), "0");
        // A single or double click starts editing, and the last false keeps the typed text when
        // the field loses focus.
        field->setEditable (true, true, false);
        field->setColour (juce::Label::textColourId, kBlack);
        field->setColour (juce::Label::outlineColourId, kBlack);
        field->setColour (juce::Label::outlineWhenEditingColourId, kBlack);
        field->setBounds (105, kFirstRowY + kRowStep * i, 185, kRowHeight);
        addAndMakeVisible (*field);
        m_fields[i] = std::move (field);
    }
    m_answer.setMultiLine (true);
    m_answer.setReadOnly (true);
    m_answer.setText ("0", false);
    m_answer.setBounds (105, kFirstRowY + kRowStep * 4, 185, 100);
    addAndMakeVisible (m_answer);

    m_send.setBounds (20, 240, 200, 40);
    m_send.addListener (this);
    addAndMakeVisible (m_send);

    // The toggle starts on, meaning no pause, and is set before the listener is added, so opening
    // the dialog leaves polling as it is.
    m_polling.setToggleState (true, juce::dontSendNotification);
    m_polling.setColour (juce::ToggleButton::textColourId, kBlack);
    m_polling.setColour (juce::ToggleButton::tickColourId, kBlack);
    m_polling.setColour (juce::ToggleButton::tickDisabledColourId, juce::Colour (0xFF555555));
    m_polling.setBounds (20, 288, 200, 20);
    m_polling.changeWidthToFitText();
    m_polling.addListener (this);
    addAndMakeVisible (m_polling);

    // Started last, when the controls the replies are written to are set up.
    startTimer (100);
}

// An off toggle means buttonClicked last passed false to AdjustPollingPause, so one call with true
// balances it. With the toggle on there is nothing to take back, and an extra call would upset the
// balance.
DebugSetParamDlg::~DebugSetParamDlg()
{
    stopTimer();
    // A pause this dialog made must not outlive it.
    if (! m_polling.getToggleState() && m_config != nullptr)
        m_config->AdjustPollingPause (true);
    m_send.removeListener (this);
    m_polling.removeListener (this);
}

PARAM_SET DebugSetParamDlg::ReadFields() const
{
    // "1.5" reads as 1 in the first three fields and as 1.5 in the value field.
    return MakeParamSet (m_fields[0]->getText().getIntValue(), m_fields[1]->getText().getIntValue(),
                         m_fields[2]->getText().getIntValue(), m_fields[3]->getText().getFloatValue());
}

void DebugSetParamDlg::buttonClicked (juce::Button* button)
{
    if (button == &m_send)
    {
        SetParamValue (ReadFields(), false, nullptr);
        // Emptying the box keeps an earlier answer from being taken for the reply to this message.
        m_answer.clear();
    }
    else if (button == &m_polling && m_config != nullptr)
        m_config->AdjustPollingPause (m_polling.getToggleState());
}

// Runs on the message thread, so the reply handlers may change the text box directly.
void DebugSetParamDlg::timerCallback() { ProcessReplies(); }

void DebugSetParamDlg::ShowAnswer (const PARAM_VALUE& value)
{
    // A reply with float 0.5 and integer 3 shows "f: 0.5000", then "n: 3", then its text. The
    // false suppresses the change notification.
    m_answer.setText (juce::String::formatted ("f: %0.4f", (double) value.floatValue) + "\n"
                          + juce::String::formatted ("n: %d", (int) value.intValue) + "\n" + value.text,
                      false);
}

void ShowDebugSetParamDialog (uint8_t model)
{
    juce::DialogWindow::LaunchOptions options;
    // The window owns the dialog and deletes it on closing, which runs the destructor and ends a
    // pause still held. launchAsync returns at once, so nothing here waits for the user.
    options.content.setOwned (new DebugSetParamDlg (model));
    options.dialogTitle = "Debug";
    options.dialogBackgroundColour = juce::Colour (0xFFD3D3D3);
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = true;
    options.resizable = false;
    options.launchAsync();
}
