#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <vector>

class BlockSetCnt;
class VEXLEffectParam;
class Vort3ComponentComm;

/** What a dialog or tool panel does with the parameter controls it makes and polls itself.
    Message thread. */

/** Readies a newly made control for its panel: watched in `watched`, heard by `listener`,
    scaled to `scale`, with a focus outline. Its component, or null for a control without one
    (which is then left alone). */
juce::Component* AdoptPanelControl (VEXLEffectParam& control, BlockSetCnt& watched, juce::ChangeListener* listener,
                                    double scale);

/** One poll of a panel's own controls: asks `comm` for the value of every control with a
    parameter that the watched set says is due (painted drop-downs of type 1 by the extended
    request), from `effectId` or else each control's own block; then acknowledges the set and
    polls the watched blocks. */
void PollPanelControls (Vort3ComponentComm& comm, const std::vector<std::unique_ptr<VEXLEffectParam>>& controls,
                        std::optional<int> effectId = std::nullopt);
