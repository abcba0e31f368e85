/*
 * Polls the device for what a block editor page shows and routes the replies back to the page's
 * controls. The Request methods walk the control list and send queries through the sink, marking a
 * request record in the control or graph for each one. The On methods take the replies, clear the
 * matching record so that the next pass may ask again, and update the control. Graphs work in two
 * stages: a cheap counter is polled, and line data is asked for once the counter has moved.
 */
#include "editor/block/EditorPagePasses.h"

#include "editor/block/EditorGraphAdapters.h"
#include "editor/block/EditorQueryRules.h"
#include "model/catalogue/VEXLEffectParam.h"
#include "model/containers/ObjectSetCnt.h"

#include "device/family/BlockIds.h"
#include "device/family/ParamIds.h"
#include "editor/controls/Era3ControlManager.h"
#include "widgets/VEXLPaintedDropDown.h"

namespace
{
// kNone is the parameter id that stands for no parameter, tested before meter and companion
// queries.
constexpr int kNone = 0xFFFF, kCabinet = 11;
constexpr int kValueQuery = 26, kValueExQuery = 27, kInfoQuery = 28, kModifierQuery = 57, kLevelQuery = 25;
constexpr int kCounterQuery = 34, kDataQuery = 35;
// First index into a graph's pending marks; the line is the second.
constexpr int kCounterKind = 0, kCursorKind = 1;

// A drop-down with a modifier enabled does not count as plain, so a modifier reply can change
// which value query ChooseValueQuery picks for it on the next pass.
bool IsPlainDropDown (VEXLEffectParam& control)
{
    return ! control.IsModifierEnabled() && dynamic_cast<VEXLPaintedDropDown*> (GetControlComponent (&control)) != nullptr;
}

/** Sends when the record is answered or stale; a fresh pending query is left alone. */
template <typename SEND>
void SendPaced (REQUEST_TRACKER& record, SEND send)
{
    if (! record.MaySend())
        return;
    send();
    record.MarkSent();
}
} // namespace

// A control that is itself a graph takes precedence over a view registered for it; without views,
// other controls give null.
EditorGraphControl* EDITOR_PAGE::GraphOf (VEXLEffectParam* control) const
{
    if (auto* own = dynamic_cast<EditorGraphControl*> (control))
        return own;
    return views != nullptr ? views->GraphOf (control) : nullptr;
}

EditorMeterControl* EDITOR_PAGE::MeterOf (VEXLEffectParam* control) const
{
    if (auto* own = dynamic_cast<EditorMeterControl*> (control))
        return own;
    return views != nullptr ? views->MeterOf (control) : nullptr;
}

// An effect id of 0 means the control belongs to the page's own block; a control from another
// block carries that block's id.
int EditorPagePasses::EffectOf (const EDITOR_PAGE& page, VEXLEffectParam& control)
{
    return control.GetEffectId() != 0 ? control.GetEffectId() : page.blockId;
}

// One control can cause up to three queries in a pass: its value, its display information and its
// companion's value, each with a separate request record.
void EditorPagePasses::RequestControlValues (const EDITOR_PAGE& page)
{
    for (auto* control : page.controls)
    {
        if (control == nullptr)
            continue;
        const int e = EffectOf (page, *control);
        const int p = control->GetParamId();
        // The page's type describes the edited block only, so a control with its own effect id
        // gets the type derived from that id.
        const int type = control->GetEffectId() != 0 ? GetEffectType ((uint16_t) e) : page.effectType;
        // Ids at or past the block's count are the editor's own (pseudo parameters).
        const bool onDevice = p < GetParamCount ((uint16_t) e);
        const auto query = onDevice ? ChooseValueQuery (type, p, control->GetParamType(), IsPlainDropDown (*control)) : EVQ_NONE;
        // Value queries are paced by the tracker and not by MaySend. Without a tracker they go out
        // on every pass.
        if (query != EVQ_NONE && (page.tracker == nullptr || page.tracker->ShouldRequestParam (control)))
        {
            m_sink.Query (query, e, p);
            control->GetValueRequest().MarkSent();
        }
        if (control->GetDynamicParamInfo() && onDevice)
            SendPaced (control->GetInfoRequest(), [&] { m_sink.Query (kInfoQuery, e, p); });
        auto* companion = control->GetCompanionParam();
        const int secondary = control->GetSecondaryParamId();
        if (companion != nullptr && secondary != kNone
            && (page.tracker == nullptr || page.tracker->ShouldRequestParam (companion)))
        {
            // A Cabinet's companions are the mic placement, read with its text.
            m_sink.Query (type == kCabinet ? kValueQuery : kValueExQuery, e, secondary);
            // Marked on the companion's own record, since the main control's record covers a
            // different parameter.
            companion->GetValueRequest().MarkSent();
        }
    }
}

void EditorPagePasses::RequestModifierValues (const EDITOR_PAGE& page)
{
    // The same bound as for values keeps the editor's own pseudo parameters from being asked
    // about. The second request record keeps modifier pacing apart from value pacing.
    for (auto* control : page.controls)
        if (control != nullptr && control->IsModifiable() && control->GetParamId() < GetParamCount ((uint16_t) EffectOf (page, *control)))
            SendPaced (control->GetSecondRequest(),
                       [&] { m_sink.Query (kModifierQuery, EffectOf (page, *control), control->GetParamId()); });
}

void EditorPagePasses::RequestMeterValues (const EDITOR_PAGE& page)
{
    // Meters reuse the value request record, which OnLevel clears when the level arrives.
    for (auto* control : page.controls)
        if (control != nullptr && page.MeterOf (control) != nullptr && control->GetParamId() != kNone)
            SendPaced (control->GetValueRequest(), [&] { m_sink.Query (kLevelQuery, page.blockId, control->GetParamId()); });
}

void EditorPagePasses::RequestGraphUpdates (const EDITOR_PAGE& page, bool reset, uint32_t now)
{
    for (auto* control : page.controls)
    {
        auto* graph = page.GraphOf (control);
        if (graph == nullptr)
            continue;
        auto& requests = graph->GetGraphRequests();
        bool counterSent = false;
        for (int line = 0; line < EDITOR_GRAPH_REQUESTS::kLines; ++line)
        {
            if (! graph->IsLineShown (line))
                continue;
            // Only the counter's mark is dropped; a cursor query still out is left to be answered
            // or go stale.
            if (reset)
                requests.SetPending (kCounterKind, line, false, now);
            if (! requests.IsPending (kCounterKind, line, now) && ! (graph->IsSingleCounter() && counterSent))
            {
                m_sink.Query (kCounterQuery, page.blockId, line);
                requests.SetPending (kCounterKind, line, true, now);
                counterSent = true;
            }
            const int cursor = graph->GetCursorParamId (line);
            if (cursor != EditorGraphControl::kNoCursor && ! requests.IsPending (kCursorKind, line, now))
            {
                m_sink.Query (kLevelQuery, page.blockId, cursor);
                requests.SetPending (kCursorKind, line, true, now);
            }
        }
    }
}

// Walks the whole list without stopping at a match, because several meters and graph cursors may
// follow the same parameter.
void EditorPagePasses::OnLevel (const EDITOR_PAGE& page, const PARAM_VALUE& value)
{
    for (auto* control : page.controls)
    {
        if (control == nullptr)
            continue;
        if (auto* meter = page.MeterOf (control);
            meter != nullptr && EffectOf (page, *control) == value.effectId && control->GetParamId() == value.paramId)
        {
            control->GetValueRequest().pending = false;
            meter->SetMeterLevel (value.floatValue);
        }
        if (auto* graph = page.GraphOf (control); graph != nullptr && value.effectId == page.blockId)
            for (int line = 0; line < EDITOR_GRAPH_REQUESTS::kLines; ++line)
                if (graph->GetCursorParamId (line) == value.paramId)
                {
                    // Index 1 is kCursorKind; the mark is cleared directly, as this reply comes
                    // without the time that SetPending takes.
                    graph->GetGraphRequests().pending[1][(size_t) line] = false;
                    graph->SetCursorPosition (line, value.floatValue);
                    graph->ShowCursor (line, true);
                }
    }
}

void EditorPagePasses::OnGraphCounter (const EDITOR_PAGE& page, int line, int value, uint32_t now)
{
    if (line < 0 || line >= EDITOR_GRAPH_REQUESTS::kLines)
        return;
    std::vector<EditorGraphControl*> graphs;
    for (auto* control : page.controls)
        if (auto* graph = page.GraphOf (control); graph != nullptr && graph->IsLineShown (line))
            graphs.push_back (graph);
    bool changed = false;
    for (auto* graph : graphs)
    {
        graph->GetGraphRequests().SetPending (kCounterKind, line, false, now);
        // TakeCounter stands before the || on purpose: with the operands swapped, the first
        // changed graph would short-circuit the rest and they would not record the new counter.
        changed = graph->GetGraphRequests().TakeCounter (line, value) || changed;
    }
    // Also returns when no graph shows the line, so front() and back() below have an element to
    // refer to.
    if (! changed)
        return;
    if (graphs.back()->IsSingleCounter())
    {
        for (int i = 0; i < EDITOR_GRAPH_REQUESTS::kLines; ++i)
            if (graphs.front()->IsLineShown (i))
                m_sink.Query (kDataQuery, page.blockId, i);
    }
    else
        m_sink.Query (kDataQuery, page.blockId, line);
}

void EditorPagePasses::OnGraphData (const EDITOR_PAGE& page, int line, const float* points, int count, int analyserResolution)
{
    // Resolution 0 is a valid analyser setting, hence the test against negative values and not
    // against zero.
    const bool analyser = analyserResolution >= 0;
    const int n = points != nullptr ? GraphPointCount (analyser, analyserResolution, count) : 0;
    // Works on a copy, so the caller's points stay untouched and the conversion runs once for
    // however many graphs show the line. Null points give an empty copy and a count of 0.
    std::vector<float> shown (points, points + n);
    if (analyser)
        for (auto& v : shown)
            v = AnalyserPointToProportion (v);
    for (auto* control : page.controls)
        if (auto* graph = page.GraphOf (control); graph != nullptr && graph->IsLineShown (line))
            graph->SetLineData (line, shown.data(), n);
}

void EditorPagePasses::OnModifierState (const EDITOR_PAGE& page, int effectId, int paramId, bool enabled)
{
    // A reply for an address the page does not hold is ignored, as can happen once the page's
    // controls have changed.
    if (auto* control = Find (page, effectId, paramId))
    {
        control->SetModifierEnabled (enabled);
        control->GetSecondRequest().pending = false;
    }
}

bool EditorPagePasses::OnParamRange (const EDITOR_PAGE& page, int effectId, int paramId, float low, float high)
{
    auto* control = Find (page, effectId, paramId);
    // False therefore covers both an unknown address and a range that stayed the same.
    if (control == nullptr)
        return false;
    control->GetInfoRequest().pending = false;
    return control->SetValueRange (true, low, high);
}

// Returns the first match in page order, testing each control's own parameter before its
// companion's. If control A has parameter 5 and a companion at 9, a search for 9 ends at A's
// companion even when a later control has 9 itself. The companion is matched under its owner's
// effect id.
VEXLEffectParam* EditorPagePasses::Find (const EDITOR_PAGE& page, int effectId, int paramId)
{
    for (auto* control : page.controls)
    {
        if (control == nullptr || EffectOf (page, *control) != effectId)
            continue;
        if (control->GetParamId() == paramId)
            return control;
        if (control->GetSecondaryParamId() == paramId && control->GetCompanionParam() != nullptr)
            return control->GetCompanionParam();
    }
    return nullptr;
}
