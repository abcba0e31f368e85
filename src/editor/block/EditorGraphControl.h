#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/** The block editor's request bookkeeping for one graph control: per line, whether its
    change counter (kind 0) or its cursor value (kind 1) was asked for and when, and the
    last counter the device reported. A flag older than the time-out counts as not
    pending, so a lost reply never stops a line. Message thread. */
struct EDITOR_GRAPH_REQUESTS
{
    static constexpr int kLines = 4;
    static constexpr uint32_t kTimeoutMs = 3000;

    bool IsPending (int kind, int line, uint32_t now) const;
    void SetPending (int kind, int line, bool pending, uint32_t now);
    /** True when `value` differs from the line's last counter, which it then becomes. */
    bool TakeCounter (int line, int value);

    std::array<std::array<bool, kLines>, 2> pending {};
    std::array<std::array<uint32_t, kLines>, 2> sentAt {};
    std::array<int, kLines> counter { { -1, -1, -1, -1 } };
};

/** What the block editor needs of a graph control on its page (the control itself is a
    parameter control made by the control factory): which of its four lines are shown,
    their cursor parameters, and where line data and cursor positions go. Message thread. */
class EditorGraphControl
{
public:
    static constexpr int kNoCursor = 0xFFFF;

    virtual ~EditorGraphControl() = default;
    virtual bool IsLineShown (int line) const = 0;
    virtual int GetCursorParamId (int line) const = 0;
    /** One change counter serves every line: one counter query per pass. */
    virtual bool IsSingleCounter() const = 0;
    virtual void SetLineData (int line, const float* points, int count) = 0;
    virtual void SetCursorPosition (int line, float proportion) = 0;
    virtual void ShowCursor (int line, bool shown) = 0;

    EDITOR_GRAPH_REQUESTS& GetGraphRequests() { return m_graphRequests; }

private:
    EDITOR_GRAPH_REQUESTS m_graphRequests;
};

/** What the block editor needs of a meter control on its page: the level the device
    reported (action 25). Message thread. */
class EditorMeterControl
{
public:
    virtual ~EditorMeterControl() = default;
    virtual void SetMeterLevel (float proportion) = 0;
};
