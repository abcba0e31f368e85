/*
 * Answers each preview request with a fixed failure and keeps the error state that listeners read
 * after a change message. The first player constructed registers itself as the shared instance.
 */
#include "t3k/audio/PreviewPlayer.h"

namespace t3k::audio
{
namespace
{
// Message thread only, as every caller is.
PreviewPlayer* g_instance = nullptr;
} // namespace

PreviewPlayer::PreviewPlayer()
{
    if (g_instance == nullptr)
        g_instance = this;
}

PreviewPlayer::~PreviewPlayer()
{
    // A later player never registered, so its destruction must not clear the first one's entry.
    if (g_instance == this)
        g_instance = nullptr;
    m_alive.reset();
}

PreviewPlayer* PreviewPlayer::instance()
{
    return g_instance;
}

void PreviewPlayer::previewUrl (const Model&, std::function<void (Result<PreviewChain>)> callback)
{
    if (callback)
        callback (Result<PreviewChain>::failure ({ 0, kUnavailable, {} }));
}

void PreviewPlayer::play (const juce::String& previewId, const juce::String&)
{
    // Set before m_errorId, which ties the error to this request; setError reuses the same id.
    m_requestedId = previewId;
    m_error = kUnavailable;
    m_errorId = m_requestedId;
    sendChangeMessage();
}

void PreviewPlayer::stop()
{
    m_title = {};
    m_url = {};
    m_loading = false;
    m_position = 0;
    sendChangeMessage();
}

void PreviewPlayer::setError (const juce::String& error)
{
    m_error = error;
    m_errorId = m_requestedId;
    sendChangeMessage();
}

void PreviewPlayer::setLoading()
{
    m_loading = true;
    sendChangeMessage();
}
} // namespace t3k::audio
