// The game's side of start-up: it declares the content, and when that is ready builds the graph and opens the home
// screen.
#pragma once

#include "engine/Singleton.h"
#include "engine/events/EventBus.h"
#include "engine/scene/SceneComponent.h"
#include "game/content/CategoryStorage.h"

namespace Events {

inline constexpr auto FinishPreparingContent = "FinishPreparingContent";

} // namespace Events

class DataManager : public SceneComponent, public PersistentSingleton<DataManager>, public IGameEventListener {
    Q_OBJECT
    QML_ELEMENT

public:
    struct ResourceName {
        static constexpr auto Category = "category";
        static constexpr auto Item = "item";
        static constexpr auto Role = "role";
        static constexpr auto Question = "question";
        static constexpr auto Product = "product";
        // Followed by a locale code.
        static constexpr auto Localizations = "localizations_";
    };

    // The home screen is showing when this returns, unless the content cannot be prepared.
    void Initialize();
    void OnGameEvent(const GameEvent& event) override;

    ::CategoryStorage CategoryStorage;

private:
    void OnFinishPreparingContent();

    bool _contentShown = false;
};
