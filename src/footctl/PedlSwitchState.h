#pragma once

#include "model/catalogue/VEXLEffectParam.h"

#include <array>

/** What the switch editor knows of one switch of the layout it shows; every member but
    the flag is one watched device parameter. Plain data; message thread. */
struct PEDL_SWITCH_STATE
{
    REQUEST_TRACKER lcdTexts;           // text: tap, secondText: hold
    REQUEST_TRACKER ringColour;
    REQUEST_TRACKER tapCategory, tapFunction, holdCategory, holdFunction;   // text: the name
    bool definitionWanted = false;
    REQUEST_TRACKER tapPresetNumber, holdPresetNumber;
    REQUEST_TRACKER override = NoOverride();
    REQUEST_TRACKER presetTapCategory, presetTapFunction;

    void Reset() { *this = PEDL_SWITCH_STATE(); }

    /** Until the device answers, a switch is not overridden. */
    static REQUEST_TRACKER NoOverride()
    {
        REQUEST_TRACKER r;
        r.value = -1;
        r.previousValue = -1;
        return r;
    }
};

/** The selected switch's requests of one side: category, function, display function,
    custom text and values 1-6. */
struct PEDL_SIDE_REQUESTS
{
    REQUEST_TRACKER category, function, display, custom;
    std::array<REQUEST_TRACKER, 6> values;

    void Reset() { *this = PEDL_SIDE_REQUESTS(); }
};

/** The EZ-mode values the device reports. Values no reply gives stand for "apply again". */
struct PEDL_EZ_STATE
{
    REQUEST_TRACKER mode, units, unit, switchCount, layout, view, switchIndex;
};
