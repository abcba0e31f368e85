#pragma once

#include "tools/preferences/PreferencesCategory.h"
#include "tools/preferences/PreferencesServices.h"

#include <memory>
#include <vector>

class VEXLLabelComponent;
class VEXLPaintedButton;

/** The Workspace page: the snapshot, library and template folders, each chosen with the
    desktop's folder chooser, and the settings folder with a button that opens it. A new
    library folder has the device manager load the library again. Owned by the preferences
    dialog; message thread only. */
class PrefsWorkspaceContent : public PreferencesCategory, public juce::ChangeListener
{
public:
    enum Folder
    {
        kSnapshots,
        kLibrary,
        kTemplates,
        kSettings,
        kNumFolders
    };

    PrefsWorkspaceContent (const juce::String& categoryName, PreferencesDialog* dialog);
    ~PrefsWorkspaceContent() override;

    void UpdateControls() override;
    void EnableControls (bool enable) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** Browse for one of the three folders the user sets. */
    void Browse (Folder folder);
    /** Opens the settings folder when it exists. */
    void ShowSettingsFolder();

    juce::TextEditor* GetFolderBox (Folder folder) const { return m_boxes[folder].get(); }
    VEXLPaintedButton* GetButton (Folder folder) const { return m_buttons[folder].get(); }

private:
    void InitializeSkinComponents();
    std::unique_ptr<juce::TextEditor> CreateFolderEditBox (const juce::XmlElement& e);
    juce::String* SettingOf (Folder folder) const;

    std::vector<std::unique_ptr<VEXLLabelComponent>> m_labels;
    std::unique_ptr<juce::TextEditor> m_boxes[kNumFolders];
    std::unique_ptr<VEXLPaintedButton> m_buttons[kNumFolders];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrefsWorkspaceContent)
};
