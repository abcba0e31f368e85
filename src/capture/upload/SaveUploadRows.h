#pragma once

#include "capture/kit/NameEditor.h"
#include "capture/upload/SaveUploadPage.h"

#include <memory>
#include <vector>

// The capture list of the Save / Upload tab and the small widgets of its upload panel. Each
// is owned by its parent; message thread.
namespace ncu
{
/** What a row's badge shows. */
struct BADGE
{
    juce::String text;
    juce::Colour fill, textColour;
};

/** A new capture's badge: the session row's status. */
BADGE CaptureBadge (const SESSION::CAPTURE& capture);
/** An existing capture's badge: Removing, Renamed or On TONE3000. */
BADGE ExistingBadge (const SESSION::EXISTING& existing);

/** What both kinds of row share: the number and name columns with the rename button and
    editor, the badge, and the download and use buttons of a trained model. */
class SaveUploadRowBase : public juce::Component
{
public:
    SaveUploadRowBase (SaveUploadPage& page, int index, bool existing);

    int GetIndex() const { return m_index; }
    /** Opens the name editor when this row may be renamed now. */
    void OpenEditor();
    bool IsEditing() const { return m_editor.isVisible(); }
    NameEditor& GetEditor() { return m_editor; }
    juce::Rectangle<int> GetBadge() const { return m_badge; }
    Button& GetRenameButton() { return m_renameButton; }
    Button& GetDownloadButton() { return m_downloadButton; }
    Button& GetAuditionButton() { return *m_auditionButton; }
    Button& GetInstallButton() { return *m_installButton; }

    void mouseDoubleClick (const juce::MouseEvent& e) override;

protected:
    virtual bool CanEdit() const = 0;
    virtual juce::String CurrentName() const = 0;
    /** The edit ended without Escape. */
    virtual void Commit (const juce::String& text) = 0;
    bool IsLocked() const;
    void PlaceCommon (int height);

    SaveUploadPage& m_page;
    const int m_index;
    juce::Rectangle<int> m_badge;
    Button m_renameButton { {}, 0 };
    NameEditor m_editor;
    Button m_downloadButton { "Download", 0 };
    std::unique_ptr<Button> m_auditionButton, m_installButton;

private:
    void EndEdit();

    bool m_cancelled = false;
    bool m_editing = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SaveUploadRowBase)
};

/** One recorded capture row of the session, by its index in `captures`. */
class SaveUploadPage::Row final : public SaveUploadRowBase
{
public:
    Row (SaveUploadPage& page, int index);

    /** Visibility of the buttons from the row's status and the tab's locks. */
    void Update();
    Button& GetLogButton() { return m_logButton; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;

private:
    const SESSION::CAPTURE* Capture() const;
    bool CanEdit() const override;
    juce::String CurrentName() const override;
    void Commit (const juce::String& text) override;
    int BadgeWidth (const BADGE& badge) const;

    Button m_logButton { "Log", 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Row)
};

/** One capture of the edited pack already on TONE3000, by its index in `existing`. */
class SaveUploadPage::ExistingRow final : public SaveUploadRowBase
{
public:
    ExistingRow (SaveUploadPage& page, int index);

    void Update();
    Button& GetRemoveButton() { return m_removeButton; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent& e) override;

private:
    const SESSION::EXISTING* Entry() const;
    bool CanEdit() const override;
    juce::String CurrentName() const override;
    void Commit (const juce::String& text) override;

    Button m_removeButton { {}, 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ExistingRow)
};

/** The rows under their section headers ("EXISTING CAPTURES", collapsible, and "NEW CAPTURES"). */
class SaveUploadPage::RowList final : public juce::Component
{
public:
    explicit RowList (SaveUploadPage& page);
    ~RowList() override;

    void Rebuild();
    void UpdateRows();
    /** Lays the rows out for the list width and takes the total height. */
    void Layout (int width);
    /** The rows stand for exactly the recorded rows and the existing entries of the session. */
    bool Matches() const;

    int GetNumRows() const { return (int) m_newRows.size(); }
    int GetNumExistingRows() const { return (int) m_existingRows.size(); }
    Row& GetRow (int i) { return *m_newRows[(size_t) i]; }
    ExistingRow& GetExistingRow (int i) { return *m_existingRows[(size_t) i]; }
    HelpTip& GetExistingTip() { return m_existingTip; }
    juce::Rectangle<int> GetExistingHeader() const { return m_existingHeader; }
    juce::Rectangle<int> GetNewHeader() const { return m_newHeader; }
    juce::Rectangle<int> GetEmptyArea() const { return m_emptyArea; }

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    SaveUploadPage& m_page;
    std::vector<std::unique_ptr<Row>> m_newRows;
    std::vector<std::unique_ptr<ExistingRow>> m_existingRows;
    HelpTip m_existingTip;
    juce::Rectangle<int> m_existingHeader, m_newHeader, m_emptyArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RowList)
};

/** The Public/Private switch; a click while locked asks why instead. */
class SaveUploadPage::Switch final : public juce::Component
{
public:
    Switch();

    std::function<void()> onChange;
    std::function<void()> onLockedClick;

    /** Repaints only on a change. */
    void Set (bool on, bool locked);
    bool IsOn() const { return m_on; }
    bool IsLocked() const { return m_locked; }

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    bool m_on = false;
    bool m_locked = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Switch)
};

/** The padlock beside a locked control. */
class SaveUploadPage::LockIcon final : public juce::Component
{
public:
    LockIcon();

    std::function<void()> onClick;

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LockIcon)
};

/** Why a control is locked, for a few seconds under the upload panel. */
class SaveUploadPage::WhyBox final : public juce::Component
{
public:
    WhyBox() = default;

    void SetText (const juce::String& text) { m_text = text; }
    const juce::String& GetText() const { return m_text; }

    void paint (juce::Graphics& g) override;

private:
    juce::String m_text;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WhyBox)
};
} // namespace ncu
