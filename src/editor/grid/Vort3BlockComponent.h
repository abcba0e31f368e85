#pragma once

#include "device/family/DeviceRecords.h"
#include "editor/grid/BlockComponent.h"
#include "editor/grid/GlobalBlockLabel.h"

#include <memory>

class BlockLibraryManager;
class CommandInvoker;
class GridOps;

/** The grid tile of this device: shows a block state (background, icon, border by
    state, text view, global-block badge), moves and swaps blocks dropped on it, inserts
    dropped block-library files and opens the block menu (whose library and insert parts
    the command target gives). Its services come from EditorServices at construction. Owned by the grid (or the quick-build panel);
    message thread. */
class Vort3BlockComponent : public BlockComponent,
                            public juce::FileDragAndDropTarget
{
public:
    /** What the tile asks of its grid. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual juce::uint16 GetDragTargetBlock() = 0;
        virtual void SetDragTargetBlock (juce::uint16 blockId) = 0;
        /** Whether that jack of the cell offers connections; false outside the grid. */
        virtual bool IsJackActive (int row, int column, bool input) = 0;
        /** Deferred: remembered and selected once the next grid status arrives. */
        virtual void SelectCell (int row, int column, bool deferred) = 0;
        virtual void SelectBlock (juce::uint16 blockId, bool deferred) = 0;
    };

    Vort3BlockComponent (int row, int column, juce::Rectangle<int> cell, int inset, ImageDepot* images);
    ~Vort3BlockComponent() override;

    void SetListener (Listener* listener) { m_listener = listener; }
    void AddAcceptedDescription (const juce::String& description) { m_accepted.addIfNotAlreadyThere (description); }
    void SetPresetLoaded (bool loaded) { m_presetLoaded = loaded; }

    void SetBlockId (juce::uint16 blockId) override;
    void SetBlockState (const BLOCK_STATE& state);
    void ClearBlockState();
    const BLOCK_STATE& GetBlockState() const { return m_state; }
    void SetInfoMode (int mode);
    int GetInfoMode() const { return m_infoMode; }
    void CreateGlobalLabel (const GlobalBlockLabel::PROPERTIES& properties);
    void UpdateGlobalLabel();
    GlobalBlockLabel* GetGlobalLabel() const { return m_badge.get(); }
    void GetJackStates (bool& input, bool& output);

    // BlockComponent
    void ShowBlockMenu() override;
    void UpdateDragCursor() override;
    void NotifyDragEnter() override;
    void NotifyDragExit() override;
    void NotifyDragStarted() override;

    // juce::DragAndDropTarget
    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

    // juce::FileDragAndDropTarget
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragMove (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    void paintButton (juce::Graphics& g, bool isMouseOver, bool isButtonDown) override;

    /** Text view: the short name with the instance number, and the channel letter with
        the global block. */
    juce::String ShortNameText() const;
    juce::String LowerLineText() const;
    /** The font a line of the text view is painted in: the skin's, made smaller where the
        line would not fit across the tile inside its border. */
    juce::Font TextViewFont (const juce::String& line) const;
    /** How wide a text view line may be. */
    int TextViewWidth() const;

    /** The block menu's own rows, before the library and insert parts. */
    static const struct MENU_ITEM_DEF* GetBlockMenuTable();

protected:
    void OnDragFinished() override { m_cursorKind = 0; }

private:
    bool HasTextView() const;
    int BorderAllowance() const;
    void PaintTexts (juce::Graphics& g, const PROPERTIES& style, int borderWidth);
    void PaintIcon (juce::Graphics& g, const PROPERTIES& style);

    GridOps* m_grid = nullptr;
    CommandInvoker* m_commands = nullptr;
    BlockLibraryManager* m_library = nullptr;
    Listener* m_listener = nullptr;
    int m_cursorKind = 0;
    std::unique_ptr<juce::Drawable> m_icon, m_bypassOverlay;
    std::unique_ptr<GlobalBlockLabel> m_badge;
    BLOCK_STATE m_state;
    int m_infoMode = 0;
    bool m_presetLoaded = true;
    juce::StringArray m_accepted;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vort3BlockComponent)
};

/** Which words of a block state the tiles read. */
namespace BlockStateWords
{
inline int BlockId (const BLOCK_STATE& s) { return (int) s.words[0]; }
inline int Instance (const BLOCK_STATE& s) { return (int) s.words[2]; }
inline int Channel (const BLOCK_STATE& s) { return (int) s.words[4]; }
inline bool Bypassed (const BLOCK_STATE& s) { return s.words[5] != 0; }
inline int ChannelCount (const BLOCK_STATE& s) { return (int) s.words[6]; }
/** Text of a field of the record up to its first zero (the field need not end in one). */
juce::String Text (const BLOCK_STATE& s, int firstWord, int bytes);
inline juce::String Name (const BLOCK_STATE& s) { return Text (s, 8, 32); }
inline juce::String ShortName (const BLOCK_STATE& s) { return Text (s, 16, 8); }
inline int GlobalNumber (const BLOCK_STATE& s) { return (int) (int32_t) s.words[18]; }
} // namespace BlockStateWords
