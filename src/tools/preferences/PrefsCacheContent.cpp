/*
 * Builds three refresh buttons with their notes from the skin, starts the matching device read on
 * a click and follows the device's events. A click comes in through changeListenerCallback and
 * goes to StartRefresh, which only asks for the read; the end of it is learned in OnDeviceEvent,
 * which switches the buttons and shows the bubble. The `Refresh` value indexes the row table, the
 * buttons and the notes alike.
 */
#include "tools/preferences/PrefsCacheContent.h"

#include "model/catalogue/VEXLEffectParam.h"
#include "model/settings/LanguageManager.h"
#include "skin/SkinAttributeReaders.h"
#include "tools/preferences/PreferencesDialog.h"
#include "tools/preferences/PreferencesRules.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
// Ties one refresh to its two skin widgets and two language texts: the note shown on the page and
// the message for the bubble.
struct REFRESH_ROW
{
    const char* notes;
    const char* button;
    int notesTextId, doneTextId;
};

// Rows must stay in the order of `Refresh`, since the enum value is the index: kCabNames is 1, so
// its note is text 44 and its bubble text 48.
const REFRESH_ROW kRows[PrefsCacheContent::kNumRefreshes] = {
    { "presetNamesNotes", "presetNamesRefreshBtn", 45, 49 },
    { "cabNamesNotes", "cabNamesRefreshBtn", 44, 48 },
    { "blockDefsNotes", "blockDefsRefreshBtn", 46, 50 },
};
} // namespace

PrefsCacheContent::PrefsCacheContent (const juce::String& categoryName, PreferencesDialog* dialog)
    : PreferencesCategory (categoryName, dialog)
{
    // Beside its button: above or below, the bubble would cover the row's notes or the
    // next row's heading.
    m_bubble.setAllowedPlacement (juce::BubbleComponent::right);
    // Added hidden; showAt makes the bubble visible when there is something to confirm.
    addChildComponent (m_bubble);
    InitializeSkinComponents();
    // Registered after the widgets are built, so an event finds the buttons in place.
    if (m_services.device != nullptr)
        m_services.device->GetEvents().AddListener (this);
}

PrefsCacheContent::~PrefsCacheContent()
{
    // Events are stopped first, before the buttons and the bubble they act on are destroyed.
    if (m_services.device != nullptr)
        m_services.device->GetEvents().RemoveListener (this);
    for (auto& b : m_buttons)
        if (b != nullptr)
            b->removeChangeListener (this);
}

void PrefsCacheContent::InitializeSkinComponents()
{
    const auto* section = PreferencesWidgets::FindSection (m_services.skin, "PreferencesCache");
    if (section == nullptr)
        return;
    auto* skin = m_services.skin;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        if (name == "snapshotBubble")
        {
            // The skin names the typeface; the colours, size and time are the page's own, so
            // the bubble reads the same on every skin.
            m_bubbleStyle.font = ReadSkinFont (skin, e->getStringAttribute ("font"), m_bubbleStyle.font);
            // Has to follow the line above, which replaces the whole font and would drop a bold
            // flag set earlier. Without the attribute the font is not bold.
            m_bubbleStyle.font.setBold (e->getBoolAttribute ("fontBold"));
            m_bubbleStyle.fontHeight = 12.0f;
            m_bubbleStyle.text = juce::Colour (0xff000000);
            m_bubbleStyle.background = juce::Colour (0xffffffff);
            m_bubbleStyle.displayMs = 2000;
            continue;
        }
        bool used = false;
        // An element is either a button or a note of one row. `used` ends the search and keeps it
        // from being added as a plain label too.
        for (int i = 0; i < kNumRefreshes && ! used; ++i)
        {
            if (name == kRows[i].button)
            {
                m_buttons[i] = CreatePaintedButtonFromSkin (skin, e, true);
                if (m_buttons[i] != nullptr)
                {
                    m_buttons[i]->setName (name);
                    m_buttons[i]->addChangeListener (this);
                    addAndMakeVisible (*m_buttons[i]);
                }
                used = true;
            }
            else if (name == kRows[i].notes)
            {
                m_notes[i] = CreateLabelFromSkin (skin, e, name);
                if (m_notes[i] != nullptr)
                    addAndMakeVisible (*m_notes[i]);
                used = true;
            }
        }
        if (used)
            continue;
        PreferencesWidgets::AddStringLabel (skin, *e, *this, m_labels);
    }
}

void PrefsCacheContent::UpdateControls()
{
    // Without a language the notes keep the text they were built with; the same holds for a single
    // note whose lookup fails.
    if (m_services.language == nullptr)
        return;
    for (int i = 0; i < kNumRefreshes; ++i)
    {
        juce::String text;
        if (m_notes[i] != nullptr && m_services.language->LookupText (kRows[i].notesTextId, text))
        {
            m_notes[i]->setText (text, juce::dontSendNotification);
            // The width depends on the text, so it is fitted after the text is set.
            m_notes[i]->FitWidthToText();
        }
    }
}

void PrefsCacheContent::EnableControls (bool enable)
{
    for (auto& b : m_buttons)
        if (b != nullptr)
            b->setEnabled (enable);
}

void PrefsCacheContent::EnableRefreshButtons()
{
    auto* ports = m_services.ports;
    // One open port is not enough: with the input open and the output closed the buttons are
    // disabled, as they are without a port service.
    EnableControls (ports != nullptr && ports->IsInputOpen() && ports->IsOutputOpen());
}

void PrefsCacheContent::ShowBubble (juce::Component* button, const juce::String& text)
{
    juce::AttributedString message;
    message.append (text, m_bubbleStyle.font.withHeight (m_bubbleStyle.fontHeight), m_bubbleStyle.text);
    m_bubble.setColour (juce::BubbleComponent::backgroundColourId, m_bubbleStyle.background);
    m_lastBubbleText = text;
    // Without a button the page itself is recorded as the target, and the bubble points at the
    // page's bounds.
    m_lastBubbleTarget = button != nullptr ? button : this;
    // The `true` lets a mouse click remove the bubble early. The `false` must stay: it keeps the
    // bubble from deleting itself, and it is a member of the page.
    if (button != nullptr)
        m_bubble.showAt (button, message, m_bubbleStyle.displayMs, true, false);
    else
        m_bubble.showAt (getLocalBounds(), message, m_bubbleStyle.displayMs, true, false);
}

void PrefsCacheContent::StartRefresh (Refresh r)
{
    auto* device = m_services.device;
    if (device == nullptr)
        return;
    switch (r)
    {
        case kPresetNames: device->RefreshPresetNames(); break;
        case kCabNames: device->RefreshCabinetNames (false); break;
        case kBlockDefinitions: device->QueryAllParamDefinitions(); break;
        case kNumRefreshes: break;
    }
}

void PrefsCacheContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    for (int i = 0; i < kNumRefreshes; ++i)
        if (m_buttons[i] != nullptr && source == static_cast<juce::ChangeBroadcaster*> (m_buttons[i].get()))
        {
            // Only the toggle code starts a read; other codes from the same button are ignored.
            if (m_buttons[i]->GetChangeCode() == PCC_TOGGLE)
                StartRefresh ((Refresh) i);
            return;
        }
}

void PrefsCacheContent::OnDeviceEvent (const DeviceEvent& event)
{
    using PreferencesRules::RefreshReaction;
    const auto reaction = PreferencesRules::RefreshReactionTo (event.code);
    int confirmed = -1;
    // None, Disable and Enable are finished here. The three confirmations only choose a row and
    // share the code below: ConfirmPresetNames gives row 0, so text 49 is shown beside the first
    // button.
    switch (reaction)
    {
        case RefreshReaction::None: return;
        case RefreshReaction::Disable: EnableControls (false); return;
        case RefreshReaction::Enable: EnableControls (true); return;
        case RefreshReaction::ConfirmBlockDefinitions: confirmed = kBlockDefinitions; break;
        case RefreshReaction::ConfirmPresetNames: confirmed = kPresetNames; break;
        case RefreshReaction::ConfirmCabNames: confirmed = kCabNames; break;
    }
    juce::String text;
    if (m_services.language != nullptr && m_services.language->LookupText (kRows[confirmed].doneTextId, text))
        ShowBubble (m_buttons[confirmed].get(), text);
    // Reached after a confirmation even when its text was not found, so a missing text does not
    // leave the buttons disabled.
    EnableControls (true);
}
