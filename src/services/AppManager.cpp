/*
 * Sets up the app's surroundings at the start, keeps the latest deep link and passes requests for
 * the store page or a review to the device services. A review request may be delayed, and its
 * result comes back to a static callback that just logs it.
 */
#include "services/AppManager.h"

#include "engine/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "foundation/settings/ToolsManager.h"

namespace {

constexpr double ReviewDelaySeconds = 0.1;

QString NameOf(RateDialog::Result result)
{
    // The order must follow RateDialog::Result, whose value is the index. A value past the end
    // makes at() throw.
    constexpr std::array names{"Rated", "NotNow", "Never", "NativeReviewSucceeded", "NativeReviewFailed"};
    return names.at(static_cast<size_t>(result));
}

} // namespace

void AppManager::Awake()
{
    const Application* application = Application::Instance();
    connect(application, &Application::deepLinkActivated, this, &AppManager::OnDeepLinkActivated);
    // A link that launched the app is read here, as the signal connected above reports only
    // activations from now on.
    if (!application->LaunchUrl().isEmpty())
        OnDeepLinkActivated(application->LaunchUrl());

    FrameLoop::Instance()->SetTargetFrameRate(ToolsManager::Settings()->TargetFrameRate);
    Device::Instance()->KeepScreenAwake();
}

void AppManager::OnDeepLinkActivated(const QString& url)
{
    deeplinkURL = url;
    Log::Info("OnDeepLinkActivated:" + url);
}

void AppManager::OpenStorePage()
{
    UrlOpener::Instance()->OpenStorePage(ToolsManager::Settings()->AndroidAppId);
}

void AppManager::RequestReviewWithDelay()
{
    Invoke(&AppManager::RequestReview, ReviewDelaySeconds);
}

void AppManager::RequestReview()
{
    RateDialog::Instance()->Request(PopupClosedMethod);
}

void AppManager::PopupClosedMethod(RateDialog::Result result, const QString&)
{
    Log::Info("Popup Closed-> ButtonPresed: " + NameOf(result) + " -> Resume Game");
}
