/*
 * Hides itself after five seconds in the non-production environment, and at once in another one or
 * without settings.
 */
#include "ui/widgets/developer/UIEnvironmentLabel.h"

#include "foundation/settings/ToolsManager.h"

namespace {

constexpr double ShownSeconds = 5;

} // namespace

void UIEnvironmentLabel::Start()
{
    const ToolsSettings* settings = ToolsManager::Settings();
    if (!settings || settings->Environment != ServerEnvironment::NonProduction) {
        Hide();
        return;
    }
    environmentTitle->SetText("non production");
    Invoke(&UIEnvironmentLabel::Hide, ShownSeconds);
}
