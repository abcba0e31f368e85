#pragma once

#include "tools/setlists/flows/SetListDropRules.h"
#include "tools/setlists/SongTableLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

class SongTablesOwner;

/** The 32 slots of the active set list, a song name per row with a drag grip: songs are
    dropped on it from the songs table and its rows dragged within it; both drops go to
    the listener, every other action to the owner. Owned by the songs dialog, which is
    also the drag container. Message thread only. */
class SetListTable : public juce::TableListBox, public juce::DragAndDropTarget
{
public:
    static constexpr const char* kDragDescription = "SetlistTable";
    static constexpr const char* kSongsDragDescription = "SongTable";
    static constexpr int kRowHeight = 26;
    enum Column
    {
        kNameColumn = 1,
        kGripColumn = 2
    };
    enum SlotMenuItem
    {
        kMenuDelete = 1,
        kMenuSelectSong = 2
    };

    /** Hears the drops on the table; the owner carries them out. */
    class Listener
    {
    public:
        virtual ~Listener() = default;
        /** A song from the songs table was dropped at the row. */
        virtual void SongDropped (DROP_POSITION position, int row) = 0;
        /** Set-list row `fromRow` was dropped at `toRow`. */
        virtual void SetListRowMoved (DROP_POSITION position, int fromRow, int toRow) = 0;
    };

    /** The rows' texts and the drop indicator. */
    class SetListModel : public juce::TableListBoxModel
    {
    public:
        explicit SetListModel (SetListTable& table) : m_table (table) {}

        void SetOwner (SongTablesOwner* owner) { m_owner = owner; }
        void SetFont (const SONG_TABLE_FONT& font) { m_font = font; }
        /** The name of the song in the slot, or empty; rows outside 0 to 31 are ignored. */
        void SetSlotText (int row, const juce::String& text);
        juce::String GetSlotText (int row) const;

        void SetDropIndicator (DROP_POSITION position, int targetRow, int sourceRow);
        DROP_POSITION GetIndicatorPosition() const { return m_indicator; }
        int GetIndicatorTarget() const { return m_indicatorTarget; }
        int GetIndicatorSource() const { return m_indicatorSource; }

        int getNumRows() override { return kSetListSlots; }
        void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
        void paintCell (juce::Graphics& g, int row, int column, int width, int height, bool selected) override;
        void cellClicked (int row, int column, const juce::MouseEvent& e) override;
        void cellDoubleClicked (int row, int column, const juce::MouseEvent& e) override;
        void returnKeyPressed (int lastRowSelected) override;
        void deleteKeyPressed (int lastRowSelected) override;
        juce::var getDragSourceDescription (const juce::SparseSet<int>& rows) override;

    private:
        void ShowSlotMenu();

        SetListTable& m_table;
        SongTablesOwner* m_owner = nullptr;
        SONG_TABLE_FONT m_font;
        std::array<juce::String, kSetListSlots> m_texts;
        DROP_POSITION m_indicator = DROP_NONE;
        int m_indicatorTarget = -1, m_indicatorSource = -1;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetListModel)
    };

    /** Builds the two columns, the row height and a hidden header; the cells take the
        skin's set-list table font. */
    explicit SetListTable (const SkinManager* skin = nullptr);
    ~SetListTable() override;

    SetListModel& GetModel() { return m_model; }

    /** Where a drop at `y` (the table's coordinates) would land on the row: by the third
        of the row it is in; none when the row has no component. */
    DROP_POSITION GetDropPosition (int row, int y);
    void SetDropIndicator (DROP_POSITION position, int targetRow, int sourceRow);

    void SetListener (Listener* listener) { m_listener = listener; }
    void ClearListener() { m_listener = nullptr; }

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

private:
    void ShowDropIndicator (const SourceDetails& details);

    SetListModel m_model { *this };
    Listener* m_listener = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetListTable)
};
