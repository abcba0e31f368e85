/*
 * Builds the header's type and library drop-downs from skin widgets, fills them and turns a
 * library choice into an entry id. ReadSkinWidget has to run first: until then both pointers are
 * null and the other methods do nothing or return an empty value. The type list comes from the
 * control manager, the library list from the content given to ShowLibraryItems. Both controls are
 * children of one parent component and report to one listener. The free functions at the end tell
 * which parameters' lists depend on a value and refill a drop-down in place.
 */
#include "editor/block/EditorHeaderDropDowns.h"

#include "core/SkinValueParsers.h"
#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3DropDownCtrl.h"
#include "model/library/BlockLibraryManager.h"

namespace
{
constexpr int kAmplifier = 10, kReverb = 12, kMultiDelay = 14, kPitchShifter = 23, kDrive = 25, kNamPlayer = 60;

// An empty text list counts as a failure, so callers do not fill a drop-down with nothing to
// choose.
bool ReadLists (Era3ControlManager& controls, uint16_t blockId, uint16_t paramId, juce::StringArray& captions,
                juce::StringArray& texts, juce::Array<int>& ids, juce::Array<int>& extras)
{
    return controls.GetDropDownItems (blockId, paramId, captions, texts, ids, extras) && ! texts.isEmpty();
}
} // namespace

EditorHeaderDropDowns::EditorHeaderDropDowns (juce::Component& parent, juce::ChangeListener& listener)
    : m_parent (parent), m_listener (listener)
{
}

EditorHeaderDropDowns::~EditorHeaderDropDowns()
{
    // The listener and the parent are only referenced here, so both are detached before the member
    // pointers destroy the controls.
    for (auto* dropDown : { m_type.get(), m_library.get() })
        if (dropDown != nullptr)
        {
            dropDown->ClosePicker();
            dropDown->removeChangeListener (&m_listener);
            m_parent.removeChildComponent (dropDown);
        }
}

std::unique_ptr<Vort3DropDownCtrl> EditorHeaderDropDowns::Create (const SkinManager* skin, const juce::XmlElement& widget)
{
    Vort3DropDownCtrl::PROPERTIES p;
    Vort3DropDownCtrl::ReadSkinProperties (skin, &widget, &p);
    auto dropDown = Vort3DropDownCtrl::CreateFromProperties (p);
    dropDown->m_pickerThreshold = kPickerThreshold;
    dropDown->addChangeListener (&m_listener);
    // Added without being made visible: ShowType or ShowLibrary decides later when it appears.
    m_parent.addChildComponent (*dropDown);
    return dropDown;
}

bool EditorHeaderDropDowns::ReadSkinWidget (const SkinManager* skin, const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute ("name");
    if (name == "dropdownType")
    {
        // A repeated widget replaces the earlier control, which leaves the parent before the
        // assignment below destroys it.
        if (m_type != nullptr)
            m_parent.removeChildComponent (m_type.get());
        m_type = Create (skin, widget);
        return true;
    }
    if (name != "dropdownBlockLib")
        return false;
    // A missing or empty attribute keeps the colour set before, at first the member's default.
    if (const auto match = widget.getStringAttribute ("colorLibraryMatch"); match.isNotEmpty())
        m_matchColour = juce::Colour (ParseSkinColour (match));
    if (const auto change = widget.getStringAttribute ("colorLibraryChange"); change.isNotEmpty())
        m_changedColour = juce::Colour (ParseSkinColour (change));
    if (m_library != nullptr)
        m_parent.removeChildComponent (m_library.get());
    m_library = Create (skin, widget);
    return true;
}

void EditorHeaderDropDowns::ShowType (Era3ControlManager* controls, EditorPicker* picker, uint16_t blockId,
                                      int typeParamId, int effectType)
{
    if (m_type == nullptr)
        return;
    juce::StringArray captions, texts;
    juce::Array<int> ids, extras;
    // The order of these tests matters: the manager is dereferenced only after the null check, and
    // the items are set only once the lists were read. The first failing test leaves the drop-down
    // hidden with its old items.
    const bool shown = controls != nullptr && blockId != 0 && typeParamId != 0xFFFF && effectType != kNamPlayer
                       && ReadLists (*controls, blockId, (uint16_t) typeParamId, captions, texts, ids, extras)
                       && m_type->SetItems (picker, captions, texts, ids, extras, 0);
    if (shown)
    {
        const bool coloured = effectType == kAmplifier || effectType == kReverb || effectType == kDrive;
        m_type->SetPickerMode (coloured ? 1 : 0, effectType);
    }
    m_type->setVisible (shown);
    // Done even when hidden: the control may have been bound to another block, so its request flag
    // is cleared along with the change of ids.
    m_type->GetValueRequest().pending = false;
    m_type->SetEffectId (blockId);
    m_type->SetParamId ((uint16_t) typeParamId);
}

void EditorHeaderDropDowns::ShowLibrary (bool shown)
{
    if (m_library != nullptr)
        m_library->setVisible (shown);
}

int EditorHeaderDropDowns::TakeLibraryChoice (juce::ChangeBroadcaster* source)
{
    // The change code is read only after the source is known to be the library drop-down; a code
    // other than PCC_VALUE is not a choice.
    if (m_library == nullptr || source != static_cast<juce::ChangeBroadcaster*> (m_library.get())
        || m_library->GetChangeCode() != PCC_VALUE)
        return 0;
    const int id = m_library->GetSelectedItemId();
    if (id > 0)
        m_library->SelectItemById (id, false);
    // A negative id becomes 0, the value callers read as no choice.
    return juce::jmax (0, id);
}

void EditorHeaderDropDowns::MarkLibraryChanged (BlockLibraryManager* library)
{
    if (library != nullptr && m_library != nullptr && m_library->GetSelectedIndex() != -1)
        library->MarkEntryRefChanged ((int16_t) m_library->GetCurrentItemId());
}

void EditorHeaderDropDowns::UpdateLibraryColour (const BlockLibraryManager* library)
{
    if (m_library == nullptr)
        return;
    // No library, no selection and a changed entry all end in the changed colour; the match colour
    // needs all three tests to pass.
    const bool match = library != nullptr && m_library->GetSelectedIndex() != -1
                       && library->IsEntryRefUnchanged ((int16_t) m_library->GetCurrentItemId());
    m_library->SetValueTextColour (match ? m_matchColour : m_changedColour);
}

void EditorHeaderDropDowns::SetEnabled (bool enabled)
{
    for (auto* dropDown : { m_type.get(), m_library.get() })
        if (dropDown != nullptr)
            dropDown->setEnabled (enabled);
}

void EditorHeaderDropDowns::ClosePickers()
{
    for (auto* dropDown : { m_type.get(), m_library.get() })
        if (dropDown != nullptr)
            dropDown->ClosePicker();
}

void EditorHeaderDropDowns::ShowLibraryItems (const LIBRARY_DROPDOWN& content)
{
    if (m_library == nullptr)
        return;
    juce::StringArray captions, texts;
    juce::Array<int> ids, extras;
    int selected = -1;
    for (const auto& row : content.rows)
    {
        // The size of `ids` before this row is added is the row's own index. With entry ids 5, 9,
        // 12 and selected id 9, `ids` holds one item at the second row, so `selected` becomes 1.
        // Id 0 means no selection and leaves -1, even if a row carries it; were an id listed
        // twice, the later row would win.
        if (row.entryId == content.selectedId && content.selectedId != 0)
            selected = ids.size();
        captions.add (row.caption);
        texts.add (row.text);
        ids.add (row.entryId);
        extras.add (row.singleChannel ? 1 : 0);
    }
    // The drop-down's present picker is passed back in, since the content brings none.
    m_library->SetItems (m_library->GetPicker(), captions, texts, ids, extras, selected);
    m_library->SetValueTextColour (content.unchanged ? m_matchColour : m_changedColour);
}

int EditorHeaderDropDowns::GetCurrentItemId()
{
    return m_library != nullptr && m_library->GetSelectedIndex() != -1 ? m_library->GetCurrentItemId() : 0;
}

juce::String EditorHeaderDropDowns::GetSelectedItemText()
{
    juce::String text;
    if (m_library != nullptr && m_library->GetSelectedIndex() != -1)
        m_library->GetSelectedItemText (text);
    return text;
}

std::vector<int> DependentDropDownParams (int effectType, int paramId)
{
    switch (effectType)
    {
        case kPitchShifter:
            // Parameter 107 refills the seven lists but is not refilled itself, while a change of
            // 66 refills all seven, its own included.
            if ((paramId >= 64 && paramId <= 70) || paramId == 107)
                return { 64, 65, 66, 67, 68, 69, 70 };
            return {};
        case kMultiDelay:
            if (paramId == 59 || paramId == 60)
                return { 59, 60 };
            return {};
        case kNamPlayer: return { paramId };
        default: return {};
    }
}

bool RefillDropDown (Vort3DropDownCtrl& dropDown, Era3ControlManager& controls, EditorPicker* picker, uint16_t blockId,
                     uint16_t paramId)
{
    // Selection and id are read first because SetItems replaces the items they refer to. When no
    // lists can be read, the drop-down keeps its present items.
    const bool hadSelection = dropDown.GetSelectedIndex() != -1;
    const int shownId = dropDown.GetCurrentItemId();
    juce::StringArray captions, texts;
    juce::Array<int> ids, extras;
    if (! ReadLists (controls, blockId, paramId, captions, texts, ids, extras))
        return false;
    // The item is found again by id, not by position: id 7 shown at index 0 moves to index 1 when
    // the new ids are 3, 7, 9. An id no longer listed gives -1, no selection.
    const int index = hadSelection ? ids.indexOf (shownId) : -1;
    return dropDown.SetItems (picker, captions, texts, ids, extras, index);
}
