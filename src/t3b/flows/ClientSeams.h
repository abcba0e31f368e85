#pragma once

#include "t3b/flows/CreatorListFlow.h"
#include "t3b/flows/ModelDownloadFlow.h"
#include "t3b/flows/Suggestions.h"
#include "t3b/flows/ToneDetailFlow.h"
#include "t3b/flows/ToneSearchFlow.h"
#include "t3b/flows/YourTonesFlow.h"
#include "t3k/Client.h"

/*  The browser flows' seams bound to the service client; tests bind their own. Each seam
    holds the client by reference, so the client outlives the flows. Message thread. */

namespace t3b
{
ToneSearchFlow::Search SearchThrough (t3k::Client& client);
ModelDownloadFlow::Download DownloadThrough (t3k::Client& client);
CreatorListFlow::SearchUsers UsersThrough (t3k::Client& client);
ToneDetailFlow::GetTone ToneThrough (t3k::Client& client);
YourTonesFlow::ListTones ListsThrough (t3k::Client& client);
/** Points the three suggestion seams at the client. */
void AskThrough (Suggestions& suggestions, t3k::Client& client);
} // namespace t3b
