/*
 * Adds two things to the plain drop-down: gear type cells in the picker and the dropping of a
 * model file. A drop runs from isInterestedInFileDrag through filesDropped and HandleDroppedFile
 * to m_question, and after an OK the listeners are told to fetch the messages. The picker and the
 * question look up slots through the same metadata provider.
 */
#include "editor/controls/NamModelDropdown.h"

#include "content/NamDumpCodec.h"
#include "editor/controls/NamTypeHelpers.h"

namespace
{
bool IsModelFile (const juce::File& file)
{
    // Judges by extension only; the content is examined after the drop, when the question reads
    // the file.
    const auto extension = file.getFileExtension();
    return extension.equalsIgnoreCase (".nam") || extension.equalsIgnoreCase (".syx");
}
} // namespace

NamModelDropdown::NamModelDropdown() = default;

NamModelDropdown::~NamModelDropdown() = default;

std::unique_ptr<NamModelDropdown> NamModelDropdown::CreateFromProperties (const PROPERTIES& properties)
{
    auto control = std::make_unique<NamModelDropdown>();
    control->ApplyStyle (properties);
    return control;
}

void NamModelDropdown::SetTypeIcons (const NAM_PICKER_SKIN& icons) { m_typeIcons = icons; }

void NamModelDropdown::CustomisePickerItem (const DROPDOWN_ITEM& item, SLC_ITEM& cell)
{
    bool occupied = true;
    if (item.text.isEmpty() || item.text.startsWith ("<EMPTY>"))
    {
        occupied = false;
        cell.hasNameColour = true;
        cell.nameColour = juce::Colour (kFreeSlotColour);
    }
    if (! m_metadataProvider)
        return;
    auto record = NamDropQuestion::UnsetSlotRecord();
    // Without a record the cell gets no sub-items, and the sort and filter treat its type as
    // empty.
    if (! m_metadataProvider (item.id, record))
        return;
    const auto texts = ReadNamSlotTexts (record);
    if (texts.name.trim().isEmpty() || texts.name.trim() == "<EMPTY>")
        occupied = false;
    SLC_SUBITEM typeText, typeIcons;
    MakeNamTypeSubItems (texts.gearType, occupied, m_typeIcons, typeText, typeIcons);
    // The type text must go in first: CompareNamPickerItems and FilterNamPickerItem read the type
    // from sub-item 0.
    cell.subItems.push_back (std::move (typeText));
    cell.subItems.push_back (std::move (typeIcons));
}

bool NamModelDropdown::GetPickerSortFilter (PICKER_SORT_FILTER& out)
{
    GetNamPickerSortFilter (out);
    return true;
}

void NamModelDropdown::paint (juce::Graphics& g)
{
    Vort3DropDownCtrl::paint (g);
    // Drawn after the base class so that the outline lies on top, one pixel inside the edge.
    if (m_dragHover)
        DrawFocusOutline (g, { 1, 1, juce::jmax (0, getWidth() - 2), juce::jmax (0, getHeight() - 2) },
                          m_dragOutlineColour.getARGB(), 0.5f);
}

bool NamModelDropdown::isInterestedInFileDrag (const juce::StringArray& files)
{
    if (files.size() != 1)
        return false;
    const juce::File file (files[0]);
    // A folder named "x.nam" would pass the extension test, hence the directory check.
    return ! file.isDirectory() && IsModelFile (file);
}

void NamModelDropdown::fileDragEnter (const juce::StringArray&, int, int)
{
    m_dragHover = true;
    repaint();
}

void NamModelDropdown::fileDragExit (const juce::StringArray&)
{
    m_dragHover = false;
    repaint();
}

void NamModelDropdown::filesDropped (const juce::StringArray& files, int, int)
{
    if (files.size() == 1)
        HandleDroppedFile (juce::File (files[0]));
    // JUCE may not call fileDragExit after a drop, so the outline is cleared here too.
    m_dragHover = false;
    repaint();
}

void NamModelDropdown::HandleDroppedFile (const juce::File& file)
{
    // The box may be deleted while the question is open; the listeners are called only if it still
    // exists.
    juce::Component::SafePointer<NamModelDropdown> self (this);
    m_question.Ask (file, [self] {
        if (self != nullptr)
            self->m_listeners.call ([&self] (Listener& l) { l.NamModelDropped (self.getComponent()); });
    });
}
