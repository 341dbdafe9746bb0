/*
 * Shows the rating dialog when nothing rules it out, then stores a final answer and reports the
 * result to the requester. Not now is reported but not stored, so a later run may ask again.
 */
#include "ui/dialogs/ReviewDialog.h"

#include "engine/device/UrlOpener.h"
#include "engine/storage/Preferences.h"
#include "foundation/settings/ToolsManager.h"

namespace {

constexpr auto AnswerKey = "ReviewDialogAnswer";

} // namespace

void ReviewDialog::Request(ClosedCallback onClosed)
{
    // The order counts: _asked is set only once the other checks have passed, so a request taken
    // over elsewhere does not use up the dialog's turn. A refused request never calls onClosed.
    if (Preferences::Instance()->HasKey(AnswerKey) || _askElsewhere() || std::exchange(_asked, true))
        return;
    _onClosed = std::move(onClosed);
    Show();
}

void ReviewDialog::OnRate()
{
    UrlOpener::Instance()->OpenStorePage(ToolsManager::Settings()->AndroidAppId);
    Close(Result::Rated);
}

void ReviewDialog::Close(Result result)
{
    if (result != Result::NotNow)
        Preferences::Instance()->SetString(AnswerKey, result == Result::Rated ? "rated" : "never");
    Hide(true);
    if (_onClosed)
        _onClosed(result, {});
}
