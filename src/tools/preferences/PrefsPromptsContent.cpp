/*
 * Builds a page of check boxes from the skin, each bound to one bool in the settings, plus some
 * notes that only carry text. The table in Rows drives it all: it names the widget, its text and
 * the setting, and each box keeps a pointer to its row. UpdateControls copies texts and settings
 * to the boxes, buttonClicked copies a clicked box back, and device events enable or disable the
 * boxes as a group.
 */
#include "tools/preferences/PrefsPromptsContent.h"

#include "editor/CommandInvoker.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "model/settings/LanguageManager.h"
#include "tools/preferences/PreferencesDialog.h"
#include "tools/preferences/PreferencesRules.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLCheckBox.h"
#include "widgets/VEXLLabelComponent.h"

namespace
{
struct NOTE_ROW
{
    const char* widget;
    int textId;
};
// Notes have a text but no setting, so they are kept apart from the rows.
const NOTE_ROW kNoteRows[] = { { "generalNotes", 77 }, { "notesExportStripGlobals", 83 } };
} // namespace

// Each getter returns a reference, so the same entry serves for reading and for writing.
// "checkShowTooltips" takes text 81 and gives access to m_showTooltips. A new option needs one
// more row here and a widget of that name in the skin.
const std::vector<PrefsPromptsContent::ROW>& PrefsPromptsContent::Rows()
{
    using S = Era3GlobalConfiguration;
    // Built once and constant from then on. The boxes hold pointers to these rows, which would
    // dangle if the vector were a local or grew later.
    static const std::vector<ROW> rows = {
        { "checkCheckForUpdate", 87, [] (S& s) -> bool& { return s.m_checkForUpdate; } },
        { "checkShowTooltips", 81, [] (S& s) -> bool& { return s.m_showTooltips; } },
        { "checkSearchNumberAndName", 86, [] (S& s) -> bool& { return s.m_searchNumberAndName; } },
        { "checkPromptRackholdLoad", 78, [] (S& s) -> bool& { return s.m_promptManagerLoad; } },
        { "checkPromptRackholdSave", 97, [] (S& s) -> bool& { return s.m_promptManagerSave; } },
        { "checkPromptEdited", 90, [] (S& s) -> bool& { return s.m_promptEdited; } },
        { "checkDefaultAllBanks", 91, [] (S& s) -> bool& { return s.m_defaultAllBanks; } },
        { "checkPromptPedlMlm", 92, [] (S& s) -> bool& { return s.m_promptPedlMlm; } },
        { "checkDefaultAmpIdeal", 93, [] (S& s) -> bool& { return s.m_defaultAmpIdeal; } },
        { "checkRefreshScratchpads", 94, [] (S& s) -> bool& { return s.m_refreshScratchpads; } },
        { "checkReadPresetsAtStartup", 95, [] (S& s) -> bool& { return s.m_readPresetsAtStartup; } },
        { "checkReadCabsAtStartup", 96, [] (S& s) -> bool& { return s.m_readCabsAtStartup; } },
        { "checkExportStripGlobals", 82, [] (S& s) -> bool& { return s.m_exportStripGlobals; } },
        { "checkSnapshotStripGlobals", 84, [] (S& s) -> bool& { return s.m_snapshotStripGlobals; } },
        { "checkAllowMoreThanOneInstance", 85, [] (S& s) -> bool& { return s.m_allowMoreThanOne; } },
    };
    return rows;
}

PrefsPromptsContent::PrefsPromptsContent (const juce::String& categoryName, PreferencesDialog* dialog)
    : PreferencesCategory (categoryName, dialog)
{
    InitializeSkinComponents();
    // Follows the building of the boxes, so an event finds them all present.
    if (m_services.device != nullptr)
        m_services.device->GetEvents().AddListener (this);
}

PrefsPromptsContent::~PrefsPromptsContent()
{
    if (m_services.device != nullptr)
        m_services.device->GetEvents().RemoveListener (this);
    // No null test is needed: only boxes that were really made are put in the list.
    for (auto& b : m_boxes)
        b.box->removeListener (this);
}

void PrefsPromptsContent::InitializeSkinComponents()
{
    const auto* section = PreferencesWidgets::FindSection (m_services.skin, "PreferencesPrompts");
    if (section == nullptr)
        return;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        for (const auto& row : Rows())
            if (name == row.widget)
                if (auto box = CreateCheckBoxFromSkin (m_services.skin, e))
                {
                    box->setName (name);
                    box->addListener (this);
                    addAndMakeVisible (*box);
                    // The move hands over ownership only; the component keeps its address, so its
                    // parent and listener links stay valid.
                    m_boxes.push_back ({ &row, std::move (box) });
                }
        for (const auto& note : kNoteRows)
            if (name == note.widget)
                if (auto label = CreateLabelFromSkin (m_services.skin, e, name))
                {
                    addAndMakeVisible (*label);
                    m_notes.push_back ({ name, note.textId, std::move (label) });
                }
    }
}

void PrefsPromptsContent::UpdateControls()
{
    // Texts and states are updated independently: without a language the boxes still get their
    // states, and without settings still their texts.
    if (auto* language = m_services.language)
    {
        for (auto& b : m_boxes)
        {
            juce::String text;
            if (language->LookupText (b.row->textId, text))
            {
                b.box->setButtonText (text);
                // Fitted after the text is set, since the width is taken from it.
                b.box->FitWidthToText();
            }
        }
        for (auto& n : m_notes)
        {
            juce::String text;
            if (language->LookupText (n.textId, text))
                n.label->setText (text, juce::dontSendNotification);
        }
    }
    // Set without notification, so that loading a state does not come back through buttonClicked
    // as if the user had clicked.
    if (auto* settings = m_services.settings)
        for (auto& b : m_boxes)
            b.box->setToggleState (b.row->setting (*settings), juce::dontSendNotification);
}

void PrefsPromptsContent::EnableControls (bool enable)
{
    for (auto& b : m_boxes)
        b.box->setEnabled (enable);
}

void PrefsPromptsContent::buttonClicked (juce::Button* button)
{
    for (auto& b : m_boxes)
    {
        if (b.box.get() != button)
            continue;
        auto* settings = m_services.settings;
        if (settings == nullptr)
            return;
        // Copies the state of the box instead of flipping the setting, so the two agree even if
        // they differed before.
        b.row->setting (*settings) = b.box->getToggleState();
        // The String makes this a comparison of characters, not of pointers. The setting is
        // already written, so the command can act on the new value; the other options send no
        // command.
        if (juce::String (b.row->widget) == "checkShowTooltips" && m_services.commands != nullptr)
            m_services.commands->InvokeCommand (kCommandTooltipStatus);
        return;
    }
}

void PrefsPromptsContent::OnDeviceEvent (const DeviceEvent& event)
{
    // The result is optional: without a value the event does not concern the boxes and they stay
    // as they are. The test is for presence, so a held `false` still gets through and disables
    // them.
    if (const auto enable = PreferencesRules::OptionsEnablementFor (event.code))
        EnableControls (*enable);
}

VEXLCheckBox* PrefsPromptsContent::GetCheckBox (const juce::String& widget) const
{
    // Searches the boxes that were made, not the table, so a known name gives null when the skin
    // has no such widget.
    for (auto& b : m_boxes)
        if (widget == b.row->widget)
            return b.box.get();
    return nullptr;
}

VEXLLabelComponent* PrefsPromptsContent::GetNote (const juce::String& widget) const
{
    // Compares with the name stored when the note was built; null if there is no such note.
    for (auto& n : m_notes)
        if (n.widget == widget)
            return n.label.get();
    return nullptr;
}
