/*
 * Stores the version that was read in the preferences and compares it on start.
 */
#include "legacy/screens/menu/News.h"

#include "engine/storage/Preferences.h"

namespace Legacy {

namespace {

constexpr auto LastReadVersion = "NewsHasBeenRead";

} // namespace

void News::OnRead()
{
    Preferences::Instance()->SetInt(LastReadVersion, Version);
    Container->setVisible(false);
}

void News::Start()
{
    // A stored 1 hides version 1, but version 2 shows the banner again.
    Container->setVisible(Preferences::Instance()->GetInt(LastReadVersion) < Version);
}

} // namespace Legacy
