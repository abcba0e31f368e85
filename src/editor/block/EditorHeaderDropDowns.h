#pragma once

#include "editor/EditorPicker.h"
#include "editor/block/BlockLibraryCommands.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <memory>
#include <vector>

class BlockLibraryManager;
class Era3ControlManager;
class SkinManager;
class Vort3DropDownCtrl;

/** The block editor header's two drop-downs: the block's type, bound to its type
    parameter like a page control, and the block-library entry, which the library
    commands fill as their view. Owned by the editor, which hears both; message thread. */
class EditorHeaderDropDowns final : public LibraryDropDownView
{
public:
    /** Lists this long open in the shared picker. */
    static constexpr int kPickerThreshold = 25;

    EditorHeaderDropDowns (juce::Component& parent, juce::ChangeListener& listener);
    ~EditorHeaderDropDowns() override;

    /** Builds the drop-down of skin widget "dropdownType" or "dropdownBlockLib"; false for
        any other widget. */
    bool ReadSkinWidget (const SkinManager* skin, const juce::XmlElement& widget);

    Vort3DropDownCtrl* GetTypeDropDown() const { return m_type.get(); }
    Vort3DropDownCtrl* GetLibraryDropDown() const { return m_library.get(); }

    /** Fills the type drop-down with the lists of the block's type parameter and shows it;
        hidden for no parameter, a NAM Player (its model list is on the page) or no lists. */
    void ShowType (Era3ControlManager* controls, EditorPicker* picker, uint16_t blockId, int typeParamId, int effectType);
    void ShowLibrary (bool shown);
    /** The library entry the user chose when `source` is the library drop-down reporting a
        choice; the choice is shown at once. 0 otherwise. */
    int TakeLibraryChoice (juce::ChangeBroadcaster* source);
    /** The entry shown changed since it was loaded: its colour follows on the next tick. */
    void MarkLibraryChanged (BlockLibraryManager* library);
    /** The match colour while the entry shown is unchanged, else the changed colour. */
    void UpdateLibraryColour (const BlockLibraryManager* library);
    void SetEnabled (bool enabled);
    void ClosePickers();

    juce::Colour GetMatchColour() const { return m_matchColour; }
    juce::Colour GetChangedColour() const { return m_changedColour; }

    // LibraryDropDownView
    void ShowLibraryItems (const LIBRARY_DROPDOWN& content) override;
    int GetCurrentItemId() override;
    juce::String GetSelectedItemText() override;

private:
    std::unique_ptr<Vort3DropDownCtrl> Create (const SkinManager* skin, const juce::XmlElement& widget);

    juce::Component& m_parent;
    juce::ChangeListener& m_listener;
    std::unique_ptr<Vort3DropDownCtrl> m_type, m_library;
    juce::Colour m_matchColour { juce::Colours::white }, m_changedColour { juce::Colours::grey };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorHeaderDropDowns)
};

/** The parameters whose drop-downs list items that depend on `paramId`'s value in a block
    of that effect type (Pitch Shifter's voices and scale, Multi Delay's tempo pair, a
    NAM Player's own list); empty when none do. */
std::vector<int> DependentDropDownParams (int effectType, int paramId);

/** Fills a drop-down anew from its parameter's lists, keeping the item it showed when that
    is still listed (none selected otherwise). False when there are no lists. */
bool RefillDropDown (Vort3DropDownCtrl& dropDown, Era3ControlManager& controls, EditorPicker* picker, uint16_t blockId,
                     uint16_t paramId);
