// Lets GoogleTest print and match Qt's text.
#pragma once

#include <QString>

#include <gmock/gmock.h>

// GoogleTest finds this by argument-dependent lookup, so it must stay in QString's own namespace,
// here the global one.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

MATCHER_P(HasText, part, "")
{
    return arg.contains(part);
}

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
