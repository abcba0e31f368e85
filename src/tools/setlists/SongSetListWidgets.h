#pragma once

#include "tools/setlists/flows/SongRecords.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

class SkinManager;
class VEXLDrawableButton;
class VEXLLabelComponent;
class VEXLLine;
class VEXLPaintedButton;
class VEXLProgressBar;
class Vort3DropDownCtrl;

/** The widgets of one song-section row: each placed 58 x its number below the first row. */
struct SONG_SECTION_ROW
{
    std::unique_ptr<VEXLLine> line;
    std::unique_ptr<VEXLPaintedButton> test;
    std::unique_ptr<VEXLLabelComponent> arrow, name, presetTag, sceneTag, presetName, sceneName;
    std::unique_ptr<Vort3DropDownCtrl> preset, scene;
};

/** Every widget of the songs dialog, built from the skin section "SongSetListDlg" (the
    groups "Widget", "Widget-SetLists", "Widget-Songs" and "Widget-Sections") and the few
    the code makes itself. The dialog owns it; the widgets are its children, report changes
    to `changes` and clicks to `buttons`. Any may be missing from a skin: every use checks.
    Message thread. */
struct SongSetListWidgets
{
    static constexpr int kRowPitch = 58;
    static const juce::Point<int> kPanelOffset;

    /** Without `searchNow` the song search field waits for MakeSearch. */
    SongSetListWidgets (const SkinManager* skin, juce::Component& parent, juce::ChangeListener* changes,
                        juce::Button::Listener* buttons, juce::TextEditor::Listener* text, bool searchNow = true);
    ~SongSetListWidgets();

    /** Makes the song search field in `parent` at `zOrder` (-1: on top) when the skin has
        one and it is not made yet. */
    void MakeSearch (juce::Component& parent, juce::TextEditor::Listener* text, int zOrder = -1);

    /** A child's text editor is open (Escape then belongs to it). */
    bool IsEditingText() const;

    /** The widget a change came from, with the set list or section it belongs to. */
    enum class Role
    {
        None,
        ActiveSetList,
        SectionName,
        SectionTest,
        SectionPreset,
        SectionScene,
        SectionArrow,
        HeaderArrow,
        SetListArrow,
        NumberArrow,
        Number,
        SetListName,
        SongName,
        SongNumber,
        SongsArrow
    };
    struct SOURCE
    {
        Role role = Role::None;
        int index = -1;
    };
    SOURCE Find (const juce::ChangeBroadcaster* source) const;

    /** Every control and the `others` enabled or not; the search's clear button dims. */
    void SetControlsEnabled (bool enabled, std::initializer_list<juce::Component*> others);

    std::unique_ptr<VEXLDrawableButton> close, helpLink, searchClear;
    std::unique_ptr<juce::Drawable> helpText;
    std::unique_ptr<VEXLProgressBar> progress;

    std::unique_ptr<VEXLLabelComponent> setListTitle, setListArrow, numberArrow, number, setListName;
    std::array<std::unique_ptr<VEXLPaintedButton>, kNumSetLists> activeSetList;
    std::vector<std::unique_ptr<VEXLLabelComponent>> slotNumbers, decorations;
    std::vector<std::unique_ptr<VEXLLine>> lines;

    std::unique_ptr<VEXLLabelComponent> songsTitle, songsArrow;
    std::unique_ptr<juce::TextEditor> search;

    std::unique_ptr<VEXLLabelComponent> headerArrow, songNumber, songName;
    std::array<SONG_SECTION_ROW, kSongSections> rows;

private:
    struct SEARCH_LOOK
    {
        bool valid = false;
        juce::Rectangle<int> bounds;
        juce::Font font;
        juce::Colour background, text;
    } m_searchLook;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SongSetListWidgets)
};
