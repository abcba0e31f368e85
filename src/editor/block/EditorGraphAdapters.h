#pragma once

#include "editor/block/EditorGraphControl.h"

#include <juce_core/juce_core.h>

#include <memory>
#include <utility>
#include <vector>

class VEXLEffectParam;
class Vort3GraphCtrl;
class Vort3MeterCtrl;

/** The block editor's view of a graph control the factory made: its shown lines, cursors
    and line data, with the editor's request bookkeeping. Lent the graph by the editor,
    which drops the view with the page's controls; message thread. */
class EditorGraphView final : public EditorGraphControl
{
public:
    explicit EditorGraphView (Vort3GraphCtrl& graph) : m_graph (graph) {}

    bool IsLineShown (int line) const override;
    int GetCursorParamId (int line) const override;
    /** Graphs whose lines follow one source value have one counter for all. */
    bool IsSingleCounter() const override;
    void SetLineData (int line, const float* points, int count) override;
    void SetCursorPosition (int line, float proportion) override;
    void ShowCursor (int line, bool shown) override;

private:
    Vort3GraphCtrl& m_graph;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorGraphView)
};

/** The block editor's view of a meter control: the level the device reported. */
class EditorMeterView final : public EditorMeterControl
{
public:
    explicit EditorMeterView (Vort3MeterCtrl& meter) : m_meter (meter) {}
    void SetMeterLevel (float proportion) override;

private:
    Vort3MeterCtrl& m_meter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorMeterView)
};

/** The graph and meter views of a page's controls, made when the page is built. */
class EditorGraphViews
{
public:
    /** Makes a view when the control is a graph or a meter; nothing otherwise. */
    void Add (VEXLEffectParam& control);
    void Clear();
    EditorGraphControl* GraphOf (const VEXLEffectParam* control) const;
    EditorMeterControl* MeterOf (const VEXLEffectParam* control) const;

private:
    std::vector<std::pair<const VEXLEffectParam*, std::unique_ptr<EditorGraphView>>> m_graphs;
    std::vector<std::pair<const VEXLEffectParam*, std::unique_ptr<EditorMeterView>>> m_meters;
};
