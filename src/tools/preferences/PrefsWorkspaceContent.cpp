/*
 * Builds the folder page from the skin's PreferencesWorkspace section and keeps four read-only
 * path boxes in step with the settings object. One table pairs each folder with its box and button
 * names, and a Folder value is the index into that table, the boxes and the buttons alike. A
 * button press arrives as a change message and goes to Browse or ShowSettingsFolder; a chosen
 * folder is written straight into the settings string, after which the boxes are refilled. A
 * widget the skin leaves out stays null, so later code tests for that.
 */
#include "tools/preferences/PrefsWorkspaceContent.h"

#include "core/Dialogs.h"
#include "core/ProgramLauncher.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/settings/Era3GlobalConfiguration.h"
#include "tools/preferences/PreferencesDialog.h"
#include "tools/preferences/PreferencesRules.h"
#include "tools/preferences/PreferencesWidgets.h"
#include "widgets/SkinWidgetFactory.h"
#include "widgets/VEXLLabelComponent.h"
#include "widgets/VEXLPaintedButton.h"

namespace
{
struct FOLDER_ROW
{
    const char* box;
    const char* button;
    int titleTextId; // 0: the settings folder, which is shown, never chosen
};

// The order must match the Folder enum, because rows are picked by it: kLibrary is 1, so its
// chooser takes title text 52.
const FOLDER_ROW kRows[PrefsWorkspaceContent::kNumFolders] = {
    { "snapshotEditBox", "snapshotsBrowse", 51 },
    { "blockLibEditBox", "blockLibBrowse", 52 },
    { "templatesEditBox", "templatesBrowse", 53 },
    { "settingsEditBox", "settingsShow", 0 },
};
// A setting edited by hand may hold a relative path, which juce::File refuses.
juce::File FolderOf (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}
} // namespace

PrefsWorkspaceContent::PrefsWorkspaceContent (const juce::String& categoryName, PreferencesDialog* dialog)
    : PreferencesCategory (categoryName, dialog)
{
    InitializeSkinComponents();
}

PrefsWorkspaceContent::~PrefsWorkspaceContent()
{
    // The page listens to every button it made, so it leaves each one before it goes itself.
    for (auto& b : m_buttons)
        if (b != nullptr)
            b->removeChangeListener (this);
}

void PrefsWorkspaceContent::InitializeSkinComponents()
{
    const auto* section = PreferencesWidgets::FindSection (m_services.skin, "PreferencesWorkspace");
    if (section == nullptr)
        return;
    for (const auto* e : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = e->getStringAttribute ("name");
        bool used = false;
        for (int i = 0; i < kNumFolders && ! used; ++i)
        {
            if (name == kRows[i].box)
            {
                m_boxes[i] = CreateFolderEditBox (*e);
                addAndMakeVisible (*m_boxes[i]);
                used = true;
            }
            else if (name == kRows[i].button)
            {
                m_buttons[i] = CreatePaintedButtonFromSkin (m_services.skin, e, true);
                if (m_buttons[i] != nullptr)
                {
                    m_buttons[i]->setName (name);
                    m_buttons[i]->setWantsKeyboardFocus (true);
                    m_buttons[i]->addChangeListener (this);
                    addAndMakeVisible (*m_buttons[i]);
                }
                // Counts as used even when the factory returned null, so a button that could not
                // be made does not turn into a label below.
                used = true;
            }
        }
        if (used)
            continue;
        // Whatever matches no folder row is taken as fixed text of the page.
        PreferencesWidgets::AddStringLabel (m_services.skin, *e, *this, m_labels);
    }
}

std::unique_ptr<juce::TextEditor> PrefsWorkspaceContent::CreateFolderEditBox (const juce::XmlElement& e)
{
    TEXT_EDITOR_PROPERTIES look;
    ApplyTextEditorSkin (m_services.skin, &e, look);
    // Set after the skin's look has been applied, so a skin cannot make the box editable; a path
    // changes only through the chooser.
    look.multiline = false;
    look.readOnly = true;
    look.caretVisible = false;
    auto box = CreateTextEditorFromProperties (look);
    box->setName (e.getStringAttribute ("name"));
    return box;
}

// Gives a pointer into the live settings object, not a copy. Fetch it anew after anything that may
// have replaced the settings.
juce::String* PrefsWorkspaceContent::SettingOf (Folder folder) const
{
    auto* s = m_services.settings;
    if (s == nullptr)
        return nullptr;
    switch (folder)
    {
        case kSnapshots: return &s->m_snapshotsDir;
        case kLibrary: return &s->m_blocksDefsDir;
        case kTemplates: return &s->m_templatesDir;
        case kSettings: return &s->m_effectDefsDir;
        case kNumFolders: break;
    }
    return nullptr;
}

void PrefsWorkspaceContent::UpdateControls()
{
    for (int i = 0; i < kNumFolders; ++i)
        if (auto* value = SettingOf ((Folder) i); value != nullptr && m_boxes[i] != nullptr)
            m_boxes[i]->setText (*value, juce::dontSendNotification);
}

void PrefsWorkspaceContent::EnableControls (bool enable)
{
    // The path boxes are read-only in any case, so only the buttons are switched.
    for (auto& b : m_buttons)
        if (b != nullptr)
            b->setEnabled (enable);
}

void PrefsWorkspaceContent::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < kNumFolders; ++i)
    {
        auto* button = m_buttons[i].get();
        if (button == nullptr || source != static_cast<juce::ChangeBroadcaster*> (button))
            continue;
        // The button sends other change codes too; only the toggle code counts as a press.
        if (button->GetChangeCode() != PCC_TOGGLE)
            return;
        if (i == kSettings)
            ShowSettingsFolder();
        else
            Browse ((Folder) i);
        return;
    }
}

void PrefsWorkspaceContent::Browse (Folder folder)
{
    // The settings folder has no chooser title and is never chosen here.
    if (folder == kSettings || folder == kNumFolders)
        return;
    const auto title = PreferencesRules::TextOr (m_services.language, kRows[folder].titleTextId, "Choose Directory");
    auto* setting = SettingOf (folder);
    if (setting == nullptr)
        return;
    // The answer comes through a callback, perhaps after the page is deleted; the pointer then
    // reads null and the answer is dropped.
    juce::Component::SafePointer<PrefsWorkspaceContent> alive (this);
    Dialogs::Get().ChooseFolder (title, FolderOf (*setting),
                                 [alive, folder] (juce::File chosen)
                                 {
                                     // An empty File leaves the setting as it was.
                                     if (alive == nullptr || chosen == juce::File())
                                         return;
                                     auto* page = alive.getComponent();
                                     // The settings may have gone while the chooser was up.
                                     auto* value = page->SettingOf (folder);
                                     if (value == nullptr)
                                         return;
                                     *value = chosen.getFullPathName();
                                     page->UpdateControls();
                                     // Even the same folder again: the user asks for the library anew.
                                     if (folder == kLibrary && page->m_services.device != nullptr)
                                         page->m_services.device->LibraryLoad();
                                 });
}

void PrefsWorkspaceContent::ShowSettingsFolder()
{
    auto* setting = SettingOf (kSettings);
    if (setting == nullptr)
        return;
    const auto folder = FolderOf (*setting);
    // Nothing opens for an empty or relative path, nor for a folder that does not exist.
    if (folder == juce::File() || ! folder.isDirectory())
        return;
    // A reveal function in the services takes the place of the launcher.
    if (m_services.revealFolder)
        m_services.revealFolder (folder);
    else
        ProgramLauncher::Get().Open (folder);
}
