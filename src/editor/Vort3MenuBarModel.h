#pragma once

#include "editor/Era3MenuBarModel.h"

#include <array>
#include <memory>

/** The menu bar of the editor's main window: Preset (with the recent presets), Block
    (with the block-insert and block-library sub-menus), Tools, Settings and Help. */
class Vort3MenuBarModel final : public Era3MenuBarModel
{
public:
    static constexpr int kMenuCount = 5;
    static constexpr int kInsertBlock = 2000;
    static constexpr int kInsertLibraryEntry = 2002;

    explicit Vort3MenuBarModel (const EditorServices& services = EditorServices::Current());
    ~Vort3MenuBarModel() override;

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected (int menuItemId, int topLevelMenuIndex) override;

    void ReleaseMenus() override;
    void BuildMenu (int index) override;
    juce::Rectangle<int> GetMenuBarBounds() const override;

    /** The cached menu of an index; null before it is built. */
    const juce::PopupMenu* GetCachedMenu (int index) const;

private:
    std::array<std::unique_ptr<juce::PopupMenu>, kMenuCount> m_menus;
    juce::PopupMenu m_emptyMenu;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3MenuBarModel)
};
