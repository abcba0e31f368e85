#pragma once

#include "capture/kit/Session.h"
#include "t3k/AsyncScope.h"
#include "t3k/CaptureClient.h"

#include <functional>
#include <vector>

namespace ncu
{
/** The uploader's Tone Pack step: creates the pack once, updates the one created in this
    session when it changed, or saves an existing pack's details and then renames and removes
    its captures one by one. The uploader owns it; message thread. */
class TonePackStep
{
public:
    explicit TonePackStep (SESSION& session);

    /** Brings the pack on TONE3000 in line with the session; `done` gets "" when it is, else
        the failure text. The photo's upload id is empty when no photo went up in this job. */
    void Run (t3k::CaptureClient& client, const juce::String& photoUploadId, std::function<void (const juce::String& failure)> done);

private:
    void Finish (const juce::String& failure);
    void CreateTone();
    void UpdateCreatedTone();
    void SaveTone();
    void NextModelChange();
    void ApplySavedChanges();
    void SaveDetails (const PACK_DETAILS& details);
    juce::Array<int> TonesToLinkIds() const;

    SESSION& m_session;
    t3k::CaptureClient* m_client = nullptr;
    juce::String m_photoUploadId;
    std::function<void (const juce::String&)> m_done;
    /** Indexes into the session's existing captures renamed or removed, in list order. */
    std::vector<size_t> m_modelChanges;
    size_t m_changeCursor = 0;
    t3k::AsyncScope m_scope;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TonePackStep)
};
} // namespace ncu
