/*
 * Steps through the round's candidates on a timer. NextLocation shows one, then schedules its
 * announcement and its own next call, until the index passes the last and finished is emitted.
 */
#include "game/screens/candidates/CandidateParade.h"

#include "engine/nodes/ImageNode.h"
#include "engine/scene/Stage.h"
#include "game/round/MainController.h"

namespace {

constexpr double OpeningLineTime = 1.5;
constexpr double TimePerLocation = 3;
constexpr double SayDelay = 0.5;

} // namespace

void CandidateParade::Begin()
{
    // Steps left over from an earlier run would advance the new one as well.
    StopAllTasks();
    CancelInvokes();
    _packLocations = Game().availableLocations;
    _skip = false;
    _curIndex = 0;
    NextLocation();
}

void CandidateParade::NextLocation()
{
    if (_skip)
        return;
    // An empty list finishes at once, without began.
    if (_curIndex >= Count()) {
        emit finished();
        return;
    }

    _packLocation = _packLocations[_curIndex];
    if (_curIndex == 0)
        emit began();
    scroll->GoToPage(_curIndex);
    titleLabel->SetText(_packLocation->name());
    // An index past the last page gives null, and the candidate then shows just its title.
    if (ImageNode* page = FindDescendants<ImageNode>(locationPanels).value(_curIndex))
        page->SetSprite(_packLocation->image());

    // Counted from the start, the first candidate is announced at 1.5 + 0.5 = 2 and the second
    // appears at 1.5 + 3 = 4.5.
    Wait(_curIndex == 0 ? OpeningLineTime : 0, [this] {
        Invoke(&CandidateParade::NextLocation, TimePerLocation);
        Invoke(&CandidateParade::timeToSayLocation, SayDelay);
        ++_curIndex;
    });
}
