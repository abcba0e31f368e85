// The reading half of EffectLayoutManager: turns the elements of a layout file into
// the layout model. Names that are not in their tables drop what they name (and only
// that); nothing in a file stops the reading of the rest.
#include "model/layout/EffectLayoutManager.h"

#include "model/layout/LayoutValueReaders.h"
#include "core/SkinValueParsers.h"
#include "core/UntrustedXml.h"

// Needs the name lists filled first: effect types here, effect ids in ReadEffectIdName and layout
// kinds in ReadPage. A name missing from its list counts as unknown.
void EffectLayoutManager::ReadEffectLayouts (const juce::XmlElement& root)
{
    if (auto* layouts = FirstChildTagged (root, "EffectLayouts"))
    {
        for (auto* element : ChildrenTagged (*layouts, "EditorControls"))
        {
            const auto name = element->getStringAttribute ("name");
            const int type = FindNameValue (GetEffectTypeNames(), name);
            if (type < 0)
                continue;
            // A repeated name, in this file or one read later, adds to the layout already stored.
            // AddVariant refuses variant names that are present, so the earlier variants win.
            auto* layout = GetEffectLayout (type);
            if (layout == nullptr)
                layout = AddEffectLayout (std::make_unique<EffectLayout> (type, name));
            ReadEffectVariants (*layout, *element);
        }
    }
    if (auto* assignments = FirstChildTagged (root, "ModifierAssignment"))
        ReadModifierAssignment (*assignments);
}

void EffectLayoutManager::ReadEffectVariants (EffectLayout& layout, const juce::XmlElement& element)
{
    for (auto* variants : ChildrenTagged (element, "EffectVariants"))
        for (auto* variant : ChildrenTagged (*variants, "EffectVariant"))
            layout.AddVariant (ReadEffectVariant (layout.effectType, *variant));

    // Names that do not resolve are left out. Repeats stay, which does no harm to
    // ContainsParameter, as it only searches.
    for (const auto& name : LayoutValues::Items (element.getStringAttribute ("parameters"), ",; "))
    {
        const int id = LookupParameterId (layout.effectType, name);
        if (LayoutValues::IsParameterId (id))
            layout.pageParameters.push_back ((uint16_t) id);
    }
}

std::unique_ptr<EffectVariant> EffectLayoutManager::ReadEffectVariant (int effectType, const juce::XmlElement& element)
{
    auto variant = std::make_unique<EffectVariant>();
    variant->SetName (element.getStringAttribute ("name"));
    // A variant left without values acts as the default in EffectLayout::Select.
    for (const auto& item : LayoutValues::Items (element.getStringAttribute ("value"), ","))
        variant->AddValue (ParseSkinInteger (item));
    LayoutValues::ReadGates (element, *variant);

    // Controls directly under the variant, outside its pages, are all read as row 0.
    std::vector<std::unique_ptr<EditorControl>> controls;
    ReadEditorControls (effectType, 0, element, controls);
    for (auto& control : controls)
        variant->AddControl (std::move (control));

    // Counts every Page element, including those with a pageNum of their own: pages with none, 5
    // and none get the numbers 0, 5 and 2.
    int index = 0;
    for (auto* page : ChildrenTagged (element, "Page"))
        variant->AddPage (ReadPage (effectType, *page, index++));
    return variant;
}

// An unknown name leaves effectId alone and returns the caller's type, so the element keeps the
// surrounding block. A known one switches both, and names inside the element are then looked up in
// the other block's type.
int EffectLayoutManager::ReadEffectIdName (const juce::XmlElement& element, int effectType, uint16_t& effectId) const
{
    const int id = FindNameValue (GetEffectIdNames(), element.getStringAttribute ("effectName"));
    // The range is checked before the cast, which would turn 65536 into 0.
    if (id < 0 || id > 0xffff)
        return effectType;
    effectId = (uint16_t) id;
    return GetEffectTypeForId (effectId);
}

std::unique_ptr<EffectPage> EffectLayoutManager::ReadPage (int effectType, const juce::XmlElement& element, int index)
{
    auto page = std::make_unique<EffectPage>();
    page->name = element.getStringAttribute ("name");
    page->pageNum = element.hasAttribute ("pageNum") ? ParseSkinInteger (element.getStringAttribute ("pageNum")) : index;
    page->typeContains = element.getStringAttribute ("typeContains");
    // Must come before the lookups below: the page's own effectName can change the type in which
    // its condition, images, fields, controls and tables resolve their names.
    const int type = ReadEffectIdName (element, effectType, page->effectId);

    if (element.hasAttribute ("parameterName"))
    {
        const int id = LookupParameterId (type, element.getStringAttribute ("parameterName"));
        if (LayoutValues::IsParameterId (id))
            page->conditionParameterId = (uint16_t) id;
    }
    for (const auto& item : LayoutValues::Items (element.getStringAttribute ("value"), ", "))
        page->AddConditionValue ((int16_t) ParseSkinInteger (item));

    // The early return keeps the name, number, effect id and condition read so far. The gates,
    // graph index and block library flag are read further down, so on such a page they stay at
    // their defaults.
    const int kind = FindNameValue (GetLayoutKindNames(), element.getStringAttribute ("layout"));
    if (kind < 0)
        return page; // an unknown layout kind leaves the page empty

    page->layoutKind = kind;
    ReadImages (type, element, page->images);
    ReadFields (type, element, page->fields);
    ReadEditorControls (type, 0, element, page->pageControls);

    for (auto* parameters : ChildrenTagged (element, "Parameters"))
    {
        // Row numbers restart with each Parameters element although all rows share one list, so
        // controls from two such elements can have the same row. Tables do not advance the count.
        int row = 0;
        for (auto* rowElement : ChildrenTagged (*parameters, "Row"))
            ReadEditorControls (type, row++, *rowElement, page->parameterControls);
        for (auto* table : ChildrenTagged (*parameters, "Table"))
            page->tables.push_back (ReadTable (type, *table));
    }
    // Only the first Mixer is read. Its rows go to a list of their own because GetPosition places
    // them on the mixer grid; its tables can join the others, as ReadTable gives their controls
    // exact positions.
    if (auto* mixer = FirstChildTagged (element, "Mixer"))
    {
        int row = 0;
        for (auto* rowElement : ChildrenTagged (*mixer, "Row"))
            ReadEditorControls (type, row++, *rowElement, page->mixerControls);
        for (auto* table : ChildrenTagged (*mixer, "Table"))
            page->tables.push_back (ReadTable (type, *table));
    }

    // Only the low byte is kept, so 257 becomes 1.
    page->graphIndex = (uint8_t) (ParseSkinInteger (element.getStringAttribute ("graphIndex")) & 0xff);
    LayoutValues::ReadGates (element, *page);
    // The attribute is tested first so that a page without it keeps its default instead of the
    // parser's answer for empty text.
    if (element.hasAttribute ("show_block_library"))
        page->showBlockLibrary = ParseSkinBoolean (element.getStringAttribute ("show_block_library"));
    return page;
}

void EffectLayoutManager::ReadEditorControls (int effectType, int rowIndex, const juce::XmlElement& element,
                                              std::vector<std::unique_ptr<EditorControl>>& controls)
{
    // Only controls that arrive with column -1 use up a number: if the second of three brings
    // column 7, they get 0, 7 and 1. Both counters are local to the call, so neither columns nor
    // offsets run on into the next row.
    int column = 0;
    int carriedOffsetX = 0;
    for (auto* child : ChildrenTagged (element, "EditorControl"))
    {
        auto control = CreateEditorControl (effectType, *child);
        if (control == nullptr)
            continue;
        // The row is always overwritten, while a column the control brought along is kept.
        control->row = rowIndex;
        if (control->col == -1)
            control->col = column++;

        // An x offset holds for the controls after it in the row until another replaces it.
        if (control->hasOffsetX)
            carriedOffsetX = control->offsetX;
        else if (carriedOffsetX != 0)
        {
            // The flag must be set too, as GetPosition ignores an offset without it. An explicit 0
            // ends the carrying: offsets of none, 12, none, 0, none end up as none, 12, 12, 0,
            // none.
            control->hasOffsetX = true;
            control->offsetX = carriedOffsetX;
        }
        controls.push_back (std::move (control));
    }
}

std::unique_ptr<ControlTable> EffectLayoutManager::ReadTable (int effectType, const juce::XmlElement& element)
{
    auto table = std::make_unique<ControlTable>();
    const int vSpacing = ParseSkinInteger (element.getStringAttribute ("vSpacing"));
    int px = 0, py = 0;
    LayoutValues::ReadPair (element.getStringAttribute ("position"), px, py);
    // As on a page, this comes first so that the condition and the controls resolve their names in
    // the table's own effect type.
    const int type = ReadEffectIdName (element, effectType, table->effectId);

    if (element.hasAttribute ("parameterName"))
    {
        const int id = LookupParameterId (type, element.getStringAttribute ("parameterName"));
        if (LayoutValues::IsParameterId (id))
            table->conditionParameterId = (uint16_t) id;
    }
    for (const auto& item : LayoutValues::Items (element.getStringAttribute ("value"), ", "))
        table->AddConditionValue ((int16_t) ParseSkinInteger (item));

    int row = 0;
    for (auto* child : ChildrenTagged (element, "EditorControl"))
    {
        auto control = CreateEditorControl (type, *child);
        if (control == nullptr)
            continue;
        // A control with its own exact position keeps it and takes no row, so it leaves no gap in
        // the column.
        if (! control->positionExact)
        {
            control->row = row++;
            control->col = 0;
            control->positionExact = true;
            // Offsets are added in here because GetPosition ignores them once the position is
            // exact. They apply to this control alone and are not carried on as in a row.
            control->exactX = px + (control->hasOffsetX ? control->offsetX : 0);
            // With position 10,20 and vSpacing 30, the third control placed this way has row 2,
            // and a y offset of 5 puts it at 2 * 30 + 20 + 5 = 85.
            control->exactY = control->row * vSpacing + py + (control->hasOffsetY ? control->offsetY : 0);
        }
        table->controls.push_back (std::move (control));
    }
    return table;
}

// A template because EditorImage and EditorField each declare the controlling fields themselves.
// Nothing is set until the name resolves, so an unknown parameter leaves the element as if it had
// no condition.
template <typename Element>
static void ReadControllingParameter (const EffectLayoutManager& manager, int effectType,
                                      const juce::XmlElement& xml, Element& element)
{
    if (! xml.hasAttribute ("controllingParamName"))
        return;
    const int id = manager.LookupParameterId (effectType, xml.getStringAttribute ("controllingParamName"));
    if (! LayoutValues::IsParameterId (id))
        return;
    element.hasControllingParameter = true;
    element.controllingParameterId = (uint16_t) id;
    LayoutValues::ReadControllingValues (xml, element.controllingValues, element.controllingStrValues);
}

void EffectLayoutManager::ReadImages (int effectType, const juce::XmlElement& pageElement,
                                      std::vector<std::unique_ptr<EditorImage>>& images)
{
    for (auto* child : ChildrenTagged (pageElement, "Image"))
    {
        // Stored first and filled through the reference, which stays valid because the vector
        // holds pointers. The image is kept even when its controlling parameter is unknown.
        images.push_back (std::make_unique<EditorImage>());
        auto& image = *images.back();
        image.image = child->getStringAttribute ("image");
        LayoutValues::ReadPlacement (child->getStringAttribute ("placement"), image.x, image.y, image.width, image.height);
        ReadControllingParameter (*this, effectType, *child, image);
    }
}

void EffectLayoutManager::ReadFields (int effectType, const juce::XmlElement& pageElement,
                                      std::vector<std::unique_ptr<EditorField>>& fields)
{
    for (auto* child : ChildrenTagged (pageElement, "Field"))
    {
        fields.push_back (std::make_unique<EditorField>());
        auto& field = *fields.back();
        LayoutValues::ReadPlacement (child->getStringAttribute ("placement"), field.x, field.y, field.width, field.height);
        field.strokeColour = ParseSkinHexDigits (child->getStringAttribute ("strokeColor"));
        field.strokeWidth = (float) ParseRealNumber (child->getStringAttribute ("strokeWidth"));
        field.radius = (float) ParseRealNumber (child->getStringAttribute ("radius"));
        // Uses the page's effect type, as a field has no effectName of its own.
        ReadControllingParameter (*this, effectType, *child, field);
    }
}

// Here the id attribute holds an effect type's name and name holds a parameter of that type.
// Entries where either is unknown are skipped; the rest are stored with flag 1, and repeats add
// nothing because AddModifierAssignment drops them.
void EffectLayoutManager::ReadModifierAssignment (const juce::XmlElement& element)
{
    for (auto* child : ChildrenTagged (element, "EffectParameter"))
    {
        const int type = FindNameValue (GetEffectTypeNames(), child->getStringAttribute ("id"));
        if (type < 0)
            continue;
        const int id = LookupParameterId (type, child->getStringAttribute ("name"));
        if (LayoutValues::IsParameterId (id))
            AddModifierAssignment (type, (uint16_t) id, 1);
    }
}
