#pragma once

#include <juce_core/juce_core.h>

class PickerAnswer;

/** The cells of the picker's list as its choice reads and selects them; the window's list
    answers, tests put a table in its place. Message thread. */
class PickerCells
{
public:
    virtual ~PickerCells() = default;

    virtual int Count() const = 0;
    virtual bool IsSelected (int index) const = 0;
    /** The cell shows a number or a name. */
    virtual bool CellHasText (int index) const = 0;
    /** The list's item at the index has a number or a name. */
    virtual bool ItemHasText (int index) const = 0;
    virtual int IdAt (int index) const = 0;
    /** Selects or clears the cell alone, without telling. */
    virtual void SetSelected (int index, bool selected) = 0;
    /** Selects the chosen item's cell, without scrolling. */
    virtual void ShowChosen (int id) = 0;
};

/** What a click, an activation or Save in the picker's list means: the answer with the ids
    chosen, the value shown as current, the block of cells a fixed-size selection keeps, and
    the click that opened the picker ignored. Owned by the picker window; message thread. */
class PickerChoice
{
public:
    /** Clicks this soon after Start choose nothing (the click that opened the picker). */
    static constexpr juce::uint32 kOpeningClickMs = 200;

    enum KIND
    {
        SELECTED = 0, // Save, or activating with a fixed-size selection: every selected cell
        CLICKED = 1,  // a click, when the picker has no Save button
        ACTIVATED = 2 // a double click or Return, when it has one
    };

    explicit PickerChoice (PickerAnswer& answer) : m_answer (answer) {}

    /** The picker shows now, on the value (its low 16 bits). */
    void Start (int currentValue);
    int GetCurrentValue() const { return m_currentValue; }
    void SetCurrentValue (int id) { m_currentValue = id & 0xFFFF; }

    /** 0: any number of cells; otherwise every selection is a block of n cells. */
    void SetMaxSelection (int n) { m_maxSelection = juce::jmax (0, n); }
    int GetMaxSelection() const { return m_maxSelection; }

    /** The user's choice of the kind; saveShown: the picker has its Save button. False when
        a choice of selected cells found none with text (the user is to be told). */
    bool Commit (PickerCells& cells, int kind, bool saveShown);
    /** Moves the selection to the block of cells from the first selected, inside the cells
        with text. */
    void ForceBlock (PickerCells& cells) const;

private:
    PickerAnswer& m_answer;
    int m_currentValue = 0;
    juce::uint32 m_shownAt = 0;
    int m_maxSelection = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PickerChoice)
};
