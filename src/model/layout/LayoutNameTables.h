#pragma once

#include "core/GeneralHelpers.h"

/*  The names the layout files use for effect types, effect (block) ids, layout kinds,
    control types and messages, with their numbers. Constant data, safe on any thread;
    search them with LookupNameId (exact case, first match). The parameter names per
    effect type are in ParameterNameTables.h. */

/** Effect types 1..60 (the names of EditorControls elements). */
extern const ID_NAME EFFECT_TYPE_NAMES[];

/** Block ids (effectName of pages, tables and controls): 211 rows up to ID_SHUNT 1024. */
extern const ID_NAME EFFECT_ID_NAMES[];

/** Layout kinds 1..14 (a page's layout, the skin's PageLayout names). */
extern const ID_NAME LAYOUT_KIND_NAMES[];

/** Control types 1..117 (an EditorControl's type). */
extern const ID_NAME CONTROL_TYPE_NAMES[];

/** Messages a control can send (an EditorControl's message): 16 execute, 14 toggle. */
extern const ID_NAME MESSAGE_NAMES[];

/** Whether a control of this type can be made without a parameter: spacers, labels,
    section labels, separators and graphs. */
bool IsParameterlessControlType (int controlType);
