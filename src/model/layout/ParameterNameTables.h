#pragma once

#include "core/GeneralHelpers.h"

/*  The parameter names that the layout files use, one table per effect type, mapped
    to the parameter ids the device uses in its parameter messages. Constant data,
    safe on any thread. The tables are iterable so that other parts (the device
    emulator among them) can use the same ids as the layouts. */

/** One effect type's table. */
struct PARAMETER_NAME_TABLE
{
    int effectType;        // 1..60; -1 ends the list
    const ID_NAME* names;  // ended by a row with id -1
};

/** Every effect type that has a table, in type order, ended by effectType -1. The
    input types 41 to 45 share one table, as do the output types 46 to 49; the
    performance type (58) has an empty one. Tuner (4), shunt (6) and effects loop
    (27) have none. */
extern const PARAMETER_NAME_TABLE PARAMETER_NAME_TABLES[];

/** The table of an effect type; null when the type has none or is outside 1..60. */
const ID_NAME* GetParameterNameTable (int effectType);

/** The parameter id of a layout name in an effect type (exact case); -1 when the name
    is not in the type's table, the type has no table or is not an effect type. */
int LookupParameterNameId (int effectType, const juce::String& name);
