/*
 * Runs the parade while the screen is up and turns its signals into sound and navigation. Skip and
 * the parade's own finish share OnNext, whose move hides this screen and so ends the parade.
 */
#include "game/screens/candidates/AvailableLocationsViewController.h"

#include "game/round/MainController.h"
#include "game/screens/UIManager.h"

void AvailableLocationsViewController::Hide(bool animated)
{
    // A step still pending would otherwise reach finished later and make OnNext move to the role
    // screen a second time.
    parade->End();
    ViewController::Hide(animated);
}

void AvailableLocationsViewController::Awake()
{
    connect(parade, &CandidateParade::began, this, [] { Game().PlayLocalizedSound(QString("possible_locations")); });
    connect(parade, &CandidateParade::timeToSayLocation, this, &AvailableLocationsViewController::SayLocation);
    connect(parade, &CandidateParade::finished, this, &AvailableLocationsViewController::OnNext);
}

void AvailableLocationsViewController::UpdateUI()
{
    ViewController::UpdateUI();
    // Each refresh starts the parade again from the first location.
    parade->Begin();
}

void AvailableLocationsViewController::SayLocation()
{
    Game().PlayLocalizedSound(parade->Current()->Audio());
}

void AvailableLocationsViewController::OnNext()
{
    UIManager::Move(&UIManager::availableLocations, &UIManager::role);
}
