#pragma once

#include "editor/block/EditorGraphControl.h"
#include "model/catalogue/EffectValueSet.h"

#include <juce_core/juce_core.h>

#include <vector>

class EditorGraphViews;
class ObjectSetCnt;
class VEXLEffectParam;

/** Where the passes send their queries: the parameter-message action (26, 27 value, 28
    information, 57 modifier, 25 level or cursor, 34 graph counter, 35 graph data) for
    an effect and a parameter (a line for 34 and 35). */
class EditorQuerySink
{
public:
    virtual ~EditorQuerySink() = default;
    virtual void Query (int action, int effectId, int paramId) = 0;
};

/** The page the passes work on: the edited block, its type, the controls to poll in
    order (page controls, then any hosted panel's), and the block-state tracker that
    decides value queries. */
struct EDITOR_PAGE
{
    uint16_t blockId = 0;
    int effectType = 0;
    std::vector<VEXLEffectParam*> controls;
    ObjectSetCnt* tracker = nullptr;
    /** Graph and meter views of controls that are not graphs or meters themselves. */
    const EditorGraphViews* views = nullptr;

    EditorGraphControl* GraphOf (VEXLEffectParam* control) const;
    EditorMeterControl* MeterOf (VEXLEffectParam* control) const;
};

/** The block editor's polling passes over its page's controls and the replies that only
    the passes' own bookkeeping reads (modifier state, value ranges, graph counters,
    line data and cursors). Holds no state of its own: the request records live in the
    controls. Owned by the editor; message thread. */
class EditorPagePasses
{
public:
    explicit EditorPagePasses (EditorQuerySink& sink) : m_sink (sink) {}

    /** Value, information and companion queries of every control. */
    void RequestControlValues (const EDITOR_PAGE& page);
    /** Action 57 for every modifiable control whose last query is answered or stale. */
    void RequestModifierValues (const EDITOR_PAGE& page);
    /** Action 25 for every meter, by the same rule. */
    void RequestMeterValues (const EDITOR_PAGE& page);
    /** Counters (34) of every shown graph line and its cursor values (25); `reset`
        asks for the counters again even while a query is out. */
    void RequestGraphUpdates (const EDITOR_PAGE& page, bool reset, uint32_t now);

    /** A level or cursor reply (25): meters take it, graph cursors bound to it move. */
    void OnLevel (const EDITOR_PAGE& page, const PARAM_VALUE& value);
    /** A graph counter (34): line data (35) is asked for only when the counter moved. */
    void OnGraphCounter (const EDITOR_PAGE& page, int line, int value, uint32_t now);
    /** Line data (35). `analyserResolution` is the Realtime Analyzer's resolution
        parameter (its points are powers, 32 << resolution of them), -1 for other graphs. */
    void OnGraphData (const EDITOR_PAGE& page, int line, const float* points, int count, int analyserResolution);
    /** Modifier state (57) of the control at that address. */
    void OnModifierState (const EDITOR_PAGE& page, int effectId, int paramId, bool enabled);
    /** A parameter's display range (28); true when the control's range changed. */
    bool OnParamRange (const EDITOR_PAGE& page, int effectId, int paramId, float low, float high);

    static VEXLEffectParam* Find (const EDITOR_PAGE& page, int effectId, int paramId);

private:
    static int EffectOf (const EDITOR_PAGE& page, VEXLEffectParam& control);

    EditorQuerySink& m_sink;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorPagePasses)
};
