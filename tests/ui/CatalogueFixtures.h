#pragma once

#include "t3k/Client.h"
#include "ui/ToneDetailScreen.h"
#include "ui/UiFixtures.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Helpers of the catalogue screen's tests.
namespace catfix
{
inline const ui::ToneDetailScreen::Brand kBrand { "Rigwright III", "TONE3000 catalogue" };

/** The decoded targets of the requests for exactly that path, in order. */
inline std::vector<std::string> Targets (const LoopbackHttpServer& server, const std::string& path)
{
    std::vector<std::string> targets;
    for (const auto& r : server.Requests())
        if (r.Path() == path)
            targets.push_back (juce::URL::removeEscapeChars (r.target).toStdString());
    return targets;
}

/** A query parameter of a page the sign-in opened, decoded; empty when absent. */
inline juce::String ParameterOf (const juce::String& url, const char* name)
{
    const juce::URL parsed (url);
    const int index = parsed.getParameterNames().indexOf (name);
    return index >= 0 ? parsed.getParameterValues()[index] : juce::String();
}

/** Runs the posted messages (boxes and buttons report through them), then waits until every
    job the client queued before has ended and its answer has run: four jobs of ours hold the
    pool's four threads at once only after the earlier ones ended. */
inline bool Drain (t3k::Client& client)
{
    if (! uifix::Service::Settle())
        return false;
    auto running = std::make_shared<std::atomic<int>> (0);
    for (int i = 0; i < 4; ++i)
        client.addJob ([running] {
            ++*running;
            while (running->load() < 4)
                std::this_thread::yield();
        });
    return DispatchUntil ([running] { return running->load() >= 4; }) && uifix::Service::Settle();
}
} // namespace catfix
