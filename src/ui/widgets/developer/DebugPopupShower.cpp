/*
 * Counts taps in a time window that the first one opens, and moves a popup into view when there
 * are enough. The clock runs only while a count is open, and both success and timeout start the
 * count afresh.
 */
#include "ui/widgets/developer/DebugPopupShower.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clock.h"

namespace {

constexpr auto PopupName = "DebugPopup";

} // namespace

void DebugPopupShower::OnButtonClick()
{
    Log::Info(Format("currentClickCount:{0}", ++currentClickCount));
    if (currentClickCount < numberOfClicks)
        return;
    ShowPopup();
    Reset();
}

void DebugPopupShower::Update()
{
    if (currentClickCount == 0)
        return;
    timer += Clock::Instance()->DeltaTime();
    if (timer >= timeInterval)
        Reset();
}

void DebugPopupShower::ShowPopup() const
{
    // The popup is looked up by object name among the window's items; without one, nothing moves.
    const QList<QQuickItem*> objects = FindDescendants<QQuickItem>(window()->contentItem());
    if (const auto popup = std::ranges::find(objects, PopupName, &QObject::objectName); popup != objects.end())
        (*popup)->setX(0);
}

void DebugPopupShower::Reset()
{
    currentClickCount = 0;
    timer = 0;
}
