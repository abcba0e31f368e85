/*
 * Fetches a tone with its models and fills the page, or shows why that failed.
 */
#include "t3b/flows/ToneDetailFlow.h"

#include "t3k/DisplayTexts.h"

namespace t3b
{
ToneDetailFlow::ToneDetailFlow (GetTone getTone) : m_getTone (std::move (getTone))
{
}

void ToneDetailFlow::Load (ToneDetailSink& page, int toneId)
{
    m_scope.reset();
    m_getTone (toneId, m_scope.wrap ([this, &page] (t3k::Result<t3k::ToneWithModels> result) {
        // A failure sets only the models message; the tone the page already shows is left alone.
        if (result.ok())
        {
            page.SetTone (result.value->tone);
            page.SetModels (result.value->models);
        }
        else
            page.ShowModelsMessage (t3k::describeError (result.error, "Loading the models"));
        if (onLanded)
            onLanded();
    }));
}
} // namespace t3b
