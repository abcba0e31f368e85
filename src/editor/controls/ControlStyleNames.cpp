/*
 * Holds the fixed table that ties each skin style name to the kind of record it fills, and answers
 * lookups in it. ControlStyleSet walks the table by pointer and count to build one slot per name,
 * while FindControlStyleKind searches it for a single name. Everything is constant and nothing is
 * cached, so a row added to the table is picked up by both.
 */
#include "editor/controls/ControlStyleNames.h"

namespace
{
using K = CONTROL_STYLE_KIND;

// The kind, not the look of the name, decides which record type ControlStyleSet creates and which
// reader fills it. Similar names can differ: "btnSquare" is a paintedButton but "btnSquareReverse"
// a blockButton, and "hslider" is a slider but "sliderExpert" a sliderBar. Changing a row's kind
// can make Find return null for code that still asks for the old record type. Keep "dropdown1" and
// "dropdown1mhz" both as dropDown, because one record is copied into the other. Names must stay
// unique: with a duplicate, the search below takes the first row while the map in ControlStyleSet
// keeps the last.
const CONTROL_STYLE_NAME kNames[] = {
    { "knob", K::rotaryKnob }, { "knobCompact", K::rotaryKnob }, { "knobSmall", K::rotaryKnob },
    { "knobMini", K::rotaryKnob }, { "knobMiniWide", K::rotaryKnob }, { "knobMiniReadout", K::rotaryKnob },
    { "knobMiniReadout2", K::rotaryKnob }, { "knobMiniTight", K::rotaryKnob }, { "knobPerform", K::rotaryKnob },

    { "slider", K::slider }, { "sliderMiniA", K::slider }, { "sliderMiniB", K::slider }, { "hslider", K::slider },

    { "sliderExpert", K::sliderBar }, { "sliderThin2Line", K::sliderBar },

    { "toggle", K::toggle }, { "toggleHorz", K::toggle }, { "toggle-halfwidth", K::toggle },
    { "toggleCompact", K::toggle }, { "toggle-looper-record", K::toggle }, { "toggle-looper-play", K::toggle },
    { "toggle-looper-overdub", K::toggle }, { "toggle-looper-once", K::toggle },
    { "toggle-looper-reverse", K::toggle }, { "toggle-looper-undo", K::toggle }, { "togglePerform", K::toggle },

    { "btnRectangle", K::paintedButton }, { "btnRectangleLong", K::paintedButton }, { "btnSquare", K::paintedButton },

    { "btnBypass", K::blockButton }, { "btnIgnoreScene", K::blockButton }, { "btnSquareReverse", K::blockButton },

    { "dropdown1", K::dropDown }, { "dropdown1mhz", K::dropDown }, { "dropdown1LFO", K::dropDown },
    { "dropdown1LFO-Off", K::dropDown }, { "dropdown1Tight", K::dropDown }, { "dropdown1TightXtra", K::dropDown },
    { "dropdown1Tight1Line", K::dropDown }, { "dropdown1p5", K::dropDown }, { "dropdown1p5Tight", K::dropDown },
    { "dropdown1p5Tight1Line", K::dropDown }, { "dropdown1p5ThinTight1Line", K::dropDown },
    { "dropdown1p5NoLabel", K::dropDown }, { "dropdown1p5Mini", K::dropDown }, { "dropdownThin1Line", K::dropDown },
    { "dropdownThin2Line", K::dropDown }, { "dropdownCompact", K::dropDown }, { "dropdownCompact2", K::dropDown },
    { "dropdownCompact3", K::dropDown }, { "dropdownNoLabel", K::dropDown }, { "dropdownMini", K::dropDown },
    { "dropdownMiniReadout", K::dropDown }, { "dropdownCabBank", K::dropDown }, { "dropdownCabSpherova", K::dropDown },
    { "dropdownPerform", K::dropDown }, { "dropdownLeftLabel", K::dropDown }, { "dropdownLeftLabelShort", K::dropDown },
    { "dropdownLeftLabelLong", K::dropDown }, { "dropdownExpert", K::dropDown }, { "dropdownExpertSmall", K::dropDown },
    { "dropdownNamType", K::dropDown },

    { "meterRelVertNoReadout", K::meter }, { "meterVuVert", K::meter }, { "meterGainVert", K::meter },
    { "meterGainVertShort", K::meter }, { "meterGainVertNoReadout", K::meter }, { "meterRelHorzNoReadout", K::meter },
    { "meterGainHeadroom", K::meter },

    { "labelSliderTicks", K::label }, { "labelPage", K::label }, { "sectionLabel", K::label }, { "labelBold", K::label },
    { "labelCabName", K::label }, { "labelModifier", K::label }, { "labelSeperator", K::label },
    { "emptyControl", K::label }, { "labelMenuArrow", K::label }, { "labelExpertHeader", K::label },

    { "labelAttributed", K::attributedLabel },

    { "textNamMetadata", K::namMetadataText }, { "textNamNote", K::namMetadataText },

    { "graph3", K::graph }, { "graph4", K::graph }, { "graph_eq", K::graph }, { "graph_lfo", K::graph },
    { "graph_trem", K::graph }, { "graph_phaser", K::graph }, { "graph_reverb", K::graph }, { "graph_filter", K::graph },
    { "graph_megatap", K::graph }, { "graph_modifier", K::graph }, { "graph_comp_studio", K::graph },
    { "graph_peq", K::graph }, { "graph_adsr", K::graph }, { "graph_adsr_marker", K::graph }, { "graph_rta", K::graph },
    { "graph_eqMatch", K::graph }, { "graph_eqMatch2", K::graph }, { "graph_eqMatch3", K::graph },
    { "graph_looper", K::graph }, { "graph_cab", K::graph }, { "graph_cabZoom", K::graph }, { "graph_cab_mm", K::graph },
    { "graph_cabZoom_mm", K::graph },

    { "readoutCabNumber", K::cabNumber },

    { "spherovaControl", K::spherova },

    { "readoutCtrl", K::readoutCtrl }, { "readoutCtrl8", K::readoutCtrl }, { "readoutNameLong", K::readoutCtrl },
    { "readoutNameShort", K::readoutCtrl }, { "readoutNameShortRO", K::readoutCtrl },
    { "readoutLeftLabel", K::readoutCtrl },

    { "readoutValueFloat", K::readout }, { "readoutValueInt", K::readout }, { "readoutMidiBlock", K::readout },
};
} // namespace

// The table has no end marker, so walk it only up to GetControlStyleCount. The rows have static
// lifetime, and the pointer stays valid for the whole run.
const CONTROL_STYLE_NAME* GetControlStyleNames() { return kNames; }

// Taken from the array itself, so it follows the table when rows are added or removed.
int GetControlStyleCount() { return (int) std::size (kNames); }

bool FindControlStyleKind (const juce::String& name, CONTROL_STYLE_KIND& out)
{
    // A linear scan that stops at the first match. When no row matches, the caller's kind is left
    // unchanged, so test the result before using it.
    for (const auto& row : kNames)
        if (name == row.name)
        {
            out = row.kind;
            return true;
        }
    return false;
}
