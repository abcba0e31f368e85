/*
 * Builds the service's requests, queues them on the requester and turns the answers into per-kind
 * state and outcomes. A search updates its kind's state, sends it, and passes the answer through
 * TakeReply, which replaces the total, the raw results and the parsed list together. Presets and
 * cabs use separate slots, so an answer for one leaves the other alone. Callbacks of searches
 * refer to this object, so it must outlive their delivery; the requester drops what is undelivered
 * when it is destroyed.
 */
#include "exchange/flows/SharewellSearchFlow.h"

#include "core/HttpFailure.h"
#include "core/UntrustedJson.h"
#include "core/Utf8Text.h"

void SharewellSearchFlow::Reset()
{
    m_search[0] = SHAREWELL_SEARCH { "preset" };
    m_search[1] = SHAREWELL_SEARCH { "cab" };
    m_totals[0] = m_totals[1] = 0;
    m_lastSent = {};
    // The menus number fields and setups from 1, so 0 makes the last sent query differ from any
    // choice made there.
    m_lastSent.fieldId = m_lastSent.setupId = 0;
}

HttpRequest SharewellSearchFlow::MakeRequest (const juce::String& method, const juce::String& path, juce::int64 maxBytes) const
{
    HttpRequest request;
    // Closing slashes are cut from the origin before the path is added, so an origin written with
    // or without one gives the same URL.
    request.url = juce::URL (Origin().trimCharactersAtEnd ("/") + path);
    request.method = method;
    request.timeoutMs = m_timeoutMs;
    request.maxBodyBytes = maxBytes;
    request.maxRedirects = 5;
    if (method == "POST")
        request.headers.set ("Content-Type", "application/x-www-form-urlencoded");
    return request;
}

void SharewellSearchFlow::Search (int index, int pageNumber, const SHAREWELL_QUERY& query, const juce::String& filterText,
                                  std::function<void (const SHAREWELL_SEARCH_OUTCOME&)> applied)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const int slot = Slot (index);
    auto& state = m_search[slot];
    m_lastSent = query;
    if (pageNumber != 0)
        state.pageNumber = pageNumber;
    // The page and filter must be stored before the body is built below, since the body is made
    // from this state.
    state.filterText = filterText;

    auto request = MakeRequest ("POST", kSharewellSearchPath, kSharewellMaxSearchBytes);
    request.body = TextBody (BuildSharewellSearchBody (state, query));
    // A count and not a flag, because searches of one kind can overlap: with two waiting, the
    // first answer leaves 1 and IsSearching stays true.
    ++m_searching[slot];
    const auto take = [this, slot, applied = std::move (applied)] (const HttpResponse& response) {
        --m_searching[slot];
        // An error page is no answer: only a 2xx body is read, and a failure is said, never
        // shown as an empty result.
        const bool answered = response.status >= 200 && response.status < 300;
        juce::String text;
        // Text that is not valid UTF-8 counts as unreadable even with a 2xx status, and gets the
        // message for an unreadable answer.
        const bool decoded = answered && DecodeUtf8 (response.body, text).wasOk();
        SHAREWELL_SEARCH_OUTCOME outcome;
        outcome.index = slot;
        // Called after a failure too, with no text, so that results of an earlier search do not
        // stay on view as if they answered this one.
        outcome.read = TakeReply (decoded ? text : juce::String(), slot);
        m_failed[slot] = ! outcome.read;
        if (! outcome.read)
            outcome.failure = "The search could not be done: "
                              + (answered ? juce::String ("the service's answer could not be read.\n\nPlease search again later.")
                                          : ExplainHttpFailure (response, "search again"));
        if (applied)
            applied (outcome);
    };
    if (! IsUsableSharewellOrigin (Origin()))
    {
        // Nothing is sent to an origin the setting names wrongly; the user hears which.
        HttpResponse refused;
        refused.failure = HttpFailureKind::refused;
        refused.error = "Refused " + Origin() + ": SHAREWELL_ORIGIN takes https, or plain http to this machine "
                        "(127.0.0.1, localhost), with no path";
        // The refusal goes through the queue instead of being handled at once, so `applied` runs
        // after earlier answers and after Search has returned, as it does for a sent request.
        m_requester.Then ([take, refused] { take (refused); });
        return;
    }
    m_requester.Post (std::move (request), take);
}

bool SharewellSearchFlow::TakeReply (const juce::String& replyText, int index)
{
    const int slot = Slot (index);
    auto reply = ParseSharewellReply (replyText, m_search[slot].itemsPerPage, slot == 1);
    // Read means the service answered with its reply object, whatever it holds.
    juce::var json;
    // Parsed a second time because an object without results and a text that is no object must be
    // told apart: the first is a valid empty answer, the second a failure.
    const bool read = ParseUntrustedJson (replyText, json) && json.isObject();
    m_totals[slot] = reply.totalResults;
    m_stored[slot] = reply.results;
    m_lists[slot] = std::move (reply.records);
    return read;
}

int SharewellSearchFlow::GetStoredCount (int index) const
{
    // The stored value need not be an array, for instance before the first answer; it then counts
    // as 0 entries.
    const auto* array = m_stored[Slot (index)].getArray();
    return array != nullptr ? array->size() : 0;
}

void SharewellSearchFlow::Download (int kind, const juce::String& fileName, std::function<void (const SHAREWELL_DOWNLOAD&)> done)
{
    JUCE_ASSERT_MESSAGE_THREAD
    const auto path = SharewellDownloadPath (kind, fileName);
    if (path.isEmpty() || ! IsUsableSharewellOrigin (Origin()))
    {
        // Here `done` runs before Download returns, with `sent` false and no failure text, so
        // callers must be ready for both immediate and later completion. It is called without a
        // test and must not be empty.
        done ({});
        return;
    }
    m_requester.Post (MakeRequest ("GET", path, kSharewellMaxDownloadBytes),
                      [fileName, done = std::move (done)] (const HttpResponse& response) {
                          // An error page or a cut answer must not pass for a preset; the user hears why.
                          SHAREWELL_DOWNLOAD download;
                          download.sent = true;
                          download.fileName = fileName;
                          const bool answered = response.status >= 200 && response.status < 300;
                          // Both tests are needed: a service can send an error page with status
                          // 200, and an error status can carry any body. The data is copied only
                          // when both pass.
                          download.ok = answered && IsSharewellSysExFile (response.body);
                          if (download.ok)
                              download.data = response.body;
                          else
                              download.failure = answered ? "The file " + fileName + " is not a SysEx file, so it was not used."
                                                          : "The file " + fileName + " could not be downloaded: "
                                                                + DescribeHttpFailure (response) + ".";
                          done (download);
                      });
}

void SharewellSearchFlow::CountDownload (int kind, int id)
{
    // A negative id names no result the service could count, so nothing is sent.
    if (id < 0 || ! IsUsableSharewellOrigin (Origin()))
        return;
    auto request = MakeRequest ("POST", kSharewellCountPath, kSharewellMaxSearchBytes);
    request.body = TextBody (SharewellFormField ("id", juce::String (id)) + "&"
                             + SharewellFormField ("searchType", SharewellWireWord (kind)));
    // The empty answer still takes its turn in the queue, so a later Then step also waits for this
    // request.
    m_requester.Post (std::move (request), [] (const HttpResponse&) {});
}

juce::String SharewellItemIndexText (bool failed, int total, int row, int stored, int page, int itemsPerPage)
{
    // Tested before the total, since a failed search can also leave a total of 0 and would
    // otherwise read "0 of 0".
    if (failed)
        return "Search failed";
    if (total <= 0)
        return "0 of 0";
    if (row < 0 || row >= stored)
        return {};
    // Row and page become a number from 1: row 4 of page 3 at 15 is 4 + 2 * 15 + 1 = 35. A page
    // below 1 counts as the first.
    const int n = row + (juce::jmax (1, page) - 1) * itemsPerPage + 1;
    return juce::String (n) + " of " + juce::String (total);
}
