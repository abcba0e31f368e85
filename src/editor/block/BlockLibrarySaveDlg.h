#pragma once

#include "skin/VEXLResizableComponent.h"
#include "widgets/SkinWidgetFactory.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>

class BlockLibraryManager;
class SkinManager;
class VEXLCheckBox;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLPaintedButton;

/** The panel, over the whole main window, in which the user names a block-library entry
    (saving a block or one of its channels, saving under a new name, renaming an entry,
    saving a performance set). It only collects the name and the channel choice: its
    listener checks the name, stores the entry and closes it. One instance, owned by
    the main content, hidden until shown. Message thread only. */
class BlockLibrarySaveDlg : public juce::Component,
                            public juce::Button::Listener,
                            public juce::ChangeListener,
                            public VEXLResizableComponent
{
public:
    enum MODE : int
    {
        kModeSave = 1,
        kModeSaveAs = 2,
        kModeRename = 3
    };
    static constexpr int kMaxNameLength = 31;
    static constexpr int kTitleHeight = 28;

    /** The owner of one showing. Neither call closes the dialog: the owner calls Close. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** Save pressed, or Enter. */
        virtual void SaveRequested (BlockLibrarySaveDlg& dialog) = 0;
        /** Cancel, the close button or Escape. */
        virtual void CancelRequested (BlockLibrarySaveDlg& dialog) = 0;
    };

    /** Neither is owned; both may be null (no widgets, no entry names). */
    BlockLibrarySaveDlg (const SkinManager* skin, BlockLibraryManager* library);
    ~BlockLibrarySaveDlg() override;

    /** Fills and shows the dialog. With a non-null id and an empty name the name box takes
        that entry's current name. */
    void Show (Listener* listener, int mode, const juce::Uuid& entryId, const juce::String& name);
    /** Hides it, stops it taking the keyboard focus and forgets the listener. */
    void Close();

    juce::String GetName() const;
    bool IsCurrentChannelOnly() const;
    int GetMode() const { return m_mode; }
    const juce::Uuid& GetEntryId() const { return m_entryId; }
    void FocusName (bool selectAll);
    /** Hiding the choice turns "entire block" on. */
    void ShowChannelChoice (bool show);

    /** "Library: " and the mode's name. */
    static juce::String TitleForMode (int mode);
    /** The characters the name box takes: printable Latin-1, the space included. */
    static juce::String AllowedNameCharacters();

    static juce::Rectangle<int> OuterBounds() { return { 402, 347, 477, 238 }; }
    static juce::Rectangle<int> InnerBounds() { return { 403, 374, 475, 210 }; }

    // For tests and the showcase. The name box lives only while the dialog shows: every
    // text editor of this JUCE watches the pointer through the desktop's 100 ms timer and
    // blinks its caret on a timer of its own, which a hidden dialog has no use for.
    juce::TextEditor* GetNameBox() const { return m_editBox.get(); }
    VEXLLabelComponent* GetTitleLabel() const { return m_labelTitle.get(); }
    VEXLCheckBox* GetCurrentChannelCheck() const { return m_checkCurrentChannel.get(); }
    VEXLCheckBox* GetEntireBlockCheck() const { return m_checkEntireBlock.get(); }
    VEXLPaintedButton* GetSaveButton() const { return m_btnSave.get(); }
    VEXLPaintedButton* GetCancelButton() const { return m_btnCancel.get(); }
    VEXLDrawableButton* GetCloseButton() const { return m_btnClose.get(); }
    Listener* GetListener() const { return m_listener; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    void Rescale (bool applyTransform) override { ApplyStandardRescale (*this, applyTransform); }
    void buttonClicked (juce::Button* button) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

protected:
    /** Builds the widgets from the skin section "BlockLibraryNameDialog"; the constructor
        calls it once. */
    virtual void InitializeSkinComponents (const SkinManager* skin);

private:
    struct SLOT_RECT
    {
        juce::Rectangle<int> bounds;
        float corner = 0.0f;
        juce::Colour fill;
    };

    void ReadWidget (const SkinManager* skin, const juce::XmlElement& e);
    void CreateNameBox();
    void DropNameBox();
    void Cancel();
    void Save();

    BlockLibraryManager* m_library = nullptr;
    Listener* m_listener = nullptr;
    int m_mode = kModeSave;
    juce::Uuid m_entryId = juce::Uuid::null();
    SLOT_RECT m_slots[2];

    std::unique_ptr<VEXLDrawableButton> m_btnClose;
    std::unique_ptr<VEXLLabelComponent> m_labelTitle, m_labelDescription, m_labelChannelSvg, m_labelBlockSvg;
    std::unique_ptr<juce::TextEditor> m_editBox;
    std::optional<TEXT_EDITOR_PROPERTIES> m_editBoxLook;
    juce::String m_closedName; // what the name box held when it went
    std::unique_ptr<VEXLCheckBox> m_checkCurrentChannel, m_checkEntireBlock;
    std::unique_ptr<VEXLPaintedButton> m_btnSave, m_btnCancel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BlockLibrarySaveDlg)
};
