#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

/** Where a scene row's requests go: the row's comm in the app, a recorder in tests.
    Message thread. */
class SceneRowSender
{
public:
    virtual ~SceneRowSender() = default;

    virtual void QueryChannel (int blockId, int scene) = 0;                // action 88
    virtual void QueryBypass (int blockId, int scene) = 0;                 // action 90
    virtual void QueryModifier (int blockId, int bypassParamId) = 0;       // action 57
    virtual void SetCurrentBypass (int blockId, int state) = 0;            // action 18
    virtual void SetSceneBypass (int blockId, int scene, int state) = 0;   // action 89
    virtual void SetCurrentChannel (int blockId, int channel) = 0;         // action 22
    virtual void SetSceneChannel (int blockId, int scene, int channel) = 0; // action 87
    /** Queues the rename; false when an earlier one is still queued and this one is refused. */
    virtual bool SubmitSceneName (int scene, const std::vector<char>& name) = 0;
};

/** What one scene row of the scene manager knows and decides without its widgets: the
    four column blocks, the twelve polled values (channel, bypass, modifier per column),
    when each query goes out, and which message a change sends. Owned by its row; message
    thread. */
class SceneRowPolling
{
public:
    static constexpr int kColumns = 4;
    static constexpr int kNoBypassParam = 0xFFFF;
    static constexpr uint32_t kQueryTimeoutMs = 3000;

    struct POLLED_VALUE
    {
        bool waiting = false;
        uint32_t sentAt = 0;
        int32_t timeoutMs = (int32_t) kQueryTimeoutMs;
        int32_t value = 0;
    };
    enum KIND { kBypass, kModifier, kChannel, kKinds };

    struct COLUMN
    {
        int blockId = 0;
        int bypassParamId = kNoBypassParam;
        int channelCount = 0;
        std::array<POLLED_VALUE, kKinds> polled;
    };

    explicit SceneRowPolling (SceneRowSender& sender) : m_sender (sender) {}

    void SetScene (int scene) { m_scene = scene; }
    int GetScene() const { return m_scene; }
    void SetCurrentScene (int currentScene) { m_isCurrent = currentScene == m_scene; }
    bool IsCurrent() const { return m_isCurrent; }

    /** A new block for the column (0 = none); its queries go out on the next cycle. */
    void SetColumnBlock (int column, int blockId, int bypassParamId);
    void SetChannelCount (int column, int count);
    const COLUMN& GetColumn (int column) const { return m_columns[(size_t) column]; }

    /** One cycle: nothing while the interval (0 = polling suspended) has not passed since
        the last cycle; otherwise at most three queries per column, none of a kind whose
        previous query is unanswered and younger than its time-out. A refused rename goes
        again first. */
    void Poll (uint32_t now, uint32_t intervalMs);

    /** Replies: every column showing the block takes the value. Return the columns updated. */
    std::vector<int> OnChannelReply (int blockId, int channel) { return Take (kChannel, blockId, channel); }
    std::vector<int> OnBypassReply (int blockId, int state) { return Take (kBypass, blockId, state); }
    std::vector<int> OnModifierReply (int blockId, int value) { return Take (kModifier, blockId, value); }

    /** The bypass click: false (nothing sent) while a modifier controls the bypass; else
        sends the opposite of the last polled state. */
    bool ToggleBypass (int column, bool canBypass);
    void SetBypassInScene (int scene, int blockId, int state, bool canBypass);
    void SetChannelInScene (int scene, int blockId, int channel);

    /** What the row reads of a block's state record: its channel count and its last
        32-bit word; false when the device manager has no record. */
    using BlockFacts = std::function<bool (int blockId, int& channelCount, uint32_t& lastWord)>;
    /** The row menu's "All Blocks": every effect block (37 to 209) of the 84 cells with a
        state record; bypass only where the last word is 0, channels only below the count. */
    void SetAllBlocksBypass (const uint32_t (&cells)[84], const BlockFacts& facts, int state,
                             const std::function<bool (int)>& canBypass);
    void SetAllBlocksChannel (const uint32_t (&cells)[84], const BlockFacts& facts, int channel);

    /** A rename from the label: trimmed; kept and submitted again on the next cycles
        while the device manager refuses it, until accepted or replaced (issue 76). */
    void Rename (const std::vector<char>& trimmedName);
    bool HasRefusedName() const { return m_refusedName; }

    /** The "Copy to END" mask: every scene after this one; 0 for the last scene. */
    static int CopyToEndMask (int scene);

private:
    std::vector<int> Take (KIND kind, int blockId, int value);

    SceneRowSender& m_sender;
    int m_scene = 255;
    bool m_isCurrent = false;
    std::array<COLUMN, kColumns> m_columns;
    uint32_t m_lastPoll = 0;
    bool m_polledOnce = false;
    std::vector<char> m_name;
    bool m_refusedName = false;
};
