#pragma once

#include "device/manager/Vort3ComponentComm.h"
#include "tools/panels/SceneRowPolling.h"

#include <functional>

/** A scene row's own link to the device: it sends the row's queries and changes as
    parameter messages through its comm and hands the replies to the row's polling
    state, then tells the row's widgets which columns changed. Owned by its row; message
    thread. */
class SceneRowComm final : public Vort3ComponentComm,
                           public SceneRowSender
{
public:
    using Renamer = std::function<bool (int scene, const std::vector<char>& name)>;
    using ColumnsChanged = std::function<void (SceneRowPolling::KIND kind, const std::vector<int>& columns)>;

    SceneRowComm (const VORT3_COMM_SERVICES& services, Renamer renamer);

    SceneRowPolling& GetPolling() { return m_polling; }
    const SceneRowPolling& GetPolling() const { return m_polling; }
    void SetColumnsChanged (ColumnsChanged onChange) { m_onChange = std::move (onChange); }

    void QueryChannel (int blockId, int scene) override;
    void QueryBypass (int blockId, int scene) override;
    void QueryModifier (int blockId, int bypassParamId) override;
    void SetCurrentBypass (int blockId, int state) override;
    void SetSceneBypass (int blockId, int scene, int state) override;
    void SetCurrentChannel (int blockId, int channel) override;
    void SetSceneChannel (int blockId, int scene, int channel) override;
    bool SubmitSceneName (int scene, const std::vector<char>& name) override;

    void OnParamAction88 (int blockId, int channel) override;
    void OnParamAction90 (int blockId, int bypass) override;
    void OnParamAction57 (int effectId, int paramId, int value) override;

private:
    void Changed (SceneRowPolling::KIND kind, const std::vector<int>& columns);

    SceneRowPolling m_polling { *this };
    Renamer m_renamer;
    ColumnsChanged m_onChange;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SceneRowComm)
};
