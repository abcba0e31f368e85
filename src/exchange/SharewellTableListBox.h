#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class SkinManager;
class SharewellTableListBox;

/** Event codes the result table posts (the dialog also treats 1 as 3). */
enum SHAREWELL_TABLE_EVENT
{
    SHAREWELL_TABLE_NONE = 0,
    SHAREWELL_TABLE_DOUBLE_CLICK = 2,
    SHAREWELL_TABLE_SELECTION = 3,
    SHAREWELL_TABLE_SORT = 4,
};

/** One column as the skin gives it: the result property shown and how it is written. */
struct SHAREWELL_COLUMN
{
    juce::Identifier identifier;
    juce::String identifierType; // "string", "int" or "bool"
};

/** Paints the rows of a result table from the reply's "results" array as it came: striped
    rows, at least 15 of them, each cell the text of its column's property. Owned by its
    table; message thread only. */
class SharewellTableListBoxModel : public juce::TableListBoxModel
{
public:
    static constexpr int kMinimumRows = 15;

    explicit SharewellTableListBoxModel (SharewellTableListBox& owner);

    void SetRowColours (juce::Colour even, juce::Colour odd, juce::Colour selected);
    void SetFont (const juce::Font& font) { m_font = font; }
    void SetFontColour (juce::Colour colour) { m_fontColour = colour; }
    void SetColumns (const std::vector<SHAREWELL_COLUMN>& columns) { m_columns = columns; }
    /** Keeps the value, which shares the array with the caller. */
    void SetResults (const juce::var& results);
    int GetResultCount() const { return m_resultCount; }
    juce::String GetCellText (int row, int position) const;
    /** Sorts the result objects in place by the column's text, digit runs by value. */
    void SortRows (int columnId, bool forwards);

    int getNumRows() override { return m_rowCount; }
    void paintRowBackground (juce::Graphics& g, int row, int width, int height, bool selected) override;
    void paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool selected) override;
    void cellClicked (int row, int columnId, const juce::MouseEvent& event) override;
    void cellDoubleClicked (int row, int columnId, const juce::MouseEvent& event) override;
    void sortOrderChanged (int columnId, bool forwards) override;
    int getColumnAutoSizeWidth (int) override { return 0; }
    void selectedRowsChanged (int lastRowSelected) override;

private:
    juce::String TextAt (int row, const SHAREWELL_COLUMN& column) const;

    SharewellTableListBox& m_owner;
    int m_rowCount = kMinimumRows;
    juce::Colour m_evenColour { 0xFFFFFFFF }, m_oddColour { 0xFFD3D3D3 }, m_selectedColour { 0xFFADD8E6 };
    juce::Font m_font;
    juce::Colour m_fontColour { 0x00000000 };
    std::vector<SHAREWELL_COLUMN> m_columns;
    juce::var m_results;
    int m_resultCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellTableListBoxModel)
};

/** One tab's result table of the exchange dialog: columns, colours and font from the
    skin, clicks, selections and header sorts posted as an event code with a change
    message. Owned by the dialog; message thread only (the event and sort are read under
    a lock, so a reader never mixes two clicks). */
class SharewellTableListBox : public juce::TableListBox, public juce::ChangeBroadcaster
{
public:
    SharewellTableListBox (const juce::XmlElement* section, const SkinManager* skin);
    ~SharewellTableListBox() override;

    void SetResults (const juce::var& results, bool selectFirstRow);
    int GetResultCount() const;
    void PostEvent (int event);
    int GetEvent() const;
    void OnSortOrderChanged (int columnId, bool forwards);
    void GetSort (juce::String& identifier, bool& forwards) const;
    void SetControlsEnabled (bool enabled);
    void SetScrollBarThickness (int thickness);
    void SetScrollStepSizes (int x, int y);
    void SetBackgroundColour (juce::Colour colour);
    /** Shows the results whose visible columns contain `text` (any case); all for "". */
    void FilterResults (const juce::var& results, const juce::String& text);

    SharewellTableListBoxModel* GetModel() const { return m_model.get(); }
    const std::vector<SHAREWELL_COLUMN>& GetColumns() const { return m_columns; }

private:
    /** Lets go of a chosen row that has become a blank one. */
    void DropBlankSelection();
    void ReadSkin (const juce::XmlElement* section, const SkinManager* skin);
    void ReadModel (const juce::XmlElement& element, const SkinManager& skin);

    std::unique_ptr<SharewellTableListBoxModel> m_model;
    std::vector<SHAREWELL_COLUMN> m_columns;
    mutable juce::CriticalSection m_lock;
    int m_event = SHAREWELL_TABLE_NONE;
    juce::String m_sortIdentifier;
    bool m_sortForwards = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharewellTableListBox)
};
