#pragma once

#include "device/family/DeviceRecords.h"
#include "librarian/BrowserRows.h"
#include "skin/VEXLResizableComponent.h"
#include "widgets/VexlScrollableListCtrl.h"

#include <array>
#include <functional>
#include <memory>

class BrowserChooserDlg;
class GlobalConfiguration;
class LanguageManager;
class SkinManager;
class VEXLDrawableButton;
class VortaneReadout;

/** The librarian's computer browser pane: a search strip over a single-column list of
    the presets, cabs or NAM models found in files. It keeps one entry list per browse
    mode, numbers, filters and marks the entries, sorts them, moves them by dragging,
    takes dropped files and finished scans, and writes the list as one bank file. Owned
    by the librarian window (a test window until it lands); message thread only. */
class BrowserListComponent : public juce::Component,
                             public juce::ChangeListener,
                             public juce::Button::Listener,
                             public juce::DragAndDropTarget,
                             public VEXLResizableComponent
{
public:
    /** Told when an entry is to be auditioned; it is then the only selected row. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void AuditionRequested() = 0;
    };

    /** Each service may be null. */
    BrowserListComponent (LanguageManager* language, GlobalConfiguration* config, const SkinManager* skin);
    ~BrowserListComponent() override;

    void InitializeSkinComponents (const SkinManager* skin);
    /** The skin's "BrowserList" section, or null. */
    static const juce::XmlElement* FindSkinSection (const SkinManager* skin);
    void SetEmptyListStyle (const juce::String& text, const juce::Font& font, juce::Colour colour,
                            juce::Justification justification, juce::Rectangle<int> area);
    void SetEmptyListText (const juce::String& text);
    void UpdateClearButton (bool hide);
    /** Puts `button` in place of the clear button (null leaves none); the pane hears its
        clicks. */
    void ReplaceClearButton (std::unique_ptr<VEXLDrawableButton> button);
    void SetHideClearWhenEmpty (bool hide) { m_hideWhenEmpty = hide; }

    // Set by the librarian --------------------------------------------------------------
    void SetMode (int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }
    void SetDeviceInfo (const DEVICE_INFO& info) { m_deviceInfo = info; }
    void SetChooser (BrowserChooserDlg* chooser) { m_chooser = chooser; }
    void SetListener (Listener* listener) { m_listener = listener; }
    void SetAutoAudition (bool on) { m_autoAudition = on; }
    bool IsAutoAudition() const { return m_autoAudition; }
    void SetAuditionScratchpad (int slot) { m_auditionScratchpad = juce::jmax (0, slot); }
    int GetAuditionScratchpad() const { return m_auditionScratchpad; }
    void SetFirstPresetNumber (int number) { m_firstPresetNumber = number; }
    void SetNamAuditionAllowed (bool allowed) { m_namAuditionAllowed = allowed; }
    void SetPopupLookAndFeel (juce::LookAndFeel* look) { m_popupLook = look; }
    void SetEntryDecorator (BrowserEntryDecorator decorator) { m_decorator = std::move (decorator); }
    VexlScrollableListCtrl* GetListCtrl() const { return m_list.get(); }
    VortaneReadout* GetSearchField() const { return m_searchField.get(); }
    VEXLDrawableButton* GetClearButton() const { return m_clearButton.get(); }
    bool IsShowOnlyFavorites() const { return m_showOnlyFavourites; }
    /** Where the pane reads whether Shift is held (tests replace the keyboard). */
    void SetShiftKeyReader (std::function<bool()> reader) { m_shiftHeld = std::move (reader); }

    // Entries ---------------------------------------------------------------------------
    /** The current mode's list; null for a mode that has none. */
    BrowserEntries* GetCurrentList();
    BROWSER_DATA* FindEntry (int id);
    bool RemoveEntry (int id);
    void ClearCurrentList();
    void GetSelectedEntries (juce::Array<BROWSER_DATA*>& out);
    bool GetFirstSelectedId (int& id) const;
    int GetEntryCount (bool selectedOnly) const;
    juce::String GetNamModelName (BROWSER_DATA& entry, bool* valid = nullptr);

    // Filter, favourites and rows ---------------------------------------------------------
    void RebuildList (const juce::String& search);
    void SetShowOnlyFavorites (bool on);
    void MarkFavorites (int how);
    void ClearFavorites();
    void ClearSearch (bool rebuild);
    void SetSearchEditing (bool open);
    void ClearDropHighlight();
    /** After a preset was loaded from the librarian: nothing shows as auditioned any more.
        The entries keep no audition mark of their own, so that is the list's drop highlight. */
    void ClearAuditionMarks() { ClearDropHighlight(); }
    juce::String GetSearchText() const;

    // Commands --------------------------------------------------------------------------
    void ClearSelectedEntries();
    void ClearAllEntries();
    void ShowInFolder();
    bool SetDragSourceAccepted (bool accept, const juce::String& description);
    void OpenFolders (const juce::StringArray& paths, bool append);
    void OpenBankFile();
    void TakeScanResults();
    void SaveAsBank();
    void SortEntries (int sort);

    // Component ---------------------------------------------------------------------------
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void resized() override;
    void Rescale (bool setBounds) override;
    void buttonClicked (juce::Button* button) override;
    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails&) override {}
    void itemDragMove (const SourceDetails&) override {}
    void itemDragExit (const SourceDetails&) override {}
    void itemDropped (const SourceDetails& details) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    virtual void Audition();
    virtual bool ShowContextMenu();

    /** Context menu command ids. */
    enum : int
    {
        kCommandMarkFavourites = 2207,
        kCommandUnmarkFavourites = 2208,
        kCommandToggleFavourites = 2209,
        kCommandAudition = 2213,
        kCommandClearSelected = 2215,
        kCommandShowInFolder = 2224
    };

private:
    void ReadListSkin (const SkinManager* skin, const juce::XmlElement& e);
    void OnListChange (int code);
    void OnSearchChange (int code);
    void MoveDraggedEntries (int code);
    void AddDroppedFiles();
    void ShowWarning (const juce::String& text);
    bool IsShiftHeld() const;
    bool IsRecursive() const;
    void FocusList();
    juce::String LanguageText (int id) const;

    LanguageManager* m_language = nullptr;
    GlobalConfiguration* m_config = nullptr;
    DEVICE_INFO m_deviceInfo;
    BrowserChooserDlg* m_chooser = nullptr;
    int m_mode = 0;
    std::array<BrowserEntries, kNumBrowseModes> m_lists;
    bool m_showOnlyFavourites = false, m_autoAudition = false, m_namAuditionAllowed = false;
    int m_auditionScratchpad = 0, m_firstPresetNumber = 1;
    juce::StringArray m_acceptedSources;
    Listener* m_listener = nullptr;
    juce::Colour m_backgroundColour { 0xff555555 }, m_searchColour { 0xffd3d3d3 };
    int m_searchHeight = 30;

    juce::String m_emptyText;
    juce::Font m_emptyFont { 14.0f };
    juce::Colour m_emptyColour { juce::Colours::white };
    juce::Justification m_emptyJustification { juce::Justification::centred };
    juce::Rectangle<int> m_emptyArea;

    std::unique_ptr<VortaneReadout> m_searchField;
    std::unique_ptr<VEXLDrawableButton> m_clearButton;
    std::unique_ptr<VexlScrollableListCtrl> m_list;
    std::unique_ptr<juce::Drawable> m_favouriteIcon;
    bool m_hideWhenEmpty = false;
    juce::LookAndFeel* m_popupLook = nullptr;
    BrowserEntryDecorator m_decorator;
    std::function<bool()> m_shiftHeld;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BrowserListComponent)
};
