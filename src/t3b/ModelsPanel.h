#pragma once

#include "t3b/AssetPage.h"
#include "t3b/CheckBox.h"
#include "t3b/PillButton.h"
#include "t3b/TextButton.h"

#include <vector>

namespace t3b
{
/** The tone page's models: a heading with their number and a rounded box with a toolbar
    (select all, expand all, install selected) above one row per model, or a message in
    their place. It asks nothing of the service. Owned by its page; message thread. */
class AssetPage::ModelsPanel final : public juce::Component
{
public:
    class Box;
    class Toolbar;

    explicit ModelsPanel (AssetPage& page);
    ~ModelsPanel() override;

    void SetModels (const juce::Array<t3k::Model>& models);
    /** Deletes the rows and shows the text instead. */
    void ShowMessage (const juce::String& text);
    void UpdateToolbar();
    /** Rows, box and toolbar at the given width; sets panelHeight. */
    void LayoutRows (int width);
    /** Keeps the toolbar at the top of the visible area (offset from the box's top). */
    void PlaceToolbar (int offset);

    int GetPanelWidth() const { return m_panelWidth; }
    int GetPanelHeight() const { return m_panelHeight; }
    const juce::String& GetMessage() const { return m_message; }
    int GetNumRows() const { return (int) m_rows.size(); }
    ModelRow* GetRow (int index) const;
    juce::Component& GetBox();
    juce::Component& GetToolbar();
    bool IsToolbarStuck() const;
    CheckBox& GetSelectAll() { return m_selectAll; }
    TextButton& GetSelectAllLabel() { return m_selectAllLabel; }
    PillButton& GetExpandAllButton() { return m_expandAllButton; }
    PillButton& GetInstallSelectedButton() { return m_installSelectedButton; }
    juce::String GetHeading() const;

    void paint (juce::Graphics& g) override;

private:
    void SelectAllClicked();
    void ExpandAllClicked();
    void InstallSelectedClicked();
    void AfterExpandChange();
    void LayoutToolbar (int width);

    AssetPage& m_page;
    std::unique_ptr<Box> m_box;
    std::unique_ptr<Toolbar> m_toolbar;
    CheckBox m_selectAll { "Select all" };
    TextButton m_selectAllLabel;
    PillButton m_expandAllButton;
    PillButton m_installSelectedButton;
    std::vector<std::unique_ptr<ModelRow>> m_rows;
    juce::String m_message;
    int m_panelWidth = 760;
    int m_panelHeight = 88;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModelsPanel)
};
} // namespace t3b
