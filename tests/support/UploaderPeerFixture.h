#pragma once

// The uploader's PUTs to slots on the S3 stand-in of tests/support/t3k-peer/ (s3rver), which
// checks each URL's signature over method, Content-Type and expiry: the scripted TONE3000
// passes the tickets request on to the peer, so the recordings and the photo really land there.
#include "support/T3kPeerFixture.h"
#include "support/UploaderRig.h"

class UploaderOnPeer : public T3kPeerFixture
{
protected:
    /** A token of the peer's own, then the peer's client gone: the uploader's is the rig's. */
    juce::String PeerToken (const std::vector<std::string>& options = {})
    {
        Begin (options);
        if (HasFatalFailure())
            return {}; // the peer did not start: the test fails on the empty token, not on a null client
        const auto result = SignIn();
        if (! result.has_value() || result->outcome != t3k::FlowResult::Completed)
            return {};
        const auto token = client->getTokens().accessToken;
        client->removeChangeListener (&changes);
        client.reset();
        t3k::Service::install (nullptr);
        return token;
    }

    /** The scripted service hands out the peer's upload slots, asked with the peer's token. */
    void ForwardUploadsToPeer (FakeTone3000& service, const juce::String& token)
    {
        service.On ("POST /api/v1/uploads", [this, token] (const LoopbackHttpServer::Request& r) {
            const auto answer = RunCurl ({ "-sS", "-X", "POST", "-H", "Authorization: Bearer " + token, "-H", "Content-Type: application/json",
                                           "--data-binary", juce::String (r.body), peer->Url() + "/api/v1/uploads" });
            return LoopbackHttpServer::Reply::Json (200, answer.output);
        });
    }

    std::string Stored (const juce::String& uploadId)
    {
        juce::String port;
        const auto log = PeerLog (*peer);
        for (const auto& entry : *log.getArray())
            if (entry.hasProperty ("s3_port"))
                port = entry["s3_port"].toString();
        return RunCurl ({ "-sS", "http://127.0.0.1:" + port + "/uploads/" + uploadId }).output;
    }
};
