#pragma once

#include <juce_core/juce_core.h>

// Upload slots: what the capture client asks the service for, and the tickets it gets back.
// Any thread.
namespace t3k
{
struct UploadRequest
{
    /** "audio" for recordings, "image" for photos. */
    juce::String kind;
    juce::String filename;
    juce::int64 sizeBytes = 0;
};

/** Where one file's bytes go; the expiry texts are the caller's to act on. */
struct UploadTicket
{
    juce::String uploadId;
    juce::String url;
    /** "PUT" unless the service said otherwise. */
    juce::String method = "PUT";
    juce::StringPairArray headers;
    juce::String urlExpiresAt;
    juce::String expiresAt;
};

/** {"uploads": [{"kind": ..., "filename": ..., "size_bytes": ...}, ...]} */
juce::var uploadsBody (const juce::Array<UploadRequest>& requests);
UploadTicket parseUploadTicket (const juce::var& json);

/** Why a ticket is not to be used, or "" when it may: its URL must be https (or http to this
    machine), its method PUT or POST, its header names HTTP tokens and its values free of
    CR, LF and NUL, so that no ticket can add a request line or header of its own. */
juce::String ticketRefusal (const UploadTicket& ticket);
} // namespace t3k
