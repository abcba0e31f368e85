/*
 * Adapts the service client to the function types the flows take, so that a flow never names the
 * client itself. Each function returns a lambda that passes the query on and moves the reply into
 * the matching client call. The lambdas capture the client by reference and keep no other state.
 */
#include "t3b/flows/ClientSeams.h"

namespace t3b
{
ToneSearchFlow::Search SearchThrough (t3k::Client& client)
{
    return [&client] (const t3k::ToneSearch& search, ToneListFlow::Reply reply) { client.searchTones (search, std::move (reply)); };
}

ModelDownloadFlow::Download DownloadThrough (t3k::Client& client)
{
    return [&client] (const t3k::Model& model, auto reply) { client.downloadModelData (model, std::move (reply)); };
}

CreatorListFlow::SearchUsers UsersThrough (t3k::Client& client)
{
    return [&client] (const t3k::ListQuery& query, CreatorListFlow::Reply reply) { client.searchUsers (query, std::move (reply)); };
}

ToneDetailFlow::GetTone ToneThrough (t3k::Client& client)
{
    return [&client] (int toneId, ToneDetailFlow::Reply reply) { client.getToneWithModels (toneId, std::move (reply)); };
}

YourTonesFlow::ListTones ListsThrough (t3k::Client& client)
{
    return [&client] (YourTonesFlow::SECTION section, const t3k::ListQuery& query, ToneListFlow::Reply reply) {
        // One seam serves the three sections; any value other than CREATED or DOWNLOADED lists the
        // favorites.
        if (section == YourTonesFlow::CREATED)
            client.listCreatedTones (query, std::move (reply));
        else if (section == YourTonesFlow::DOWNLOADED)
            client.listDownloadedTones (query, std::move (reply));
        else
            client.listFavoritedTones (query, std::move (reply));
    };
}

// Overwrites whatever the three seams held; they must be set before Request calls them.
void AskThrough (Suggestions& suggestions, t3k::Client& client)
{
    suggestions.searchUsers = UsersThrough (client);
    suggestions.listMakes = [&client] (const t3k::ListQuery& query, auto reply) { client.listMakes (query, std::move (reply)); };
    suggestions.listTags = [&client] (const t3k::ListQuery& query, auto reply) { client.listTags (query, std::move (reply)); };
}
} // namespace t3b
