#pragma once

#include "model/layout/EffectLayout.h"
#include "model/layout/PageLayout.h"

/** A name of the layout files with its number. */
struct NamePair
{
    juce::String name;
    int value = 0;
};

/** Holds the editor layouts of every effect type, the page layouts that place their
    controls, the name lists the layout files are read with and the modifier
    assignments, and answers the editor's queries. One instance for the process,
    filled at start-up and read-only afterwards; firmware differences are resolved
    at query time by the gates. Message thread only. */
class EffectLayoutManager
{
public:
    struct ModifierAssignment
    {
        int effectType = 0;
        uint16_t parameterId = 0;
        uint16_t flag = 0;
    };

    EffectLayoutManager() = default;
    virtual ~EffectLayoutManager() = default;

    //==============================================================================
    // Name lists (duplicates stay; searches take the first match)
    void AddEffectTypeName (const juce::String& name, int value);
    void AddEffectIdName (const juce::String& name, int value);
    void AddLayoutName (const juce::String& name, int value);

    /** Copies the effect-type, effect-id and layout-kind name tables into the lists,
        row by row in table order, as start-up does before reading the layout files. */
    void AddLayoutNameTables();

    const std::vector<NamePair>& GetEffectTypeNames() const { return m_effectTypeNames; }
    const std::vector<NamePair>& GetEffectIdNames() const { return m_effectIdNames; }
    const std::vector<NamePair>& GetLayoutKindNames() const { return m_layoutKindNames; }

    /** The value of the first pair of that exact name; -1 when none. */
    static int FindNameValue (const std::vector<NamePair>& list, const juce::String& name);

    /** The name of the first pair with that value; empty when none. */
    static juce::String FindValueName (const std::vector<NamePair>& list, int value);

    //==============================================================================
    // Effect layouts

    /** Appends a layout and returns it (the manager owns it). */
    EffectLayout* AddEffectLayout (std::unique_ptr<EffectLayout> layout);

    /** The layout stored for the type; else the first layout stored under the type's
        name (several types share one layout that way, e.g. the four "Input" types);
        null when none. */
    EffectLayout* GetEffectLayout (int effectType) const;

    const std::vector<std::unique_ptr<EffectLayout>>& GetEffectLayouts() const { return m_effectLayouts; }

    /** The named variant of the block's layout, or its first variant when no variant
        has that name; null without a layout. */
    EffectVariant* GetVariantByName (uint16_t effectId, const juce::String& name) const;

    /** EffectLayout::SelectVariant on the block's layout; null without a layout. */
    EffectVariant* GetVariantForEffect (uint16_t effectId, int selectorValue) const;

    /** EffectLayout::SelectVariantForFirmware on the block's layout; null without one. */
    EffectVariant* FindVariantForEffect (uint16_t effectId, int selectorValue,
                                         uint32_t major, uint32_t minor) const;

    //==============================================================================
    // Page layouts (unique by id)

    /** Appends unless a layout of that id is present; a refused one is destroyed. */
    bool AddPageLayout (std::unique_ptr<PageLayout> layout);
    PageLayout* FindPageLayout (int layoutKind) const;

    //==============================================================================
    // Modifier assignments (unique by effect type and parameter)
    void AddModifierAssignment (int effectType, uint16_t parameterId, uint16_t flag);
    bool IsModifierAssigned (int effectType, uint16_t parameterId) const;

    //==============================================================================
    /** The effect type (1..60) of a block id; 0 when it has none. */
    virtual int GetEffectTypeForId (uint16_t effectId) const;

    /** The parameter id of a layout parameter name in an effect type; -1 when none. */
    virtual int LookupParameterId (int effectType, const juce::String& name) const;

    /** Makes the control an EditorControl element of a layout file describes, with its
        parameter names looked up in the effect type; null when the element does not
        give a usable control. */
    virtual std::unique_ptr<EditorControl> CreateEditorControl (int effectType, const juce::XmlElement& element);

    //==============================================================================
    // Reading a layout file (EffectLayoutManagerReader.cpp). Each reader takes the
    // effect type in which parameter names are looked up.

    /** Reads the first EffectLayouts and ModifierAssignment of a layout file's root. */
    void ReadEffectLayouts (const juce::XmlElement& root);
    void ReadEffectVariants (EffectLayout& layout, const juce::XmlElement& editorControls);
    std::unique_ptr<EffectVariant> ReadEffectVariant (int effectType, const juce::XmlElement& element);
    std::unique_ptr<EffectPage> ReadPage (int effectType, const juce::XmlElement& element, int index);
    /** Appends the row's surviving controls with their row, columns and carried x offset. */
    void ReadEditorControls (int effectType, int rowIndex, const juce::XmlElement& element,
                             std::vector<std::unique_ptr<EditorControl>>& controls);
    /** A column of controls at `position`, one every vSpacing pixels. */
    std::unique_ptr<ControlTable> ReadTable (int effectType, const juce::XmlElement& element);
    void ReadImages (int effectType, const juce::XmlElement& pageElement,
                     std::vector<std::unique_ptr<EditorImage>>& images);
    void ReadFields (int effectType, const juce::XmlElement& pageElement,
                     std::vector<std::unique_ptr<EditorField>>& fields);
    void ReadModifierAssignment (const juce::XmlElement& element);

private:
    /** The element's effectName into effectId when it is a known effect id; returns
        the effect type in force afterwards. */
    int ReadEffectIdName (const juce::XmlElement& element, int effectType, uint16_t& effectId) const;

    std::vector<NamePair> m_effectTypeNames, m_effectIdNames, m_layoutKindNames;
    std::vector<std::unique_ptr<PageLayout>> m_pageLayouts;
    std::vector<std::unique_ptr<EffectLayout>> m_effectLayouts;
    std::vector<ModifierAssignment> m_modifierAssignments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectLayoutManager)
};
