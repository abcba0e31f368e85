/*
 * Wraps a page's graph and meter widgets so the editor can drive them through its own interfaces.
 * Views forward to widgets they hold by reference; EditorGraphViews owns the views and finds them
 * by control.
 */
#include "editor/block/EditorGraphAdapters.h"

#include "editor/controls/Era3ControlManager.h"
#include "editor/controls/Vort3GraphCtrl.h"
#include "editor/controls/Vort3MeterCtrl.h"

bool EditorGraphView::IsLineShown (int line) const { return m_graph.IsLineEnabled (line); }

int EditorGraphView::GetCursorParamId (int line) const { return m_graph.GetCursorParamId (line); }

bool EditorGraphView::IsSingleCounter() const { return m_graph.IsSharedLineSource(); }

void EditorGraphView::SetLineData (int line, const float* points, int count) { m_graph.SetLineData (line, points, count); }

void EditorGraphView::SetCursorPosition (int line, float proportion) { m_graph.SetCursorPosition (line, proportion); }

void EditorGraphView::ShowCursor (int line, bool shown) { m_graph.ShowCursor (line, shown); }

void EditorMeterView::SetMeterLevel (float proportion) { m_meter.SetValue ({}, proportion); }

void EditorGraphViews::Add (VEXLEffectParam& control)
{
    auto* component = GetControlComponent (&control);
    if (auto* graph = dynamic_cast<Vort3GraphCtrl*> (component))
        m_graphs.emplace_back (&control, std::make_unique<EditorGraphView> (*graph));
    else if (auto* meter = dynamic_cast<Vort3MeterCtrl*> (component))
        m_meters.emplace_back (&control, std::make_unique<EditorMeterView> (*meter));
}

// Pointers handed out by GraphOf and MeterOf are invalid from here on.
void EditorGraphViews::Clear()
{
    m_graphs.clear();
    m_meters.clear();
}

EditorGraphControl* EditorGraphViews::GraphOf (const VEXLEffectParam* control) const
{
    // The control serves as a key by address and is not dereferenced; a null one matches nothing,
    // since Add stores addresses of references. The result stays valid while more controls are
    // added, as the views are held through unique_ptr.
    for (const auto& [c, view] : m_graphs)
        if (c == control)
            return view.get();
    return nullptr;
}

EditorMeterControl* EditorGraphViews::MeterOf (const VEXLEffectParam* control) const
{
    for (const auto& [c, view] : m_meters)
        if (c == control)
            return view.get();
    return nullptr;
}
