/*
 * Keeps the sign-in tokens in the desktop's secret service and converts them to and from the JSON
 * text stored there. libsecret is opened at run time, so the program also starts where it is not
 * installed; then store gives false, load an empty text, and clear does nothing. An entry is found
 * by its service and account attributes, which all three calls must pass alike.
 */
#include "t3k/TokenStore.h"

#include "core/UntrustedJson.h"
#include "core/Utf8Text.h"

#include <cstring>

#include <dlfcn.h>

namespace t3k
{
namespace
{
// libsecret's own declarations, so that its headers (and glib's) are not needed to build.
enum SECRET_ATTRIBUTE_TYPE
{
    SECRET_SCHEMA_ATTRIBUTE_STRING = 0,
};

struct SecretSchemaAttribute
{
    const char* name;
    SECRET_ATTRIBUTE_TYPE type;
};

// The library reads this memory directly, so the order, types and array size must stay as
// libsecret declares them.
struct SecretSchema
{
    const char* name;
    int flags;
    SecretSchemaAttribute attributes[32];
    int reserved;
    void* reserved1;
    void* reserved2;
    void* reserved3;
    void* reserved4;
    void* reserved5;
    void* reserved6;
    void* reserved7;
};

// The entry with a null name ends the attribute list. With flags of 0 the schema's name takes part
// in matching too, so renaming it would leave entries stored earlier unfound.
const SecretSchema kSchema = {
    "com.KorrinAudio.T3K.Tokens",
    0, // SECRET_SCHEMA_NONE
    { { "service", SECRET_SCHEMA_ATTRIBUTE_STRING }, { "account", SECRET_SCHEMA_ATTRIBUTE_STRING }, { nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING } },
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr
};

using StoreFn = int (*) (const SecretSchema*, const char*, const char*, const char*, void*, void**, ...);
using LookupFn = char* (*) (const SecretSchema*, void*, void**, ...);
using ClearFn = int (*) (const SecretSchema*, void*, void**, ...);
using FreeFn = void (*) (char*);

const char* g_libraryName = "libsecret-1.so.0";

// The year 33658: far beyond any token, well within what JSON numbers carry exactly.
constexpr juce::int64 kLatestExpiryMs = 1000000000000000;

struct SecretApi
{
    StoreFn store = nullptr;
    LookupFn lookup = nullptr;
    ClearFn clear = nullptr;
    FreeFn free = nullptr;

    // All four or none: an entry that could be looked up but not freed would be of no use.
    bool usable() const { return store != nullptr && lookup != nullptr && clear != nullptr && free != nullptr; }

    // The function-local static is initialised once even when several threads arrive together. A
    // failed load is remembered as well and not tried again in this process.
    static const SecretApi& get()
    {
        // Opened once and kept open: libsecret keeps its first bus for the process anyway.
        static const SecretApi api = [] {
            SecretApi loaded;
            if (void* handle = dlopen (g_libraryName, RTLD_NOW))
            {
                // dlsym gives null for a missing symbol, which usable then reports; the casts must
                // match the library's real signatures, as nothing checks them.
                loaded.store = reinterpret_cast<StoreFn> (dlsym (handle, "secret_password_store_sync"));
                loaded.lookup = reinterpret_cast<LookupFn> (dlsym (handle, "secret_password_lookup_sync"));
                loaded.clear = reinterpret_cast<ClearFn> (dlsym (handle, "secret_password_clear_sync"));
                loaded.free = reinterpret_cast<FreeFn> (dlsym (handle, "secret_password_free"));
            }
            return loaded;
        }();
        return api;
    }
};
} // namespace

juce::String tokensToJson (const TOKENS& tokens)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("access_token", tokens.accessToken);
    object->setProperty ("refresh_token", tokens.refreshToken);
    object->setProperty ("expires_at", tokens.expiresAt);
    // release hands the object to the var, which owns it from then on. The true writes everything
    // on one line.
    return juce::JSON::toString (juce::var (object.release()), true);
}

TOKENS tokensFromJson (const juce::String& text)
{
    TOKENS tokens;
    juce::var parsed;
    ParseUntrustedJson (text, parsed);
    const auto* object = parsed.getDynamicObject();
    // Text that holds no JSON object gives tokens with their defaults.
    if (object == nullptr)
        return tokens;
    const auto textOf = [object] (const char* key) {
        const auto& value = object->getProperty (key);
        return value.isVoid() || value.isUndefined() ? juce::String() : value.toString();
    };
    tokens.accessToken = textOf ("access_token");
    tokens.refreshToken = textOf ("refresh_token");
    // Only a moment a clock can show: anything else (a fraction, a negative or astronomic
    // number) reads as expired.
    const auto& expiry = object->getProperty ("expires_at");
    const auto ms = expiry.isInt() || expiry.isInt64() ? (juce::int64) expiry : 0;
    // Both bounds are exclusive: 1700000000000 is kept, while 0 and 1000000000000000 give 0.
    tokens.expiresAt = ms > 0 && ms < kLatestExpiryMs ? ms : 0;
    return tokens;
}

TokenStore::TokenStore (juce::String service, juce::String account)
    : m_service (std::move (service)), m_account (std::move (account))
{
}

bool TokenStore::store (const juce::String& secret) const
{
    const auto& api = SecretApi::get();
    if (! api.usable())
        return false;
    // The first nullptr picks the default collection. The attributes follow as name and value
    // pairs, and the closing nullptr is what tells the variadic call where they end. The call is
    // synchronous and may block, for instance while the user is asked to unlock the keyring.
    return api.store (&kSchema, nullptr, "TONE3000 tokens", secret.toRawUTF8(), nullptr, nullptr,
                      "service", m_service.toRawUTF8(), "account", m_account.toRawUTF8(), nullptr)
           != 0;
}

juce::String TokenStore::load() const
{
    const auto& api = SecretApi::get();
    if (! api.usable())
        return {};
    char* found = api.lookup (&kSchema, nullptr, nullptr, "service", m_service.toRawUTF8(), "account", m_account.toRawUTF8(), nullptr);
    if (found == nullptr)
        return {};
    juce::String secret;
    DecodeUtf8 (found, std::strlen (found), secret);
    // The text belongs to libsecret and must go back through its own free function, after it has
    // been decoded into the juce::String.
    api.free (found);
    return secret;
}

void TokenStore::clear() const
{
    const auto& api = SecretApi::get();
    if (api.usable())
        api.clear (&kSchema, nullptr, nullptr, "service", m_service.toRawUTF8(), "account", m_account.toRawUTF8(), nullptr);
}

void TokenStore::useLibraryForTests (const char* soName)
{
    // Works only before the first SecretApi::get, which opens the library once. The pointer is
    // kept, not the text, so the name must stay alive until then.
    g_libraryName = soName;
}
} // namespace t3k
