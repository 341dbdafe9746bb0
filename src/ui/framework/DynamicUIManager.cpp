/*
 * Keeps the table from keys to screens, filled in Awake from the declared entries and open to
 * later additions through AddViewController.
 */
#include "ui/framework/DynamicUIManager.h"

#include "engine/Log.h"

void DynamicUIManager::AddViewController(const QString& key, ViewController* viewController)
{
    if (_viewControllers.contains(key))
        Log::Warning("ViewController with key " + key + " already exists.");
    else
        _viewControllers.insert(key, viewController);
}

ViewController* DynamicUIManager::GetViewController(const QString& key) const
{
    if (!_viewControllers.contains(key))
        Log::Warning("ViewController with key " + key + " not found.");
    // An unknown key gives null. So does a controller destroyed since, but without the warning, as
    // its QPointer clears itself while the key stays.
    return _viewControllers.value(key);
}

void DynamicUIManager::Awake()
{
    for (const ViewControllerEntry* entry : _initialControllers)
        AddViewController(entry->Key, entry->Controller);
}
