/*
 * Builds the page for the MIDI ports and the block editor's options, and writes each choice to the
 * settings as it is made. Drop-down clicks enter through buttonClicked and split in two: ports go
 * to ChoosePort, which also sends a reopen command, and the rest go to RunChoice, which mostly
 * reports a result code to the dialog. The reset button comes in separately through
 * changeListenerCallback. UpdateControls shows what the settings hold, while RefreshPortChecks
 * shows what is really open, so the two are refreshed separately.
 */
#include "tools/preferences/PrefsGeneralContent.h"

#include "editor/CommandInvoker.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "tools/preferences/PreferencesDialog.h"
#include "tools/preferences/PreferencesRules.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "widgets/PopupMenuSeam.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLDrawableButton.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

using namespace PreferencesRules;

PrefsGeneralContent::PrefsGeneralContent (const juce::String& categoryName, PreferencesDialog* dialog)
    : PreferencesCategory (categoryName, dialog)
{
    InitializeSkinComponents();
}

PrefsGeneralContent::~PrefsGeneralContent()
{
    // The check marks are not in this list because the page never registers with them. A null
    // entry is a widget that was not made from the skin.
    for (auto* b : { m_btnMidiIn.get(), m_btnMidiOut.get(), m_btnKnobControl.get(), m_btnKnobRing.get(),
                     m_btnMouseWheel.get(), m_btnParameterRefresh.get() })
        if (b != nullptr)
            b->removeListener (this);
    if (m_btnResetPort != nullptr)
        m_btnResetPort->removeChangeListener (this);
}

void PrefsGeneralContent::InitializeSkinComponents()
{
    const auto* section = PreferencesWidgets::FindSection (m_services.skin, "PreferencesGeneral");
    if (section == nullptr)
        return;
    auto* skin = m_services.skin;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        // Points at the member that will own the button, so one branch can build all six:
        // "btnKnobRing" gives &m_btnKnobRing. Null means the element is no drop-down and the later
        // branches test its name.
        std::unique_ptr<VEXLDrawableButton>* dropDown = name == "btnMidiIn"              ? &m_btnMidiIn
                                                        : name == "btnMidiOut"           ? &m_btnMidiOut
                                                        : name == "btnKnobControl"       ? &m_btnKnobControl
                                                        : name == "btnKnobRing"          ? &m_btnKnobRing
                                                        : name == "btnMouseWheel"        ? &m_btnMouseWheel
                                                        : name == "btnParameterRefresh" ? &m_btnParameterRefresh
                                                                                          : nullptr;
        if (dropDown != nullptr)
        {
            *dropDown = PreferencesWidgets::MakeDropDown (skin, *e, this);
            if (*dropDown != nullptr)
                addAndMakeVisible (**dropDown);
        }
        else if (name == "MidiInCheck" || name == "MidiOutCheck")
        {
            // A reference to the owning member, so the new check mark is stored in the right one.
            auto& check = name == "MidiInCheck" ? m_midiInCheck : m_midiOutCheck;
            check = CreateDrawableButtonFromSkin (skin, e, name, nullptr, false);
            if (check != nullptr)
            {
                // The mark only displays a state, so mouse clicks pass through it to whatever lies
                // beneath.
                check->setInterceptsMouseClicks (false, false);
                // Starts hidden; RefreshPortChecks shows it once the port is open.
                addChildComponent (*check);
            }
        }
        else if (name == "btnResetPort")
        {
            m_btnResetPort = CreatePaintedButtonFromSkin (skin, e, true);
            if (m_btnResetPort != nullptr)
            {
                m_btnResetPort->setName (name);
                // This button reports through change messages, unlike the drop-downs, which use
                // the button listener.
                m_btnResetPort->addChangeListener (this);
                addAndMakeVisible (*m_btnResetPort);
            }
        }
        else if (name.startsWith ("label"))
        {
            // Any name starting with "label" is taken, case included. An element that fits no
            // branch is skipped.
            auto label = CreateLabelFromSkin (skin, e, name);
            if (label != nullptr)
            {
                addAndMakeVisible (*label);
                m_labels.push_back (std::move (label));
            }
        }
    }
}

void PrefsGeneralContent::UpdateControls()
{
    auto* settings = m_services.settings;
    if (settings == nullptr)
        return;
    // An empty stored name means no port is chosen. The prompt is put on the button only; the
    // setting stays empty.
    PreferencesWidgets::ShowOnDropDown (m_btnMidiIn.get(),
                                        settings->m_midiIn.isEmpty() ? juce::String ("Select an Input Port") : settings->m_midiIn);
    PreferencesWidgets::ShowOnDropDown (m_btnMidiOut.get(), settings->m_midiOut.isEmpty() ? juce::String ("Select an Output Port")
                                                                                          : settings->m_midiOut);
    // These four settings hold ids from their tables, as written by RunChoice.
    PreferencesWidgets::ShowChoice (m_btnKnobControl.get(), kKnobModeNames, settings->m_knobTracking);
    PreferencesWidgets::ShowChoice (m_btnKnobRing.get(), kRingBrightnessNames, settings->m_knobContrast);
    PreferencesWidgets::ShowChoice (m_btnMouseWheel.get(), kMouseWheelNames, settings->m_mouseScrolling);
    PreferencesWidgets::ShowChoice (m_btnParameterRefresh.get(), kRefreshRateNames, settings->m_globalRefreshRate);
}

void PrefsGeneralContent::EnableControls (bool enable)
{
    for (auto* b : { m_btnMidiIn.get(), m_btnMidiOut.get(), m_btnKnobControl.get(), m_btnKnobRing.get(),
                     m_btnMouseWheel.get(), m_btnParameterRefresh.get() })
        if (b != nullptr)
            b->setEnabled (enable);
}

void PrefsGeneralContent::RefreshPortChecks()
{
    // The marks follow the port service and not the settings, so a port that is stored but not
    // open has no mark. Without the service both are hidden.
    auto* ports = m_services.ports;
    if (m_midiInCheck != nullptr)
        m_midiInCheck->setVisible (ports != nullptr && ports->IsInputOpen());
    if (m_midiOutCheck != nullptr)
        m_midiOutCheck->setVisible (ports != nullptr && ports->IsOutputOpen());
}

void PrefsGeneralContent::ResetPorts()
{
    // The settings are reset before the commands are sent, so the reopening runs with the reset
    // ports already stored.
    if (m_services.settings != nullptr)
        m_services.settings->ResetMidiPorts();
    if (m_services.commands != nullptr)
    {
        // Input first, then output, as the transport starts again once both are open.
        if (m_btnMidiIn != nullptr)
            m_services.commands->InvokeCommand (kCommandReopenInput);
        if (m_btnMidiOut != nullptr)
            m_services.commands->InvokeCommand (kCommandReopenOutput);
    }
    // Comes last, so that the marks and the button texts reflect the reset and whatever the
    // commands did.
    RefreshPortChecks();
    UpdateControls();
}

// Both are virtual and are what buttonClicked calls, so an override receives the clicks as well.
void PrefsGeneralContent::ChooseMidiInput() { ChoosePort (true); }
void PrefsGeneralContent::ChooseMidiOutput() { ChoosePort (false); }

void PrefsGeneralContent::ChoosePort (bool input)
{
    auto* button = input ? m_btnMidiIn.get() : m_btnMidiOut.get();
    auto* ports = m_services.ports;
    if (button == nullptr || ports == nullptr)
        return;
    // This one list both fills the menu and decodes the answer, so an index still fits its name if
    // a port appears or goes away while the menu is open.
    const auto names = input ? ports->GetInputPortNames() : ports->GetOutputPortNames();
    juce::PopupMenu menu;
    menu.addItem (kNoPortItemId, kNoPort, true, false);
    menu.addSeparator();
    // Ids start at 1 because a popup menu returns 0 when dismissed: names[0] is item 1 and
    // names[2] is item 3.
    for (int i = 0; i < names.size(); ++i)
        menu.addItem (i + 1, names[i], true, false);

    // The page can be deleted while the menu is open. `button` belongs to the page, so it too may
    // be used only after the test below.
    juce::Component::SafePointer<PrefsGeneralContent> alive (this);
    const int result = PopupMenuSeam::Show (menu, juce::PopupMenu::Options().withTargetComponent (button));
    if (alive == nullptr)
        return;
    // No value means there is nothing to apply: button, setting and port stay as they are.
    const auto value = PortForMenuResult (result, names);
    if (! value.has_value())
        return;
    PreferencesWidgets::ShowOnDropDown (button, *value);
    if (auto* settings = m_services.settings)
        (input ? settings->m_midiIn : settings->m_midiOut) = *value;
    // Sent after the setting is written, so the command's handler can find the new port there.
    if (m_services.commands != nullptr)
        m_services.commands->InvokeCommand (input ? kCommandReopenInput : kCommandReopenOutput);
    // The command runs code outside this page, so the page is tested again before its members are
    // used.
    if (alive != nullptr)
        RefreshPortChecks();
}

void PrefsGeneralContent::buttonClicked (juce::Button* button)
{
    if (button == nullptr)
        return;
    if (button == m_btnMidiIn.get())
        ChooseMidiInput();
    else if (button == m_btnMidiOut.get())
        ChooseMidiOutput();
    else
        RunChoice (button);
}

void PrefsGeneralContent::RunChoice (juce::Button* button)
{
    auto* settings = m_services.settings;
    // The table also serves as the key below, where it decides which setting is written. A button
    // that is none of these four gives null and is ignored.
    const ID_NAME* table = button == m_btnKnobControl.get()        ? kKnobModeNames
                           : button == m_btnKnobRing.get()         ? kRingBrightnessNames
                           : button == m_btnMouseWheel.get()       ? kMouseWheelNames
                           : button == m_btnParameterRefresh.get() ? kRefreshRateNames
                                                                   : nullptr;
    if (table == nullptr || settings == nullptr)
        return;
    juce::Component::SafePointer<PrefsGeneralContent> alive (this);
    // The cast holds because a non-null table proves that the button is one of the four drop-down
    // members.
    const int id = PreferencesWidgets::ShowChoiceMenu (*static_cast<VEXLDrawableButton*> (button), table);
    if (id == 0 || alive == nullptr)
        return;
    // Stays 0 for the refresh rate, which needs no result from the dialog.
    int result = 0;
    if (table == kKnobModeNames)
    {
        settings->m_knobTracking = id;
        result = kResultKnobMode;
    }
    else if (table == kRingBrightnessNames)
    {
        settings->m_knobContrast = id;
        result = kResultRingBrightness;
    }
    else if (table == kMouseWheelNames)
    {
        settings->m_mouseScrolling = id;
        result = kResultMouseWheel;
    }
    else
    {
        // The polling clock reads the intervals at its next tick.
        settings->ClearPollIntervals();
        // Stored between the two calls, so the new rate is in place when UpdatePollIntervals runs.
        settings->m_globalRefreshRate = id;
        settings->UpdatePollIntervals();
    }
    // Only a real choice gets here, as a dismissed menu has already returned.
    if (result != 0 && m_dialog != nullptr)
        m_dialog->SetResult (result);
}

void PrefsGeneralContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The null test comes first because the last condition calls into the button. Only the toggle
    // code resets the ports.
    if (m_btnResetPort != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_btnResetPort.get())
        && m_btnResetPort->GetChangeCode() == PCC_TOGGLE)
        ResetPorts();
}
