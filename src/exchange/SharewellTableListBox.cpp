/*
 * Turns a skin section into a table's columns, colours and font, then shows a reply's results
 * through a model that paints cells on demand. Clicks, selection changes and header sorts reach
 * the table as an event code stored under its lock, followed by an asynchronous change message, so
 * listeners fetch the details with GetEvent and GetSort. Only the latest code is kept, and events
 * posted before delivery merge into one message. Table and model each hold the column list, and a
 * header column id is the list position plus one.
 */
#include "exchange/SharewellTableListBox.h"

#include "core/SkinValueParsers.h"
#include "exchange/flows/SharewellWire.h"
#include "skin/SkinManager.h"

SharewellTableListBoxModel::SharewellTableListBoxModel (SharewellTableListBox& owner) : m_owner (owner) {}

void SharewellTableListBoxModel::SetRowColours (juce::Colour even, juce::Colour odd, juce::Colour selected)
{
    m_evenColour = even;
    m_oddColour = odd;
    m_selectedColour = selected;
}

// A value that is not an array counts as no results. With 3 results there are 15 rows, 12 of them
// blank; with 40 there are 40. Code that reads a result must therefore test against m_resultCount,
// not m_rowCount.
void SharewellTableListBoxModel::SetResults (const juce::var& results)
{
    m_results = results;
    const auto* array = m_results.getArray();
    m_resultCount = array != nullptr ? array->size() : 0;
    m_rowCount = juce::jmax (kMinimumRows, m_resultCount);
}

// Expects a row below m_resultCount. A column without an identifier, or with an unknown
// identifierType, gives empty text.
juce::String SharewellTableListBoxModel::TextAt (int row, const SHAREWELL_COLUMN& column) const
{
    if (column.identifier.isNull() || column.identifier.toString().isEmpty())
        return {};
    const auto value = m_results[row].getProperty (column.identifier, {});
    if (column.identifierType == "string")
        return SharewellTextOf (value);
    if (column.identifierType == "int")
        return juce::String (SharewellIntOf (value));
    if (column.identifierType == "bool")
        return SharewellFlagOf (value) ? "Y" : "N";
    return {};
}

juce::String SharewellTableListBoxModel::GetCellText (int row, int position) const
{
    if (row < 0 || row >= m_rowCount || row >= m_resultCount || position < 0 || position >= (int) m_columns.size())
        return {};
    return TextAt (row, m_columns[(size_t) position]);
}

void SharewellTableListBoxModel::paintRowBackground (juce::Graphics& g, int row, int, int, bool selected)
{
    // The colour names count rows from 1: the first row shown takes the "odd" colour. A
    // blank row below the results is never drawn chosen.
    g.fillAll (selected && row < m_resultCount ? m_selectedColour : (row % 2 == 1 ? m_evenColour : m_oddColour));
}

// The cell keeps 2 pixels free on either side, so a 100 pixel column draws its text in 96. Text
// that is too long ends in an ellipsis.
void SharewellTableListBoxModel::paintCell (juce::Graphics& g, int row, int columnId, int width, int height, bool)
{
    g.setColour (m_fontColour);
    g.setFont (m_font);
    if (row < m_resultCount && columnId >= 1 && columnId <= (int) m_columns.size())
        g.drawText (GetCellText (row, columnId - 1), 2, 0, width - 4, height, juce::Justification::centredLeft, true);
}

// Clicking the row already chosen changes no selection, so selectedRowsChanged stays silent and
// this is what posts the event.
void SharewellTableListBoxModel::cellClicked (int, int, const juce::MouseEvent&)
{
    if (m_owner.isEnabled())
        m_owner.PostEvent (SHAREWELL_TABLE_SELECTION);
}

void SharewellTableListBoxModel::cellDoubleClicked (int, int, const juce::MouseEvent&)
{
    if (m_owner.isEnabled())
        m_owner.PostEvent (SHAREWELL_TABLE_DOUBLE_CLICK);
}

void SharewellTableListBoxModel::selectedRowsChanged (int lastRowSelected)
{
    // A blank row holds no result to choose (a page that failed has none at all).
    if (lastRowSelected >= m_resultCount)
    {
        // Deselecting calls this method again with -1, which passes the test above and posts the
        // event, so listeners also learn that nothing is chosen.
        m_owner.deselectAllRows();
        return;
    }
    if (m_owner.isEnabled())
        m_owner.PostEvent (SHAREWELL_TABLE_SELECTION);
}

// Sorts nothing by itself: the table records the column and direction, and a listener may then
// call SortRows or fetch sorted results.
void SharewellTableListBoxModel::sortOrderChanged (int columnId, bool forwards)
{
    m_owner.OnSortOrderChanged (columnId, forwards);
}

// A recursive quicksort on the property's text, ignoring case, so "item2" comes before "item10".
// Rows with equal text may change places. The array is shared with the value given to SetResults,
// so its holder sees the new order too.
void SharewellTableListBoxModel::SortRows (int columnId, bool forwards)
{
    auto* array = m_results.getArray();
    if (array == nullptr || m_resultCount == 0 || columnId < 1 || columnId > (int) m_columns.size())
        return;
    const auto identifier = m_columns[(size_t) columnId - 1].identifier;
    if (identifier.isNull())
        return;
    const auto textOf = [&] (int i) { return (*array)[i].getProperty (identifier, {}).toString(); };
    const auto before = [&] (const juce::String& a, const juce::String& b) {
        const int order = a.compareNatural (b, false);
        return forwards ? order < 0 : order > 0;
    };
    // Capped by the array's present size, because another holder of the shared array may have
    // changed it since SetResults counted it.
    const int count = juce::jmin (m_resultCount, array->size());
    // A std::function because the lambda must call itself by name.
    std::function<void (int, int)> sort = [&] (int low, int high) {
        // The pivot is a copy of the text, so it stays the same when its row is swapped. For rows
        // 0 to 4 it is the text of row 2.
        const auto pivot = textOf ((low + high) / 2);
        int left = low, right = high;
        while (left <= right)
        {
            while (left < count && before (textOf (left), pivot))
                ++left;
            while (right >= 1 && before (pivot, textOf (right)))
                --right;
            if (left <= right)
            {
                array->swap (left, right);
                ++left;
                --right;
            }
        }
        if (low < right)
            sort (low, right);
        if (left < high)
            sort (left, high);
    };
    sort (0, count - 1);
    m_owner.updateContent();
}

SharewellTableListBox::SharewellTableListBox (const juce::XmlElement* section, const SkinManager* skin)
    : juce::TableListBox ({}, nullptr)
{
    ReadSkin (section, skin);
}

SharewellTableListBox::~SharewellTableListBox()
{
    // The model is a member and dies before the base class, which must not be left pointing to it.
    setModel (nullptr);
}

// The order of widgets matters: the model copies the columns when it is read, so "tableHeader" has
// to come before "tableModel". Without a section, or without a model, the table stays empty and
// SetResults does nothing.
void SharewellTableListBox::ReadSkin (const juce::XmlElement* section, const SkinManager* skin)
{
    if (section == nullptr)
        return;
    for (const auto* widget : section->getChildWithTagNameIterator ("Widget"))
    {
        const auto name = widget->getStringAttribute ("name");
        if (name == "tableHeader")
        {
            setHeaderHeight (ParseSkinInteger (widget->getStringAttribute ("headerHeight")));
            for (const auto* column : widget->getChildWithTagNameIterator ("Column"))
            {
                // Ids start at 1 because the header uses 0 for "no column".
                const int id = (int) m_columns.size() + 1;
                const int minWidth = juce::jmax (0, column->getIntAttribute ("minWidth"));
                const int maxWidth = column->getIntAttribute ("maxWidth");
                // The header asserts on a width of 0 and on a maximum below the minimum: a
                // skin without them gets the mildest sizes.
                const int width = juce::jmax (1, column->getIntAttribute ("width"));
                // A maximum of 0 or less becomes -1, which means no limit. A minimum of 50 with a
                // maximum of 30 gives 50 for both.
                getHeader().addColumn (column->getStringAttribute ("text"), id, width, minWidth,
                                       maxWidth <= 0 ? -1 : juce::jmax (maxWidth, minWidth),
                                       column->getIntAttribute ("columnProperties"));
                const auto identifier = column->getStringAttribute ("identifier");
                m_columns.push_back ({ identifier.isEmpty() ? juce::Identifier() : juce::Identifier (identifier),
                                       column->getStringAttribute ("identifierType") });
            }
        }
        else if (name == "tableModel" && skin != nullptr)
            ReadModel (*widget, *skin);
    }
}

void SharewellTableListBox::ReadModel (const juce::XmlElement& element, const SkinManager& skin)
{
    auto model = std::make_unique<SharewellTableListBoxModel> (*this);
    model->SetRowColours (juce::Colour (ParseSkinColour (element.getStringAttribute ("rowColorEven"))),
                          juce::Colour (ParseSkinColour (element.getStringAttribute ("rowColorOdd"))),
                          juce::Colour (ParseSkinColour (element.getStringAttribute ("rowColorSelected"))));
    model->SetFontColour (juce::Colour (ParseSkinColour (element.getStringAttribute ("fontColor"))));
    const auto fontName = element.getStringAttribute ("font");
    if (fontName.isNotEmpty())
    {
        juce::Font font;
        // An unknown typeface leaves the default font, still at the skin's height.
        if (auto* typeface = skin.GetTypeface (fontName))
            font = juce::Font (juce::Typeface::Ptr (typeface));
        font.setHeight ((float) ParseRealNumber (element.getStringAttribute ("fontSize")));
        model->SetFont (font);
    }
    model->SetColumns (m_columns);
    // The table is pointed to the new model before the move destroys a previous one.
    setModel (model.get());
    m_model = std::move (model);
}

void SharewellTableListBox::SetResults (const juce::var& results, bool selectFirstRow)
{
    if (m_model == nullptr)
        return;
    m_model->SetResults (results);
    // The row count must be refreshed before the selection is checked against the new results.
    updateContent();
    DropBlankSelection();
    repaint();
    if (selectFirstRow)
        selectRow (0);
    else
        PostEvent (SHAREWELL_TABLE_SELECTION);
}

void SharewellTableListBox::DropBlankSelection()
{
    // The framework keeps a chosen row that is still a row, though it now is a blank one.
    if (getSelectedRow() >= GetResultCount())
        deselectAllRows();
}

int SharewellTableListBox::GetResultCount() const
{
    return m_model != nullptr ? m_model->GetResultCount() : 0;
}

// Does not ask whether the table is enabled; the model's click and selection callbacks do that
// before calling.
void SharewellTableListBox::PostEvent (int event)
{
    {
        const juce::ScopedLock lock (m_lock);
        m_event = event;
    }
    sendChangeMessage();
}

int SharewellTableListBox::GetEvent() const
{
    const juce::ScopedLock lock (m_lock);
    return m_event;
}

// Event and sort change under one lock. Id 0 clears the sort column, while an id outside the list
// keeps the previous sort and still posts the event.
void SharewellTableListBox::OnSortOrderChanged (int columnId, bool forwards)
{
    {
        const juce::ScopedLock lock (m_lock);
        m_event = SHAREWELL_TABLE_SORT;
        if (columnId >= 1 && columnId <= (int) m_columns.size())
        {
            m_sortIdentifier = m_columns[(size_t) columnId - 1].identifier.toString();
            m_sortForwards = forwards;
        }
        else if (columnId == 0)
        {
            m_sortIdentifier = {};
            m_sortForwards = forwards;
        }
    }
    sendChangeMessage();
}

void SharewellTableListBox::GetSort (juce::String& identifier, bool& forwards) const
{
    const juce::ScopedLock lock (m_lock);
    identifier = m_sortIdentifier;
    forwards = m_sortForwards;
}

void SharewellTableListBox::SetControlsEnabled (bool enabled)
{
    getHeader().setEnabled (enabled);
    setEnabled (enabled);
}

void SharewellTableListBox::SetScrollBarThickness (int thickness)
{
    getViewport()->setScrollBarThickness (thickness);
}

void SharewellTableListBox::SetScrollStepSizes (int x, int y)
{
    getViewport()->setSingleStepSizes (x, y);
}

void SharewellTableListBox::SetBackgroundColour (juce::Colour colour)
{
    setColour (juce::ListBox::backgroundColourId, colour);
}

void SharewellTableListBox::FilterResults (const juce::var& results, const juce::String& text)
{
    if (m_model == nullptr)
        return;
    if (text.isEmpty())
        m_model->SetResults (results);
    else
    {
        // A separate array, so sorting a filtered table leaves the order of the caller's results
        // alone.
        juce::Array<juce::var> kept;
        const int visible = juce::jmin ((int) m_columns.size(), getHeader().getNumColumns (true));
        if (const auto* array = results.getArray())
            for (const auto& result : *array)
                for (int i = 0; i < visible; ++i)
                {
                    const auto& identifier = m_columns[(size_t) i].identifier;
                    // Matches the property's own text rather than the drawn one, so a "bool"
                    // column is not searched by its "Y" or "N".
                    if (! identifier.isNull()
                        && result.getProperty (identifier, {}).toString().containsIgnoreCase (text))
                    {
                        kept.add (result);
                        // One matching column is enough; going on could add the same result twice.
                        break;
                    }
                }
        m_model->SetResults (juce::var (kept));
    }
    updateContent();
    DropBlankSelection();
    repaint();
    // With no match, row 0 is blank and selectedRowsChanged clears the choice again.
    selectRow (0);
}
