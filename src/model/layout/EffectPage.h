#pragma once

#include "model/layout/ControlTable.h"
#include "model/layout/EditorField.h"
#include "model/layout/EditorImage.h"

/** One page (tab) of a block editor: its title, the tab number it can fill, the
    layout kind that places its controls and the controls in three lists. Owned by
    its variant. Message thread. */
class EffectPage : public VersionControl
{
public:
    EffectPage() = default;

    /** False without a condition parameter; true for an empty value list; else whether
        the value is listed. */
    bool MatchesConditionValue (int16_t value) const;

    /** Adds a condition value unless it is listed already. */
    void AddConditionValue (int16_t value);

    bool HasConditionParameter() const { return conditionParameterId != EditorControl::noParameter; }

    /** True when typeContains is empty, else whether the type name contains it (exact case). */
    bool MatchesType (const juce::String& typeName) const;

    juce::String name;
    int pageNum = 0;      // the tab this page can fill, from 0
    int layoutKind = 0;   // 1..14; 0 when the layout file named no kind
    juce::String typeContains;
    uint16_t effectId = 0;   // 0 = the block being edited
    uint8_t graphIndex = 0;

    std::vector<std::unique_ptr<EditorControl>> pageControls;
    std::vector<std::unique_ptr<EditorControl>> parameterControls;
    std::vector<std::unique_ptr<EditorControl>> mixerControls;
    std::vector<std::unique_ptr<ControlTable>> tables;
    std::vector<std::unique_ptr<EditorImage>> images;
    std::vector<std::unique_ptr<EditorField>> fields;

    uint16_t conditionParameterId = EditorControl::noParameter;
    std::vector<int16_t> conditionValues;

    bool showBlockLibrary = true;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EffectPage)
};
