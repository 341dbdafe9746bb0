/*
 * Rebuilds the whole text whenever the log reports a written line.
 */
#include "ui/widgets/developer/DebugConsole.h"

#include "engine/Log.h"

void DebugConsole::OnEnable()
{
    _following = connect(Log::Instance(), &Log::written, this, &DebugConsole::Refresh);
    // Brings in what was logged while the console was not connected.
    Refresh();
}

void DebugConsole::Refresh()
{
    QStringList lines;
    for (const Log::Line& line : Log::Instance()->RecentLines())
        lines.append(line.text);
    _text = lines.join('\n');
    emit textChanged();
}
